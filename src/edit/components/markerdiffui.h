#pragma once
#include <vector>

#include "map/components/EditHooks.h"

struct Sprite;

// The difficulty number on a marker in edit mode: which level difficulties ask its place.
class markerdiffui : public MarkerBadgeBase {
 public:
  std::vector<const Sprite*> sprites;  // number pictures

  // Picture (value mod number of pictures), on the object's sprite renderer.
  void SetDifficulty(int value) override;
};
