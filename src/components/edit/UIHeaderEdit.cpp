#include "components/edit/UIHeaderEdit.h"

#include "components/edit/EditManager.h"
#include "components/edit/UIListMenu.h"
#include "components/menu/MenuFunctions.h"
#include "components/menu/UISelectMenu.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HostExchange.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelEntry.h"

namespace {
void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
void SetActive(UISelectMenu* select, bool value) {
  if (select) select->gameObject().SetActive(value);
}
void SetActive(UIListMenu* lists, bool value) {
  if (lists) lists->gameObject().SetActive(value);
}
}  // namespace

void UIHeaderEdit::Start() { SetActive(exitDialogue, false); }

void UIHeaderEdit::Update() {
  HostExchange* exchange = engine().GetSystem<HostExchange>();
  if (!listMenu || !exchange || !exchange->HasArrival()) return;
  OpenListMenu();
  listMenu->Receive(*exchange->TakeArrival());
}

void UIHeaderEdit::SetLevelName(const std::string& name) {
  if (levelName) levelName->text = name;
}

void UIHeaderEdit::StartStopTryOut(bool value) {
  if (!questionManager) return;
  if (value && !questionManager->enabled()) {
    questionManager->setEnabled(true);
    SetActive(selectMenu, false);
    SetActive(editMenu, false);
    SetActive(atPlayUI, true);
    questionManager->GameTryOut();
  } else if (!value && questionManager->enabled()) {
    questionManager->setEnabled(false);
    SetActive(atPlayUI, false);
  }
}

void UIHeaderEdit::ShowEditMenu() {
  StartStopTryOut(false);
  SetActive(editMenu, true);
  SetActive(selectMenu, false);
  SetActive(listMenu, false);
}

void UIHeaderEdit::OpenSelectMenu() {
  SetActive(listMenu, false);
  SetActive(selectMenu, true);
  if (selectMenu && level) selectMenu->Init(level->id.world);
  SetActive(editMenu, false);
  StartStopTryOut(false);
}

void UIHeaderEdit::OpenListMenu() {
  StartStopTryOut(false);
  SetActive(selectMenu, false);
  SetActive(editMenu, false);
  SetActive(listMenu, true);
}

void UIHeaderEdit::TryOut() {
  SetActive(listMenu, false);
  SetActive(selectMenu, false);
  SetActive(editMenu, true);
  StartStopTryOut(true);
}

void UIHeaderEdit::OnExitRequest() {
  // A change not yet confirmed (a place dragged, a new one) counts as one the player made.
  if (editManager && editManager->HasUnsavedSelection()) editManager->OnEditManagerEnded();
  if (editManager && editManager->IsEditsChanged()) {
    SetActive(exitDialogue, true);
  } else {
    LeaveKeepingEdits();  // nothing to decide
  }
}

void UIHeaderEdit::LeaveKeepingEdits() {
  if (editManager) editManager->KeepEdits();  // also without a way out (no menu functions)
  Leave();
}

void UIHeaderEdit::LeaveDiscardingEdits() {
  if (editManager) editManager->RestoreEdits();
  Leave();
}

void UIHeaderEdit::Leave() {
  SetActive(exitDialogue, false);
  if (menuFunctions) menuFunctions->MainMenu();
}

void UIHeaderEdit::CloseExitDialogue() { SetActive(exitDialogue, false); }
