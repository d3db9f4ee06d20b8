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

constexpr float kCardWidth = 460;
constexpr float kListInset = 12;
// Switch centres from the line's right edge.
constexpr float kSwitchOneTwo = 106;
constexpr float kSwitchThreeFour = 40;
constexpr Vector2 kSwitchSize{52, 28};

UIOnOff& LineSwitch(Scene& scene, Transform* line, const char* name, float fromRight) {
  UI::Image& image = Panel(scene, line, name,
                           {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-fromRight, 0}, kSwitchSize}, "switch_off");
  GameObject& object = image.gameObject();
  object.AddComponent<Animator>(AnimatorGraphs::Switch());
  auto& picture = object.AddComponent<UISwitchPicture>();
  picture.onSprite = UiSprite("switch_on");
  picture.offSprite = UiSprite("switch_off");
  auto& toggle = object.AddComponent<UIOnOff>();
  object.AddComponent<UI::Button>().onClick.AddListener([&toggle] { toggle.Toggle(); });
  return toggle;
}

Prefab LineTemplate() {
  return [](Scene& scene, Transform* parent) -> GameObject& {
    UI::Image& line = Panel(scene, parent, "SelectLine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}},
                            "line_bg_0", Color::FromRgb(0x3C4E60));
    GameObject& object = line.gameObject();
    object.SetActive(false);
    auto& select = object.AddComponent<UILine>();
    select.label =
        &Label(scene, &line.transform(), "Label", "", {{0, 0}, {1, 1}, {0, 0.5f}, {10, 0}, {-10 - 150, 0}},
               MenuKit::Text(20, false, TextAnchor::MiddleLeft));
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

  // The title is the sort button.
  UI::Button& title = Button(
      m.scene, &t, "SortTitle", "", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {420, 50}},
      [&select] { select.OnTitleButton(); }, nullptr);
  title.GetComponent<UI::Image>()->color = Color(0, 0, 0, 0);
  select.header = title.gameObject().GetComponentInChildren<UI::Text>(true);
  select.header->fontSize = 38;
  Label(m.scene, &t, "SortHint", "Tik op de naam om te sorteren", TopStrip(22, 64, 20),
        MenuKit::Text(16, false, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.65f)));
  const float listWidth = kCardWidth - 2 * kListInset;
  // "Vraag ... Levels 1-2 3-4" over the list's columns.
  for (const auto& [name, text, fromRight] : {std::tuple{"HeadOneTwo", "1-2", kSwitchOneTwo},
                                              std::tuple{"HeadThreeFour", "3-4", kSwitchThreeFour}}) {
    Label(m.scene, &t, name, text,
          {{0, 1}, {0, 1}, {0.5f, 1}, {kListInset + listWidth - fromRight, -90}, {60, 22}},
          MenuKit::Text(16, true, TextAnchor::MiddleCenter, Color::yellow()));
  }
  Label(m.scene, &t, "HeadLevels", "Levels",
        {{0, 1}, {0, 1}, {1, 1}, {kListInset + listWidth - kSwitchOneTwo - 32, -90}, {120, 22}},
        MenuKit::Text(16, true, TextAnchor::MiddleRight, Color::yellow()));
  Label(m.scene, &t, "HeadQuestion", "Vraag", {{0, 1}, {0, 1}, {0, 1}, {kListInset + 10, -90}, {200, 22}},
        MenuKit::Text(16, true, TextAnchor::MiddleLeft, Color::yellow()));

  GameObject& viewport =
      Element(m.scene, &t, "Viewport", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -114}, {-2 * kListInset, -114 - 150}});
  viewport.AddComponent<UI::Image>().color = Color(0, 0, 0, 0.2f);
  viewport.AddComponent<UI::RectMask2D>();
  GameObject& content = Element(m.scene, &viewport.transform(), "Content", TopStrip(0));
  auto& scroll = viewport.AddComponent<UI::ScrollRect>();
  scroll.content = content.ref();
  scroll.wheelStep = 3 * UISelectMenu::kLineHeight;
  select.contentHolder = content.rectTransform();
  select.firstLine =
      &Element(m.scene, &content.transform(), "FirstLine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}});
  select.lineTemplate = LineTemplate();

  // Presets: back to the catalogue's choice, or one pair of levels asking nothing.
  struct Preset {
    const char* name;
    const char* caption;
    int action;
    float x;
  };
  for (const Preset& p :
       {Preset{"PresetDefault", "Standaard", 0, -146}, Preset{"PresetNoneOneTwo", "Niets bij 1-2", 1, 0},
        Preset{"PresetNoneThreeFour", "Niets bij 3-4", 2, 146}}) {
    const int action = p.action;
    MenuKit::MenuButton(
        m, t, p.name, p.caption, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {p.x, 92}, {138, 44}},
        [&select, action] { select.OnPresetButton(action); }, false, 17);
  }
  MenuKit::MenuButton(m, t, "SelectBack", "Terug", {{0, 0}, {0, 0}, {0, 0}, {20, 20}, {170, 56}},
                      std::move(back), false, 26, true);
  select.directPlayButton = &MenuKit::MenuButton(
      m, t, "DirectPlay", "Speel laatste level", {{1, 0}, {1, 0}, {1, 0}, {-20, 20}, {240, 56}},
      [&select] { select.OnDirectPlayButton(); }, true, 20);
  select.directPlayButton->SetActive(false);
  return view;
}
