#include "components/loading/DisplayLoadingProgress.h"

#include <cmath>
#include <string>

#include "components/loading/SceneLoaderAsync.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

std::string DisplayLoadingProgress::ProgressText(float progress) {
  return std::to_string(std::lround(progress)) + "%";
}

void DisplayLoadingProgress::Start() {
  loadingText = GetComponent<UI::Text>();
  if (!loadingText) scene().Destroy(gameObject());
}

void DisplayLoadingProgress::Update() {
  if (!loadingText) return;
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine());
  if (!loader) return;
  const float progress = loader->LoadingProgress();
  // The text only changes with the whole number, so most frames build nothing.
  if (std::lround(progress) == shown_) return;
  shown_ = std::lround(progress);
  loadingText->text = ProgressText(progress);
}
