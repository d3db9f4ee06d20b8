#pragma once
#include <optional>

#include "components/loading/SceneRequest.h"

class Scene;

// "Menu": the main menu and every view below it (world carousel, level menus, question
// selection, options, info, highscores), over a backdrop that slides as the player goes
// deeper. It opens at the request's view (the main menu without one). With `probe`, it
// reports its buttons for end-to-end tests (ButtonProbe).
namespace MenuScene {
constexpr const char* kName = "Menu";
constexpr const char* kCanvas = "Canvas";
constexpr const char* kMainMenu = "UIMainMenu";
void Build(Scene& scene, std::optional<MenuRequest> request = std::nullopt, bool probe = false);
}  // namespace MenuScene
