#include "engine/core/Routine.h"

Yield Yield::Nested(std::unique_ptr<Routine> routine) {
  Yield y(Kind::Nested);
  y.nested_ = std::move(routine);
  return y;
}

std::unique_ptr<Routine> Yield::TakeNested() { return std::move(nested_); }

Yield::Yield(Yield&&) noexcept = default;
Yield& Yield::operator=(Yield&&) noexcept = default;
Yield::~Yield() = default;

std::unique_ptr<Routine> MakeSteps(std::vector<StepRoutine::Step> steps) {
  return std::make_unique<StepRoutine>(std::move(steps));
}

std::unique_ptr<Routine> MakeLoop(Callback<Yield()> body) {
  return std::make_unique<LoopRoutine>(std::move(body));
}

std::unique_ptr<Routine> MakeDelayed(float seconds, Callback<void()> then) {
  return MakeSteps({[seconds] { return Yield::Seconds(seconds); },
                    [then = std::move(then)] {
                      then();
                      return Yield::Done();
                    }});
}
