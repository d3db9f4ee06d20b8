#include "map/components/MarkerTemplate.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "map/components/AnimatedSprite.h"
#include "map/components/MarkerButton.h"
#include "map/components/MarkerControl.h"
#include "map/components/ZoTouchButton.h"

namespace {
// Markers draw above the map's meshes.
constexpr int kMarkerSortingOrder = 10;
}  // namespace

void MarkerHitArea::Update() {
  if (!renderer_ || !collider_) {
    if (auto* r = GetComponent<SpriteRenderer>()) renderer_ = r->ref<SpriteRenderer>();
    if (auto* c = GetComponent<CircleCollider2D>()) collider_ = c->ref<CircleCollider2D>();
  }
  const SpriteRenderer* renderer = renderer_.get();
  CircleCollider2D* collider = collider_.get();
  if (!renderer || !collider || !renderer->sprite || renderer->sprite == fitted_) return;
  const Sprite& sprite = *renderer->sprite;
  fitted_ = &sprite;
  const Vector2 unit = sprite.unitSize();
  collider->offset = {(0.5f - sprite.pivot.x) * unit.x, (0.5f - sprite.pivot.y) * unit.y};
  collider->radius = std::max(unit.x, unit.y) * 0.5f;
}

Prefab MakeMarkerTemplate() {
  return [](Scene& scene, Transform* parent) -> GameObject& {
    GameObject& root = scene.CreateGameObject("marker template", parent);
    // Built inactive: every part exists before the first Awake.
    root.SetActive(false);
    root.tag = "Marker";

    GameObject& child = scene.CreateGameObject("marker", &root.transform());
    child.AddComponent<SpriteRenderer>().sortingOrder = kMarkerSortingOrder;
    child.AddComponent<CircleCollider2D>().radius = 1.5f;
    child.AddComponent<MarkerHitArea>();
    auto& button = child.AddComponent<MarkerButton>();
    auto& touch = child.AddComponent<ZoTouchButton>();
    // The marker owns the bools of the shared animator (its disabled look would be undone
    // every frame otherwise); the touch button keeps its triggers.
    touch.IdleAnimationParameterName.clear();
    touch.DisabledAnimationParameterName.clear();
    touch.PressedAnimationParameterName.clear();
    child.AddComponent<Animator>(AnimatorGraphs::TouchButton());
    child.AddComponent<AnimatedSprite>();

    auto& control = root.AddComponent<MarkerControl>();
    Ref<MarkerControl> link = control.ref<MarkerControl>();
    button.ButtonDowned.AddListener([link] {
      if (MarkerControl* m = link.get()) m->OnMarkerTouched();
    });
    button.ButtonCanceled.AddListener([link] {
      if (MarkerControl* m = link.get()) m->OnMarkerExit();
    });
    button.ButtonClicked.AddListener([link] {
      if (MarkerControl* m = link.get()) m->OnMarkerClicked();
    });

    root.SetActive(true);
    return root;
  };
}
