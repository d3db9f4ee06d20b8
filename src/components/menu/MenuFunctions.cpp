#include "components/menu/MenuFunctions.h"

#include "components/level/GameLevel.h"
#include "components/level/UIMistakes.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/map/EditHooks.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "rules/level/LevelEntry.h"

int MenuFunctions::CurrentWorld() const {
  const LevelEntry* level = gameLevel ? gameLevel->level() : nullptr;
  return level ? level->id.world : kWorldWithoutLevel;
}

void MenuFunctions::KeepEditsOnLeaving() {
  if (gameLevel && gameLevel->IsEditMode() && gameLevel->editManager) gameLevel->editManager->KeepEdits();
}

void MenuFunctions::OpenMenu(MenuView view) {
  KeepEditsOnLeaving();
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->OpenMenu({view, CurrentWorld()});
}

void MenuFunctions::MainMenu() { OpenMenu(MenuView::Worlds); }

void MenuFunctions::BackToMenuLevel() { OpenMenu(MenuView::LevelMenu); }

void MenuFunctions::GoEditMenu() { OpenMenu(MenuView::QuestionSelection); }

void MenuFunctions::Reload() {
  KeepEditsOnLeaving();
  const GameRequest* request = gameLevel ? gameLevel->request() : nullptr;
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine());
  if (request && loader) loader->LoadGame(*request);
}

void MenuFunctions::Edit(int level, int world) {
  KeepEditsOnLeaving();
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->LoadGame({{world, level}, PlayMode::Edit});
}

bool QuitRequest::Ask(Engine& engine) {
  QuitRequest* quit = engine.GetSystem<QuitRequest>();
  if (!quit) {
    Log::Warning("Exit: this run has no way to quit (no QuitRequest system); ignored.");
    return false;
  }
  quit->requested = true;
  return true;
}

void MenuFunctions::Exit() { QuitRequest::Ask(engine()); }

void MenuFunctions::OnEscape() {
  GameLevel* level = gameLevel;
  const auto shown = [](const GameObject* panel) { return panel && panel->activeInHierarchy(); };
  if (!level || level->IsEditMode()) {
    BackToMenuLevel();
  } else if (shown(level->uiPaused)) {
    BackToMenuLevel();  // the second escape: the pause panel asked
  } else if (level->questionManager && level->questionManager->IsPlaying()) {
    level->OnPaused();
  } else if (shown(level->uiHighscores)) {
    level->ShowFinishedAgain();
  } else if (mistakes && mistakes->ShowingPlace()) {
    mistakes->BackToList();
  } else if (mistakes && mistakes->PageShown()) {
    mistakes->Close();
  } else {
    BackToMenuLevel();
  }
}

void MenuFunctions::Update() {
  Input* input = engine().GetSystem<Input>();
  if (input && input->ConsumeKeyUp(Key::Escape)) OnEscape();
}
