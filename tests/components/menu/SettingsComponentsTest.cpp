#include <gtest/gtest.h>

#include "components/audio/SoundManager.h"
#include "components/level/PreferenceValue.h"
#include "components/menu/ConditionalDisplay.h"
#include "components/menu/DefaultButton.h"
#include "components/menu/MenuComponentFixture.h"
#include "components/menu/UIOnOff.h"
#include "components/menu/UIOptions.h"
#include "components/menu/UISfxMusicSettings.h"
#include "components/menu/VersionPrint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/core/AppVersion.h"
#include "engine/input/Key.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "support/LogCapture.h"

namespace {

struct Settings : MenuComponentFixture {
  // A switch put together hidden, as the scene does, shown at once.
  UIOnOff& Switch(const std::string& key, bool show = true) {
    GameObject& o = Box("Switch" + key);
    o.SetActive(false);
    o.AddComponent<Animator>(AnimatorGraphs::Switch());
    auto& s = o.AddComponent<UIOnOff>();
    s.preferenceKey = key;
    o.SetActive(show);
    return s;
  }
  FilePrefs Stored() { return FilePrefs(data.File("prefs.txt")); }
};

TEST_F(Settings, ASwitchReadsAndWritesItsKeyOnlyWhenTheKeyIsLongEnough) {
  FilePrefs::Instance().SetBool("M", false);
  UIOnOff& shortKey = Switch("M");
  EXPECT_FALSE(shortKey.isOn()) << "a one-letter key is never read";
  shortKey.Toggle();
  EXPECT_FALSE(FilePrefs::Instance().GetBool("M", false)) << "nor written";

  UIOnOff& fresh = Switch("MusicOn");
  EXPECT_TRUE(fresh.isOn()) << "never stored: on";
  EXPECT_TRUE(FilePrefs::Instance().HasKey("MusicOn")) << "and stored as such when first shown";
  Step();
  EXPECT_EQ(fresh.animator->GetCurrentStateName(0), "On");

  std::vector<std::pair<std::string, bool>> raised;
  fresh.toggleSwitchAction.AddListener(
      [&raised](const std::string& name, bool on) { raised.emplace_back(name, on); });
  fresh.Toggle();
  Step();
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, bool>>{{"SwitchMusicOn", false}}));
  EXPECT_EQ(fresh.animator->GetCurrentStateName(0), "Off");
  EXPECT_FALSE(Stored().HasKey("MusicOn")) << "not on disk until the switch is hidden";
  fresh.gameObject().SetActive(false);
  EXPECT_FALSE(Stored().GetBool("MusicOn", true)) << "hidden: flushed";
  fresh.gameObject().SetActive(true);
  EXPECT_FALSE(fresh.isOn()) << "shown again: read back";
}

TEST_F(Settings, TheSoundSwitchesDriveTheSoundManagerAndTheManagerFollowsWhatTheyShow) {
  GameObject& managerObject = active().CreateGameObject("SoundManager");
  auto& manager = managerObject.AddComponent<SoundManager>();
  EXPECT_FALSE(manager.musicIsOn) << "first run: music off";
  GameObject& panel = Box("Options");
  panel.SetActive(false);
  auto& settings = panel.AddComponent<UISfxMusicSettings>();
  panel.SetActive(true);
  UIOnOff& music = Switch(UISfxMusicSettings::kMusicKey);
  music.toggleSwitchAction.AddListener(
      [&settings](const std::string& c, bool on) { settings.ToggleMusic(c, on); });
  UIOnOff& sfx = Switch(UISfxMusicSettings::kSfxKey);
  sfx.toggleSwitchAction.AddListener(
      [&settings](const std::string& c, bool on) { settings.ToggleSfx(c, on); });
  Step();
  EXPECT_TRUE(music.isOn());
  EXPECT_TRUE(manager.musicIsOn) << "the switch says on, so the music plays";
  sfx.Toggle();
  EXPECT_FALSE(manager.sfxIsOn);
  music.Toggle();
  EXPECT_FALSE(manager.musicIsOn);
  panel.SetActive(false);
  EXPECT_FALSE(Stored().GetBool(UISfxMusicSettings::kSfxKey, true)) << "the panel flushes when it closes";
}

TEST_F(Settings, AConditionalDisplayComparesTheEngineStoresNumber) {
  struct Case {
    CompareCondition condition;
    int stored, test;
    bool holds;
  };
  for (const Case& c :
       {Case{CompareCondition::Equal, 2, 2, true}, Case{CompareCondition::Unequal, 2, 2, false},
        Case{CompareCondition::Lower, 1, 2, true}, Case{CompareCondition::EqualOrLower, 2, 2, true},
        Case{CompareCondition::Higher, 2, 2, false}, Case{CompareCondition::EqualOrHigher, 2, 2, true},
        Case{CompareCondition::EqualOrHigher, 1, 2, false},
        Case{static_cast<CompareCondition>(9), 2, 2, true},
        Case{static_cast<CompareCondition>(9), 1, 2, false}}) {
    EXPECT_EQ(ConditionalDisplay::Compare(c.stored, c.test, c.condition), c.holds)
        << static_cast<int>(c.condition) << " " << c.stored << " " << c.test;
  }
  GameObject& badge = Box("Badge");
  GameObject& button = Box("Button");
  auto& b = button.AddComponent<UI::Button>();
  auto& display = active().CreateGameObject("Display").AddComponent<ConditionalDisplay>();
  display.compareCondition = CompareCondition::EqualOrHigher;
  display.prefKeyValue = 2;
  display.targetObject = &badge;
  display.targetButton = &b;
  display.CheckIt();
  EXPECT_TRUE(badge.activeSelf()) << "an empty key changes nothing";
  display.prefKeyString = "Visits";
  EnginePrefs::Instance().SetInt("Visits", 2);
  display.CheckIt();
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_TRUE(b.interactable);
  EnginePrefs::Instance().SetInt("Visits", 1);
  display.CheckIt();
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_FALSE(b.interactable);
}

