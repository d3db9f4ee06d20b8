#pragma once

class Scene;

// "Menu": the main menu and every view below it (world carousel, level menus, question
// selection, options, info, highscores), over a backdrop that slides as the player goes
// deeper. With `probe`, it reports its buttons for end-to-end tests (ButtonProbe).
namespace MenuScene {
constexpr const char* kName = "Menu";
constexpr const char* kCanvas = "Canvas";
constexpr const char* kMainMenu = "UIMainMenu";
void Build(Scene& scene, bool probe = false);
}  // namespace MenuScene
