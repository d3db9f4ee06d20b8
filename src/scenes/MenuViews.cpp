#include "scenes/MenuViews.h"

#include "components/audio/SfxPlay.h"
#include "components/level/PreferenceValue.h"
#include "components/menu/AccessibilitySettings.h"
#include "components/menu/ConditionalDisplay.h"
#include "components/menu/DefaultButton.h"
#include "components/menu/UIMainMenu.h"
#include "components/menu/UIOnOff.h"
#include "components/menu/UIOptions.h"
#include "components/menu/UISfxMusicSettings.h"
#include "components/menu/UISwitchPicture.h"
#include "components/menu/UIUnfinishedEdits.h"
#include "components/menu/VersionPrint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/level/PlaySettings.h"
#include "scenes/FitToCanvas.h"
#include "scenes/MenuKit.h"
#include "scenes/ScoreListPanel.h"

using namespace SceneKit;
using MenuKit::MenuButton;

namespace MenuViews {
namespace {

// A button hung from the card's top edge, `fromTop` down.
Place Row(Vector2 size, float fromTop) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -fromTop}, size}; }

UIOnOff& Switch(MenuContext& m, Transform& parent, const std::string& name, const Place& place,
                const char* key, const std::string& label, bool absentIsOn) {
  UI::Image& image = Panel(m.scene, &parent, name, place, "switch_off");
  GameObject& object = image.gameObject();
  // Put together hidden, so the switch reads its setting with everything in place.
  object.SetActive(false);
  object.AddComponent<Animator>(AnimatorGraphs::Switch());
  auto& picture = object.AddComponent<UISwitchPicture>();
  picture.onSprite = UiSprite("switch_on");
  picture.offSprite = UiSprite("switch_off");
  auto& toggle = object.AddComponent<UIOnOff>();
  toggle.preferenceKey = key;
  toggle.absentIsOn = absentIsOn;
  auto& button = object.AddComponent<UI::Button>();
  button.label = label;
  button.onClick.AddListener([&toggle] { toggle.Toggle(); });
  object.SetActive(true);
  return toggle;
}

}  // namespace

GameObject& BuildMain(MenuContext& m) {
  GameObject& view = MenuKit::View(m, "UIMainMenuView");
  GameObject& card = MenuKit::Card(m, view.transform(), "MainCard", {500, 720});
  Transform& t = card.transform();
  Label(m.scene, &t, "Title", "Waar ligt het?", TopStrip(90, 40, 20), MenuKit::Text(56, true));
  Label(m.scene, &t, "Sub", "De topografiequiz van Nederland", TopStrip(50, 132, 20), MenuKit::Text(26));
  UIMainMenu* menu = &m.menu;
  MenuButton(
      m, t, "Speel", "Speel", Row({340, 80}, 226), [menu] { menu->ShowWorldMenu(); }, true, 40)
      .AddComponent<DefaultButton>();
  MenuButton(m, t, "Highscores", "Topscores", Row({340, 72}, 326), [menu] { menu->ShowHighscores(); });
  MenuButton(m, t, "Opties", "Opties", Row({340, 72}, 416), [menu] { menu->ShowOptions(); });
  GameObject& info = MenuButton(m, t, "Info", "Info", Row({340, 72}, 506), [menu] { menu->ShowInfo(); });
  // Counted when tapped; until then the info button wears a badge.
  auto& seen = info.AddComponent<PreferenceValue>();
  seen.prefKeyString = kInfoSeenKey;
  info.GetComponent<UI::Button>()->onClick.AddListener([&seen] { seen.OnIncrease(); });
  UI::Image& badge = Panel(m.scene, &info.transform(), "NieuwBadge",
                           {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -6}, {96, 40}}, "button_accent");
  badge.raycastTarget = false;
  Label(m.scene, &badge.transform(), "Text", "Nieuw", Fill(2), MenuKit::Text(20, true));
  auto& condition = info.AddComponent<ConditionalDisplay>();
  condition.prefKeyString = kInfoSeenKey;
  condition.compareCondition = CompareCondition::Equal;
  condition.prefKeyValue = 0;
  condition.targetObject = &badge.gameObject();
  condition.CheckIt();
  MenuButton(
      m, t, "Stoppen", "Stoppen", Row({340, 72}, 596), [menu] { menu->Exit(); }, false, 30, true);
  return view;
}

