#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RenderFrame.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/LogCapture.h"

namespace {
using Call = RecordingRenderer::CallType;

struct UiFixture : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  RecordingRenderer rec;
  GameObject* canvas = nullptr;
  PointerEventData pointer;

  void SetUp() override {
    engine.screen() = {1080, 1920, 1};
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
    canvas = &scene->CreateUIObject("Canvas");
    canvas->AddComponent<UI::Canvas>();
    engine.AddSystem<UISystem>(engine);
  }
  UISystem& ui() { return *engine.GetSystem<UISystem>(); }
  // A UI object of the given size centred at a canvas point (canvas units from the centre).
  GameObject& Box(const char* name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    auto& o = scene->CreateUIObject(name, parent ? parent : &canvas->transform());
    o.rectTransform()->anchoredPosition = at;
    o.rectTransform()->sizeDelta = size;
    return o;
  }
  UI::Image& ImageBox(const char* name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    return Box(name, at, size, parent).AddComponent<UI::Image>();
  }
  void Frame() {
    engine.Step(1.0f / 60);
    RenderFrame(engine, rec);
  }
  Rect ScreenRect(GameObject& o) {
    ui().UpdateLayout();
    auto* rt = o.rectTransform();
    const Rect r = rt->rect();
    const Vector3 lo = rt->TransformPoint({r.x, r.y, 0}), hi = rt->TransformPoint({r.xMax(), r.yMax(), 0});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};
}  // namespace

// --- Canvas -----------------------------------------------------------------------------

TEST_F(UiFixture, CanvasScalesToPortraitAndLandscapeAndTopAnchoredPanelStaysAtTheTop) {
  auto& header = Box("header", {0, -20}, {600, 200});
  auto* rt = header.rectTransform();
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 1};
  auto& fill = Box("background", {0, 0}, {0, 0});
  fill.rectTransform()->anchorMin = {0, 0};
  fill.rectTransform()->anchorMax = {1, 1};

  struct Case {
    int w, h;
    float scale;
  };
  for (const Case c :
       {Case{1080, 1920, 1}, Case{1920, 1080, 0.5625f}, Case{540, 960, 0.5f}, Case{2160, 1920, 1}}) {
    engine.screen() = {c.w, c.h, 1};
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_FLOAT_EQ(canvas->GetComponent<UI::Canvas>()->scaleFactor(), c.scale);
    const Rect r = ScreenRect(header);
    EXPECT_NEAR(r.yMax(), c.h - 20 * c.scale, 0.01f) << "the header hangs 20 canvas units below the top";
    EXPECT_NEAR(r.x + r.width / 2, c.w / 2.0f, 0.01f);
    EXPECT_NEAR(r.width, 600 * c.scale, 0.01f);
    const Rect all = ScreenRect(fill);
    EXPECT_NEAR(all.width, c.w, 0.01f) << "a stretched panel covers the screen";
    EXPECT_NEAR(all.height, c.h, 0.01f);
  }
}

TEST_F(UiFixture, CanvasBelowAnotherObjectStillCoversTheScreen) {
  auto& holder = scene->CreateGameObject("GameLevel");
  holder.transform().localPosition = {300, -40, 5};
  holder.transform().localScale = {2, 2, 2};
  auto& inner = scene->CreateUIObject("Panels", &holder.transform());
  inner.AddComponent<UI::Canvas>();
  auto& fill = Box("fill", {0, 0}, {0, 0}, &inner.transform());
  fill.rectTransform()->anchorMin = {0, 0};
  fill.rectTransform()->anchorMax = {1, 1};
  fill.AddComponent<UI::Image>();
  for (int frame = 0; frame < 2; ++frame) {
    const Rect r = ScreenRect(fill);
    EXPECT_NEAR(r.x, 0, 0.01f);
    EXPECT_NEAR(r.y, 0, 0.01f);
    EXPECT_NEAR(r.width, 1080, 0.01f);
    EXPECT_NEAR(r.height, 1920, 0.01f);
  }
  EXPECT_EQ(ui().RaycastUI({5, 5}), &fill);
  holder.SetActive(false);
  EXPECT_EQ(ui().RaycastUI({5, 5}), nullptr);
}

