#include "components/edit/EditManager.h"

#include "components/edit/UIEditButton.h"
#include "components/map/CameraHandler.h"
#include "components/map/MapControl.h"
#include "components/map/MarkerControl.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/CustomQuestionList.h"
#include "rules/edit/EditSession.h"
#include "rules/edit/EditSteps.h"
#include "rules/edit/MarkerMark.h"
#include "rules/level/LevelEntry.h"
#include "rules/quiz/QuestionPhrase.h"
#include "rules/quiz/Questionnaire.h"

namespace {
constexpr float kCameraMoveSeconds = 2;
constexpr size_t kShortestName = 2;

void SetInteractable(UI::Button* button, bool value) {
  if (button) button->interactable = value;
}
}  // namespace

float EditManager::Now() const { return time().time; }

std::string EditManager::QuestionsFile() const {
  return level_ ? Questionnaire::GetQuestionsFileName(level_->questionName) : std::string();
}

bool EditManager::MenuShown() const { return !uiEditMenu || uiEditMenu->activeInHierarchy(); }

void EditManager::Start() {
  ShowInput(false);
  if (touchReceiver2d) touchReceiver2d->SetActive(false);
  SetButtons(false, "");
  ShowDeleteButton(false);
}

void EditManager::Update() {
  if (clearInstructionsTextAtTimeMark_ > 0 && Now() > clearInstructionsTextAtTimeMark_) {
    if (instructions) instructions->text.clear();
    clearInstructionsTextAtTimeMark_ = 0;
    isShowingExampleText_ = false;
  }
  // Frames on demand: the frame that passes the mark.
  if (clearInstructionsTextAtTimeMark_ > 0) engine().RequestFrameIn(clearInstructionsTextAtTimeMark_ - Now());
}

void EditManager::LateUpdate() {
  if (!selectionRing) return;
  const MarkerControl* marker = markerSelected_.get();
  const GameObject* picture = marker ? marker->marker.get() : nullptr;
  const auto* area = picture ? picture->GetComponent<Collider2D>() : nullptr;
  const bool show = area && marker->gameObject().activeInHierarchy() && MenuShown();
  if (selectionRing->activeSelf() != show) selectionRing->SetActive(show);
  if (!show) return;
  const Shape2D shape = area->worldShape();
  selectionRing->transform().setPosition({shape.center.x, shape.center.y, shape.z});
  // The ring picture is 4 units across: about twice the marker's touch area, clear of it.
  const float scale = shape.radius * 4.4f / 4.0f;
  selectionRing->transform().localScale = {scale, scale, 1};
}

void EditManager::OnDestroy() {
  // The confirmed edits are in the file already; this writes what else changed (the
  // question selection). A session no decision closed stays open, to be asked about.
  if (level_ && !FilePrefs::Instance().Flush())
    Log::Error("EditManager: the places edited could not be written; they are kept until the program ends.");
}

void EditManager::SetInstructionText(const std::string& text, float delay) {
  if (instructions) instructions->text = text;
  isShowingExampleText_ = false;  // whatever was on the line is gone
  clearInstructionsTextAtTimeMark_ = delay > 0 ? Now() + delay : 0;
}

void EditManager::Init(const LevelEntry& level, Questionnaire* quiz, Transform* markerHolder,
                       MapControl* mapControl) {
  level_ = &level;
  questionnaire_ = quiz;
  parentMarkerHolder_ = markerHolder;
  levelMapControl_ = mapControl;
  if (uiEditMenu) uiEditMenu->SetActive(true);
  SetInstructionText("Bewerken", 10);
  EditSession::Begin(QuestionsFile());
}

void EditManager::SetButtons(bool enabled, const std::string& label) {
  if (selectedButton) selectedButton->SetLabel(enabled ? label : std::string());
  SetInteractable(posButton, enabled);
  SetInteractable(sizeButton, enabled);
  SetInteractable(sizeDownButton, enabled);
  SetInteractable(typeButton, enabled);
  SetInteractable(delButton, false);
}

void EditManager::ShowDeleteButton(bool value) {
  SetInteractable(delButton, value);
  isWaitingForDeletionsOfSelectedMarker_ = false;
}

