#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

struct PlayResult;
namespace UI {
class Text;
}

// The end-of-level panel: up to three stars popping in one after another, the result title,
// message and time, and the button to the score list that suits the level.
class UIFinished : public Component {
 public:
  std::vector<GameObject*> stars;      // three, in order, each with an animator
  UI::Text* mainText = nullptr;        // title
  UI::Text* subText = nullptr;         // message
  UI::Text* subText2 = nullptr;        // time
  GameObject* uiHighscores = nullptr;  // not used by the panel itself
  GameObject* buttonHighscore = nullptr;
  GameObject* buttonProgress = nullptr;

  // The play's stars, title, message and time, and the score list button that suits it.
  void Show(const PlayResult& result);
  // 0 to 3 stars; any other amount leaves the stars as they are.
  void SetStars(int32_t amount);
  void ActivateStar0() { ActivateStar(0); }
  void ActivateStar1() { ActivateStar(1); }
  void ActivateStar2() { ActivateStar(2); }

 private:
  void ActivateStar(size_t index);
  void HideStar(size_t index);
};
