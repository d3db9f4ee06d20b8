#pragma once
#include "engine/core/Component.h"
#include "scenes/SceneKit.h"

// Gives its layout rectangle one of two placements by the shape of its canvas: on a tall
// canvas the panels of a play hang above and below the map, on a wide one they stand in a
// column beside it, where a map taller than wide leaves room.
class OrientationLayout : public Component {
 public:
  SceneKit::Place portrait;
  SceneKit::Place landscape;

  // Adds one to the object, placed for the canvas as it is now.
  static OrientationLayout& Add(GameObject& object, const SceneKit::Place& portraitPlace,
                                const SceneKit::Place& landscapePlace);
  // Sets both placements and applies the one for now.
  void SetPlaces(const SceneKit::Place& portraitPlace, const SceneKit::Place& landscapePlace);
  // Whether the canvas above is wider than tall (false without a canvas).
  bool IsLandscape() const;

 protected:
  // Each enable: the placement for the canvas as it is now.
  void OnEnable() override;
  // Every frame: follows a turned or resized screen.
  void Update() override;

 private:
  void Apply();
  int applied_ = -1;  // 0 portrait, 1 landscape
};
