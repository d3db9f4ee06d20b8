#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct HighscoreItem;
struct ProgressStatItem;
struct Sprite;
namespace UI {
class Text;
}

// One line of the score list: date, label and score on a background that alternates with
// the line number. The latest play stands out in yellow bold.
class UIScoreLine : public Component {
 public:
  UI::Text* label = nullptr;
  UI::Text* date = nullptr;
  UI::Text* score = nullptr;
  std::vector<const Sprite*> backgrounds;  // used in turn; at least one

  // A fly highscore: the questionnaire's title and the places reached.
  void Init(int32_t num, const HighscoreItem& highscore);
  // A progress record: "8/10 in 1:15 " and its score.
  void Init(int32_t num, const ProgressStatItem& item);
  // "46 sec." below a minute, otherwise minutes and seconds as "1:15".
  static std::string TimeStyle(float seconds);

 private:
  void SetBackground(int32_t num);
};
