#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kDegToRad = 0.017453292f;

Vector3 Turn(Vector3 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c, v.z}; }

Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad;
  return Turn(v, std::cos(r), std::sin(r));
}
}  // namespace

Transform* Transform::Find(std::string_view name) const {
  for (auto* child : children_) {
    if (child->gameObject().name == name) return child;
  }
  return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  const Vector3 world = position();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  const bool wasActive = gameObject_.activeInHierarchy();
  gameObject_.engine().NoteStructureChanged();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) setPosition(world);
  gameObject_.OnHierarchyActiveMaybeChanged(wasActive);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  const Vector3 inParent = RotateZ(scaled, localEulerAngles.z) + localPosition;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

void Transform::TransformPoints(Vector3 (&points)[3]) const {
  for (const Transform* t = this; t; t = t->parent_) {
    const Vector3 s = t->localScale;
    const float degrees = t->localEulerAngles.z;
    const float r = degrees * kDegToRad;
    const float c = degrees == 0 ? 1.0f : std::cos(r), sn = degrees == 0 ? 0.0f : std::sin(r);
    for (Vector3& p : points) {
      const Vector3 scaled{p.x * s.x, p.y * s.y, p.z * s.z};
      p = (degrees == 0 ? scaled : Turn(scaled, c, sn)) + t->localPosition;
    }
  }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 v = RotateZ(inParent - localPosition, -localEulerAngles.z);
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(v.x, localScale.x), safeDiv(v.y, localScale.y), safeDiv(v.z, localScale.z)};
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const { return localEulerAngles.z + (parent_ ? parent_->rotationZ() : 0.0f); }

void Transform::setEulerAngles(Vector3 world) {
  localEulerAngles = {0, 0, world.z - (parent_ ? parent_->rotationZ() : 0.0f)};
}

WorldPose Transform::worldPose() const {
  // The position is carried up on the way to the root; rotation and scale then fold from
  // the root down, as the recursive forms do. Deeper trees than the list holds take the
  // plain way.
  constexpr int kMaxDepth = 16;
  const Transform* chain[kMaxDepth];
  int depth = 0;
  chain[depth++] = this;
  Vector3 p = localPosition;
  for (const Transform* t = parent_; t; t = t->parent_) {
    if (depth == kMaxDepth) return {position(), rotationZ(), lossyScale()};
    chain[depth++] = t;
    const Vector3 scaled{p.x * t->localScale.x, p.y * t->localScale.y, p.z * t->localScale.z};
    p = (t->localEulerAngles.z == 0 ? scaled : RotateZ(scaled, t->localEulerAngles.z)) + t->localPosition;
  }
  WorldPose pose;
  pose.position = p;
  pose.rotationZ = 0.0f;
  for (int i = depth; i-- > 0;) {
    const Transform& t = *chain[i];
    pose.rotationZ = t.localEulerAngles.z + pose.rotationZ;
    pose.scale = {pose.scale.x * t.localScale.x, pose.scale.y * t.localScale.y,
                  pose.scale.z * t.localScale.z};
  }
  return pose;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale;
  const Vector3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}
