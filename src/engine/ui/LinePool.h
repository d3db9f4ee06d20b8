#pragma once
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class GameObject;

namespace UI {

// The lines of a list, made from a template and reused: a line switched off is free again,
// so refilling a list makes no objects once it has been as long before.
class LinePool {
 public:
  // A free line, else a new one from `lineTemplate` beside `firstLine` (under its parent);
  // either way placed where `firstLine` stands, and left as it was (active or not). Null
  // without a first line or a template.
  GameObject* Take(GameObject* firstLine, const Prefab& lineTemplate, Scene& scene);
  // Switches every line off: all are free.
  void ReleaseAll();
  // Every line made so far (some may be destroyed with their scene).
  const std::vector<Ref<GameObject>>& lines() const { return lines_; }

 private:
  std::vector<Ref<GameObject>> lines_;
};

}  // namespace UI
