#include "engine/prefs/SaveStatus.h"

#include <cerrno>
#include <deque>

namespace SaveStatus {
namespace {

struct State {
  std::optional<Failure> first;
  bool announced = false;
  std::deque<Notice> notices;     // not yet taken
  bool told[2] = {false, false};  // per kind: a notice of it was kept this run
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
  state.notices.push_back(std::move(notice));
}

std::optional<Notice> TakeNotice() {
  State& state = Current();
  if (state.notices.empty()) return std::nullopt;
  Notice notice = std::move(state.notices.front());
  state.notices.pop_front();
  return notice;
}

}  // namespace SaveStatus
