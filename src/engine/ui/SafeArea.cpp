#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace UI {

void SafeArea::Fit(const ScreenInsets& insets) {
  RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {-(insets.left + insets.right), -(insets.top + insets.bottom)};
  rect->anchoredPosition = {(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2};
}

}  // namespace UI
