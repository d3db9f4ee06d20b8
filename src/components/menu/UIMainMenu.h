#pragma once
#include <cstdint>
#include <optional>

#include "components/loading/SceneRequest.h"
#include "engine/anim/Ease.h"
#include "engine/core/Component.h"

class UILevelMenu;
class UISelectMenu;
class UIUnfinishedEdits;
class WorldSwipeMenu;

// The menu scene's views and the way between them: main menu, world carousel (with its
// companion panel), level menu of a world, question selection, options, info and the
// highscores. It opens on the view the menu request asks for (the game scene's way back), and the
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
  float backgroundUnit = 120;                    // canvas units per step of the background's moves
  // The view the scene was asked to open with; none: the main menu.
  std::optional<MenuRequest> opening;

  // The world of the level menu shown last.
  int32_t worldInView() const { return worldInView_; }
  // Shows the request's view; false for the main menu (or a world the table lacks), which
  // it leaves to the caller.
  bool Open(const MenuRequest& request);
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
  int32_t worldInView_ = 0;
  enum class Show { On, Off, Keep };
  struct Views {
    Show main, remain, world, level, select, options, info, highscores;
  };
  void Switch(const Views& views);
  void MoveBackground(float x, float seconds, EaseType ease);
  UILevelMenu* levelMenu() const;
  UISelectMenu* selectMenu() const;
};
