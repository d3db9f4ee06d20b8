#include "scenes/LevelMenuView.h"

#include <algorithm>
#include <string>

#include "components/audio/GameClips.h"
#include "components/menu/UIButtonPlay.h"
#include "components/menu/UIIconType.h"
#include "components/menu/UILevelMenu.h"
#include "components/menu/UIMainMenu.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuKit.h"

using namespace SceneKit;

namespace {

constexpr int kButtons = 5;  // the largest world's levels
// Four units apart at the level menu's 70-unit pitch; 44 points high on the smallest phone.
constexpr Vector2 kButtonSize{400, 66};

UIButtonPlay& BuildPlayButton(MenuContext& m, Transform& card, int d) {
  UI::Image& image =
      Panel(m.scene, &card, "PlayButton" + std::to_string(d),
            {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, UILevelMenu::ButtonHeight(kButtons, d)}, kButtonSize},
            "button");
  GameObject& object = image.gameObject();
  auto& play = object.AddComponent<UIButtonPlay>();
  object.AddComponent<UI::Button>().onClick.AddListener([&play] { play.PlayLevel(); });
  play.sfx = GameClips::Shared().menuClick;
  Transform* t = &image.transform();

  UI::Image& icon =
      Panel(m.scene, t, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {46, 46}}, "icon_point");
  icon.raycastTarget = false;
  auto& iconType = icon.gameObject().AddComponent<UIIconType>();
  for (const char* name : {"icon_point", "icon_choice", "icon_fly", "icon_type"})
    iconType.iconSprites.push_back(UiSprite(name));
  play.icon = &icon;
  play.label = &Label(m.scene, t, "Label", "", {{0, 0}, {1, 1}, {0, 0.5f}, {72, 0}, {-72 - 150, -8}},
                      MenuKit::Text(26, true, TextAnchor::MiddleLeft));
  for (int i = 0; i < 3; ++i) {
    UI::Image& slot =
        Panel(m.scene, t, "StarSlot" + std::to_string(i),
              {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-14 - 40.0f * static_cast<float>(2 - i), 0}, {38, 38}},
              "star_empty");
    slot.raycastTarget = false;
    UI::Image& star = Panel(m.scene, &slot.transform(), "Star", Fill(), "star_filled");
    star.raycastTarget = false;
    star.gameObject().SetActive(false);
    play.stars.push_back(&star.gameObject());
  }
  // Over the corner of the type icon, clear of the label.
  UI::Image& lock = Panel(m.scene, t, "Lock", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, -8}, {30, 40}}, "lock");
  lock.raycastTarget = false;
  lock.gameObject().SetActive(false);
  play.lock = &lock.gameObject();

  // The balloon above the button, drawn over the buttons above it (this button is made last).
  UI::Image& balloon =
      Panel(m.scene, t, "LockedNotification", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 14}, {450, 96}}, "panel");
  balloon.raycastTarget = false;
  Label(m.scene, &balloon.transform(), "Text", "", Fill(10),
        MenuKit::Text(21, true, TextAnchor::MiddleCenter, kInk));
  play.lockedNotification = &balloon.gameObject();
  object.SetActive(false);
  return play;
}

}  // namespace

GameObject& BuildLevelMenu(MenuContext& m) {
  GameObject& view = MenuKit::View(m, "UILevelMenuView");
  auto& levels = view.AddComponent<UILevelMenu>();
  levels.uiMainMenu = &m.menu;
  levels.atlas = Atlases::Load("worldnames");
  GameObject& card = MenuKit::Card(m, view.transform(), "LevelCard", {440, 720});
  Transform& t = card.transform();

  UI::Image& header =
      Panel(m.scene, &t, "WorldHeader", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -22}, {380, 83}}, nullptr);
  header.preserveAspect = true;
  header.raycastTarget = false;
  levels.worldHeader = &header;
  levels.starsText = &Label(m.scene, &t, "WorldStars", "", TopStrip(40, 118, 20),
                            MenuKit::Text(28, true, TextAnchor::MiddleCenter, Color::yellow()));

  // Button d shows level n - d: made from the lowest up, so the lowest (a world's fly
  // level) lies on top with its balloon.
  levels.playButtons.assign(kButtons, nullptr);
  for (int d = 0; d < kButtons; ++d)
    levels.playButtons[static_cast<size_t>(d)] = &BuildPlayButton(m, t, kButtons - 1 - d);
  std::reverse(levels.playButtons.begin(), levels.playButtons.end());

  // Back, the world's map in edit mode, and the question selection.
  UIMainMenu* menu = &m.menu;
  MenuKit::MenuButton(
      m, t, "LevelBack", "Terug", {{0, 0}, {0, 0}, {0, 0}, {20, 24}, {128, 62}},
      [menu] { menu->ShowWorldMenu(); }, false, 24, true);
  levels.editButton = MenuKit::MenuButton(
                          m, t, "EditButton", "Bewerk", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {128, 62}},
                          [&levels] { levels.OnEditButton(); }, false, 24)
                          .GetComponent<UI::Button>();
  levels.questionsButton = &MenuKit::MenuButton(
      m, t, "QuestionsButton", "Vragen", {{1, 0}, {1, 0}, {1, 0}, {-20, 24}, {128, 62}},
      [&levels] { levels.ShowQuestionSelect(); }, false, 24);
  return view;
}