TEST_F(UiFixture, CanvasOnAWorldObjectSaysWhatIsWrongAndDrawsNothing) {
  LogCapture log;
  auto& world = scene->CreateGameObject("not ui");
  world.AddComponent<UI::Canvas>();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("CreateUIObject"), std::string::npos);
  Frame();
  EXPECT_EQ(rec.misuseCount(), 0);
}

TEST_F(UiFixture, MatchWidthOrHeightBlendsTheTwoFits) {
  auto& c = *canvas->GetComponent<UI::Canvas>();
  c.screenMatchMode = UI::ScreenMatchMode::MatchWidthOrHeight;
  engine.screen() = {1920, 1080, 1};
  const std::pair<float, float> cases[] = {{0, 1920.0f / 1080}, {1, 1080.0f / 1920}, {0.5f, 1}};
  for (auto [match, scale] : cases) {
    c.matchWidthOrHeight = match;
    EXPECT_NEAR(c.scaleFactor(), scale, 1e-4f) << match;
  }
  c.screenMatchMode = UI::ScreenMatchMode::Shrink;
  EXPECT_NEAR(c.scaleFactor(), 1920.0f / 1080, 1e-4f);
}

TEST_F(UiFixture, WorldPositionWritesOnUiObjectsSurviveTheLayout) {
  auto& first = Box("first line", {0, 300}, {400, 30});
  auto& line = Box("line", {0, 0}, {400, 30});
  ui().UpdateLayout();
  line.transform().setPosition(first.transform().position());
  line.rectTransform()->anchoredPosition.y -= 32 * 2;  // the third line of a list
  ui().UpdateLayout();
  EXPECT_FLOAT_EQ(line.rectTransform()->anchoredPosition.y, 300 - 64);
  EXPECT_NEAR(line.transform().position().y, first.transform().position().y - 64, 0.01f);
  // A direct localPosition move (as a tween makes) is kept too.
  line.transform().localPosition.x += 50;
  ui().UpdateLayout();
  EXPECT_FLOAT_EQ(line.rectTransform()->anchoredPosition.x, 50);
}

// Steady frames pass hidden objects over; their places must still follow the screen and
// their own settings whenever anything changes, and be right again when they are shown.
TEST_F(UiFixture, HiddenPanelsKeepTheirPlacesAcrossScreenChangesAndShowWhereTheyBelong) {
  auto& panel = Box("panel", {0, -20}, {600, 200});
  panel.rectTransform()->anchorMin = panel.rectTransform()->anchorMax = {1, 1};
  panel.rectTransform()->pivot = {1, 1};
  auto& button = Box("button", {-100, 0}, {100, 100}, &panel.transform());
  button.AddComponent<UI::Image>();
  auto topRight = [&] { return panel.transform().TransformPoint({0, 0, 0}); };  // the pivot, no layout asked
  Frame();
  panel.SetActive(false);
  Frame();
  Frame();
  EXPECT_NEAR(topRight().x, 1080, 0.01f);
  engine.screen() = {1920, 1080, 1};
  Frame();
  EXPECT_NEAR(topRight().x, 1920, 0.01f) << "read while hidden, after the screen turned";
  EXPECT_NEAR(topRight().y, 1080 - 20 * 0.5625f, 0.01f);

  // Changed while hidden (a slide by localPosition, as a tween makes, and a new place), then shown.
  Frame();
  button.transform().localPosition.y -= 40;
  button.rectTransform()->anchoredPosition.x = -300;
  panel.SetActive(true);
  Frame();
  const Vector3 centre = button.transform().TransformPoint({0, 0, 0});  // as the frame drew it
  // The panel's middle is 300 and 100 canvas units in from its top-right corner.
  EXPECT_NEAR(centre.x, 1920 - (300 + 300) * 0.5625f, 0.01f);
  EXPECT_NEAR(centre.y, 1080 - (20 + 100 + 40) * 0.5625f, 0.01f);
  EXPECT_FLOAT_EQ(button.rectTransform()->anchoredPosition.y, -40) << "the slide is kept";
}

