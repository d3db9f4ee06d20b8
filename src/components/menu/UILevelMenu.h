#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

class SpriteAtlas;
class UIButtonPlay;
class UIMainMenu;
class WorldDef;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI

// The level menu of one world: the world's header picture, one button per level (the
// first level on the highest button) that drop in one after another, and the ways to the
// world's question selection and to edit mode. The buttons are built after the frame in
// which a world was set, from the stored stars of that moment.
class UILevelMenu : public Component {
 public:
  UI::Image* worldHeader = nullptr;
  std::vector<UIButtonPlay*> playButtons;  // at least as many as a world has levels
  const SpriteAtlas* atlas = nullptr;      // the header pictures
  UIMainMenu* uiMainMenu = nullptr;
  UI::Button* editButton = nullptr;
  GameObject* questionsButton = nullptr;  // the question selection; the world must have one
  UI::Text* starsText = nullptr;          // "7 van 15 sterren"

  // The world shown; null before SetWorld.
  const WorldDef* world() const { return world_; }
  void SetWorld(int32_t worldIndex);
  void SetWorldAgain();
  void SetLevelButtons();
  void ShowQuestionSelect();
  void OnEditButton();
  void GoEditLevelMap();
  void Edit(int32_t level, int32_t world);
  void DoTweenHeaderLabelMoveFromDelta(float deltaY, float duration);

  // Where button d of a world with `levels` levels comes to rest (anchored y).
  static float ButtonHeight(int32_t levels, int32_t d);
  // The header picture's name for a world name: "worldname_noordholland".
  static std::string HeaderSpriteName(const std::string& worldName);
  // The edit entry's level: 3 for world 1, 1 for the others.
  static int32_t EditLevelOf(int32_t world) { return world == 1 ? 3 : 1; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // After the frame's updates: the buttons of a newly set world.
  void LateUpdate() override;

 private:
  void HideButtons();
  // The header's anchored y.
  void MoveHeaderTo(float y);

  const WorldDef* world_ = nullptr;
  bool ready_ = true;  // the buttons show the world set last
  std::optional<float> headerRestY_;
};
