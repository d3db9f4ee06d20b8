#include "scenes/FitToCanvas.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

float FitToCanvas::ScaleFor(Vector2 size, Vector2 canvas) const {
  if (size.x <= 0 || size.y <= 0) return 1;
  const float byHeight = (canvas.y - 2 * margin.y) / size.y;
  const float fit = fitWidth ? std::min((canvas.x - 2 * margin.x) / size.x, byHeight) : byHeight;
  return std::clamp(fit, minScale, maxScale);
}

void FitToCanvas::Apply() {
  RectTransform* rect = gameObject().rectTransform();
  const auto* canvas = GetComponentInParent<UI::Canvas>();
  if (!rect || !canvas) return;
  const float scale = ScaleFor(rect->size(), canvas->size());
  if (rect->localScale.x != scale || rect->localScale.y != scale) rect->localScale = {scale, scale, 1};
}
