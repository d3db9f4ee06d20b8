#include "components/menu/MenuFunctions.h"

#include "components/level/GameLevel.h"
#include "components/level/UIMistakes.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/map/EditHooks.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "rules/level/LevelDef.h"

int MenuFunctions::CurrentWorld() const {
  if (gameLevel && gameLevel->levelDef) return gameLevel->levelDef->worldIndex;
  return 3;
}

void MenuFunctions::KeepEditsOnLeaving() {
  if (gameLevel && gameLevel->IsEditMode() && gameLevel->editManager) gameLevel->editManager->KeepEdits();
}

void MenuFunctions::MainMenu() {
  KeepEditsOnLeaving();
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->ReturnToMainAndWorld(CurrentWorld());
}

void MenuFunctions::BackToMenuLevel() {
  KeepEditsOnLeaving();
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->ReturnToMainAndLevel(CurrentWorld());
}

void MenuFunctions::GoEditMenu() {
  KeepEditsOnLeaving();
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->ReturnToMainAndEditLevel(CurrentWorld());
}

void MenuFunctions::Reload() {
  KeepEditsOnLeaving();
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine())) loader->ReLoadScene("Game");
}

void MenuFunctions::Edit(int level, int world) {
  KeepEditsOnLeaving();
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->LoadGameByWorldLevel(world, level, true);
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
