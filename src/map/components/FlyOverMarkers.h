#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class Collider2D;
class MarkerButton;

// The markers a flying object's trigger overlaps, and the one it is over. Where a lake or a
// region overlaps a place's pin, the object is over the smallest marker in play: entering a
// place's own pin answers for that place even inside the larger circle. Of equal markers the
// one whose centre is nearest wins.
class FlyOverMarkers {
 public:
  FlyOverMarkers();

  // Only a child named "marker" of an object with a MarkerControl counts.
  void Enter(Collider2D& other);
  void Exit(const Collider2D& other);
  void Clear() { overlapped_.clear(); }
  int count() const { return static_cast<int>(overlapped_.size()); }

  // The button of the marker the object at `position` is over, or null. Colliders that
  // stopped taking part (switched off at the end of a play, destroyed) are dropped.
  MarkerButton* Spot(Vector2 position);

 private:
  std::vector<Ref<Collider2D>> overlapped_;
};
