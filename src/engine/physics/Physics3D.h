#pragma once
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PlaneCollider3D.h"
#include "engine/render/Camera.h"

struct RaycastHit {
  PlaneCollider3D* collider = nullptr;
  Vector3 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

// The "3D" physics scene: flat rectangles that rays hit (the map plane behind the markers).
class Physics3D : public EngineSystem {
 public:
  // Picks up planes that were enabled before the system was added.
  explicit Physics3D(Engine& engine);

  // The nearest plane the ray meets inside it, within maxDistance; false without a hit.
  bool Raycast(const Ray& ray, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity()) const;

 private:
  friend class PlaneCollider3D;
  void Register(PlaneCollider3D& c);
  void Unregister(PlaneCollider3D& c);
  std::vector<PlaneCollider3D*> colliders_;
};
