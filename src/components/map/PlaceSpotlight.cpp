#include "components/map/PlaceSpotlight.h"

#include <algorithm>

#include "components/map/CameraFraming.h"
#include "components/map/MarkerControl.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {
// A bold label is about this wide per character, in font sizes; padding on both sides.
constexpr float kCharWidth = 0.6f;
constexpr float kPadding = 1.2f;
constexpr float kHeight = 1.6f;

// Where the marker's picture ends at the top (its place when it has no picture).
Vector3 PictureTop(const MarkerControl& marker) {
  const GameObject* child = marker.marker.get();
  const auto* picture = child ? child->GetComponent<SpriteRenderer>() : nullptr;
  if (!picture || !picture->sprite) return marker.transform().position();
  const Vector3 centre = picture->centre();
  return {centre.x, centre.y + picture->size().y * 0.5f, centre.z};
}
}  // namespace

GameObject* PlaceSpotlight::TakeLabel() {
  for (const Ref<GameObject>& ref : pool_) {
    GameObject* label = ref.get();
    if (label && !label->activeSelf()) return label;
  }
  if (!labelTemplate || !labelParent) return nullptr;
  GameObject& label = Instantiate(labelTemplate, scene(), labelParent);
  pool_.push_back(label.ref());
  return &label;
}

void PlaceSpotlight::Show(MarkerControl& marker, const std::string& name, Color color, float seconds,
                          bool highlight, bool bringIntoView) {
  Hide(marker);
  if (highlight) marker.DoHighLight(seconds);
  if (bringIntoView && framing) framing->BringIntoView(marker.transform().position(), bringIntoViewSeconds);
  GameObject* label = TakeLabel();
  if (!label) return;
  if (auto* text = label->GetComponentInChildren<UI::Text>(true)) {
    text->text = name;
    text->color = color;
    text->fontSize = labelFontSize;
  }
  if (RectTransform* rect = label->rectTransform()) {
    const float chars = static_cast<float>(name.size());
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {(chars * kCharWidth + 2 * kPadding) * labelFontSize, kHeight * labelFontSize};
  }
  label->SetActive(true);
  shown_.push_back({marker.ref<MarkerControl>(), label->ref(), seconds > 0 ? time().time + seconds : 0});
  Place(shown_.back());
}

void PlaceSpotlight::Hide(const MarkerControl& marker) {
  for (Shown& s : shown_) {
    if (!s.marker.Is(&marker)) continue;
    if (GameObject* label = s.label.get()) label->SetActive(false);
    s.marker.reset();
  }
  std::erase_if(shown_, [](const Shown& s) { return !s.marker; });
}

void PlaceSpotlight::HideAll() {
  for (Shown& s : shown_) {
    if (GameObject* label = s.label.get()) label->SetActive(false);
  }
  shown_.clear();
}

UI::Text* PlaceSpotlight::LabelOf(const MarkerControl& marker) const {
  for (const Shown& s : shown_) {
    GameObject* label = s.label.get();
    if (s.marker.Is(&marker) && label && label->activeSelf())
      return label->GetComponentInChildren<UI::Text>(true);
  }
  return nullptr;
}

void PlaceSpotlight::Place(const Shown& shown) const {
  const MarkerControl* marker = shown.marker.get();
  GameObject* label = shown.label.get();
  const Camera* camera = Camera::main(engine());
  if (!marker || !label || !camera || !labelParent) return;
  RectTransform* rect = label->rectTransform();
  const auto* canvas = labelParent->gameObject().GetComponentInParent<UI::Canvas>();
  if (!rect || !canvas) return;
  const Vector3 top = camera->WorldToScreenPoint(PictureTop(*marker));
  Vector2 at = canvas->ScreenToCanvas({top.x, top.y});
  at.y += labelGap;
  // Whole on the screen: a place near an edge gets its label moved inwards.
  const Vector2 size = canvas->size();
  const float half = rect->sizeDelta.x * 0.5f;
  at.x = std::clamp(at.x, half, std::max(half, size.x - half));
  at.y = std::clamp(at.y, 0.0f, std::max(0.0f, size.y - rect->sizeDelta.y));
  rect->anchoredPosition = at;
}

void PlaceSpotlight::LateUpdate() {
  const float now = time().time;
  for (Shown& s : shown_) {
    const bool expired = s.until > 0 && now >= s.until;
    if (!s.marker || expired || !s.marker->gameObject().activeInHierarchy()) {
      if (GameObject* label = s.label.get()) label->SetActive(false);
      s.marker.reset();
      continue;
    }
    Place(s);
    if (s.until > 0) engine().RequestFrameIn(s.until - now);  // frames on demand: the frame it goes
  }
  std::erase_if(shown_, [](const Shown& s) { return !s.marker; });
}
