#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class Collider2D;
class MarkerButton;

// The markers a flying object's trigger overlaps, and the one it is over. Of those in play:
// over the core of one or more (within half its radius of its centre) the smallest of those
// cores, so that a place's own pin answers for it even inside a lake's or a region's larger
// circle, and the larger circle still has the ground around its own centre; elsewhere the
// one it is deepest in, measured in that marker's radii. Of equal markers the nearest wins.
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
  // Markers standing exactly as the last spot (on the very same place, as large), which no
  // position tells apart; valid until the next Spot.
  const std::vector<MarkerButton*>& SpotTies() const { return ties_; }

 private:
  std::vector<Ref<Collider2D>> overlapped_;
  std::vector<MarkerButton*> ties_;
};