TEST_F(Settings, APreferenceValueCountsUpAndDownOnKeysOfThreeCharactersOrMore) {
  auto& value = active().CreateGameObject("Counter").AddComponent<PreferenceValue>();
  value.prefKeyString = "ab";
  value.OnIncrease();
  EXPECT_FALSE(EnginePrefs::Instance().HasKey("ab"));
  value.prefKeyString = "abc";
  value.OnIncrease();
  value.OnIncrease();
  value.OnDecrease();
  EXPECT_EQ(EnginePrefs::Instance().GetInt("abc", -7), 1);
}

TEST_F(Settings, TheVersionLineFillsItsPretextOrItsOwnText) {
  LogCapture log;
  auto& own = active().CreateUIObject("Own", &canvas->transform()).AddComponent<UI::Text>();
  own.text = "Versie {0}";
  own.gameObject().AddComponent<VersionPrint>();
  auto& given = active().CreateUIObject("Given", &canvas->transform()).AddComponent<UI::Text>();
  given.gameObject().AddComponent<VersionPrint>().pretext = "v{0}!";
  active().CreateGameObject("NoText").AddComponent<VersionPrint>();
  Step();
  EXPECT_EQ(own.text, "Versie " + ApplicationVersion());
  EXPECT_EQ(given.text, "v" + ApplicationVersion() + "!");
  EXPECT_TRUE(log.Contains("Application Version : " + ApplicationVersion()));
  EXPECT_FALSE(ApplicationVersion().empty());
}

TEST_F(Settings, TheResetWipesTheProgressButKeepsTheSoundAndAsksFirst) {
  GameObject& view = Box("Options");
  view.SetActive(false);
  auto& options = view.AddComponent<UIOptions>();
  GameObject& layer = Box("Surelayer", {}, {200, 100}, &view);
  options.confirmLayer = &layer;
  view.SetActive(true);
  EXPECT_FALSE(layer.activeSelf()) << "shown: nothing asked yet";
  options.OnResetRequest();
  EXPECT_TRUE(options.IsAsking());

  FilePrefs::Instance().SetInt("3,1StarsEarnedHighest", 3);
  FilePrefs::Instance().SetString("lastlevelplayed", "3,1");
  FilePrefs::Instance().SetBool(UISfxMusicSettings::kMusicKey, true);
  FilePrefs::Instance().SetBool(UISfxMusicSettings::kSfxKey, false);
  FilePrefs::Instance().Flush();
  EnginePrefs::Instance().SetInt("InfoPageSeen", 1);
  const QuestionPtr& q = QuestionCatalogue::Get(QuestionCatalogue::Table::WaarFrieslandSteden).front();
  q->difficulty = 19;
  LogCapture log;
  options.DoReset();
  EXPECT_TRUE(log.Contains("oke, resetting player data."));
  EXPECT_FALSE(options.IsAsking());
  EXPECT_FALSE(Stored().HasKey("3,1StarsEarnedHighest"));
  EXPECT_FALSE(Stored().HasKey("lastlevelplayed"));
  // The sound stays as the player set it.
  EXPECT_TRUE(Stored().GetBool(UISfxMusicSettings::kMusicKey, false));
  EXPECT_FALSE(Stored().GetBool(UISfxMusicSettings::kSfxKey, true));
  EXPECT_EQ(EnginePrefs(data.File("engine-prefs.txt")).GetInt("InfoPageSeen", 0), 1) << "kept, and saved";
  EXPECT_EQ(q->difficulty, q->presetDifficulty);
}

TEST_F(Settings, EnterPressesTheTopMostDefaultButtonOnce) {
  int lower = 0, upper = 0;
  GameObject& a = Box("Lower");
  a.AddComponent<UI::Button>().onClick.AddListener([&lower] { ++lower; });
  a.AddComponent<DefaultButton>();
  GameObject& b = Box("Upper");
  b.AddComponent<UI::Button>().onClick.AddListener([&upper] { ++upper; });
  b.AddComponent<DefaultButton>();
  inject->PressKey(Key::Enter);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 1) << "the one made last lies on top";
  b.SetActive(false);
  inject->PressKey(Key::Enter);
  EXPECT_EQ(lower, 1);
  a.GetComponent<UI::Button>()->interactable = false;
  inject->PressKey(Key::Enter);
  EXPECT_EQ(lower, 1) << "not while it cannot be tapped";
}

}  // namespace
