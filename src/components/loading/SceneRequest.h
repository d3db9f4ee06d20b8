#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Engine.h"
#include "rules/level/LevelId.h"

// Which view the menu scene opens with.
enum class MenuView {
  Main,               // the main menu
  Worlds,             // the world carousel, at the world
  LevelMenu,          // the world's level menu (over the carousel)
  QuestionSelection,  // the world's question selection
};

// The menu scene's opening: a view and the world it shows (not read for Main).
struct MenuRequest {
  MenuView view = MenuView::Main;
  int32_t world = 0;
};

enum class PlayMode { Play, Edit };

// The game scene's opening: the level, to play or to edit its map.
struct GameRequest {
  LevelId level;
  PlayMode mode = PlayMode::Play;

  bool edit() const { return mode == PlayMode::Edit; }
  friend bool operator==(const GameRequest& a, const GameRequest& b) {
    return a.level == b.level && a.mode == b.mode;
  }
};

// The requests on their way from the code that asks for a scene to the builder of that
// scene, kept by the engine (not by the process: a new engine starts with none). A builder
// takes its request, so a later load of the scene without one does not repeat it.
class SceneRequests : public EngineSystem {
 public:
  // The engine's, added on first use.
  static SceneRequests& Of(Engine& engine);

  void Ask(const MenuRequest& request) { menu_ = request; }
  void Ask(const GameRequest& request) { game_ = request; }
  std::optional<MenuRequest> TakeMenu() { return Take(menu_); }
  std::optional<GameRequest> TakeGame() { return Take(game_); }

 private:
  template <typename T>
  static std::optional<T> Take(std::optional<T>& slot) {
    std::optional<T> taken = slot;
    slot.reset();
    return taken;
  }
  std::optional<MenuRequest> menu_;
  std::optional<GameRequest> game_;
};
