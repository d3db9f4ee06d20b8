#include "components/menu/UIMainMenu.h"

#include <charconv>
#include <string>

#include "components/level/HighscoreManager.h"
#include "components/level/UIHighscores.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/menu/MenuFunctions.h"
#include "components/menu/UILevelMenu.h"
#include "components/menu/UIOptions.h"
#include "components/menu/UISelectMenu.h"
#include "components/menu/UIUnfinishedEdits.h"
#include "components/menu/WorldSwipeMenu.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/level/LastLevelPlayed.h"
#include "rules/level/WorldDef.h"

namespace {
// A return instruction's world: a positive decimal number, else none.
int32_t InstructionWorld(const std::string& key) {
  const std::string value = SceneLoaderAsync::GetParam(key);
  int32_t world = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), world);
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) return 0;
  return world > 0 ? world : 0;
}
}  // namespace

UILevelMenu* UIMainMenu::levelMenu() const {
  return uiLevelMenu ? uiLevelMenu->GetComponent<UILevelMenu>() : nullptr;
}

UISelectMenu* UIMainMenu::selectMenu() const {
  return uiSelect ? uiSelect->GetComponent<UISelectMenu>() : nullptr;
}

void UIMainMenu::Start() {
  // The carousel opens at the world played last.
  if (worldMenu) worldMenu->SetPosition(LastLevelPlayed::WorldOf(LastLevelPlayed::Read("1,1")).value_or(1));
  if (!CheckLoadLevelInstruction()) ShowMainMenu(false);
}

bool UIMainMenu::CheckLoadLevelInstruction() {
  if (const int32_t w = InstructionWorld("showWorld")) {
    SetWorldAtWorldNum(w);
    ShowWorldMenu();
    return true;
  }
  if (const int32_t w = InstructionWorld("showLevel")) {
    SetWorldAtWorldNum(w);
    ShowWorldMenu();
    ShowLevelMenu(w);
    return true;
  }
  if (const int32_t w = InstructionWorld("showEdit")) {
    SetWorldAtWorldNum(w);
    ShowLevelMenu(w);
    ShowSelect(w);
    return true;
  }
  return false;
}

void UIMainMenu::Switch(const Views& views) {
  const auto apply = [](GameObject* view, Show show) {
    if (view && show != Show::Keep) view->SetActive(show == Show::On);
  };
  // Off first: a view that is left stores what it must before the next one reads it.
  const std::pair<GameObject*, Show> all[] = {{uiMainMenu, views.main},   {uiRemainMenu, views.remain},
                                              {uiWorldMenu, views.world}, {uiLevelMenu, views.level},
                                              {uiSelect, views.select},   {uiOptions, views.options},
                                              {uiInfo, views.info},       {uiHighscores, views.highscores}};
  for (const auto& [view, show] : all) {
    if (show == Show::Off) apply(view, show);
  }
  for (const auto& [view, show] : all) {
    if (show == Show::On) apply(view, show);
  }
}

void UIMainMenu::MoveBackground(float x, float seconds, EaseType ease) {
  if (!imgBackground || !imgBackground->rectTransform()) return;
  RectTransform* rect = imgBackground->rectTransform();
  Tweens::Stop(*imgBackground);
  Tweens::ValueTo(*imgBackground,
                  {{"from", rect->anchoredPosition.x},
                   {"to", x * backgroundUnit},
                   {"time", seconds},
                   {"easetype", ease},
                   {"onupdate", TweenFloatUpdate([rect](float v) { rect->anchoredPosition.x = v; })}});
}

void UIMainMenu::ShowMainMenu(bool minimal) {
  if (minimal) {
    Switch({Show::On, Show::Keep, Show::Keep, Show::Keep, Show::Keep, Show::Keep, Show::Keep, Show::Keep});
  } else {
    Switch({Show::On, Show::Off, Show::Off, Show::Off, Show::Off, Show::Off, Show::Off, Show::Off});
  }
  MoveBackground(4, 1.5f, EaseType::easeInOutExpo);
}