TEST_F(UiFixture, LaterCanvasDrawsOnTopAndSortingOrderWins) {
  auto& overlay = scene->CreateUIObject("Overlay");
  overlay.AddComponent<UI::Canvas>().sortingOrder = -1;
  auto& top = scene->CreateUIObject("top", &overlay.transform());
  top.AddComponent<UI::Text>().text = "under";
  Box("label", {0, 0}, {100, 100}).AddComponent<UI::Text>().text = "over";
  Frame();
  const auto texts = rec.CallsOf(Call::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(rec.TextOf(texts[0]), "under");
  EXPECT_EQ(rec.TextOf(texts[1]), "over");
}

// --- Text -------------------------------------------------------------------------------

TEST_F(UiFixture, TextIsDrawnInItsBoxWithScaledFontAndRichRuns) {
  engine.screen() = {540, 960, 1};  // canvas scale 0.5
  auto& t = Box("line", {0, 100}, {800, 100}).AddComponent<UI::Text>();
  t.text = "Nee, dat is <color=red><b>Sneek</b></color>.";
  t.fontSize = 60;
  t.alignment = TextAnchor::MiddleCenter;
  Frame();
  const auto* call = rec.FindText("Nee, dat is Sneek.");
  ASSERT_NE(call, nullptr);
  EXPECT_FLOAT_EQ(call->style.fontSize, 30);
  EXPECT_EQ(call->style.alignment, TextAnchor::MiddleCenter);
  EXPECT_NEAR(call->centre.x, 270, 0.01f);
  EXPECT_NEAR(call->centre.y, 480 + 50, 0.01f);
  EXPECT_NEAR(call->size.x, 400, 0.01f);
  const auto runs = rec.RunsOf(*call);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].color, Color::red());
  EXPECT_TRUE(runs[1].bold);
  EXPECT_FALSE(runs[0].bold);
}

TEST_F(UiFixture, TextWithoutRichTextShowsTheTagsAndFadedTextIsNotDrawn) {
  auto& t = Box("line", {0, 0}, {800, 100}).AddComponent<UI::Text>();
  t.text = "<b>x</b>";
  t.richText = false;
  Frame();
  EXPECT_NE(rec.FindText("<b>x</b>"), nullptr);
  t.color.a = 0;
  Frame();
  EXPECT_EQ(rec.Count(Call::Text), 0);
}

struct RichCase {
  const char* markup;
  const char* plain;
  std::vector<std::string> spans;  // each: text|b|#rrggbbaa (colour or "-")
};

class RichTextTable : public ::testing::TestWithParam<RichCase> {};

std::string Describe(const UI::RichText& r) {
  std::string out;
  for (const auto& s : r.spans()) {
    char color[16] = "-";
    if (s.hasColor) {
      std::snprintf(color, sizeof color, "#%02x%02x%02x%02x", static_cast<int>(std::lround(s.color.r * 255)),
                    static_cast<int>(std::lround(s.color.g * 255)),
                    static_cast<int>(std::lround(s.color.b * 255)),
                    static_cast<int>(std::lround(s.color.a * 255)));
    }
    out += "[" + r.plain().substr(s.offset, s.length) + "|" + (s.bold ? "b" : "") + "|" + color + "]";
  }
  return out;
}

