#pragma once
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

// An authoring aid: shows the layout values of its object's rect transform.
class testSized : public Component {
 public:
  Vector2 anchorMax;
  Vector2 anchorMin;
  Vector2 sizeDelta;
  Rect rect;

 protected:
  // Every frame: copies the rect transform's values.
  void Update() override {
    const RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    anchorMax = rt->anchorMax;
    anchorMin = rt->anchorMin;
    rect = rt->rect();
    sizeDelta = rt->sizeDelta;
  }
};
