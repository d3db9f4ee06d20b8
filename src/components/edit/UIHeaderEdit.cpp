#include "components/edit/UIHeaderEdit.h"

#include "components/edit/EditManager.h"
#include "components/menu/MenuFunctions.h"
#include "components/menu/UISelectMenu.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelDef.h"

namespace {
void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
void SetActive(UISelectMenu* select, bool value) {
  if (select) select->gameObject().SetActive(value);
}
}  // namespace

void UIHeaderEdit::Start() { SetActive(ExitDialogue, false); }

void UIHeaderEdit::SetLevelName(const std::string& name) {
  if (LevelName) LevelName->text = name;
}

void UIHeaderEdit::StartStopTryOut(bool value) {
  if (!questionManager) return;
  if (value && !questionManager->enabled()) {
    questionManager->setEnabled(true);
    SetActive(SelectMenu, false);
    SetActive(EditMenu, false);
    SetActive(AtPlayUI, true);
    questionManager->GameTryOut();
  } else if (!value && questionManager->enabled()) {
    questionManager->setEnabled(false);
    SetActive(AtPlayUI, false);
  }
}

void UIHeaderEdit::ShowEditMenu() {
  StartStopTryOut(false);
  SetActive(EditMenu, true);
  SetActive(SelectMenu, false);
}

void UIHeaderEdit::OpenSelectMenu() {
  SetActive(SelectMenu, true);
  if (SelectMenu && levelDef) SelectMenu->Init(levelDef->WorldIndex);
  SetActive(EditMenu, false);
  StartStopTryOut(false);
}

void UIHeaderEdit::TryOut() {
  SetActive(SelectMenu, false);
  SetActive(EditMenu, true);
  StartStopTryOut(true);
}

void UIHeaderEdit::OnExitRequest() {
  // A change not yet confirmed (a place dragged, a new one) counts as one the player made.
  if (editManager && editManager->HasUnsavedSelection()) editManager->OnEditManagerEnded();
  if (editManager && editManager->IsEditsChanged()) {
    SetActive(ExitDialogue, true);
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
  SetActive(ExitDialogue, false);
  if (menuFunctions) menuFunctions->MainMenu();
}

void UIHeaderEdit::CloseExitDialogue() { SetActive(ExitDialogue, false); }