TEST_P(RichTextTable, Parses) {
  const RichCase& c = GetParam();
  UI::RichText r;
  r.Parse(c.markup);
  EXPECT_EQ(r.plain(), c.plain);
  std::string expected;
  for (const auto& s : c.spans) expected += "[" + s + "]";
  EXPECT_EQ(Describe(r), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTable,
    ::testing::Values(
        RichCase{"plain", "plain", {"plain||-"}},
        RichCase{
            "<color=yellow><b>8/10 in 1:15 </b></color>", "8/10 in 1:15 ", {"8/10 in 1:15 |b|#ffeb04ff"}},
        RichCase{"a<b>b</b>c", "abc", {"a||-", "b|b|-", "c||-"}},
        RichCase{"<color=red>r<color=#00FF00>g</color>r</color>",
                 "rgr",
                 {"r||#ff0000ff", "g||#00ff00ff", "r||#ff0000ff"}},
        RichCase{"<COLOR=Green>x</COLOR>", "x", {"x||#00ff00ff"}},
        RichCase{"<color=\"white\">w</color>", "w", {"w||#ffffffff"}},
        RichCase{"<color=#ff000080>half</color>", "half", {"half||#ff000080"}},
        RichCase{"<b>open to the end", "open to the end", {"open to the end|b|-"}},
        RichCase{"<i>x</i>", "<i>x</i>", {"<i>x</i>||-"}},
        RichCase{"<color=nosuch>x</color>", "<color=nosuch>x</color>", {"<color=nosuch>x</color>||-"}},
        RichCase{"<color=#12345>x", "<color=#12345>x", {"<color=#12345>x||-"}},
        RichCase{"</b>x", "</b>x", {"</b>x||-"}}, RichCase{"a < b <b", "a < b <b", {"a < b <b||-"}},
        RichCase{"<<b>x</b>", "<x", {"<||-", "x|b|-"}},
        RichCase{"<b><color=red>x</b>y</color>", "xy", {"x|b|#ff0000ff", "y||#ff0000ff"}},
        RichCase{"", "", {}}));

// --- Canvas groups and raycasts -----------------------------------------------------------

TEST_F(UiFixture, CanvasGroupAlphaMultipliesEveryGraphicBelow) {
  auto& panel = Box("panel", {0, 0}, {800, 800});
  panel.AddComponent<UI::CanvasGroup>().alpha = 0.5f;
  auto& inner = Box("inner", {0, 0}, {600, 600}, &panel.transform());
  inner.AddComponent<UI::CanvasGroup>().alpha = 0.5f;
  auto& img = ImageBox("img", {0, 0}, {100, 100}, &inner.transform());
  img.color = Color(1, 1, 1, 0.8f);
  auto& text = Box("text", {0, 0}, {400, 100}, &inner.transform()).AddComponent<UI::Text>();
  text.text = "<color=yellow>ja</color>";
  Frame();
  const auto tris = rec.CallsOf(Call::Triangles);
  ASSERT_EQ(tris.size(), 1u);
  EXPECT_FLOAT_EQ(rec.VerticesOf(tris[0])[0].color.a, 0.2f);
  ASSERT_EQ(rec.Count(Call::Text), 1);
  EXPECT_FLOAT_EQ(rec.CallsOf(Call::Text)[0].color.a, 0.25f) << "coloured runs fade with the group";

  panel.GetComponent<UI::CanvasGroup>()->alpha = 0;
  Frame();
  EXPECT_EQ(rec.Count(Call::Triangles) + rec.Count(Call::Text), 0);
}

TEST_F(UiFixture, RaycastFindsTheTopMostTargetAndPassesOverTheRest) {
  auto& back = ImageBox("back", {0, 0}, {400, 400});
  auto& front = ImageBox("front", {0, 0}, {200, 200});
  const Vector2 centre{540, 960}, edge{540 + 150, 960};
  EXPECT_EQ(ui().RaycastUI(centre), &front.gameObject()) << "the later sibling lies on top";
  EXPECT_EQ(ui().RaycastUI(edge), &back.gameObject());
  EXPECT_EQ(ui().RaycastUI({10, 10}), nullptr);

  front.raycastTarget = false;
  EXPECT_EQ(ui().RaycastUI(centre), &back.gameObject());
  front.raycastTarget = true;
  front.gameObject().SetActive(false);
  EXPECT_EQ(ui().RaycastUI(centre), &back.gameObject());
  front.gameObject().SetActive(true);
  front.setEnabled(false);
  EXPECT_EQ(ui().RaycastUI(centre), &back.gameObject());
  front.setEnabled(true);

  // A child lies on top of its parent; a group that lets rays through hides its part.
  auto& child = ImageBox("child", {0, 0}, {50, 50}, &back.transform());
  front.gameObject().SetActive(false);
  EXPECT_EQ(ui().RaycastUI(centre), &child.gameObject());
  back.gameObject().AddComponent<UI::CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(ui().RaycastUI(centre), nullptr);
}

TEST_F(UiFixture, RaycastFollowsScaleAndMasks) {
  auto& list = Box("viewport", {0, 0}, {400, 100});
  list.AddComponent<UI::RectMask2D>();
  auto& line = ImageBox("line", {0, 100}, {400, 40}, &list.transform());  // outside the viewport
  EXPECT_EQ(ui().RaycastUI({540, 960 + 100}), nullptr) << "the part outside the mask is cut away";
  line.rectTransform()->anchoredPosition = {0, 0};
  EXPECT_EQ(ui().RaycastUI({540, 960}), &line.gameObject());
  line.transform().localScale = {0, 0, 1};
  EXPECT_EQ(ui().RaycastUI({540, 960}), nullptr) << "a punch-scaled element at zero covers nothing";
  line.transform().localScale = {2, 1, 1};
  EXPECT_EQ(ui().RaycastUI({540 + 350, 960}), nullptr) << "beyond the mask";
  list.rectTransform()->sizeDelta = {1000, 100};
  EXPECT_EQ(ui().RaycastUI({540 + 350, 960}), &line.gameObject());

  Frame();
  EXPECT_EQ(rec.Count(Call::PushClip), 1);
  EXPECT_EQ(rec.Count(Call::PopClip), 1);
  EXPECT_EQ(rec.misuseCount(), 0);
}

// --- Widgets ----------------------------------------------------------------------------

TEST_F(UiFixture, ButtonClicksOnlyWhenInteractableAndTintsItsGraphic) {
  auto& img = ImageBox("play", {0, 0}, {300, 100});
  auto& button = img.gameObject().AddComponent<UI::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  button.OnPointerClick(pointer);
  EXPECT_EQ(clicks, 1);

  button.OnPointerDown(pointer);
  EXPECT_EQ(img.tint(), button.pressedColor);
  button.OnPointerUp(pointer);
  EXPECT_EQ(img.tint(), button.normalColor);

  button.interactable = false;
  button.OnPointerClick(pointer);
  Frame();
  EXPECT_EQ(img.tint(), button.disabledColor);
  button.interactable = true;
  auto& group = img.gameObject().AddComponent<UI::CanvasGroup>();
  group.interactable = false;
  button.OnPointerClick(pointer);
  button.setEnabled(false);
  button.OnPointerClick(pointer);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(img.tint(), Color::white()) << "a disabled button leaves its graphic plain";
}

TEST_F(UiFixture, ButtonIsClickedThroughTheEventSystem) {
  InputInjector input(engine);
  auto& button = ImageBox("play", {0, 0}, {300, 100}).gameObject().AddComponent<UI::Button>();
  auto& cover = ImageBox("cover", {0, 200}, {300, 100});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  input.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  cover.rectTransform()->anchoredPosition = {0, 0};  // now lies over the button
  input.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, SliderClampsNotifiesOnChangeAndFollowsThePointer) {
  auto& o = Box("progress", {0, 0}, {1000, 40});
  auto& fill = Box("fill", {0, 0}, {0, 0}, &o.transform());
  auto& slider = o.AddComponent<UI::Slider>();
  slider.maxValue = 100;
  slider.fillRect = fill.ref();
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  slider.setValue(150);
  EXPECT_FLOAT_EQ(slider.value(), 100);
  slider.setValue(100);
  slider.setValue(-5);
  slider.setValue(std::nanf(""));
  EXPECT_EQ(seen, (std::vector<float>{100, 0})) << "no repeat for an unchanged value";
  slider.setValue(45);
  EXPECT_FLOAT_EQ(fill.rectTransform()->anchorMax.x, 0.45f);
  slider.maxValue = 40;
  EXPECT_FLOAT_EQ(slider.value(), 40) << "a narrowed range clamps the value";
  slider.maxValue = 100;
  slider.wholeNumbers = true;
  slider.setValue(12.6f);
  EXPECT_FLOAT_EQ(slider.value(), 13);

  ui().UpdateLayout();
  pointer.position = {540 + 250, 960};
  slider.OnPointerDown(pointer);
  EXPECT_FLOAT_EQ(slider.value(), 75);
  slider.interactable = false;
  pointer.position = {40, 960};
  slider.OnDrag(pointer);
  EXPECT_FLOAT_EQ(slider.value(), 75);
}

TEST_F(UiFixture, InputFieldTypesDeletesWholeCharactersAndSubmits) {
  auto& field = ImageBox("name", {0, 0}, {600, 80}).gameObject().AddComponent<UI::InputField>();
  auto& text = Box("text", {0, 0}, {580, 80}, &field.transform()).AddComponent<UI::Text>();
  auto& hint = Box("hint", {0, 0}, {580, 80}, &field.transform()).AddComponent<UI::Text>();
  hint.text = "Naam van de plaats";
  field.textComponent = text.ref<UI::Text>();
  field.placeholder = hint.ref<UI::Text>();
  field.characterLimit = 6;
  std::vector<std::string> changes, submits, ends;
  field.onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  field.onSubmit.AddListener([&](const std::string& s) { submits.push_back(s); });
  field.onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

  field.OnTextInput("ignored");  // not focused yet
  EXPECT_EQ(field.text(), "");
  field.OnPointerDown(pointer);
  ASSERT_TRUE(field.isFocused());
  field.OnTextInput("Ee");
  field.OnTextInput("\n\t");
  field.OnTextInput("\xC3\xA9n");  // "én"
  EXPECT_EQ(field.text(), "Eeén");
  field.OnBackspace();
  field.OnBackspace();
  EXPECT_EQ(field.text(), "Ee") << "backspace removes the two-byte é whole";
  field.OnTextInput("mster<b>");
  EXPECT_EQ(field.text(), "Eemste") << "cut at six characters";
  Frame();
  EXPECT_EQ(text.text, "Eemste");
  EXPECT_FALSE(hint.enabled());
  EXPECT_GE(rec.Count(Call::Triangles), 2) << "background and caret";

  field.OnSubmit();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(submits, (std::vector<std::string>{"Eemste"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Eemste"}));
  EXPECT_EQ(changes.back(), "Eemste");
  field.OnSubmit();
  EXPECT_EQ(submits.size(), 1u) << "no second submit without focus";
}

TEST_F(UiFixture, ASubmitListenerCanRefuseTheTextAndKeepTheFieldOpen) {
  auto& field = ImageBox("name", {0, 0}, {600, 80}).gameObject().AddComponent<UI::InputField>();
  field.onSubmit.AddListener([&field](const std::string& s) {
    if (s.size() >= 2) return;
    field.DeactivateInputField();  // as hiding the field would
    field.ActivateInputField();
  });
  field.ActivateInputField();
  field.OnTextInput("a");
  field.OnSubmit();
  EXPECT_TRUE(field.isFocused()) << "typing goes on into the reopened field";
  field.OnTextInput("b");
  field.OnSubmit();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(field.text(), "ab");
}

TEST_F(UiFixture, FocusMovesBetweenFieldsThroughTheEventSystem) {
  InputInjector input(engine);
  auto& a = ImageBox("a", {0, 300}, {600, 80}).gameObject().AddComponent<UI::InputField>();
  auto& b = ImageBox("b", {0, -300}, {600, 80}).gameObject().AddComponent<UI::InputField>();
  int aEnded = 0;
  a.onEndEdit.AddListener([&](const std::string&) { ++aEnded; });
  input.Tap({540, 960 + 300});
  ASSERT_TRUE(a.isFocused());
  input.Type("Urk");
  EXPECT_EQ(a.text(), "Urk");
  b.ActivateInputField();
  EXPECT_FALSE(a.isFocused());
  EXPECT_EQ(aEnded, 1);
  input.Type("Ede");
  EXPECT_EQ(b.text(), "Ede");
  EXPECT_EQ(a.text(), "Urk");
  input.Tap({20, 20});  // on nothing
  EXPECT_FALSE(b.isFocused());
}

TEST_F(UiFixture, ScrollViewKeepsItsContentInBounds) {
  auto& viewport = Box("viewport", {0, 0}, {600, 320});
  auto& scroll = viewport.AddComponent<UI::ScrollRect>();
  auto& content = Box("content", {0, 0}, {600, 32 * 50}, &viewport.transform());
  auto* rt = content.rectTransform();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
  scroll.content = content.ref();
  Frame();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 0) << "the top line shows first";
  scroll.ScrollBy({0, -100});
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 0) << "no gap above the first line";
  scroll.ScrollBy({0, 500});
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 500);
  scroll.ScrollBy({0, 5000});
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 32 * 50 - 320) << "no gap below the last line";
  rt->sizeDelta.y = 64;  // a short list sits at the top
  Frame();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 0);
}

TEST_F(UiFixture, TheWheelScrollsTheViewUnderTheMouseOnly) {
  InputInjector input(engine);
  UI::Image& viewport = ImageBox("viewport", {0, 0}, {600, 320});
  auto& scroll = viewport.gameObject().AddComponent<UI::ScrollRect>();
  auto& content = Box("content", {0, 0}, {600, 32 * 50}, &viewport.transform());
  auto* rt = content.rectTransform();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
  scroll.content = content.ref();
  Frame();
  input.input().MouseMove({20, 20});  // beside the view
  input.Wheel(-2);
  input.Step();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 0);
  input.input().MouseMove({540, 960});
  input.Wheel(-2);
  input.Step();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 2 * scroll.wheelStep)
      << "rolled towards the user: further down the list";
  input.Wheel(5);
  input.Step();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 0) << "never above the first line";
}
