#pragma once
#include "engine/core/Transform.h"

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner relative to the pivot
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The layout rectangle of a UI object: anchors (fractions of the parent's rectangle), a
// pivot (fraction of its own), the anchored position of the pivot relative to the anchors,
// and the size beyond what the anchors span. Units are canvas units.
class RectTransform : public Transform {
 public:
  using Transform::Transform;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  RectTransform* parentRect() const;
  // Own rectangle relative to the pivot, from the parent's size (a root uses sizeDelta).
  Rect rect() const;
  Vector2 size() const { return {rect().width, rect().height}; }
  void SetSizeWithCurrentAnchors(Vector2 newSize);
  // Places localPosition from the anchors and the anchored position (the canvas calls it
  // before drawing; callers that read localPosition of UI objects call it first). A change
  // of localPosition made since the previous layout (a tween, a world-position write) is
  // first taken over into the anchored position, so the layout does not undo it.
  void ApplyLayout();
  // The same two with the parent's rectangle already known (null: no layout parent), for a
  // walk down the tree that works each rectangle out once.
  Rect RectWithin(const Rect* parent) const;
  void ApplyLayoutWithin(const Rect* parent);
  // Moves the pivot to a world point through the anchored position.
  void setPosition(Vector3 world) override;

 private:
  Vector3 laidOut_;  // localPosition as the last layout left it
  bool hasLayout_ = false;
};
