#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "rules/quiz/Question.h"

class MarkerControl;
class PlaceSpotlight;
class QuestionManager;
class RectTransform;
struct PlayResult;
namespace UI {
class Text;
}

// The end panel's page of mistakes: after a point-at or multiple-choice play, the places
// answered wrongly, each by its name; tapping one puts the panels aside and shows the
// place on the map (brought into view, highlighted, named) until the player goes back.
// The end panel's button that opens the page shows only when there are mistakes.
class UIMistakes : public Component {
 public:
  static constexpr float kLineHeight = 146;  // a line a finger taps, with its gap
  static constexpr float kLineGap = 8;       // above the first line

  QuestionManager* questionManager = nullptr;
  PlaceSpotlight* spotlight = nullptr;
  GameObject* finishedPanel = nullptr;  // the end panel, hidden while the page or a place shows
  GameObject* openButton = nullptr;     // on the end panel
  UI::Text* openButtonText = nullptr;
  GameObject* page = nullptr;  // the list; this component's own object may be it
  RectTransform* contentHolder = nullptr;
  Prefab lineTemplate;             // a button with a UI::Text; calls ShowPlace with its index
  GameObject* placeBar = nullptr;  // shown with a place: its name and the way back
  UI::Text* placeBarText = nullptr;

  // The quiz's end: takes the play's mistakes, shows the open button when there are any.
  void OnFinished(const PlayResult& result);
  const std::vector<QuestionPtr>& Mistakes() const { return mistakes_; }
  void Open();
  // Back from the page to the end panel.
  void Close();
  void ShowPlace(size_t index);
  // From a place shown back to the page.
  void BackToList();
  // What shows now: a mistake's place on the map, or the page of them.
  bool ShowingPlace() const;
  bool PageShown() const;
  // The lines made so far (one per mistake of the last fill).
  const std::vector<Ref<GameObject>>& Lines() const { return lines_; }

 private:
  void FillLines();
  void HidePlace();

  std::vector<QuestionPtr> mistakes_;
  std::vector<Ref<GameObject>> lines_;
  Ref<MarkerControl> shown_;
};
