#pragma once
#include <optional>
#include <string>
#include <vector>

#include "components/map/EditHooks.h"
#include "engine/core/Prefab.h"
#include "rules/edit/QuestionMark.h"
#include "rules/quiz/Question.h"

struct LevelEntry;
class MapControl;
class MarkerControl;
class Questionnaire;
class UIEditButton;
namespace UI {
class Button;
class InputField;
class Text;
}  // namespace UI

// Edit mode's controller: the player selects a place by tapping it, searches one by name or
// makes a new one, renames a custom place, moves a place by pointing at the map or dragging
// it, steps its size and type, deletes a custom place. Every confirmed change is written to
// the level questionnaire's custom question document and reaches the store's file at once;
// the document is backed up when edit mode starts, and the backup kept until the player
// keeps or discards the edits (EditSession). All feedback goes to one instruction line.
class EditManager : public EditManagerBase {
 public:
  GameObject* uiEditMenu = nullptr;
  UIEditButton* selectedButton = nullptr;
  UI::Button* sizeButton = nullptr;      // one step bigger
  UI::Button* sizeDownButton = nullptr;  // one step smaller
  UI::Button* typeButton = nullptr;
  UI::Button* posButton = nullptr;
  UI::Button* delButton = nullptr;
  GameObject* vButton = nullptr;
  GameObject* xButton = nullptr;
  UI::Button* searchButton = nullptr;
  UI::Text* instructions = nullptr;
  UI::InputField* inputField = nullptr;
  GameObject* touchReceiver2d = nullptr;  // map-wide tap surface, up while a position is awaited
  GameObject* selectionRing = nullptr;    // around the selected marker, shown while there is one
  Prefab templateMarker;

  void Init(const LevelEntry& level, Questionnaire* quiz, Transform* markerHolder,
            MapControl* mapControl) override;
  void OnMarkerSelected(MarkerControl& marker) override;
  void OnBaseMapClicked(float x, float y, float z);
  void ShowSelectedMarkerQuestion();
  void ShowInputField();
  void OnEnterInput();
  void OnCancelInput();
  void ChangePosRequest();
  void ChangePosDone(bool success);
  void ChangeSizeRequestLooped(bool up) { ChangeSizeRequest(up, true); }
  void ChangeSizeRequestUpDown(bool up) { ChangeSizeRequest(up, false); }
  void ChangeSizeRequest(bool up, bool loop);
  void ChangeTypeRequest(bool up);
  void RequestMarkerDelete();
  // Saves a selected marker.
  void OnEditManagerEnded();
  // A selected marker that differs from what was last saved of it, or a new one never saved.
  bool HasUnsavedSelection() const;
  bool IsEditsChanged() const;
  // The player's decision on leaving: the edits put back, or kept. Either ends the session.
  void RestoreEdits();
  // Markers for places just written to the custom document (a list opened), where and as
  // their records say, ready to edit as a new place is.
  void ShowAddedPlaces(const std::vector<QuestionMark>& records);
  void KeepEdits() override;
  // delay > 0: the line is emptied that many seconds later; otherwise it stays until replaced.
  void SetInstructionText(const std::string& text, float delay);
  const LevelEntry* level() const { return level_; }

  // The document the edits go to: the custom questions of the level's questionnaire.
  std::string QuestionsFile() const;

  // The place selected now; null without one.
  MarkerControl* selectedMarker() const { return markerSelected_.get(); }
  Questionnaire* questionnaire() const { return questionnaire_; }
  Transform* parentMarkerHolder() const { return parentMarkerHolder_; }
  // Whether a tap on the map is awaited as the selected place's new position.
  bool isReplacingMarker() const { return isReplacingMarker_; }
  // Game time at which the instruction line clears; 0: it stays.
  float clearInstructionsTextAtTimeMark() const { return clearInstructionsTextAtTimeMark_; }

 protected:
  // First frame: input and tap surface hidden, no buttons.
  void Start() override;
  // Every frame: a timed instruction line runs out.
  void Update() override;
  // After every frame's work: the ring follows the selected marker.
  void LateUpdate() override;
  // Leaving edit mode by any way: what was saved reaches the store's file.
  void OnDestroy() override;

 private:
  const LevelEntry* level_ = nullptr;
  Questionnaire* questionnaire_ = nullptr;
  Ref<MarkerControl> markerSelected_;
  std::optional<QuestionMark> selectedQuestionMark_;  // name source of a marker without question
  Transform* parentMarkerHolder_ = nullptr;
  MapControl* levelMapControl_ = nullptr;
  bool isReplacingMarker_ = false;
  std::optional<QuestionMark> saveQuestionMarkSelected_;  // the selection as last taken or saved
  bool isWaitingForDeletionsOfSelectedMarker_ = false;
  float clearInstructionsTextAtTimeMark_ = 0;  // game time; 0 = the line stays
  bool isShowingExampleText_ = false;
  bool isChangingPlaceName_ = false;
  QuestionPtr FindQuestionOf(const MarkerControl& marker) const;
  // A place the player added (a custom question's, whatever its name): renamed and deleted
  // like any, also when it bears the name of a built-in place of another world.
  bool IsOwnPlace(const MarkerControl& marker) const;
  QuestionMark GetQuestionMarkFromSelectedMarker() const;
  void SetFirstSelectedMarker(MarkerControl& marker);
  void SaveMarkerSelected();
  void MarkerSelectedCancel();
  void SaveAndReleaseOther(const MarkerControl* keep);
  void SetButtons(bool enabled, const std::string& label);
  void ShowDeleteButton(bool value);
  void ShowInput(bool show);
  void ShowQuestionPhrase(const QuestionPtr& question, const char* without);
  void RenamePlace(const std::string& name);
  void SelectFound(MarkerControl& marker, const std::string& typed);
  void CreatePlace(const std::string& typed);
  void DeleteSelectedMarker();
  void MoveCameraTo(const MarkerControl& marker) const;
  void ShowBadge(MarkerControl& marker) const;
  MarkerControl* FindMarkerByName(const std::string& name) const;
  bool MenuShown() const;
  float Now() const;
};
