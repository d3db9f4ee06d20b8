#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class GameLevel;

// Asked of the application to end the run after this frame; the frame loop reads it.
class QuitRequest : public EngineSystem {
 public:
  bool requested = false;
};

// The game scene's ways out: back to the world or level menu of the level being played,
// the question selection, the same level again, edit mode, quit.
class MenuFunctions : public Component {
 public:
  GameLevel* gameLevel = nullptr;
  GameObject* EditMenu = nullptr;
  GameObject* SelectMenu = nullptr;

  void MainMenu();
  void BackToMenuLevel();
  void GoEditMenu();
  void Reload();
  void Edit(int level, int world);
  void Exit();

  // The world of the level being played; world 3, the game level's own fallback, without one.
  int CurrentWorld() const;

 protected:
  // Every frame: the escape key's release leads back to the level menu.
  void Update() override;
};
