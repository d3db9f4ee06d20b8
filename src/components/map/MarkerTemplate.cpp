#include "components/map/MarkerTemplate.h"

#include <algorithm>

#include "components/map/AnimatedSprite.h"
#include "components/map/AnimatedTouchButton.h"
#include "components/map/MarkerButton.h"
#include "components/map/MarkerControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Markers draw above the map's meshes.
constexpr int kMarkerSortingOrder = 10;
}  // namespace

void MarkerTapArea::Update() {
  if (!renderer_) {
    if (auto* r = GetComponent<SpriteRenderer>()) renderer_ = r->ref<SpriteRenderer>();
  }
  const SpriteRenderer* renderer = renderer_.get();
  if (!renderer || !renderer->sprite || renderer->sprite == fitted_) return;
  const Sprite& sprite = *renderer->sprite;
  fitted_ = &sprite;
  const Vector2 unit = sprite.unitSize();
  offset = {(0.5f - sprite.pivot.x) * unit.x, (0.5f - sprite.pivot.y) * unit.y};
  radius = std::max(unit.x, unit.y) * 0.5f;
}

float MarkerTapArea::WorldPerPoint() const {
  const Camera* camera = Camera::main(engine());
  const Screen& screen = engine().screen();
  if (!camera || screen.height <= 0) return 0;
  const float pixelScale = screen.pixelScale > 0 ? screen.pixelScale : 1;
  return camera->VisibleSizeAt(transform().position().z).y / static_cast<float>(screen.height) * pixelScale;
}

bool MarkerTapArea::RayHit(Vector2 world, float& rank) const {
  const Transform* parent = transform().parent();
  const MarkerControl* marker = parent ? parent->gameObject().GetComponent<MarkerControl>() : nullptr;
  const Vector2 place = (parent ? *parent : transform()).position().xy();
  const float distance = (world - place).magnitude();
  const bool onPicture = OverlapPoint(world);
  // Tiers apart by more than any distance on the map (world units: kilometres), small
  // enough that floats still tell near from nearer.
  constexpr float kTier = 1000;
  // In edit mode a tap beside a marker is for the map (it puts the selected place there),
  // and of markers drawn over one another the one made last answers.
  if (marker && marker->editManager) {
    rank = 0;
    return onPicture;
  }
  if (!marker || !marker->inplay()) {
    rank = 4 * kTier + distance;
    return onPicture;
  }
  const float perPoint = WorldPerPoint();
  const float half = minTargetPoints * 0.5f * perPoint;
  const bool small = marker->type != MarkerType::WATER && marker->type != MarkerType::REGION;
  const bool onPoint = distance <= pointPoints * perPoint;
  if (onPoint) {
    rank = distance;
  } else if (small && onPicture) {
    rank = kTier + distance;
  } else if (std::fabs(world.x - place.x) <= half && std::fabs(world.y - place.y) <= half) {
    rank = 2 * kTier + distance;
  } else if (onPicture) {
    rank = 3 * kTier + distance;
  } else {
    return false;
  }
  return true;
}

Prefab MakeMarkerTemplate() {
  return [](Scene& scene, Transform* parent) -> GameObject& {
    GameObject& root = scene.CreateGameObject("marker template", parent);
    // Built inactive: every part exists before the first Awake.
    root.SetActive(false);
    root.tag = "Marker";

    GameObject& child = scene.CreateGameObject("marker", &root.transform());
    child.AddComponent<SpriteRenderer>().sortingOrder = kMarkerSortingOrder;
    child.AddComponent<MarkerTapArea>().radius = 1.5f;
    auto& button = child.AddComponent<MarkerButton>();
    auto& touch = child.AddComponent<AnimatedTouchButton>();
    // The marker owns the bools of the shared animator (its disabled look would be undone
    // every frame otherwise); the touch button keeps its triggers.
    touch.idleAnimationParameterName.clear();
    touch.disabledAnimationParameterName.clear();
    touch.pressedAnimationParameterName.clear();
    child.AddComponent<Animator>(AnimatorGraphs::TouchButton());
    child.AddComponent<AnimatedSprite>();

    auto& control = root.AddComponent<MarkerControl>();
    Ref<MarkerControl> link = control.ref<MarkerControl>();
    button.buttonDowned.AddListener([link] {
      if (MarkerControl* m = link.get()) m->OnMarkerTouched();
    });
    button.buttonCanceled.AddListener([link] {
      if (MarkerControl* m = link.get()) m->OnMarkerExit();
    });
    button.buttonClicked.AddListener([link] {
      if (MarkerControl* m = link.get()) m->OnMarkerClicked();
    });

    root.SetActive(true);
    return root;
  };
}
