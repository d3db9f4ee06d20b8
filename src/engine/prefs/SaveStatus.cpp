#include "engine/prefs/SaveStatus.h"

#include <cerrno>

namespace SaveStatus {
namespace {

struct State {
  std::optional<Failure> first;
  bool announced = false;
  // Per kind: the notice kept this run, until it is taken; `told` once one was kept.
  std::optional<Notice> notices[2];
  bool told[2] = {false, false};
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

Cause CauseOf(int error) {
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return Cause::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return Cause::NotWritable;
    default:
      return Cause::Other;
  }
}

void Report(Failure failure) {
  State& state = Current();
  if (!state.first) state.first = std::move(failure);
}

std::optional<Failure> First() { return Current().first; }

std::optional<Failure> TakeUnannounced() {
  State& state = Current();
  if (!state.first || state.announced) return std::nullopt;
  state.announced = true;
  return state.first;
}

void Reset() { Current() = State{}; }

void Tell(Notice notice) {
  State& state = Current();
  bool& told = state.told[static_cast<int>(notice.kind)];
  if (told) return;
  told = true;
  state.notices[static_cast<int>(notice.kind)] = std::move(notice);
}

std::optional<Notice> TakeNotice() {
  for (std::optional<Notice>& notice : Current().notices) {
    if (!notice) continue;
    std::optional<Notice> taken = std::move(notice);
    notice.reset();
    return taken;
  }
  return std::nullopt;
}

}  // namespace SaveStatus
