#include "components/menu/UIMainMenu.h"

#include "components/level/UIHighscores.h"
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
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/level/WorldDef.h"

UILevelMenu* UIMainMenu::levelMenu() const {
  return uiLevelMenu ? uiLevelMenu->GetComponent<UILevelMenu>() : nullptr;
}

UISelectMenu* UIMainMenu::selectMenu() const {
  return uiSelect ? uiSelect->GetComponent<UISelectMenu>() : nullptr;
}

void UIMainMenu::Start() {
  // The carousel opens at the world played last.
  if (worldMenu) {
    const std::optional<LevelId> last = LevelProgress().LastChosen();
    worldMenu->SetPosition(last ? last->world : 1);
  }
  if (!opening || !Open(*opening)) ShowMainMenu(false);
}

bool UIMainMenu::Open(const MenuRequest& request) {
  const int32_t w = request.world;
  // A world the table lacks opens the main menu.
  if (request.view == MenuView::Main || !Levels::GetWorldDef(w)) return false;
  SetWorldAtWorldNum(w);
  switch (request.view) {
    case MenuView::Worlds:
      ShowWorldMenu();
      break;
    case MenuView::LevelMenu:
      ShowWorldMenu();
      ShowLevelMenu(w);
      break;
    case MenuView::QuestionSelection:
      ShowLevelMenu(w);
      ShowSelect(w);
      break;
    case MenuView::Main:
      break;
  }
  return true;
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
  Tweens::ValueTo(*imgBackground, rect->anchoredPosition.x, x * backgroundUnit,
                  [rect](float v) { rect->anchoredPosition.x = v; }, {{"time", seconds}, {"easetype", ease}});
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
  worldInView_ = world;
  if (UILevelMenu* menu = levelMenu()) menu->SetWorld(world);
  Switch({Show::Off, Show::Off, Show::Off, Show::On, Show::Off, Show::Off, Show::Off, Show::Off});
  MoveBackground(-4, 1.5f, EaseType::easeOutExpo);
}

void UIMainMenu::BackToLevelMenu() {
  // Built again: stars may have changed behind the views opened meanwhile.
  if (UILevelMenu* menu = levelMenu()) menu->SetWorldAgain();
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
  // Read from the store each time it opens: a reset in between shows no old list.
  if (list) list->ShowHighscoresFlying();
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
    ShowLevelMenu(worldInView_);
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