GameObject& BuildOptions(MenuContext& m) {
  GameObject& view = MenuKit::View(m, "UIOptionsView");
  auto& options = view.AddComponent<UIOptions>();
  auto& sound = view.AddComponent<UISfxMusicSettings>();
  GameObject& card = MenuKit::Card(m, view.transform(), "OptionsCard", {560, 960});
  Transform& t = card.transform();
  Label(m.scene, &t, "Title", "Opties", TopStrip(80, 30, 20), MenuKit::Text(54, true));
  enum class Effect { Music, Sfx, Display, None };
  struct SwitchRow {
    const char* name;
    const char* label;
    const char* key;
    bool absentIsOn;
    Effect effect;
  };
  const SwitchRow rows[] = {
      {"MusicSwitch", "Muziek", UISfxMusicSettings::kMusicKey, true, Effect::Music},
      {"SfxSwitch", "Geluidseffecten", UISfxMusicSettings::kSfxKey, true, Effect::Sfx},
      {"UntimedSwitch", "Zonder tijd", PlaySettings::kUntimedKey, false, Effect::None},
      {"MotionSwitch", "Minder beweging", PlaySettings::kReducedMotionKey, false, Effect::Display},
      {"TextSwitch", "Grotere tekst", PlaySettings::kLargerTextKey, false, Effect::Display},
  };
  // Five rows on a card that a small phone shrinks: 76 high keeps each a finger's size there.
  float fromTop = 135;
  for (const SwitchRow& row : rows) {
    Label(m.scene, &t, std::string(row.name) + "Label", row.label,
          {{0, 1}, {0, 1}, {0, 1}, {50, -fromTop}, {320, 68}},
          MenuKit::Text(34, false, TextAnchor::MiddleLeft))
        .minFontSize = 26;
    UIOnOff& toggle = Switch(m, t, row.name, {{1, 1}, {1, 1}, {1, 1}, {-50, -fromTop}, {128, 76}}, row.key,
                             row.label, row.absentIsOn);
    Engine* engine = &m.scene.engine();
    const Effect effect = row.effect;
    toggle.toggleSwitchAction.AddListener([&sound, effect, engine](const std::string& caller, bool on) {
      if (effect == Effect::Music) sound.ToggleMusic(caller, on);
      if (effect == Effect::Sfx) sound.ToggleSfx(caller, on);
      if (effect == Effect::Display) AccessibilitySettings::Apply(*engine);
    });
    fromTop += 88;
  }
  // Orange turned red: it wipes.
  MenuButton(
      m, t, "ResetButton", "Alles wissen", Row({340, 76}, fromTop + 20),
      [&options] { options.OnResetRequest(); }, true)
      .GetComponent<UI::Image>()
      ->color = Color(1, 0.62f, 0.55f, 1);
  GameObject& done = Label(m.scene, &t, "ResetDone", "Alles is gewist.", TopStrip(50, fromTop + 104, 20),
                           MenuKit::Text(30, true, TextAnchor::MiddleCenter, Color::green()))
                         .gameObject();
  options.resetDoneNotice = &done;
  UIMainMenu* menu = &m.menu;
  MenuButton(
      m, t, "OptionsBack", "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {260, 76}},
      [menu] { menu->ShowMainMenu(false); }, false, 30, true);

  // The confirmation: over everything, the rest of the view dimmed.
  options.confirmLayer =
      MenuKit::AskQuestion(m, view.transform(),
                           {"Sure", "Alles wissen?",
                            "Al je sterren, scores en topscores, je eigen plaatsen en je keuze "
                            "van vragen worden gewist. Dit kun je niet ongedaan maken.",
                            "Ja, wissen", "Nee", [&options] { options.DoReset(); },
                            [&options] { options.OnResetCancel(); }, true})
          .layer;
  return view;
}

