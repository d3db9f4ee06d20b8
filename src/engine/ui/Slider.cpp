#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

float Slider::Clamp(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::setValue(float v) {
  const float before = value();
  SetValueWithoutNotify(v);
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
  setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::SetFromPointer(Vector2 screen) {
  auto* rt = gameObject().rectTransform();
  if (!rt || !IsInteractable()) return;
  const Rect r = rt->rect();
  if (r.width <= 0) return;
  const Vector3 local = rt->InverseTransformPoint({screen.x, screen.y, 0});
  setNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

void Slider::LateUpdate() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (GameObject* fill = fillRect.get(); fill && fill->rectTransform()) {
    RectTransform* rt = fill->rectTransform();
    rt->anchorMin.x = 0;
    rt->anchorMax.x = t;
  }
  if (GameObject* handle = handleRect.get(); handle && handle->rectTransform()) {
    RectTransform* rt = handle->rectTransform();
    rt->anchorMin.x = rt->anchorMax.x = t;
  }
}

}  // namespace UI
