#pragma once
#include "engine/core/Callback.h"

class GameObject;
class Scene;
class Transform;

// A template object: a builder that makes a fresh copy of the object, with its components
// and children wired, under the given parent. Scenes keep templates as Prefabs and copy
// them with Instantiate.
using Prefab = Callback<GameObject&(Scene& scene, Transform* parent)>;

inline GameObject& Instantiate(const Prefab& prefab, Scene& scene, Transform* parent = nullptr) {
  return prefab(scene, parent);
}
