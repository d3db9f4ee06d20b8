#include <gtest/gtest.h>

#include "components/menu/MenuComponentFixture.h"
#include "components/menu/UIButtonPlay.h"
#include "components/menu/UIIconType.h"
#include "components/menu/UILevelMenu.h"
#include "components/menu/WorldSwipeMenu.h"
#include "engine/input/Key.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"

namespace {

struct LevelMenuParts : MenuComponentFixture {
  // The best stars of the world's levels, as plays store them.
  void GiveStars(int32_t world, std::vector<int32_t> stars) {
    std::vector<const LevelEntry*> levels = Levels::GetLevelsOfWorld(world);
    for (size_t i = 0; i < levels.size(); ++i)
      FilePrefs::Instance().SetInt(levels[i]->id.ToString() + "StarsEarnedHighest",
                                   i < stars.size() ? stars[i] : 0);
  }
  std::optional<GameRequest> GameAsked() { return SceneRequests::Of(*engine).TakeGame(); }
  // A level button as the scene makes it: stars, padlock, balloon with a text.
  UIButtonPlay& PlayButton(const std::string& name = "Play") {
    GameObject& o = Box(name, {0, 0}, {400, 62});
    auto& b = o.AddComponent<UIButtonPlay>();
    o.AddComponent<UI::Button>().onClick.AddListener([&b] { b.PlayLevel(); });
    for (int i = 0; i < 3; ++i) {
      GameObject& s = Box(name + "Star" + std::to_string(i), {}, {30, 30}, &o);
      s.SetActive(false);
      b.stars.push_back(&s);
    }
    b.lock = &Box(name + "Lock", {}, {30, 40}, &o);
    b.lockedNotification = &Box(name + "Balloon", {0, 80}, {400, 90}, &o);
    active().CreateUIObject("Text", &b.lockedNotification->transform()).AddComponent<UI::Text>();
    b.label = &active().CreateUIObject("Label", &o.transform()).AddComponent<UI::Text>();
    return b;
  }
  std::string Balloon(UIButtonPlay& b) {
    return b.lockedNotification->GetComponentInChildren<UI::Text>(true)->text;
  }
};

TEST_F(LevelMenuParts, StarsShowByTheAmount) {
  UIButtonPlay& b = PlayButton();
  const std::vector<std::vector<bool>> shown = {
      {false, false, false}, {true, false, false}, {true, true, false}, {true, true, true}};
  for (int amount = 0; amount <= 3; ++amount) {
    b.SetStars(amount);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(b.stars[static_cast<size_t>(i)]->activeSelf(), shown[amount][i]) << amount << " " << i;
  }
  b.stars.pop_back();
  b.SetStars(0);
  EXPECT_TRUE(b.stars[0]->activeSelf()) << "fewer than three stars: none change";
}

TEST_F(LevelMenuParts, AFlyLevelIsLockedUntilItsWorldHoldsEnoughStarsAndTheBalloonSaysHowMany) {
  UIButtonPlay& fly = PlayButton();
  Step();
  EXPECT_FALSE(fly.lockedNotification->activeSelf()) << "no balloon at start";
  GiveStars(9, {3, 1});
  fly.Init(*Levels::Find({9, 5}), LevelProgress());
  EXPECT_EQ(fly.level(), (LevelId{9, 5}));
  EXPECT_EQ(fly.label->text, "rondvlucht");
  EXPECT_TRUE(fly.isLocked());
  EXPECT_TRUE(fly.lock->activeSelf());
  EXPECT_EQ(Balloon(fly), "Helaas, op slot.\nNog 1 ster nodig om te openen!");

  // A tap on the locked button: the balloon, for four seconds, and no level.
  TapUI(fly.gameObject());
  EXPECT_TRUE(fly.lockedNotification->activeSelf());
  EXPECT_FALSE(GameAsked().has_value());
  Wait(3.8f);
  EXPECT_TRUE(fly.lockedNotification->activeSelf());
  Wait(0.4f);
  EXPECT_FALSE(fly.lockedNotification->activeSelf());

  GiveStars(9, {3, 1, 0, 0, 1});
  fly.Init(*Levels::Find({9, 5}), LevelProgress());
  EXPECT_FALSE(fly.isLocked()) << "five stars in five levels";
  EXPECT_FALSE(fly.lock->activeSelf());
  UIButtonPlay& pointAt = PlayButton("PointAt");
  GiveStars(9, {});
  pointAt.Init(*Levels::Find({9, 1}), LevelProgress());
  EXPECT_FALSE(pointAt.isLocked()) << "only fly levels lock";
}

TEST_F(LevelMenuParts, AnOpenButtonStoresTheLevelAndLoadsItOnce) {
  engine->sceneManager().Register("Loading", [](Scene&) {});
  engine->sceneManager().Register("Game", [](Scene&) {});
  UIButtonPlay& b = PlayButton();
  GiveStars(9, {2});
  b.Init(*Levels::Find({9, 2}), LevelProgress());
  EXPECT_EQ(b.label->text, "plaatsen");
  Step();
  TapUI(b.gameObject());
  TapUI(b.gameObject());  // a second tap while "Loading" comes
  EXPECT_EQ(GameAsked(), (GameRequest{{9, 2}, PlayMode::Play}));
  EXPECT_EQ(FilePrefs(data.File("prefs.txt")).GetString("lastlevelplayed"), "9,2") << "stored and flushed";
  Step(20);
  EXPECT_EQ(activeName(), "Game");
  EXPECT_FALSE(SceneLoaderAsync::Instance(*engine)->IsLoadingInOrder());
}

TEST_F(LevelMenuParts, TheTypeIconFollowsTheQuestionTypeNotItsNumber) {
  GameObject& o = Box("Icon");
  auto& icon = o.AddComponent<UIIconType>();
  const Sprite point, choice, fly;
  icon.iconSprites = {&point, &choice, &fly};
  icon.SetIcon(QuestionType::VLIEGEN);
  EXPECT_EQ(o.GetComponent<UI::Image>()->sprite, &fly);
  icon.SetIcon(QuestionType::MEERKEUZE);
  EXPECT_EQ(o.GetComponent<UI::Image>()->sprite, &choice);
  icon.SetIcon(QuestionType::TYPEN);
  EXPECT_EQ(o.GetComponent<UI::Image>()->sprite, &choice) << "too short an array keeps the picture";
}

TEST_F(LevelMenuParts, ButtonsDropToTheirHeightsTheFirstLevelHighest) {
  EXPECT_EQ(UILevelMenu::ButtonHeight(5, 0), -550);
  EXPECT_EQ(UILevelMenu::ButtonHeight(5, 4), -270);
  EXPECT_EQ(UILevelMenu::ButtonHeight(6, 0), -620);
  EXPECT_EQ(UILevelMenu::ButtonHeight(6, 5), -270);
  EXPECT_EQ(UILevelMenu::HeaderSpriteName("Noord-Holland"), "worldname_noordholland");
  EXPECT_EQ(UILevelMenu::HeaderSpriteName("limburg"), "worldname_limburg");

  GameObject& view = Box("LevelMenu", {}, {480, 720});
  view.SetActive(false);
  auto& menu = view.AddComponent<UILevelMenu>();
  menu.atlas = Atlases::Load("worldnames");
  menu.worldHeader = Box("Header", {0, -20}, {380, 80}, &view).GetComponent<UI::Image>();
  GameObject& edit = Box("Edit", {}, {100, 50}, &view);
  menu.editButton = &edit.AddComponent<UI::Button>();
  menu.questionsButton = &Box("Questions", {}, {100, 50}, &view);
  for (int d = 0; d < 5; ++d) menu.playButtons.push_back(&PlayButton("Play" + std::to_string(d)));
  for (UIButtonPlay* b : menu.playButtons) b->transform().SetParent(&view.transform());
  menu.SetWorld(1);
  view.SetActive(true);
  for (UIButtonPlay* b : menu.playButtons) EXPECT_FALSE(b->gameObject().activeSelf()) << "hidden until built";
  Step();
  EXPECT_EQ(menu.worldHeader->sprite, menu.atlas->GetSprite("worldname_nederland"));
  EXPECT_FALSE(edit.activeSelf()) << "world 1 has no edit entry";
  EXPECT_FALSE(menu.questionsButton->activeSelf()) << "nor a question selection (no level 3)";
  // World 1: two levels on the two lowest places.
  EXPECT_EQ(menu.playButtons[0]->level(), (LevelId{1, 2}));
  EXPECT_EQ(menu.playButtons[1]->level(), (LevelId{1, 1}));
  EXPECT_FALSE(menu.playButtons[2]->gameObject().activeSelf());
  EXPECT_GT(menu.playButtons[1]->gameObject().rectTransform()->anchoredPosition.y, 0)
      << "first above, then dropping";
  Wait(2.4f);
  EXPECT_FLOAT_EQ(menu.playButtons[0]->gameObject().rectTransform()->anchoredPosition.y, -550);
  EXPECT_FLOAT_EQ(menu.playButtons[1]->gameObject().rectTransform()->anchoredPosition.y, -480);

  menu.SetWorld(9);
  Step();
  EXPECT_TRUE(edit.activeSelf());
  EXPECT_TRUE(menu.questionsButton->activeSelf());
  EXPECT_EQ(menu.playButtons[4]->level(), (LevelId{9, 1}));
  Wait(2.4f);
  for (int d = 0; d < 5; ++d) {
    EXPECT_FLOAT_EQ(
        menu.playButtons[static_cast<size_t>(d)]->gameObject().rectTransform()->anchoredPosition.y,
        UILevelMenu::ButtonHeight(5, d));
  }
  EXPECT_FLOAT_EQ(menu.worldHeader->gameObject().rectTransform()->anchoredPosition.y, -20)
      << "the header back in place";
}

struct Carousel : MenuComponentFixture {
  WorldSwipeMenu* swipe = nullptr;
  std::vector<int32_t> tapped;
  void SetUp() override {
    MenuComponentFixture::SetUp();
    GameObject& strip = Box("Strip", {}, {1080, 800});
    swipe = &strip.AddComponent<WorldSwipeMenu>();
    swipe->itemSpacing = 600;
    for (int32_t w = 1; w <= 5; ++w) {
      GameObject& item = Box("World" + std::to_string(w), {}, {500, 700}, &strip);
      WorldSwipeMenu* s = swipe;
      item.AddComponent<UI::Button>().onClick.AddListener([s, w] { s->TapItem(w); });
      swipe->items.push_back({w, &item});
    }
    swipe->onItemTapped.AddListener([this](int32_t w) { tapped.push_back(w); });
    swipe->SetPosition(2);
    Step();
  }
  void Settle() {
    for (int i = 0; i < 300 && !swipe->IsAtRest(); ++i) Step();
    Step();
  }
  const Vector2 centre{270, 480};
};

TEST_F(Carousel, DragsAndSwipesTurnItAndTheMiddleItemIsChosen) {
  inject->Drag(centre, centre + Vector2{-200, 0}, 6);  // two thirds of an item
  Settle();
  EXPECT_EQ(swipe->currentPosition(), 3);
  inject->Drag(centre, centre + Vector2{60, 0}, 4);  // a short swipe still turns one
  Settle();
  EXPECT_EQ(swipe->currentPosition(), 2);
  EXPECT_TRUE(tapped.empty()) << "a drag is no tap";
  EXPECT_NEAR(Find("World2")->rectTransform()->anchoredPosition.x, 0, 0.5f);
  EXPECT_NEAR(Find("World3")->rectTransform()->anchoredPosition.x, 600, 0.5f);
  EXPECT_LT(Find("World3")->transform().localScale.x, 1) << "neighbours smaller";

  TapUI(*Find("World2"));
  EXPECT_EQ(tapped, (std::vector<int32_t>{2}));
  swipe->MoveTo(1);
  Settle();
  inject->Drag(centre, centre + Vector2{300, 0}, 6);
  Settle();
  EXPECT_EQ(swipe->currentPosition(), 1) << "not past the first item";
  swipe->SetPosition(99);
  EXPECT_EQ(swipe->currentPosition(), 5);
}

TEST_F(Carousel, ArrowKeysTurnItAndEnterChoosesAndItComesInFromTheRight) {
  inject->PressKey(Key::Right);
  inject->PressKey(Key::Right);
  Settle();
  EXPECT_EQ(swipe->currentPosition(), 4);
  inject->PressKey(Key::Left);
  inject->PressKey(Key::Enter);
  EXPECT_EQ(tapped, (std::vector<int32_t>{3}));
  swipe->PlayIncoming();
  Step();
  EXPECT_FALSE(swipe->IsAtRest());
  EXPECT_GT(Find("World3")->rectTransform()->anchoredPosition.x, 100);
  Settle();
  EXPECT_NEAR(Find("World3")->rectTransform()->anchoredPosition.x, 0, 0.5f);
}

}  // namespace