GameObject& BuildInfo(MenuContext& m) {
  GameObject& view = MenuKit::View(m, "UIInfoView");
  GameObject& card = MenuKit::Card(m, view.transform(), "InfoCard", {560, 900});
  Transform& t = card.transform();
  Label(m.scene, &t, "Title", "Over Waar ligt het?", TopStrip(70, 30, 20), MenuKit::Text(44, true));
  Label(m.scene, &t, "About",
        "Een topografiequiz over Nederland. Kies een wereld: heel Nederland, de grote steden, een provincie "
        "of het "
        "water, en dan een level. Wijs de plaats aan op de kaart, kies de goede naam uit vier knoppen, of "
        "vlieg in de "
        "rondvlucht langs de plaatsen voordat de tijd op is.\n\n"
        "Een level levert tot drie sterren op. Heeft een wereld evenveel sterren als levels, dan gaat zijn "
        "rondvlucht open. Bij Vragen kies je per wereld welke plaatsen de levels vragen.",
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-60, 430}}, MenuKit::Text(25, false, TextAnchor::UpperLeft))
      .minFontSize = 20;
  Label(m.scene, &t, "SourcesTitle", "Bronnen", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -556}, {-60, 40}},
        MenuKit::Text(28, true, TextAnchor::MiddleLeft));
  Label(m.scene, &t, "Sources",
        "Kaartgegevens: © OpenStreetMap contributors (ODbL)\n"
        "Plaatsen: GeoNames (CC BY 4.0)\n"
        "Provinciegrenzen: CBS/PDOK (CC BY 4.0)",
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -600}, {-60, 120}}, MenuKit::Text(23, false, TextAnchor::UpperLeft));
  Label(m.scene, &t, "Version", "Versie {0}", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 108}, {-60, 36}},
        MenuKit::Text(22, false, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.7f)))
      .gameObject()
      .AddComponent<VersionPrint>();
  UIMainMenu* menu = &m.menu;
  MenuButton(
      m, t, "InfoBack", "Terug", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {260, 76}},
      [menu] { menu->ShowMainMenu(false); }, false, 30, true)
      .AddComponent<DefaultButton>();
  return view;
}

GameObject& BuildHighscores(MenuContext& m) {
  GameObject& view = MenuKit::View(m, "UIHighscoresView");
  UIMainMenu* menu = &m.menu;
  GameObject& card = BuildScoreListPanel(
      m.scene, view.transform(), [menu] { menu->ShowMainMenu(false); }, "ScoresBack", 1);
  card.AddComponent<FitToCanvas>();
  // Here the list's back arrow is a way back too.
  for (Transform* child : card.transform().children()) {
    if (child->gameObject().name != "BackIcon") continue;
    SfxPlay* sfx = &m.sfx;
    child->gameObject().AddComponent<UI::Button>().onClick.AddListener([menu, sfx] {
      sfx->PlayUIBack();
      menu->ShowMainMenu(false);
    });
  }
  return view;
}

UIUnfinishedEdits& BuildUnfinishedEdits(MenuContext& m) {
  GameObject& root = Element(m.scene, &m.canvas, "UnfinishedEdits", Fill());
  auto& ask = root.AddComponent<UIUnfinishedEdits>();
  // Over every view: a decision first.
  const MenuKit::QuestionParts parts =
      MenuKit::AskQuestion(m, root.transform(),
                           {"Unfinished", "Bewerken", "", "Bewaren", "Niet bewaren", [&ask] { ask.Keep(); },
                            [&ask] { ask.Discard(); }});
  ask.panel = parts.layer;
  ask.question = parts.text;
  return ask;
}

}  // namespace MenuViews
