#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameTime.h"

void Scheduler::Invoke(Component& owner, Callback<void()> call, float seconds) {
  calls_.push_back({owner.ref(), &owner, time_.time + seconds, std::move(call)});
}

void Scheduler::CancelInvokes(const Component& owner) {
  for (auto& c : calls_) {
    if (c.key == &owner) c.cancelled = true;
  }
}

void Scheduler::StartRoutine(Component& owner, std::unique_ptr<Routine> routine) {
  auto running = std::make_unique<Running>();
  running->owner = owner.ref();
  running->key = &owner;
  running->stack.push_back(std::move(routine));
  Running& r = *running;
  routines_.push_back(std::move(running));
  Advance(r);
  if (r.stack.empty()) r.stopped = true;
}

void Scheduler::StopRoutines(const Component& owner) {
  for (auto& r : routines_) {
    if (r->key == &owner) r->stopped = true;
  }
}

void Scheduler::Advance(Running& r) {
  while (!r.stack.empty() && !r.stopped) {
    Yield y = r.stack.back()->Resume();
    switch (y.kind()) {
      case Yield::Kind::Done:
        r.stack.pop_back();  // the parent goes on at once
        continue;
      case Yield::Kind::Nested: {
        auto nested = y.TakeNested();
        if (nested) r.stack.push_back(std::move(nested));
        continue;
      }
      case Yield::Kind::NextFrame:
        r.waitKind = Yield::Kind::NextFrame;
        r.waitFrame = time_.frameCount;
        return;
      case Yield::Kind::Seconds:
        r.waitKind = Yield::Kind::Seconds;
        r.waitUntil = time_.time + y.seconds();
        return;
      case Yield::Kind::Until:
        r.waitKind = Yield::Kind::Until;
        r.condition = y.condition();
        if (!r.condition) continue;
        return;
    }
  }
}

bool Scheduler::WaitIsOver(const Running& r) const {
  switch (r.waitKind) {
    case Yield::Kind::NextFrame:
      return time_.frameCount > r.waitFrame;
    case Yield::Kind::Seconds:
      return time_.time >= r.waitUntil;
    case Yield::Kind::Until:
      return r.condition && r.condition();
    default:
      return true;
  }
}

void Scheduler::Run() {
  const size_t callCount = calls_.size();
  for (size_t i = 0; i < callCount && i < calls_.size(); ++i) {
    if (calls_[i].cancelled || !calls_[i].owner) {
      calls_[i].cancelled = true;
      continue;
    }
    if (calls_[i].due <= time_.time) {
      calls_[i].cancelled = true;
      auto call = std::move(calls_[i].call);
      call();  // may add calls: indexes stay valid, references do not
    }
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });

  const size_t routineCount = routines_.size();
  for (size_t i = 0; i < routineCount && i < routines_.size(); ++i) {
    Running& r = *routines_[i];
    if (r.stopped || !r.owner) {
      r.stopped = true;
      continue;
    }
    if (WaitIsOver(r)) Advance(r);
    if (r.stack.empty()) r.stopped = true;
  }
  std::erase_if(routines_, [](const std::unique_ptr<Running>& r) { return r->stopped; });
}

bool Scheduler::WantsNextFrame() const {
  for (const auto& r : routines_) {
    if (!r->stopped && r->owner && r->waitKind != Yield::Kind::Seconds) return true;
  }
  return false;
}

float Scheduler::NextDueTime() const {
  float due = std::numeric_limits<float>::infinity();
  for (const DelayedCall& c : calls_) {
    if (!c.cancelled && c.owner && c.due < due) due = c.due;
  }
  for (const auto& r : routines_) {
    if (!r->stopped && r->owner && r->waitKind == Yield::Kind::Seconds && r->waitUntil < due)
      due = r->waitUntil;
  }
  return due;
}
