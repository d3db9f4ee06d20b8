#pragma once
#include "components/loading/SceneRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class GameLevel;
class UIMistakes;

// Asked of the application to end the run after this frame; the frame loop reads it.
class QuitRequest : public EngineSystem {
 public:
  bool requested = false;
  // Asks the engine's quit system; false (and a warning) when the run has none.
  static bool Ask(Engine& engine);
};

// The game scene's ways out: back to the world or level menu of the level being played,
// the question selection, the same level again, edit mode, quit. The escape key steps back:
// a level in play pauses first (asking), and a second escape from the pause panel leaves.
// Edit mode left by any of these ways keeps its edits (the exit dialog's "Niet bewaren" has
// put them back before); only an end of the program leaves its session open.
class MenuFunctions : public Component {
 public:
  GameLevel* gameLevel = nullptr;
  UIMistakes* mistakes = nullptr;  // the end panel's page of mistakes, stepped back through
  GameObject* editMenu = nullptr;
  GameObject* selectMenu = nullptr;

  void MainMenu();
  void BackToMenuLevel();
  void GoEditMenu();
  void Reload();
  void Edit(int level, int world);
  void Exit();

  // Where the ways out go without a level being played.
  static constexpr int kWorldWithoutLevel = 3;

  // The world of the level being played; kWorldWithoutLevel without one.
  int CurrentWorld() const;

  // The escape key: pause a play, leave from the pause panel, close the score list, from a
  // mistake shown on the map back to the mistakes and from them to the end panel, else back
  // to the level menu (in edit mode at once).
  void OnEscape();

 protected:
  // Every frame: the escape key's release.
  void Update() override;

 private:
  void OpenMenu(MenuView view);
  void KeepEditsOnLeaving();
};
