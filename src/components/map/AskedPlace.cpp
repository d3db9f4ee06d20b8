#include "components/map/AskedPlace.h"

#include <cmath>

#include "components/map/MarkerControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float kTwoPi = 6.2831853f;

SpriteRenderer* PictureOf(const MarkerControl& marker) {
  const GameObject* child = marker.marker.get();
  return child ? child->GetComponent<SpriteRenderer>() : nullptr;
}

// The same shape in the asked colour; none for pictures of their own (sprites, icons).
const char* AskedSpriteName(MarkerType type) {
  switch (type) {
    case MarkerType::PLACE:
      return "marker_asked";
    case MarkerType::WATER:
      return "wave_asked";
    case MarkerType::REGION:
      return "regio_asked";
    default:
      return nullptr;
  }
}
}  // namespace

void AskedPlace::Show(MarkerControl& asked, const std::vector<Ref<MarkerControl>>& markers) {
  Hide();
  asked_ = asked.ref<MarkerControl>();
  if (SpriteRenderer* picture = PictureOf(asked)) {
    const char* name = AskedSpriteName(asked.type);
    const SpriteAtlas* atlas = Atlases::Load("typeAtlas");
    if (const Sprite* sprite = name && atlas ? atlas->GetSprite(name) : nullptr) {
      askedPicture_ = picture->ref<SpriteRenderer>();
      askedSprite_ = picture->sprite;
      picture->sprite = sprite;
    }
  }
  for (const Ref<MarkerControl>& ref : markers) {
    MarkerControl* m = ref.get();
    SpriteRenderer* picture = m && m != &asked ? PictureOf(*m) : nullptr;
    if (!picture) continue;
    dimmed_.push_back({ref, picture->ref<SpriteRenderer>(), picture->color});
    picture->color.a *= dimAlpha;
  }
  LateUpdate();
}

void AskedPlace::Undim(const MarkerControl& marker) {
  for (Dimmed& d : dimmed_) {
    if (!d.marker.Is(&marker)) continue;
    if (SpriteRenderer* picture = d.picture.get()) picture->color = d.color;
    d.marker.reset();
  }
  std::erase_if(dimmed_, [](const Dimmed& d) { return !d.marker; });
}

void AskedPlace::Hide() {
  for (Dimmed& d : dimmed_) {
    if (SpriteRenderer* picture = d.picture.get()) picture->color = d.color;
  }
  dimmed_.clear();
  if (SpriteRenderer* picture = askedPicture_.get()) picture->sprite = askedSprite_;
  askedPicture_.reset();
  askedSprite_ = nullptr;
  asked_.reset();
  if (ring && ring->activeSelf()) ring->SetActive(false);
}

void AskedPlace::LateUpdate() {
  if (!ring) return;
  const MarkerControl* marker = asked_.get();
  const GameObject* picture = marker ? marker->marker.get() : nullptr;
  const auto* area = picture ? picture->GetComponent<Collider2D>() : nullptr;
  const bool show = area && marker->gameObject().activeInHierarchy();
  if (ring->activeSelf() != show) ring->SetActive(show);
  if (!show) return;
  const Shape2D shape = area->worldShape();
  ring->transform().setPosition({shape.center.x, shape.center.y, shape.z});
  // The ring picture is 4 units across: about twice the place's touch area, clear of it.
  const float beat = 1 + pulse * std::sin(time().time * kTwoPi);
  const float scale = shape.radius * ringSize / 4.0f * beat;
  ring->transform().localScale = {scale, scale, 1};
  engine().RequestFrame();  // it pulses
}
