#pragma once
#include <vector>

#include "components/map/EditHooks.h"

class SpriteRenderer;
struct Sprite;

// The difficulty number on a marker in edit mode: which level difficulties ask its place.
class MarkerDifficultyBadge : public MarkerBadgeBase {
 public:
  std::vector<const Sprite*> sprites;  // number pictures
  // The marker's picture: the badge keeps to its upper right corner, whichever type it shows.
  Ref<SpriteRenderer> besidePicture;

  // Picture (value mod number of pictures), on the object's sprite renderer.
  void SetDifficulty(int value) override;

 protected:
  // After every frame's work: follows the marker's picture.
  void LateUpdate() override;

 private:
  const void* placedFor_ = nullptr;
};