void UIMainMenu::ShowWorldMenu() {
  Switch({Show::Off, Show::On, Show::On, Show::Off, Show::Off, Show::Off, Show::Off, Show::Off});
  MoveBackground(0, 2.0f, EaseType::easeInOutExpo);
  if (uiWorldMenu) {
    if (auto* carousel = uiWorldMenu->GetComponentInChildren<WorldSwipeMenu>(true)) carousel->PlayIncoming();
  }
}

void UIMainMenu::ShowWorldMenuAtWorld(int32_t worldnum) {
  SetWorldAtWorldNum(worldnum);
  ShowWorldMenu();
}

void UIMainMenu::SetWorldAtWorldNum(int32_t worldNum) {
  if (worldMenu) worldMenu->SetPosition(worldNum);
}

void UIMainMenu::ShowLevelMenu(int32_t world) {
  worldInView = world;
  if (UILevelMenu* menu = levelMenu()) menu->SetWorld(world);
  Switch({Show::Off, Show::Off, Show::Off, Show::On, Show::Off, Show::Off, Show::Off, Show::Off});
  MoveBackground(-4, 1.5f, EaseType::easeOutExpo);
}

void UIMainMenu::BackToLevelMenu() {
  if (UILevelMenu* menu = levelMenu()) {
    if (menu->world) menu->world->SyncFromPrefsLevelsOfThisWorld();
    menu->ready = false;
  }
  Switch({Show::Off, Show::Off, Show::Off, Show::On, Show::Off, Show::Off, Show::Off, Show::Off});
  MoveBackground(-4, 1.5f, EaseType::easeOutExpo);
}

void UIMainMenu::ShowSelect(int32_t worldnum) {
  Switch({Show::Off, Show::Off, Show::Off, Show::Off, Show::On, Show::Off, Show::Keep, Show::Off});
  if (UISelectMenu* select = selectMenu()) select->Init(worldnum);
}

void UIMainMenu::ShowOptions() {
  Switch({Show::Off, Show::Off, Show::Off, Show::Off, Show::Off, Show::On, Show::Off, Show::Off});
}

void UIMainMenu::ShowInfo() {
  Switch({Show::Off, Show::Off, Show::Off, Show::Off, Show::Off, Show::Off, Show::On, Show::Off});
}

void UIMainMenu::ShowHighscores() {
  Switch({Show::Off, Show::Off, Show::Off, Show::Off, Show::Off, Show::Off, Show::Keep, Show::On});
  auto* list = uiHighscores ? uiHighscores->GetComponentInChildren<UIHighscores>(true) : nullptr;
  if (!list) return;
  // From the store, not from an earlier showing: a reset in between must not bring the
  // old list back (the manager writes its list when the view closes).
  if (list->highscoreManager) list->highscoreManager->SyncFromPrefs();
  list->ShowHighscoresFlying();
}

void UIMainMenu::Exit() { QuitRequest::Ask(engine()); }

bool UIMainMenu::Back() {
  if (unfinishedEdits && unfinishedEdits->IsAsking()) {
    unfinishedEdits->Later();
    return true;
  }
  if (auto* options = uiOptions ? uiOptions->GetComponent<::UIOptions>() : nullptr;
      options && Shown(uiOptions) && options->IsAsking()) {
    options->OnResetCancel();
    return true;
  }
  if (Shown(uiMainMenu)) {
    Exit();
  } else if (Shown(uiWorldMenu)) {
    ShowMainMenu(false);
  } else if (Shown(uiLevelMenu)) {
    ShowWorldMenu();
  } else if (Shown(uiSelect)) {
    ShowLevelMenu(worldInView);
  } else if (Shown(uiOptions) || Shown(uiInfo) || Shown(uiHighscores)) {
    ShowMainMenu(false);
  } else {
    return false;
  }
  return true;
}

void UIMainMenu::Update() {
  Input* input = engine().GetSystem<Input>();
  if (input && input->ConsumeKeyUp(Key::Escape)) Back();
}

void UIMainMenu::OnDestroy() {
  EnginePrefs::Instance().Save();
  FilePrefs::Instance().Flush();
}
