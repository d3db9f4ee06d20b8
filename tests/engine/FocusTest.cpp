#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystems.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/FocusSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RenderFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

// A portrait canvas of 1080 x 1920 on a screen of the same size: canvas units are pixels.
struct Focus : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  GameObject* canvas = nullptr;
  FocusSystem* focus = nullptr;
  std::unique_ptr<InputInjector> keys;
  RecordingRenderer rec;
  std::vector<std::string> pressed;

  void SetUp() override {
    engine.screen() = {1080, 1920, 1};
    engine.AddSystem<UISystem>(engine);
    AddInputSystems(engine);
    focus = &engine.AddSystem<FocusSystem>(engine);
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
    canvas = &scene->CreateUIObject("Canvas");
    canvas->AddComponent<UI::Canvas>();
    keys = std::make_unique<InputInjector>(engine);
  }
  GameObject& Part(const char* name, bool modal = false, GameObject* parent = nullptr) {
    GameObject& o = scene->CreateUIObject(name, &(parent ? *parent : *canvas).transform());
    o.rectTransform()->anchorMin = {0, 0};
    o.rectTransform()->anchorMax = {1, 1};
    o.rectTransform()->sizeDelta = {0, 0};
    o.AddComponent<UI::FocusScope>().modal = modal;
    return o;
  }
  // A button centred at a canvas point (from the canvas's centre).
  UI::Button& Button(GameObject& part, const std::string& name, Vector2 at, Vector2 size = {200, 100}) {
    GameObject& o = scene->CreateUIObject(name, &part.transform());
    o.rectTransform()->anchoredPosition = at;
    o.rectTransform()->sizeDelta = size;
    o.AddComponent<UI::Image>();
    auto& b = o.AddComponent<UI::Button>();
    b.onClick.AddListener([this, name] { pressed.push_back(name); });
    return b;
  }
  std::string Focused() const { return focus->focused() ? focus->focused()->gameObject().name : ""; }
  void Press(Key key) { keys->PressKey(key); }
  std::vector<std::string> TabRound(int tabs) {
    std::vector<std::string> seen;
    for (int i = 0; i < tabs; ++i) {
      Press(Key::Tab);
      seen.push_back(Focused());
    }
    return seen;
  }
};

TEST_F(Focus, TabGoesInReadingOrderRoundAndShiftTabBack) {
  GameObject& view = Part("View");
  // Made out of order: the keys follow the screen, rows from the top, each from the left.
  Button(view, "BottomRight", {250, -300});
  Button(view, "Top", {0, 300});
  Button(view, "BottomLeft", {-250, -280});  // a little higher: still the same row
  Button(view, "Off", {0, 0}).interactable = false;
  GameObject& outside = scene->CreateUIObject("Outside", &canvas->transform());
  Button(outside, "NotOptedIn", {0, -600});
  keys->Step();
  EXPECT_FALSE(focus->ringShown());
  EXPECT_EQ(TabRound(4), (std::vector<std::string>{"Top", "BottomLeft", "BottomRight", "Top"}));
  keys->input().KeyDown(Key::Shift);
  keys->Step();
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "BottomRight") << "Shift+Tab steps back over the start";
  keys->input().KeyUp(Key::Shift);
  keys->Step();
}

// A text field is a stop of the round: reached, it types; Tab ends the edit and goes on;
// Enter is the field's (its submit), never a press of a button.
TEST_F(Focus, TabReachesATextFieldThatThenTypesAndTabMovesOn) {
  GameObject& view = Part("View");
  Button(view, "Top", {0, 300});
  GameObject& box = scene->CreateUIObject("Field", &view.transform());
  box.rectTransform()->sizeDelta = {600, 100};
  auto& field = box.AddComponent<UI::InputField>();
  std::vector<std::string> submitted;
  field.onSubmit.AddListener([&submitted](const std::string& text) { submitted.push_back(text); });
  Button(view, "Bottom", {0, -300});
  GameObject& dialog = Part("Dialog", true);
  dialog.SetActive(false);
  Button(dialog, "Ok", {0, 600});
  EventSystem& events = *engine.GetSystem<EventSystem>();
  keys->Step();

  EXPECT_EQ(TabRound(2), (std::vector<std::string>{"Top", ""}));
  EXPECT_EQ(focus->focusedField(), &field);
  EXPECT_TRUE(field.isFocused()) << "the field reached by Tab has the typing focus";
  EXPECT_EQ(events.focused(), &field);
  EXPECT_TRUE(focus->ringShown());
  keys->Type("https://");
  Press(Key::Left);  // the field's, as Space and the letters are
  EXPECT_EQ(focus->focusedField(), &field);
  Press(Key::Enter);
  EXPECT_EQ(submitted, (std::vector<std::string>{"https://"}));
  EXPECT_TRUE(pressed.empty()) << "Enter in the field pressed a button";
  Press(Key::Enter);
  EXPECT_TRUE(pressed.empty()) << "nor after its submit";

  field.ActivateInputField();  // typing again, as after a tap
  keys->Step();
  Press(Key::Tab);
  EXPECT_FALSE(field.isFocused()) << "Tab ends the edit";
  EXPECT_EQ(events.focused(), nullptr);
  EXPECT_EQ(Focused(), "Bottom");
  EXPECT_EQ(field.text(), "https://") << "the text stays; no tab in it";
  keys->input().KeyDown(Key::Shift);
  keys->Step();
  Press(Key::Tab);
  keys->input().KeyUp(Key::Shift);
  keys->Step();
  EXPECT_TRUE(field.isFocused()) << "Shift+Tab comes back to it";
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "Bottom");

  dialog.SetActive(true);
  keys->Step(2);
  EXPECT_EQ(TabRound(2), (std::vector<std::string>{"Ok", "Ok"})) << "a modal part keeps the field out";
  field.interactable = false;
  dialog.SetActive(false);
  keys->Step(2);
  EXPECT_EQ(TabRound(2), (std::vector<std::string>{"Bottom", "Top"}))
      << "a field that cannot be typed in is passed by";
}