void EditManager::ShowInput(bool show) {
  if (!inputField) return;
  inputField->gameObject().SetActive(show);
  // Typing goes straight into the field, on a phone with its keyboard up.
  if (show) inputField->ActivateInputField();
}

QuestionPtr EditManager::FindQuestionOf(const MarkerControl& marker) const {
  if (!questionnaire_) return nullptr;
  if (marker.mapName == MapName::CUSTOM)
    return questionnaire_->FindQuestionByMarkerNameInAllQuestions(marker.gameObject().name);
  return questionnaire_->FindQuestionByMarkerNameInAllQuestions(ToString(marker.mapName));
}

bool EditManager::IsOwnPlace(const MarkerControl& marker) const {
  if (marker.mapName == MapName::CUSTOM) return true;
  const QuestionPtr question = FindQuestionOf(marker);
  return question && question->id == 0;  // not of the catalogue
}

QuestionMark EditManager::GetQuestionMarkFromSelectedMarker() const {
  QuestionMark mark;
  const MarkerControl* marker = markerSelected_.get();
  if (!marker) return mark;
  const QuestionPtr question = FindQuestionOf(*marker);
  if (question) {
    mark.name = question->storedName;
  } else if (selectedQuestionMark_) {
    mark.name = selectedQuestionMark_->name;
  } else {
    // No question and no name given: the place is called as its marker is.
    mark.name = Questionnaire::FirstLetterToUpper(marker->gameObject().name);
  }
  mark.marker = Text::ToLower(ToString(marker->mapName));
  mark.pos = marker->transform().position();
  mark.level = question ? question->difficulty : 1;
  mark.type = marker->type;
  mark.size = marker->size;
  return mark;
}

void EditManager::SetFirstSelectedMarker(MarkerControl& marker) {
  SetInstructionText("", 0);
  markerSelected_ = marker.ref<MarkerControl>();
  isReplacingMarker_ = false;
  saveQuestionMarkSelected_ = GetQuestionMarkFromSelectedMarker();
  SetButtons(true, saveQuestionMarkSelected_->name);
  if (IsOwnPlace(marker)) ShowDeleteButton(true);
}

void EditManager::OnMarkerSelected(MarkerControl& marker) {
  // Taps of a try-out or under the question selection are not edits.
  if (!MenuShown()) return;
  if (markerSelected_.Is(&marker)) return;
  SaveAndReleaseOther(&marker);
  OnCancelInput();
  MarkerSelectedCancel();
  SetFirstSelectedMarker(marker);
  marker.SetStrong(marker.type == MarkerType::REGION || marker.type == MarkerType::WATER ? 2 : 1);
  marker.DoHighLight(0);
}

void EditManager::SaveAndReleaseOther(const MarkerControl* keep) {
  MarkerControl* previous = markerSelected_.get();
  if (!previous || previous == keep) return;
  SaveMarkerSelected();
  MarkerSelectedCancel();
}

void EditManager::SaveMarkerSelected() {
  MarkerControl* marker = markerSelected_.get();
  if (!marker) return;
  SetFirstSelectedMarker(*marker);
  CustomQuestionList::Save(QuestionsFile(), *saveQuestionMarkSelected_);
  EditSession::Write();
  if (questionnaire_) questionnaire_->ReloadQuestions();
  ShowBadge(*marker);
}

bool EditManager::HasUnsavedSelection() const {
  if (!markerSelected_) return false;
  if (!saveQuestionMarkSelected_ ||
      !saveQuestionMarkSelected_->IsSame(markerSelected_->mapName, markerSelected_->gameObject().name))
    return true;
  const QuestionMark now = GetQuestionMarkFromSelectedMarker();
  return now.pos != saveQuestionMarkSelected_->pos || now.size != saveQuestionMarkSelected_->size ||
         now.type != saveQuestionMarkSelected_->type;
}

void EditManager::MarkerSelectedCancel() {
  MarkerControl* marker = markerSelected_.get();
  if (!marker) return;
  marker->CancelAnimation();
  if (!saveQuestionMarkSelected_) {
    marker->gameObject().SetActive(false);  // a new place never saved
  } else if (saveQuestionMarkSelected_->IsSame(marker->mapName, marker->gameObject().name)) {
    marker->transform().setPosition(saveQuestionMarkSelected_->pos);
    marker->size = saveQuestionMarkSelected_->size;
    marker->SetIconByQuestionType(saveQuestionMarkSelected_->type);
  }
  marker->EnterStateNegativeOrPositive(false, 2);
  markerSelected_ = {};
  SetButtons(false, "");
  ShowDeleteButton(false);
}

