#include "engine/prefs/SaveStatus.h"

#include <cerrno>

namespace SaveStatus {
namespace {

struct State {
  std::optional<Failure> first;
  bool announced = false;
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

}  // namespace SaveStatus
