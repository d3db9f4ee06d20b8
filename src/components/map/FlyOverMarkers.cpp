#include "components/map/FlyOverMarkers.h"

#include <algorithm>

#include "components/map/MarkerButton.h"
#include "components/map/MarkerControl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace {
// Within this part of its radius the object is over a marker's core, where the smallest
// marker wins: a pin standing at a lake's centre still has its own ground.
constexpr float kCore = 0.5f;

// Where the object stands to one marker.
struct Standing {
  float size = 0;   // the marker's radius
  float depth = 0;  // distance from its centre in its radii: 0 over the centre, 1 on its edge
  bool InCore() const { return depth < kCore; }
  bool Beats(const Standing& o) const {
    if (InCore() != o.InCore()) return InCore();
    if (InCore()) return size < o.size || (size == o.size && depth < o.depth);
    return depth < o.depth || (depth == o.depth && size < o.size);
  }
};

bool IsMarkerChild(const Collider2D& collider) {
  if (collider.gameObject().name != "marker") return false;
  const Transform* parent = collider.transform().parent();
  return parent && parent->gameObject().GetComponent<MarkerControl>();
}
}  // namespace

// Rarely more than a few at once; the room is made up front so that flying allocates nothing.
FlyOverMarkers::FlyOverMarkers() {
  overlapped_.reserve(16);
  ties_.reserve(4);
}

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
  Standing bestStanding;
  ties_.clear();
  for (const Ref<Collider2D>& known : overlapped_) {
    Collider2D& collider = *known.get();
    auto* button = collider.GetComponent<MarkerButton>();
    const auto* marker = collider.transform().parent()->gameObject().GetComponent<MarkerControl>();
    if (!button || button->isDragging() || !marker || !marker->inplay()) continue;
    const Bounds bounds = collider.bounds();
    const float size = std::max(bounds.extents().x, bounds.extents().y);
    if (size <= 0) continue;
    const Standing standing{size, (bounds.center.xy() - position).magnitude() / size};
    if (!best || standing.Beats(bestStanding)) {
      best = button;
      bestStanding = standing;
      ties_.clear();
    } else if (!bestStanding.Beats(standing)) {
      ties_.push_back(button);  // on the very same spot, as large
    }
  }
  return best;
}
