#pragma once
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CircleCollider2D.h"

class SpriteRenderer;

// The marker template: an object tagged "Marker" with a MarkerControl and one child
// "marker" carrying the sprite, a circle collider, the MarkerButton (wired to the
// MarkerControl), the AnimatedTouchButton and the animator both drive, whose look the sprite
// shows. The copy is named "marker template"; callers name it after its place.
Prefab MakeMarkerTemplate();

// The circle collider of a marker's child "marker": for contacts (the helicopter) the circle
// over the picture the sprite shows, whichever of the type pictures (pin, waves, area) it
// is; for a finger a touch target too. A marker in play answers a tap on its picture and
// anywhere within minTargetPoints x minTargetPoints screen points around its place. Where
// the targets of several markers meet, the tap goes, in this order, to the place whose
// point was hit (within pointPoints), to a pin (or another small picture) drawn under the
// finger, to the place whose target square holds the tap, to an area (water, region)
// drawn under the finger, and last to a marker out of play under the finger; within each
// the place nearest to the tap wins. So a tap at a place's point answers for that place,
// and a lake's circle never hides a town's pin (only the lake's own point, where it lies
// under the pin, does). In edit mode markers answer on their pictures only, the one made
// last on top: a tap beside one is for the map.
class MarkerTapArea : public CircleCollider2D {
 public:
  float minTargetPoints = 44;
  float pointPoints = 8;

  bool RayHit(Vector2 world, float& rank) const override;

 protected:
  // Every frame: follows a changed sprite.
  void Update() override;

 private:
  // World units per screen point through the main camera; 0 without one.
  float WorldPerPoint() const;
  Ref<SpriteRenderer> renderer_;  // looked up once (again when gone)
  const void* fitted_ = nullptr;
};
