#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape2D.h"

class Physics2D;
class Collider2D;

// Components on an object with a 2D collider implement this to hear about trigger
// contacts (a pair starts or stops overlapping, at least one of them a trigger). Every
// live component of both objects is told, enabled or not, so a switched-off behaviour can
// switch itself on in response.
class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

// A 2D collision shape on the object's x/y plane, placed by the object's position, rotation
// and scale plus `offset`. Only enabled colliders on active objects take part in queries and
// contacts (they register with the Physics2D system while enabled).
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;  // in the object's local units

  // World outline and its axis-aligned bounds (z = the object's world z).
  Shape2D worldShape() const;
  Bounds bounds() const { return worldShape().bounds(); }
  bool OverlapPoint(Vector2 world) const { return worldShape().Contains(world); }
  // What a pointer's ray asks where it meets the collider's plane: whether the point counts
  // as a hit, and how strongly (among hits at the same distance the lowest rank wins). By
  // default the shape, rank 0. A collider may answer pointers over another area than the
  // one its contacts use (a touch target larger than the picture).
  virtual bool RayHit(Vector2 world, float& rank) const {
    rank = 0;
    return OverlapPoint(world);
  }
  // Registered and on a live object: what queries and contacts see.
  bool takesPart() const { return system_ != nullptr && !gameObject().destroyPending(); }

 protected:
  Collider2D() = default;
  // The shape in local units before the transform is applied, centred on `offset`.
  virtual Shape2D LocalShape() const = 0;

  // Enabled on an active object: registers with the engine's Physics2D system.
  void OnEnable() override;
  // Disabled, deactivated or being destroyed: leaves the system; its contacts end silently.
  void OnDisable() override;

 private:
  friend class Physics2D;
  Physics2D* system_ = nullptr;
  uint32_t id_ = 0;  // given by the system at registration; names contact pairs
};
