#include "scenes/SelectMenuView.h"

#include "components/menu/UILine.h"
#include "components/menu/UIOnOff.h"
#include "components/menu/UISelectMenu.h"
#include "components/menu/UISwitchPicture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/MenuKit.h"

using namespace SceneKit;

namespace {

constexpr float kCardWidth = 440;
constexpr float kListInset = 12;
constexpr float kLine = UISelectMenu::kLineHeight - 4;  // a line, a gap under it
// Switch centres from the line's right edge; each switch answers a tap on the whole line
// height and a little beyond its picture.
constexpr float kSwitchOneTwo = 108;
constexpr float kSwitchThreeFour = 38;
constexpr Vector2 kSwitchSize{56, 30};
constexpr Vector2 kSwitchTarget{64, kLine};

UIOnOff& LineSwitch(Scene& scene, Transform* line, const char* name, float fromRight) {
  UI::Image& target =
      Panel(scene, line, name, {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-fromRight, 0}, kSwitchTarget}, nullptr,
            Color(0, 0, 0, 0));
  UI::Image& image = Panel(scene, &target.transform(), "Switch", Centre(kSwitchSize), "switch_off");
  image.raycastTarget = false;  // the tap is the target's
  GameObject& object = image.gameObject();
  object.AddComponent<Animator>(AnimatorGraphs::Switch());
  auto& picture = object.AddComponent<UISwitchPicture>();
  picture.onSprite = UiSprite("switch_on");
  picture.offSprite = UiSprite("switch_off");
  auto& toggle = object.AddComponent<UIOnOff>();
  target.gameObject().AddComponent<UI::Button>().onClick.AddListener([&toggle] { toggle.Toggle(); });
  return toggle;
}

Prefab LineTemplate() {
  return [](Scene& scene, Transform* parent) -> GameObject& {
    UI::Image& line = Panel(scene, parent, "SelectLine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kLine}},
                            "line_bg_0", Color::FromRgb(0x3C4E60));
    GameObject& object = line.gameObject();
    object.SetActive(false);
    auto& select = object.AddComponent<UILine>();
    select.label =
        &Label(scene, &line.transform(), "Label", "", {{0, 0}, {1, 1}, {0, 0.5f}, {10, 0}, {-10 - 150, 0}},
               MenuKit::Text(24, false, TextAnchor::MiddleLeft));
    select.label->minFontSize = 18;
    select.checkbox[0] = &LineSwitch(scene, &line.transform(), "LevelsOneTwo", kSwitchOneTwo);
    select.checkbox[1] = &LineSwitch(scene, &line.transform(), "LevelsThreeFour", kSwitchThreeFour);
    for (const char* name : {"line_bg_0", "line_bg_1"}) {
      if (const Sprite* sprite = UiSprite(name)) select.backgrounds.push_back(sprite);
    }
    return object;
  };
}

}  // namespace

