#include "components/loading/SliderLoadingProgress.h"

#include "components/loading/SceneLoaderAsync.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"

void SliderLoadingProgress::Start() {
  progress = GetComponent<UI::Slider>();
  if (!progress) scene().Destroy(gameObject());
}

void SliderLoadingProgress::Update() {
  if (!progress) return;
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    progress->setValue(loader->LoadingProgress());
}
