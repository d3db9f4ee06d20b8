#include "scenes/WorldMenuView.h"

#include <string>

#include "components/menu/UILevelMenu.h"
#include "components/menu/UIMainMenu.h"
#include "components/menu/UIWorldCard.h"
#include "components/menu/WorldSwipeMenu.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/level/CountedText.h"
#include "rules/level/Levels.h"
#include "rules/quiz/Questionnaire.h"
#include "scenes/FitToCanvas.h"
#include "scenes/MenuKit.h"

using namespace SceneKit;

namespace {

constexpr Vector2 kCardSize{600, 760};

void BuildCard(MenuContext& m, WorldSwipeMenu& carousel, const WorldDef& world) {
  const int32_t w = world.WorldIndex();
  UI::Image& card =
      Panel(m.scene, &carousel.transform(), "World" + std::to_string(w), Centre(kCardSize), "panel_dark");
  GameObject& object = card.gameObject();
  object.AddComponent<UI::CanvasGroup>();
  WorldSwipeMenu* swipe = &carousel;
  object.AddComponent<UI::Button>().onClick.AddListener([swipe, w] { swipe->TapItem(w); });
  Transform* t = &card.transform();

  UI::Image& banner =
      Panel(m.scene, t, "Banner", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -34}, {540, 118}}, nullptr);
  const SpriteAtlas* names = Atlases::Load("worldnames");
  banner.sprite = names ? names->GetSprite(UILevelMenu::HeaderSpriteName(world.GetWorldName())) : nullptr;
  banner.preserveAspect = true;
  banner.raycastTarget = false;
  const std::vector<const LevelEntry*> levels = Levels::GetLevelsOfWorld(w);
  const std::string asks =
      levels.empty() ? std::string() : Questionnaire::GetQuestionTitle(levels.front()->questionName);
  Label(m.scene, t, "Asks", asks, TopStrip(60, 180, 30), MenuKit::Text(40, true)).minFontSize = 28;
  Label(m.scene, t, "Levels", CountedText::Count(static_cast<int64_t>(levels.size()), "level", "levels"),
        TopStrip(50, 250, 30), MenuKit::Text(34, false, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.8f)));

  GameObject& stars = Element(m.scene, t, "Stars", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -350}, {420, 130}});
  Panel(m.scene, &stars.transform(), "StarIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {120, 120}},
        "star_filled")
      .raycastTarget = false;
  auto& worldCard = object.AddComponent<UIWorldCard>();
  worldCard.world = w;
  worldCard.starsText =
      &Label(m.scene, &stars.transform(), "StarsText", "", {{0, 0}, {1, 1}, {0, 0.5f}, {160, 0}, {-160, 0}},
             MenuKit::Text(64, true, TextAnchor::MiddleLeft, Color::yellow()));
  worldCard.Refresh();
  Label(m.scene, t, "Hint", "Tik om te kiezen", BottomStrip(50, 44, 30),
        MenuKit::Text(30, false, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.7f)));
  carousel.items.push_back({w, &object});
}

}  // namespace

WorldMenuParts BuildWorldMenu(MenuContext& m) {
  WorldMenuParts out;
  UIMainMenu* menu = &m.menu;

  GameObject& world = MenuKit::View(m, "UIWorldMenuView");
  // The strip the carousel is dragged on: the whole width, a card high and more.
  UI::Image& strip =
      Panel(m.scene, &world.transform(), "WorldCarousel",
            {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, kCardSize.y + 40}}, nullptr, Color(0, 0, 0, 0));
  // Larger on a tall screen, smaller on a wide phone: between the title and the back button.
  auto& fit = strip.gameObject().AddComponent<FitToCanvas>();
  fit.fitWidth = false;
  fit.margin = {0, 170};
  fit.maxScale = 1.3f;
  auto& carousel = strip.gameObject().AddComponent<WorldSwipeMenu>();
  carousel.itemSpacing = kCardSize.x + 70;
  for (int32_t w = 1; w <= Levels::GetNumWorlds(); ++w) {
    if (const WorldDef* def = Levels::GetWorldDef(w)) BuildCard(m, carousel, *def);
  }
  carousel.onItemTapped.AddListener([menu](int32_t w) { menu->ShowLevelMenu(w); });
  out.world = &world;
  out.carousel = &carousel;

  GameObject& remain = MenuKit::View(m, "UIRemainMenu");
  Transform& r = remain.transform();
  UI::Image& title =
      Panel(m.scene, &r, "TitleBar", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -36}, {640, 120}}, "panel_dark");
  title.raycastTarget = false;
  Label(m.scene, &title.transform(), "Title", "Kies een wereld", Fill(10), MenuKit::Text(58, true));
  WorldSwipeMenu* swipe = &carousel;
  const float arrowY = 0;
  carousel.previousArrow = &MenuKit::MenuButton(
      m, r, "WorldPrevious", "<", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, arrowY}, {136, 180}},
      [swipe] { swipe->Previous(); }, false, 64);
  carousel.nextArrow = &MenuKit::MenuButton(
      m, r, "WorldNext", ">", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-12, arrowY}, {136, 180}},
      [swipe] { swipe->Next(); }, false, 64);
  MenuKit::MenuButton(
      m, r, "WorldBack", "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {340, 136}},
      [menu] { menu->ShowMainMenu(false); }, false, 40, true);
  out.remain = &remain;
  return out;
}
