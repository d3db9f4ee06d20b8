#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace UI {
namespace {
// A rectangle's extent in the viewport's local units.
Rect ExtentIn(const RectTransform& of, const RectTransform& viewport) {
  const Rect r = of.rect();
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  for (Vector2 c : corners) {
    const Vector3 p = viewport.InverseTransformPoint(of.TransformPoint({c.x, c.y, 0}));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far a span [lo, hi] must move to sit inside [viewLo, viewHi] without gaps; a span
// shorter than the view is pinned to `pinHigh` ? the high edge : the low edge.
float Correction(float lo, float hi, float viewLo, float viewHi, bool pinHigh) {
  if (hi - lo <= viewHi - viewLo) return pinHigh ? viewHi - hi : viewLo - lo;
  if (hi < viewHi) return viewHi - hi;
  if (lo > viewLo) return viewLo - lo;
  return 0;
}
}  // namespace

void ScrollRect::ScrollBy(Vector2 delta) {
  GameObject* c = content.get();
  if (!c || !c->rectTransform()) return;
  RectTransform* rt = c->rectTransform();
  rt->anchoredPosition += Vector2{horizontal ? delta.x : 0, vertical ? delta.y : 0};
  Clamp();
}

void ScrollRect::Clamp() {
  GameObject* c = content.get();
  RectTransform* viewport = gameObject().rectTransform();
  if (!c || !c->rectTransform() || !viewport) return;
  RectTransform* rt = c->rectTransform();
  rt->ApplyLayout();
  const Rect view = viewport->rect();
  const Rect e = ExtentIn(*rt, *viewport);
  Vector2 fix{horizontal ? Correction(e.x, e.xMax(), view.x, view.xMax(), false) : 0,
              vertical ? Correction(e.y, e.yMax(), view.y, view.yMax(), true) : 0};
  if (fix.x == 0 && fix.y == 0) return;
  // Viewport units into the content's parent units.
  const Vector3 s = viewport->lossyScale(), ps = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  if (ps.x != 0) fix.x *= s.x / ps.x;
  if (ps.y != 0) fix.y *= s.y / ps.y;
  rt->anchoredPosition += fix;
  rt->ApplyLayout();
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& e) {
  GameObject* c = content.get();
  if (!c || !c->rectTransform()) return;
  const Transform* parent = c->rectTransform()->parent();
  const Vector3 s = parent ? parent->lossyScale() : Vector3::one();
  ScrollBy({s.x != 0 ? e.delta.x / s.x : 0, s.y != 0 ? e.delta.y / s.y : 0});
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() {
  const Input* input = engine().GetSystem<Input>();
  if (!input || !input->mousePresent()) return;
  const Vector2 wheel = input->mouseScrollDelta();
  if (wheel.x == 0 && wheel.y == 0) return;
  const UISystem* ui = engine().GetSystem<UISystem>();
  GameObject* over = ui ? ui->RaycastUI(input->mousePosition()) : nullptr;
  if (!over || !(&over->transform() == &transform() || over->transform().IsChildOf(transform()))) return;
  // Rolled towards the user (y < 0) brings the lower lines up.
  ScrollBy({wheel.x * wheelStep, -wheel.y * wheelStep});
}

void ScrollRect::LateUpdate() { Clamp(); }

}  // namespace UI
