#include "components/menu/SaveFailureNotice.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

std::string SaveFailureNotice::MessageFor(const SaveStatus::Failure& failure) {
  switch (failure.cause) {
    case SaveStatus::Cause::DiskFull:
      return std::string(kOpening) + "de schijf is vol.";
    case SaveStatus::Cause::NotWritable:
      return std::string(kOpening) + "de map met je gegevens is alleen-lezen.";
    case SaveStatus::Cause::FolderInUse:
      return std::string(kOpening) + "het spel is al geopend in een ander venster.";
    case SaveStatus::Cause::Other:
      break;
  }
  return std::string(kOpening) + "het schrijven naar de schijf is mislukt.";
}

void SaveFailureNotice::Update() {
  if (!IsShowing()) {
    const std::optional<SaveStatus::Failure> failure = SaveStatus::TakeUnannounced();
    if (!failure) return;
    if (line) line->text = MessageFor(*failure);
    if (fade) fade->alpha = 1;
    if (panel) panel->SetActive(true);
    shownFor_ = 0;
    return;
  }
  shownFor_ += time().unscaledDeltaTime;
  if (fade) fade->alpha = std::clamp((showSeconds - shownFor_) / fadeSeconds, 0.0f, 1.0f);
  if (shownFor_ < showSeconds) return;
  if (panel) panel->SetActive(false);
  shownFor_ = -1;
}
