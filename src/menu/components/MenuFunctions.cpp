#include "menu/components/MenuFunctions.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "level/LevelDef.h"
#include "level/components/GameLevel.h"
#include "loading/components/SceneLoaderAsync.h"

int MenuFunctions::CurrentWorld() const {
  if (gameLevel && gameLevel->mLevelDef) return gameLevel->mLevelDef->WorldIndex;
  return 3;
}

void MenuFunctions::MainMenu() {
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine())) loader->ReturnToMainAndWorld(CurrentWorld());
}

void MenuFunctions::BackToMenuLevel() {
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine())) loader->ReturnToMainAndLevel(CurrentWorld());
}

void MenuFunctions::GoEditMenu() {
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->ReturnToMainAndEditLevel(CurrentWorld());
}

void MenuFunctions::Reload() {
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine())) loader->ReLoadScene("Game");
}

void MenuFunctions::Edit(int level, int world) {
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine())) loader->LoadGameByWorldLevel(world, level, true);
}

void MenuFunctions::Exit() {
  QuitRequest* quit = engine().GetSystem<QuitRequest>();
  if (!quit) {
    Log::Warning("Exit: this run has no way to quit (no QuitRequest system); ignored.");
    return;
  }
  quit->requested = true;
}

void MenuFunctions::Update() {
  const Input* input = engine().GetSystem<Input>();
  if (input && input->GetKeyUp(Key::Escape)) BackToMenuLevel();
}
