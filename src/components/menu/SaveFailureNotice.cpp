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
    case SaveStatus::Cause::NoLock:
      return std::string(kOpening) + "het spel kan niet nagaan of het al in een ander venster open is.";
    case SaveStatus::Cause::Other:
      break;
  }
  return std::string(kOpening) + "het schrijven naar de schijf is mislukt.";
}

std::string SaveFailureNotice::MessageFor(const SaveStatus::Notice& notice) {
  switch (notice.kind) {
    case SaveStatus::NoticeKind::ChangedOutside:
      return "Je opgeslagen voortgang is buiten het spel om gewijzigd. Die versie is apart bewaard in de map "
             "met je gegevens; het spel bewaart zijn eigen stand.";
    case SaveStatus::NoticeKind::SetAside:
      break;
  }
  return "Je opgeslagen voortgang kan niet worden gelezen. Het bestand wordt apart bewaard en het spel "
         "begint "
         "met een lege stand.";
}

std::string SaveFailureNotice::TakeMessage() const {
  if (tellFailures) {
    if (const std::optional<SaveStatus::Failure> failure = SaveStatus::TakeUnannounced())
      return MessageFor(*failure);
  }
  if (const std::optional<SaveStatus::Notice> notice = SaveStatus::TakeNotice()) return MessageFor(*notice);
  return {};
}

void SaveFailureNotice::Update() {
  if (!IsShowing()) {
    const std::string message = TakeMessage();
    if (message.empty()) return;
    if (line) line->text = message;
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
