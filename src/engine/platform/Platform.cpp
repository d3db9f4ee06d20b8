#include "engine/platform/Platform.h"

void Platform::CopyText(const std::string& /*text*/) {
  PlatformEvent answer;
  answer.type = PlatformEvent::Type::Copied;
  answer.copied = false;
  Queue(std::move(answer));
}

void Platform::TakeQueued(std::vector<PlatformEvent>& events) {
  for (PlatformEvent& e : queued_) events.push_back(std::move(e));
  queued_.clear();
}
