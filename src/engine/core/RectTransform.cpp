#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

RectTransform* RectTransform::parentRect() const {
  return parent() ? parent()->gameObject().rectTransform() : nullptr;
}

Rect RectTransform::rect() const {
  if (auto* p = parentRect()) {
    const Rect pr = p->rect();
    return RectWithin(&pr);
  }
  return RectWithin(nullptr);
}

Rect RectTransform::RectWithin(const Rect* parent) const {
  const Vector2 parentSize = parent ? Vector2{parent->width, parent->height} : Vector2{0, 0};
  const float w = (anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x;
  const float h = (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 newSize) {
  const Rect r = rect();
  sizeDelta = sizeDelta + Vector2{newSize.x - r.width, newSize.y - r.height};
}

void RectTransform::ApplyLayout() {
  if (auto* p = parentRect()) {
    const Rect pr = p->rect();
    ApplyLayoutWithin(&pr);
  } else {
    ApplyLayoutWithin(nullptr);
  }
}

void RectTransform::ApplyLayoutWithin(const Rect* parent) {
  if (hasLayout_) anchoredPosition += Vector2{localPosition.x - laidOut_.x, localPosition.y - laidOut_.y};
  hasLayout_ = true;
  if (!parent) {
    localPosition = {anchoredPosition.x, anchoredPosition.y, localPosition.z};
    laidOut_ = localPosition;
    return;
  }
  // The pivot sits at its own fraction of the anchor span, moved by the anchored position.
  const Rect& pr = *parent;
  const float refX = pr.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * pr.width;
  const float refY = pr.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * pr.height;
  localPosition = {refX + anchoredPosition.x, refY + anchoredPosition.y, localPosition.z};
  laidOut_ = localPosition;
}

void RectTransform::setPosition(Vector3 world) {
  ApplyLayout();  // a fresh baseline under the current parent
  Transform::setPosition(world);
  ApplyLayout();  // takes the move over into anchoredPosition
}
