#pragma once
#include <vector>

class FlyTargetArrow;
class GameLevel;
class GameObject;
class MenuFunctions;
class PlaceSpotlight;
class QuestionManager;
class Scene;
class Transform;
class UIHeader;
class UIMainAndSub;
class UIMistakes;
class UIMultipleChoice;
class UIPace;

namespace UI {
class Button;
class Text;
}  // namespace UI

// The game scene's interface on its canvas: header, welcome, question line, answer
// buttons, pause, end of level, score list and the no-questions notice, each wired to the
// level play controller, the quiz or the menu functions.
struct GamePanels {
  GameObject* touchLayer = nullptr;    // under every panel: a flying finger reaches no marker
  FlyTargetArrow* flyArrow = nullptr;  // points the way in a fly level
  UIHeader* header = nullptr;
  GameObject* welcome = nullptr;
  UI::Text* welcomeHint = nullptr;
  UI::Button* startButton = nullptr;
  UIPace* pace = nullptr;
  PlaceSpotlight* spotlight = nullptr;  // labels places on a layer under every panel
  UIMistakes* mistakes = nullptr;
  GameObject* atPlay = nullptr;
  UIMainAndSub* questions = nullptr;
  GameObject* choiceHolder = nullptr;
  UIMultipleChoice* choices = nullptr;
  std::vector<UI::Button*> answerButtons;
  GameObject* paused = nullptr;
  GameObject* finished = nullptr;
  GameObject* scores = nullptr;
  GameObject* oeps = nullptr;
};

// Portrait and landscape alike: the panels hang from the edges and centre of the canvas's
// safe area, so the map stays visible around them and a notch covers none of them; the
// place labels, the touch layer and the pause dim cover the whole canvas.
// `mapMissing`: the map could not be read, and the card that says a level cannot start says
// so, with a button that tries the level again.
GamePanels BuildGamePanels(Scene& scene, Transform& canvas, GameLevel& gameLevel, QuestionManager& quiz,
                           MenuFunctions& menu, bool mapMissing);
