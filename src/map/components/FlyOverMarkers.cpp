#include "map/components/FlyOverMarkers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "map/components/MarkerButton.h"
#include "map/components/MarkerControl.h"

namespace {
bool IsMarkerChild(const Collider2D& collider) {
  if (collider.gameObject().name != "marker") return false;
  const Transform* parent = collider.transform().parent();
  return parent && parent->gameObject().GetComponent<MarkerControl>();
}
}  // namespace

// Rarely more than a few at once; the room is made up front so that flying allocates nothing.
FlyOverMarkers::FlyOverMarkers() { overlapped_.reserve(16); }

void FlyOverMarkers::Enter(Collider2D& other) {
  if (!IsMarkerChild(other)) return;
  for (const Ref<Collider2D>& known : overlapped_) {
    if (known.Is(&other)) return;
  }
  overlapped_.push_back(other.ref<Collider2D>());
}

void FlyOverMarkers::Exit(const Collider2D& other) {
  overlapped_.erase(std::remove_if(overlapped_.begin(), overlapped_.end(),
                                   [&other](const Ref<Collider2D>& known) { return known.Is(&other); }),
                    overlapped_.end());
}

MarkerButton* FlyOverMarkers::Spot(Vector2 position) {
  // A collider that was switched off left without an exit.
  overlapped_.erase(std::remove_if(overlapped_.begin(), overlapped_.end(),
                                   [](const Ref<Collider2D>& known) {
                                     const Collider2D* c = known.get();
                                     return !c || !c->takesPart() || !c->enabled();
                                   }),
                    overlapped_.end());
  MarkerButton* best = nullptr;
  float bestSize = 0, bestDistance = 0;
  for (const Ref<Collider2D>& known : overlapped_) {
    Collider2D& collider = *known.get();
    auto* button = collider.GetComponent<MarkerButton>();
    const auto* marker = collider.transform().parent()->gameObject().GetComponent<MarkerControl>();
    if (!button || button->IsDragging || !marker || !marker->inplay) continue;
    const Bounds bounds = collider.bounds();
    const Vector3 extents = bounds.extents();
    const float size = std::max(extents.x, extents.y);
    const float distance = (bounds.center.xy() - position).magnitude();
    if (!best || size < bestSize || (size == bestSize && distance < bestDistance)) {
      best = button;
      bestSize = size;
      bestDistance = distance;
    }
  }
  return best;
}
