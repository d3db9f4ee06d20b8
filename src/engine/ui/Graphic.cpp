#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace UI {

Rect ScreenBox::Bounds() const {
  const float r = rotation * 0.017453292f;
  const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
  const float w = std::fabs(size.x) * c + std::fabs(size.y) * s,
              h = std::fabs(size.x) * s + std::fabs(size.y) * c;
  return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

RectTransform* Graphic::rectTransform() const { return gameObject().rectTransform(); }

ScreenBox Graphic::screenBox() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  const Rect r = rt->rect();
  const Vector3 centre = rt->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
  const Vector3 scale = rt->lossyScale();
  return {
      {centre.x, centre.y}, {r.width * std::fabs(scale.x), r.height * std::fabs(scale.y)}, rt->rotationZ()};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return false;
  const Vector3 scale = rt->lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;  // a collapsed element covers nothing
  const Vector3 local = rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  return rt->rect().Contains({local.x, local.y});
}

Color Graphic::DrawColor(const DrawContext& context) const {
  Color c = color * tint_;
  c.a *= context.alpha;
  return c;
}

float Graphic::PixelScale() const {
  const Transform& t = transform();
  return std::fabs(t.lossyScale().y);
}

}  // namespace UI