void EditManager::OnCancelInput() {
  if (touchReceiver2d) touchReceiver2d->SetActive(false);
  if (inputField && inputField->gameObject().activeSelf()) {
    ShowInput(false);
    isChangingPlaceName_ = false;
    return;
  }
  MarkerControl* marker = markerSelected_.get();
  if (!marker) return;
  if (isWaitingForDeletionsOfSelectedMarker_) {
    isWaitingForDeletionsOfSelectedMarker_ = false;
    SetInstructionText("Niet verwijderd.", 5);
    marker->CancelAnimation();
    return;
  }
  SetInstructionText("Geannuleerd.", 2);
  MarkerSelectedCancel();
}

void EditManager::ShowQuestionPhrase(const QuestionPtr& question, const char* without) {
  if (question) {
    const std::string phrase =
        Text::Format(QuestionPhrase::GetWherePhraseByType(question->phraseType), question->name);
    SetInstructionText("\"" + phrase + "\"", 5);
  } else {
    SetInstructionText(without, 5);
  }
  isShowingExampleText_ = true;
}

void EditManager::ShowSelectedMarkerQuestion() {
  MarkerControl* marker = markerSelected_.get();
  if (!marker) {
    ShowInputField();
    return;
  }
  marker->DoHighLight(0);
  const QuestionPtr question = FindQuestionOf(*marker);
  if (isShowingExampleText_ && IsOwnPlace(*marker) && question) {
    SetInstructionText("Plaatsnaam wijzigen?", 5);
    isChangingPlaceName_ = true;
    if (inputField) inputField->SetTextWithoutNotify(question->name);
    ShowInput(true);
    return;
  }
  ShowQuestionPhrase(question, "Plaats onbekend.");
}

void EditManager::ShowInputField() {
  SetInstructionText("Zoek een plaats of maak een nieuwe.", 0);
  if (inputField && inputField->gameObject().activeSelf()) {
    OnEnterInput();
    return;
  }
  if (selectedButton) selectedButton->SetLabel("");
  isChangingPlaceName_ = false;
  if (inputField) inputField->SetTextWithoutNotify("");
  ShowInput(true);
}

void EditManager::OnEnterInput() {
  if (inputField && inputField->gameObject().activeSelf()) {
    const std::string typed = inputField->text();
    ShowInput(false);
    if (Text::CharacterCount(typed) < kShortestName) {
      SetInstructionText("Te weinig letters.", 3);
      ShowInput(true);
      return;
    }
    if (isChangingPlaceName_ && markerSelected_) {
      RenamePlace(typed);
    } else if (MarkerControl* found = FindMarkerByName(typed)) {
      SelectFound(*found, typed);
    } else {
      CreatePlace(typed);
    }
    return;
  }
  MarkerControl* marker = markerSelected_.get();
  if (!marker) return;
  if (isWaitingForDeletionsOfSelectedMarker_) {
    isWaitingForDeletionsOfSelectedMarker_ = false;
    DeleteSelectedMarker();
    return;
  }
  SaveMarkerSelected();
  ShowQuestionPhrase(FindQuestionOf(*marker), "..");
  marker->EnterStateNegativeOrPositive(true, 1);
  markerSelected_ = {};
  SetButtons(false, "");
  ShowDeleteButton(false);
}

void EditManager::RenamePlace(const std::string& name) {
  MarkerControl& marker = *markerSelected_;
  selectedQuestionMark_ = GetQuestionMarkFromSelectedMarker();
  const std::string before = selectedQuestionMark_->name;
  marker.gameObject().name = name;
  CustomQuestionList::Rename(QuestionsFile(), before, name);
  EditSession::Write();
  selectedQuestionMark_->name = name;
  // The snapshot keeps what cancel goes back to, under the place's new name.
  if (saveQuestionMarkSelected_ && saveQuestionMarkSelected_->IsSameName(before))
    saveQuestionMarkSelected_->name = name;
  if (questionnaire_) questionnaire_->ReloadQuestions();
  SetButtons(true, name);
  ShowDeleteButton(IsOwnPlace(marker));
  isChangingPlaceName_ = false;
  SetInstructionText("De naam is nu " + name + ".", 5);
}

