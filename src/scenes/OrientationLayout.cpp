#include "scenes/OrientationLayout.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

bool OrientationLayout::IsLandscape() const {
  const auto* canvas = GetComponentInParent<UI::Canvas>();
  if (!canvas) return false;
  const Vector2 size = canvas->size();
  return size.x > size.y;
}

OrientationLayout& OrientationLayout::Add(GameObject& object, const SceneKit::Place& portraitPlace,
                                          const SceneKit::Place& landscapePlace) {
  auto& layout = object.AddComponent<OrientationLayout>();
  layout.SetPlaces(portraitPlace, landscapePlace);
  return layout;
}

void OrientationLayout::SetPlaces(const SceneKit::Place& portraitPlace,
                                  const SceneKit::Place& landscapePlace) {
  portrait = portraitPlace;
  landscape = landscapePlace;
  applied_ = -1;
  Apply();
}

void OrientationLayout::OnEnable() { Apply(); }

void OrientationLayout::Update() { Apply(); }

void OrientationLayout::Apply() {
  const int wanted = IsLandscape() ? 1 : 0;
  if (wanted == applied_) return;
  RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  applied_ = wanted;
  const SceneKit::Place& place = wanted ? landscape : portrait;
  rect->anchorMin = place.anchorMin;
  rect->anchorMax = place.anchorMax;
  rect->pivot = place.pivot;
  rect->anchoredPosition = place.position;
  rect->sizeDelta = place.sizeDelta;
  rect->ApplyLayout();
}
