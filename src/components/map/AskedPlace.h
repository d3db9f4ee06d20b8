#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

class GameObject;
class MarkerControl;
class SpriteRenderer;
struct Sprite;

// Makes the place a question points out (multiple choice: the place is shown, its name is
// asked) unmistakable: it wears a colour of its own, a ring pulses around it and every other
// place of the map is dimmed, until the next question or the end.
class AskedPlace : public Component {
 public:
  GameObject* ring = nullptr;  // a sprite object drawn under the markers
  float dimAlpha = 0.3f;       // of the other places' own alpha
  float ringSize = 4.4f;       // times the radius of the place's touch area, over the ring's 4 units
  float pulse = 0.08f;         // of the ring's size, about once a second

  // `markers`: every place of the map, the asked one among them.
  void Show(MarkerControl& asked, const std::vector<Ref<MarkerControl>>& markers);
  // A dimmed place in its own look again (a wrong choice shown where it lies).
  void Undim(const MarkerControl& marker);
  void Hide();

 protected:
  // After the frame's moves: the ring follows the place and pulses.
  void LateUpdate() override;
  void OnDestroy() override { Hide(); }

 private:
  struct Dimmed {
    Ref<MarkerControl> marker;
    Ref<SpriteRenderer> picture;
    Color color;  // its own, given back
  };
  Ref<MarkerControl> asked_;
  Ref<SpriteRenderer> askedPicture_;
  const Sprite* askedSprite_ = nullptr;  // its own picture, given back
  std::vector<Dimmed> dimmed_;
};