MarkerControl* EditManager::FindMarkerByName(const std::string& name) const {
  if (!parentMarkerHolder_) return nullptr;
  for (Transform* child : parentMarkerHolder_->children()) {
    GameObject& object = child->gameObject();
    if (object.tag != "Marker" || object.destroyPending()) continue;
    auto* marker = object.GetComponent<MarkerControl>();
    if (marker && Text::EqualsIgnoreCase(object.name, name)) return marker;
  }
  return nullptr;
}

void EditManager::SelectFound(MarkerControl& marker, const std::string& typed) {
  // As when it is tapped: what was selected before is saved first, and cancel undoes what
  // is changed from now on (or since it was selected, when it already was).
  const bool already = markerSelected_.Is(&marker);
  SaveAndReleaseOther(&marker);
  selectedQuestionMark_.reset();
  marker.gameObject().SetActive(true);
  marker.SetInplay(true);
  if (!FindQuestionOf(marker))
    selectedQuestionMark_ = QuestionMark(Questionnaire::FirstLetterToUpper(typed), marker.mapName);
  if (!already) SetFirstSelectedMarker(marker);
  ShowBadge(marker);
  marker.DoHighLight(0);
  MoveCameraTo(marker);
  SetButtons(true, marker.gameObject().name);
  if (IsOwnPlace(marker)) ShowDeleteButton(true);
  SetInstructionText("Gevonden.", 5);
}

void EditManager::CreatePlace(const std::string& typed) {
  SaveAndReleaseOther(nullptr);
  MapName mapName = MapName::UNDEFINED;
  if (!TryParseEnum(typed, mapName)) mapName = MapName::UNDEFINED;
  selectedQuestionMark_ = QuestionMark(typed, mapName);
  SetButtons(true, typed);
  if (!templateMarker || !parentMarkerHolder_) {
    Log::Error("EditManager: no marker template or marker holder; the new place " + typed +
               " cannot be made.");
    return;
  }
  GameObject& object = Instantiate(templateMarker, scene(), parentMarkerHolder_);
  object.name = selectedQuestionMark_->name;
  if (levelMapControl_) object.transform().setPosition(levelMapControl_->GetMapFocusPosition());
  auto* marker = object.GetComponent<MarkerControl>();
  if (!marker) {
    Log::Error("EditManager: the marker template has no MarkerControl; the new place " + typed +
               " cannot be made.");
    scene().Destroy(object);
    return;
  }
  marker->mapName = mapName == MapName::UNDEFINED ? MapName::CUSTOM : mapName;
  marker->InitForEdit(*this);
  object.SetActive(true);
  marker->SetInplay(true);
  marker->customizedMarker = true;
  markerSelected_ = marker->ref<MarkerControl>();
  MoveCameraTo(*marker);
  marker->SetStrong(1);
  saveQuestionMarkSelected_.reset();
  SetInstructionText("Nieuwe plaats. Tik op x om te annuleren.", 5);
}

void EditManager::ShowAddedPlaces(const std::vector<QuestionMark>& records) {
  if (questionnaire_) questionnaire_->ReloadQuestions();
  if (!templateMarker || !parentMarkerHolder_) return;
  for (const QuestionMark& record : records) {
    const bool custom = record.marker == "custom";
    // A place the map knows by name has its marker in the holder; one of the player's own
    // is named as the player wrote it, as a new place is.
    MarkerControl* marker = FindMarkerByName(custom ? record.name : record.marker);
    if (!marker) {
      GameObject& object = Instantiate(templateMarker, scene(), parentMarkerHolder_);
      object.name = custom ? record.name : record.marker;
      marker = object.GetComponent<MarkerControl>();
      if (!marker) {
        scene().Destroy(object);
        continue;
      }
      marker->TrySetMapName(record.marker, MapName::UNDEFINED);
      if (custom || marker->mapName == MapName::UNDEFINED) marker->mapName = MapName::CUSTOM;
      marker->InitForEdit(*this);
    }
    marker->transform().setPosition(record.pos);
    marker->SetIconByQuestionType(record.type, record.size);
    marker->customizedMarker = true;
    marker->gameObject().SetActive(true);
    marker->SetInplay(true);
    ShowBadge(*marker);
  }
}

