#pragma once
#include <cstdint>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"

class UILevelMenu;
class UISelectMenu;
class UIUnfinishedEdits;
class WorldSwipeMenu;

// The menu scene's views and the way between them: main menu, world carousel (with its
// companion panel), level menu of a world, question selection, options, info and the
// highscores. It opens on the view that the game scene asked for on its way back, and the
// escape key steps back one view (quitting from the main menu). A wide background slides
// sideways as the player goes deeper.
class UIMainMenu : public Component {
 public:
  GameObject* uiMainMenu = nullptr;
  GameObject* uiRemainMenu = nullptr;
  GameObject* uiWorldMenu = nullptr;
  GameObject* uiLevelMenu = nullptr;  // carries a UILevelMenu
  WorldSwipeMenu* worldMenu = nullptr;
  GameObject* uiSelect = nullptr;  // carries a UISelectMenu
  GameObject* uiOptions = nullptr;
  GameObject* uiInfo = nullptr;
  GameObject* uiHighscores = nullptr;  // carries a UIHighscores
  GameObject* imgBackground = nullptr;
  UIUnfinishedEdits* unfinishedEdits = nullptr;  // asks first, over every view
  int32_t worldInView = 0;
  float backgroundUnit = 120;  // canvas units per step of the background's moves

  // Obeys a return instruction of the game scene; false when there is none.
  bool CheckLoadLevelInstruction();
  // `minimal`: only switches the main view on.
  void ShowMainMenu(bool minimal);
  void ShowWorldMenu();
  void ShowWorldMenuAtWorld(int32_t worldnum);
  void SetWorldAtWorldNum(int32_t worldNum);
  void ShowLevelMenu(int32_t world);
  void BackToLevelMenu();
  void ShowSelect(int32_t worldnum);
  void ShowOptions();
  void ShowInfo();
  void ShowHighscores();
  void Exit();

  // Escape: one view back; true when it did something.
  bool Back();
  static bool Shown(const GameObject* view) { return view && view->activeSelf(); }

 protected:
  void Start() override;
  // Every frame: the escape key's release.
  void Update() override;
  // Leaving the scene (or the program ending): both stores reach their files.
  void OnDestroy() override;

 private:
  enum class Show { On, Off, Keep };
  struct Views {
    Show main, remain, world, level, select, options, info, highscores;
  };
  void Switch(const Views& views);
  void MoveBackground(float x, float seconds, EaseType ease);
  UILevelMenu* levelMenu() const;
  UISelectMenu* selectMenu() const;
};
