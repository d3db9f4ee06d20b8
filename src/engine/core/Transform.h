#pragma once
#include <vector>

#include "engine/core/Vector.h"

class GameObject;

// Where an object is in the world: position(), rotationZ() and lossyScale() together.
struct WorldPose {
  Vector3 position;
  float rotationZ = 0;  // degrees
  Vector3 scale = Vector3::one();
};

// Position, rotation and scale of an object relative to its parent. The game is drawn on
// the z = 0 plane, so rotations are about z only (Euler degrees kept as a vector).
class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(owner) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  // A direct child by object name, or null.
  Transform* Find(std::string_view name) const;

  // Keeps the world position when asked (as moving an object in an editor would).
  void SetParent(Transform* newParent, bool worldPositionStays = false);
  bool IsChildOf(const Transform& other) const;

  Vector3 localPosition;
  Vector3 localEulerAngles;  // degrees
  Vector3 localScale = Vector3::one();

  Vector3 position() const;
  // Virtual so that a layout rectangle can turn the move into an anchored position.
  virtual void setPosition(Vector3 world);
  float rotationZ() const;  // world rotation about z, degrees
  Vector3 eulerAngles() const { return {0, 0, rotationZ()}; }
  void setEulerAngles(Vector3 world);
  Vector3 lossyScale() const;
  // The three above from one walk up the parents, with the same arithmetic (renderers ask
  // for all of them every frame).
  WorldPose worldPose() const;

  Vector3 TransformPoint(Vector3 local) const;
  // Three points at once in one walk up the parents, each as TransformPoint gives it (every
  // flat renderer asks for its plane each frame).
  void TransformPoints(Vector3 (&points)[3]) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject& gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};