void EditManager::MoveCameraTo(const MarkerControl& marker) const {
  Camera* camera = Camera::main(engine());
  CameraHandler* handler = camera ? camera->GetComponent<CameraHandler>() : nullptr;
  if (handler) handler->MoveCameraTo(marker.transform().position(), kCameraMoveSeconds);
}

void EditManager::ShowBadge(MarkerControl& marker) const {
  if (const QuestionPtr question = FindQuestionOf(marker)) marker.ShowDifficultyNumber(question->difficulty);
}

void EditManager::ChangePosRequest() {
  MarkerControl* marker = markerSelected_.get();
  if (!marker) return;
  isReplacingMarker_ = true;
  if (touchReceiver2d) touchReceiver2d->SetActive(true);
  marker->DoHighLight(0);
  SetInstructionText("Wijs de nieuwe plek aan.", 5);
}

void EditManager::OnBaseMapClicked(float x, float y, float /*z*/) {
  MarkerControl* marker = markerSelected_.get();
  if (!gameObject().activeInHierarchy() || !isReplacingMarker_ || !marker) return;
  marker->transform().setPosition({x, y, marker->transform().position().z});
  marker->SetInplay(true);
  ChangePosDone(true);
}

void EditManager::ChangePosDone(bool success) {
  if (touchReceiver2d) touchReceiver2d->SetActive(false);
  if (!isReplacingMarker_) return;
  isReplacingMarker_ = false;
  if (MarkerControl* marker = markerSelected_.get()) marker->DoHighLight(0);
  SetInstructionText(success ? "Nieuwe plaats. Oké?" : "Geannuleerd.", 0);
}

void EditManager::ChangeSizeRequest(bool up, bool loop) {
  MarkerControl* marker = markerSelected_.get();
  if (!marker) return;
  marker->SetMarkerSize(EditSteps::NextSize(marker->GetSize(), up, loop));
  SetInstructionText(Text::Format("Aangepast naar {0}.", ToString(marker->GetSize())), 5);
}

void EditManager::ChangeTypeRequest(bool /*up*/) {
  MarkerControl* marker = markerSelected_.get();
  if (!marker) return;
  const MarkerType type = EditSteps::NextType(marker->type);
  SetInstructionText(Text::Format("Aangepast naar {0}.", MarkerMark::GetTypeString(type)), 5);
  marker->SetIconByQuestionType(type);
}

void EditManager::RequestMarkerDelete() {
  MarkerControl* marker = markerSelected_.get();
  if (!marker) {
    SetInteractable(delButton, false);
    return;
  }
  const std::string shown =
      saveQuestionMarkSelected_ ? saveQuestionMarkSelected_->name : marker->gameObject().name;
  SetInstructionText(Text::Format("{0} verwijderen?", shown), 5);
  isWaitingForDeletionsOfSelectedMarker_ = true;
  marker->DoHighLight(0);
}

void EditManager::DeleteSelectedMarker() {
  MarkerControl* marker = markerSelected_.get();
  if (!marker) return;
  const std::string name =
      saveQuestionMarkSelected_ ? saveQuestionMarkSelected_->name : marker->gameObject().name;
  const bool removed = CustomQuestionList::Remove(QuestionsFile(), name);
  EditSession::Write();
  // The questionnaire follows too, so that a try-out never asks for a place that is gone.
  if (questionnaire_) questionnaire_->ReloadQuestions();
  SetInstructionText(
      Text::Format(removed ? "{0} is verwijderd." : "{0} kon niet helemaal worden verwijderd.", name), 5);
  scene().Destroy(marker->gameObject());
  MarkerSelectedCancel();
}

void EditManager::OnEditManagerEnded() {
  if (markerSelected_) SaveMarkerSelected();
}

bool EditManager::IsEditsChanged() const { return JsonFile::IsRestoreAChange(QuestionsFile()); }

void EditManager::RestoreEdits() {
  if (level_) EditSession::Discard(QuestionsFile());
}

void EditManager::KeepEdits() {
  if (level_) EditSession::Keep(QuestionsFile());
}
