#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"
#include "rules/vocabulary/Vocabulary.h"

// A world's marker holder. Its markers come from the template when the world is first
// played, not for every world when the scene starts: a scene plays one world, and the
// fifteen worlds hold over five hundred markers.
class MarkerHolder : public Component {
 public:
  // One marker to make: its name (its identity), where it stands and its look.
  struct Plan {
    std::string name;
    Vector3 position;
    MarkerType type = MarkerType::PLACE;
    bool hasSize = false;
    MarkerSize size = MarkerSize::M;
  };

  Prefab markerTemplate;
  std::vector<Plan> plans;

  // Makes the markers, in plan order, the first time; later calls do nothing.
  void MakeMarkers();
  bool made() const { return made_; }

 private:
  bool made_ = false;
};
