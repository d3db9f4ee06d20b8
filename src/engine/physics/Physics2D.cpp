#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

Physics2D::Physics2D(Engine& engine) {
  for (Collider2D* c : engine.FindObjectsOfType<Collider2D>()) {
    if (c->isActiveAndEnabled()) Register(*c);
  }
}

void Physics2D::Register(Collider2D& c) {
  if (c.system_ == this) return;
  c.system_ = this;
  c.id_ = nextId_++;
  colliders_.push_back(&c);
}

void Physics2D::Unregister(Collider2D& c) {
  if (c.system_ != this) return;
  c.system_ = nullptr;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  auto touches = [&](const Contact& k) { return k.a == &c || k.b == &c; };
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), touches), contacts_.end());
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance) const {
  RaycastHit2D best;
  float bestRank = 0;
  if (std::fabs(ray.direction.z) < 1e-6f) return best;
  for (Collider2D* c : colliders_) {
    if (!c->takesPart()) continue;
    const float z = c->transform().position().z;
    const float t = (z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > maxDistance) continue;
    if (best.collider && t > best.distance) continue;
    const Vector3 p = ray.GetPoint(t);
    float rank = 0;
    if (!c->RayHit(p.xy(), rank)) continue;
    if (best.collider && t == best.distance && rank > bestRank) continue;
    best.collider = c;
    best.distance = t;
    best.point = {p.x, p.y, z};
    bestRank = rank;
  }
  return best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) const {
  Collider2D* best = nullptr;
  float bestZ = 0;
  for (Collider2D* c : colliders_) {
    if (!c->takesPart()) continue;
    const Shape2D shape = c->worldShape();
    if ((!best || shape.z <= bestZ) && shape.Contains(point)) {
      best = c;
      bestZ = shape.z;
    }
  }
  return best;
}

void Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& out) const {
  out.clear();
  for (Collider2D* c : colliders_) {
    if (c->takesPart() && c->OverlapPoint(point)) out.push_back(c);
  }
}

bool Physics2D::HasTrigger() const {
  for (const Collider2D* c : colliders_) {
    if (c->isTrigger && c->takesPart()) return true;
  }
  return false;
}

void Physics2D::TestPair(const Entry& e, const Entry& o) {
  if (o.maxX < e.minX || e.maxX < o.minX || o.maxY < e.minY || e.maxY < o.minY) return;
  if (&o.collider->gameObject() == &e.collider->gameObject()) return;
  if (!Overlaps(e.shape, o.shape)) return;
  Collider2D* a = e.collider;
  Collider2D* b = o.collider;
  if (b->id_ < a->id_) std::swap(a, b);
  current_.push_back({(static_cast<uint64_t>(a->id_) << 32) | b->id_, a, b});
}

void Physics2D::SweepAndPrune() {
  // Along x: only pairs whose x ranges overlap are looked at.
  order_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) order_.push_back({entries_[i].minX, static_cast<uint32_t>(i)});
  std::sort(order_.begin(), order_.end());
  active_.clear();
  for (const auto& [minX, index] : order_) {
    const Entry& e = entries_[index];
    size_t keep = 0;
    for (size_t k = 0; k < active_.size(); ++k) {
      const Entry& o = entries_[active_[k]];
      if (o.maxX < minX) continue;  // left behind by the sweep
      active_[keep++] = active_[k];
      if (e.collider->isTrigger || o.collider->isTrigger) TestPair(e, o);
    }
    active_.resize(keep);
    active_.push_back(index);
  }
}

void Physics2D::UpdateContacts() {
  // Only pairs with a trigger count: without one, and without a contact left to end, the
  // shapes need not even be worked out.
  if (contacts_.empty() && !HasTrigger()) return;
  entries_.clear();
  triggers_.clear();
  for (Collider2D* c : colliders_) {
    if (!c->takesPart()) continue;
    const Shape2D shape = c->worldShape();
    const Bounds b = shape.bounds();
    const Vector3 lo = b.min(), hi = b.max();
    if (c->isTrigger) triggers_.push_back(static_cast<uint32_t>(entries_.size()));
    entries_.push_back({c, shape, lo.x, hi.x, lo.y, hi.y});
  }

  // Only pairs with a trigger count. A few triggers (the usual case: one helicopter over
  // hundreds of markers) are tested against everything; many are swept.
  current_.clear();
  const size_t n = entries_.size();
  size_t logN = 1;
  while ((size_t{1} << logN) < n) ++logN;
  if (triggers_.size() <= 2 * logN) {
    for (size_t t = 0; t < triggers_.size(); ++t) {
      const Entry& e = entries_[triggers_[t]];
      for (size_t i = 0; i < n; ++i) {
        // Trigger pairs once: from the trigger that comes first.
        if (i == triggers_[t] || (entries_[i].collider->isTrigger && i < triggers_[t])) continue;
        TestPair(e, entries_[i]);
      }
    }
  } else {
    SweepAndPrune();
  }
  std::sort(current_.begin(), current_.end());

  // Reports are collected first: handlers may move, disable or destroy colliders.
  reports_.clear();
  size_t p = 0, q = 0;
  while (p < contacts_.size() || q < current_.size()) {
    if (q == current_.size() || (p < contacts_.size() && contacts_[p].key < current_[q].key)) {
      reports_.push_back({contacts_[p].a->ref<Collider2D>(), contacts_[p].b->ref<Collider2D>(), false});
      ++p;
    } else if (p == contacts_.size() || current_[q].key < contacts_[p].key) {
      reports_.push_back({current_[q].a->ref<Collider2D>(), current_[q].b->ref<Collider2D>(), true});
      ++q;
    } else {
      ++p;
      ++q;
    }
  }
  contacts_.swap(current_);
  for (const Report& r : reports_) Dispatch(r);
  reports_.clear();
}

namespace {
void Notify(Collider2D& self, Collider2D& other, bool enter) {
  const auto& components = self.gameObject().components();
  for (size_t i = 0; i < components.size(); ++i) {  // handlers may add components
    Component* c = components[i].get();
    if (!c->alive()) continue;
    if (auto* handler = dynamic_cast<ITriggerHandler2D*>(c)) {
      if (enter) {
        handler->OnTriggerEnter2D(other);
      } else {
        handler->OnTriggerExit2D(other);
      }
      if (!self.alive() || !other.alive()) return;
    }
  }
}
}  // namespace

void Physics2D::Dispatch(const Report& r) {
  Collider2D* a = r.a.get();
  Collider2D* b = r.b.get();
  if (!a || !b) return;
  // An enter whose pair broke up during earlier handlers of this frame is dropped.
  if (r.enter && (!a->takesPart() || !b->takesPart())) return;
  Notify(*a, *b, r.enter);
  if (r.a.get() && r.b.get()) Notify(*b, *a, r.enter);
}