TEST_F(Focus, EnterAndSpacePressTheFocusedButtonWhileTheRingShowsAndAFingerHidesIt) {
  GameObject& view = Part("View");
  Button(view, "A", {0, 300});
  Button(view, "B", {0, 0}).takesFirstFocus = true;
  keys->Step();
  Press(Key::Enter);
  EXPECT_TRUE(pressed.empty()) << "no focus shown, nothing pressed";
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "B") << "the part's first focus";
  Press(Key::Enter);
  Press(Key::Space);
  EXPECT_EQ(pressed, (std::vector<std::string>{"B", "B"}));
  RenderFrame(engine, rec);
  const size_t withRing = rec.CallsOf(RecordingRenderer::CallType::Triangles).size();

  keys->Tap({540, 200});  // a finger somewhere
  EXPECT_FALSE(focus->ringShown());
  rec = RecordingRenderer();
  RenderFrame(engine, rec);
  EXPECT_EQ(rec.CallsOf(RecordingRenderer::CallType::Triangles).size(), withRing - 1)
      << "the ring is drawn no more";
  Press(Key::Enter);
  EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(Focus, AModalPartKeepsTheKeysAndWhenItGoesTheFocusGoesOn) {
  GameObject& view = Part("View");
  Button(view, "Behind", {0, 300});
  GameObject& dialog = Part("Dialog", true);
  Button(dialog, "Yes", {-150, 0});
  Button(dialog, "No", {150, 0}).takesFirstFocus = true;
  keys->Step();
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "No");
  EXPECT_EQ(TabRound(2), (std::vector<std::string>{"Yes", "No"})) << "never behind the dialog";
  Press(Key::Left);
  EXPECT_EQ(Focused(), "Yes") << "the arrows go to the nearest button that way";
  dialog.SetActive(false);
  keys->Step(2);
  EXPECT_EQ(Focused(), "Behind") << "the ring goes on with what is left";
  EXPECT_TRUE(focus->ringShown());
}

TEST_F(Focus, AnArrowAComponentTookMovesNoFocus) {
  GameObject& view = Part("View");
  Button(view, "Left", {-300, 0});
  Button(view, "Right", {300, 0});
  struct Taker : Component {
    int taken = 0;
    void Update() override {
      if (engine().GetSystem<Input>()->ConsumeKeyPress(Key::Right)) ++taken;
    }
  };
  auto& taker = scene->CreateGameObject("Taker").AddComponent<Taker>();
  keys->Step();
  Press(Key::Tab);
  ASSERT_EQ(Focused(), "Left");
  Press(Key::Right);
  EXPECT_EQ(Focused(), "Left");
  EXPECT_EQ(taker.taken, 1);
}

TEST_F(Focus, TheMirrorListsTheControlsInOrderWithNamesAndStatesAndPressesThem) {
  GameObject& view = Part("View");
  UI::Button& play = Button(view, "Play", {0, 300});
  GameObject& caption = scene->CreateUIObject("Text", &play.transform());
  caption.AddComponent<UI::Text>().text = "Speel";
  UI::Button& music = Button(view, "Music", {0, 0});
  music.label = "Muziek";
  music.toggle = UI::Button::Toggle::On;
  focus->setMirrored(true);
  keys->Step();
  const std::vector<AccessibleControl>& c = focus->controls();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].name, "Speel");
  EXPECT_EQ(c[1].name, "Muziek");
  EXPECT_EQ(c[1].toggle, AccessibleToggle::On);
  const uint64_t version = focus->controlsVersion();
  keys->Step();
  EXPECT_EQ(focus->controlsVersion(), version) << "unchanged, not told again";
  focus->QueuePress(c[1].id);
  keys->Step();
  EXPECT_EQ(pressed, (std::vector<std::string>{"Music"}));
  EXPECT_EQ(Focused(), "Music") << "a press there focuses it here";
  EXPECT_TRUE(focus->controls()[1].focused);
}

TEST_F(Focus, LargerTextGrowsWhereItFitsAndNeverShrinksBelowItsOwnSize) {
  auto text = [this](const char* name, Vector2 box) -> UI::Text& {
    GameObject& o = scene->CreateUIObject(name, &canvas->transform());
    o.rectTransform()->sizeDelta = box;
    auto& t = o.AddComponent<UI::Text>();
    t.text = "Geluidseffecten";
    t.fontSize = 40;
    return t;
  };
  UI::Text& roomy = text("Roomy", {1000, 200});
  UI::Text& tight = text("Tight", {330, 60});
  keys->Step();
  RenderFrame(engine, rec);
  const float tightAtOne = tight.FittedFontSize(rec);
  EXPECT_EQ(roomy.FittedFontSize(rec), 40);
  engine.accessibility().textScale = 1.25f;
  EXPECT_EQ(roomy.FittedFontSize(rec), 50);
  const float tightLarger = tight.FittedFontSize(rec);
  EXPECT_GE(tightLarger, tightAtOne);
  EXPECT_GE(tightLarger, 40) << "a box without room keeps the text's own size";
}

}  // namespace
