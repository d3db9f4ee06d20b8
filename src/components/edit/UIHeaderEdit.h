#pragma once
#include <string>

#include "components/map/EditHooks.h"

class EditManager;
class MenuFunctions;
class QuestionManager;
class UIListMenu;
class UISelectMenu;
namespace UI {
class Text;
}

// The header of the edit screen: the level's name and the ways between the edit menu, the
// question selection, a try-out of the level, the lists of places and the exit (which asks
// whether to keep the edits when anything was saved). A list that comes from outside (a file
// dropped on the window, the link the game opened with) opens the lists.
class UIHeaderEdit : public EditHeaderBase {
 public:
  UI::Text* levelName = nullptr;
  UISelectMenu* selectMenu = nullptr;
  UIListMenu* listMenu = nullptr;
  GameObject* editMenu = nullptr;
  GameObject* exitDialogue = nullptr;
  GameObject* atPlayUI = nullptr;
  QuestionManager* questionManager = nullptr;
  EditManager* editManager = nullptr;
  MenuFunctions* menuFunctions = nullptr;

  void SetLevelName(const std::string& name) override;
  void ShowEditMenu();
  void OpenSelectMenu();
  void OpenListMenu();
  void TryOut();
  void StartStopTryOut(bool value);
  void OnExitRequest();
  // The exit dialog's answers: leave keeping the edits, or with the backup put back.
  void LeaveKeepingEdits();
  void LeaveDiscardingEdits();
  void CloseExitDialogue();

 protected:
  // First frame: the exit dialog is hidden.
  void Start() override;
  // Every frame: a list from outside is handed to the lists.
  void Update() override;

 private:
  void Leave();
};
