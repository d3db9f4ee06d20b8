#pragma once
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

class CircleCollider2D;
class SpriteRenderer;

// The marker template: an object tagged "Marker" with a MarkerControl and one child
// "marker" carrying the sprite, a circle collider, the MarkerButton (wired to the
// MarkerControl), the ZoTouchButton and the animator both drive, whose look the sprite
// shows. The copy is named "marker template"; callers name it after its place.
Prefab MakeMarkerTemplate();

// Keeps the child's circle collider over the picture the sprite renderer shows, whichever
// of the type pictures (pin, waves, area) it is.
class MarkerHitArea : public Component {
 protected:
  // Every frame: follows a changed sprite.
  void Update() override;

 private:
  Ref<SpriteRenderer> renderer_;  // looked up once (again when gone)
  Ref<CircleCollider2D> collider_;
  const void* fitted_ = nullptr;
};
