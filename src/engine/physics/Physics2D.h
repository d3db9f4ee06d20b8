#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

// What a ray or point query found; `collider` is null when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector3 point;       // where the ray meets the collider's plane
  float distance = 0;  // along the ray
  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

// The 2D physics scene: the live colliders, queries against them and trigger contacts.
// Contacts are found in EarlyUpdate from the positions the previous frame left, so a
// collider moved in Update is seen touching at the start of the next frame.
class Physics2D : public EngineSystem {
 public:
  // Picks up colliders that were enabled before the system was added.
  explicit Physics2D(Engine& engine);

  // The nearest collider whose plane the ray meets where the collider answers (RayHit),
  // within maxDistance. Equal distances go to the lower rank, then to the collider
  // registered last (created or enabled later).
  RaycastHit2D GetRayIntersection(const Ray& ray,
                                  float maxDistance = std::numeric_limits<float>::infinity()) const;
  // The collider with the lowest z under the point (nearest to the camera), or null.
  Collider2D* OverlapPoint(Vector2 point) const;
  // Every collider under the point, in registration order; `out` is cleared first.
  void OverlapPointAll(Vector2 point, std::vector<Collider2D*>& out) const;

  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }

  void EarlyUpdate() override { UpdateContacts(); }
  // Finds the pairs overlapping now and calls the trigger handlers of the new and the
  // ended ones. Also callable directly (tests, a fixed step).
  void UpdateContacts();

 private:
  friend class Collider2D;
  void Register(Collider2D& c);
  void Unregister(Collider2D& c);

  struct Entry {
    Collider2D* collider;
    Shape2D shape;
    float minX, maxX, minY, maxY;
  };
  struct Contact {
    uint64_t key;  // both ids, lower first
    Collider2D* a;
    Collider2D* b;
    bool operator<(const Contact& o) const { return key < o.key; }
  };
  struct Report {
    Ref<Collider2D> a, b;
    bool enter;
  };
  bool HasTrigger() const;
  void Dispatch(const Report& r);
  void TestPair(const Entry& e, const Entry& o);
  void SweepAndPrune();

  std::vector<Collider2D*> colliders_;
  uint32_t nextId_ = 1;
  // Reused every frame.
  std::vector<Entry> entries_;
  std::vector<std::pair<float, uint32_t>> order_;  // entries by min x
  std::vector<uint32_t> active_;
  std::vector<uint32_t> triggers_;  // entries that are triggers
  std::vector<Contact> contacts_;   // sorted by key: the pairs of the last update
  std::vector<Contact> current_;
  std::vector<Report> reports_;
};
