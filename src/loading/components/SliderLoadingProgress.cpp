#include "loading/components/SliderLoadingProgress.h"

#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "loading/components/SceneLoaderAsync.h"

void SliderLoadingProgress::Start() {
  progress = GetComponent<UI::Slider>();
  if (!progress) scene().Destroy(gameObject());
}

void SliderLoadingProgress::Update() {
  if (!progress) return;
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine())) progress->setValue(loader->LoadingProgress());
}
