#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace UI {
namespace {
// Down the tree with each parent's rectangle worked out once (null: the parent has none).
void LayOut(Transform& t, const Rect* rect, bool hiddenToo, const ScreenInsets& safe) {
  for (Transform* child : t.children()) {
    if (!hiddenToo && !child->gameObject().activeSelf()) continue;
    if (auto* area = child->gameObject().GetComponent<SafeArea>()) area->Fit(safe);
    if (auto* rt = child->gameObject().rectTransform()) {
      rt->ApplyLayoutWithin(rect);
      const Rect own = rt->RectWithin(rect);
      LayOut(*child, &own, hiddenToo, safe);
    } else {
      LayOut(*child, nullptr, hiddenToo, safe);
    }
  }
}
}  // namespace

Vector2 Canvas::fittedReference() const {
  const Screen& s = engine().screen();
  const Vector2 r = referenceResolution;
  const bool turned = turnReference && (s.width > s.height) != (r.x > r.y);
  return turned ? Vector2{r.y, r.x} : r;
}

float Canvas::scaleFactor() const {
  const Screen& s = engine().screen();
  const Vector2 reference = fittedReference();
  const float refW = std::max(1.0f, reference.x), refH = std::max(1.0f, reference.y);
  const float sx = std::max(1.0f, static_cast<float>(s.width)) / refW;
  const float sy = std::max(1.0f, static_cast<float>(s.height)) / refH;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blended in log space, so that halfway between a 2x and a 0.5x fit is 1x.
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::pow(2.0f, std::log2(sx) * (1 - m) + std::log2(sy) * m);
}

Vector2 Canvas::size() const {
  const Screen& s = engine().screen();
  const float f = scaleFactor();
  return {static_cast<float>(s.width) / f, static_cast<float>(s.height) / f};
}

void Canvas::UpdateLayout(bool hiddenToo) {
  RectTransform* rt = gameObject().rectTransform();
  if (!rt || !isRootCanvas()) return;
  const Screen& s = engine().screen();
  const float f = scaleFactor();
  // The canvas rectangle is the screen: its pivot at the screen's centre, one canvas unit
  // f pixels wide, so every point below it transforms straight into screen pixels. Objects
  // above the canvas (it need not be a root) do not move or scale it.
  rt->ApplyLayout();  // settles any move of the canvas first, so the placement below wins
  rt->pivot = {0.5f, 0.5f};
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->sizeDelta = size();
  rt->localEulerAngles = {};
  const Vector3 centre{static_cast<float>(s.width) * 0.5f, static_cast<float>(s.height) * 0.5f, 0};
  if (const Transform* parent = rt->parent()) {
    const Vector3 ps = parent->lossyScale();
    rt->localScale = {ps.x != 0 ? f / ps.x : f, ps.y != 0 ? f / ps.y : f, 1};
    rt->setPosition(centre);
  } else {
    rt->localScale = {f, f, 1};
    rt->anchoredPosition = {centre.x, centre.y};
    rt->ApplyLayout();
  }
  const Rect own = rt->rect();
  LayOut(*rt, &own, hiddenToo, safeInsets());
}

ScreenInsets Canvas::safeInsets() const {
  const ScreenInsets& in = engine().screen().safeArea;
  const float f = scaleFactor();
  return {in.left / f, in.top / f, in.right / f, in.bottom / f};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  const float f = scaleFactor();
  return {screen.x / f, screen.y / f};
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::Awake() {
  if (!gameObject().rectTransform()) {
    Log::Error("Canvas on '" + gameObject().name +
               "' has no layout rectangle and draws nothing; create its object with CreateUIObject.");
  }
}

}  // namespace UI