GameObject& BuildSelectMenu(ViewContext& m, Callback<void()> back) {
  GameObject& view = MenuKit::View(m, "UISelectView");
  auto& select = view.AddComponent<UISelectMenu>();
  GameObject& card = MenuKit::Card(m, view.transform(), "SelectCard", {kCardWidth, 800});
  Transform& t = card.transform();

  // From the top: the title (the sort button), its hint, the column heads, the lines, the
  // presets, then back and the level played last.
  UI::Button& title = Button(
      m.scene, &t, "SortTitle", "", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {420, 68}},
      [&select] { select.OnTitleButton(); }, nullptr);
  title.GetComponent<UI::Image>()->color = Color(0, 0, 0, 0);
  select.header = title.gameObject().GetComponentInChildren<UI::Text>(true);
  select.header->fontSize = 34;
  select.header->minFontSize = 24;
  Label(m.scene, &t, "SortHint", "Tik op de naam om te sorteren", TopStrip(22, 82, 20),
        MenuKit::Text(16, false, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.65f)));
  const float listWidth = kCardWidth - 2 * kListInset;
  // "Vraag ... Levels 1-2 3-4" over the list's columns.
  constexpr float kHeads = 108;
  for (const auto& [name, text, fromRight] : {std::tuple{"HeadOneTwo", "1-2", kSwitchOneTwo},
                                              std::tuple{"HeadThreeFour", "3-4", kSwitchThreeFour}}) {
    Label(m.scene, &t, name, text,
          {{0, 1}, {0, 1}, {0.5f, 1}, {kListInset + listWidth - fromRight, -kHeads}, {60, 22}},
          MenuKit::Text(16, true, TextAnchor::MiddleCenter, Color::yellow()));
  }
  Label(m.scene, &t, "HeadLevels", "Levels",
        {{0, 1}, {0, 1}, {1, 1}, {kListInset + listWidth - kSwitchOneTwo - 32, -kHeads}, {120, 22}},
        MenuKit::Text(16, true, TextAnchor::MiddleRight, Color::yellow()));
  Label(m.scene, &t, "HeadQuestion", "Vraag", {{0, 1}, {0, 1}, {0, 1}, {kListInset + 10, -kHeads}, {200, 22}},
        MenuKit::Text(16, true, TextAnchor::MiddleLeft, Color::yellow()));

  constexpr float kListTop = kHeads + 24;
  constexpr float kButtonRow = 62, kPresetRow = 72, kGap = 8;
  constexpr float kListBottom = 16 + kButtonRow + kGap + kPresetRow + kGap;
  GameObject& viewport =
      Element(m.scene, &t, "Viewport",
              {{0, 0}, {1, 1}, {0.5f, 1}, {0, -kListTop}, {-2 * kListInset, -kListTop - kListBottom}});
  viewport.AddComponent<UI::Image>().color = Color(0, 0, 0, 0.2f);
  viewport.AddComponent<UI::RectMask2D>();
  GameObject& content = Element(m.scene, &viewport.transform(), "Content", TopStrip(0));
  auto& scroll = viewport.AddComponent<UI::ScrollRect>();
  scroll.content = content.ref();
  scroll.wheelStep = 3 * UISelectMenu::kLineHeight;
  select.contentHolder = content.rectTransform();
  select.firstLine =
      &Element(m.scene, &content.transform(), "FirstLine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kLine}});
  select.lineTemplate = LineTemplate();

  // Presets: back to the catalogue's choice, or one pair of levels asking nothing.
  struct Preset {
    const char* name;
    const char* caption;
    int action;
    float x;
  };
  constexpr float kPreset = (kCardWidth - 2 * 16 - 2 * kGap) / 3;
  for (const Preset& p : {Preset{"PresetDefault", "Standaard", 0, -(kPreset + kGap)},
                          Preset{"PresetNoneOneTwo", "Niets bij 1-2", 1, 0},
                          Preset{"PresetNoneThreeFour", "Niets bij 3-4", 2, kPreset + kGap}}) {
    const int action = p.action;
    MenuKit::MenuButton(
        m, t, p.name, p.caption,
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {p.x, 16 + kButtonRow + kGap}, {kPreset, kPresetRow}},
        [&select, action] { select.OnPresetButton(action); }, false, 18);
  }
  MenuKit::MenuButton(m, t, "SelectBack", "Terug", {{0, 0}, {0, 0}, {0, 0}, {16, 16}, {170, kButtonRow}},
                      std::move(back), false, 26, true);
  select.directPlayButton = &MenuKit::MenuButton(
      m, t, "DirectPlay", "Speel laatste level", {{1, 0}, {1, 0}, {1, 0}, {-16, 16}, {230, kButtonRow}},
      [&select] { select.OnDirectPlayButton(); }, true, 20);
  select.directPlayButton->GetComponentInChildren<UI::Text>(true)->minFontSize = 15;
  select.directPlayButton->SetActive(false);
  return view;
}
