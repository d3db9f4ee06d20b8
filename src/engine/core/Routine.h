#pragma once
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

class Routine;

// What a stepwise routine waits for before it is resumed.
class Yield {
 public:
  enum class Kind { NextFrame, Seconds, Until, Nested, Done };

  static Yield NextFrame() { return Yield(Kind::NextFrame); }
  // Seconds of scaled game time.
  static Yield Seconds(float seconds) {
    Yield y(Kind::Seconds);
    y.seconds_ = seconds;
    return y;
  }
  // Resumed on the first frame in which the condition holds (tested once per frame).
  static Yield Until(Callback<bool()> condition) {
    Yield y(Kind::Until);
    y.condition_ = std::move(condition);
    return y;
  }
  // Runs the routine to its end first.
  static Yield Nested(std::unique_ptr<Routine> routine);
  static Yield Done() { return Yield(Kind::Done); }

  Kind kind() const { return kind_; }
  float seconds() const { return seconds_; }
  const Callback<bool()>& condition() const { return condition_; }
  std::unique_ptr<Routine> TakeNested();

  Yield(Yield&&) noexcept;
  Yield& operator=(Yield&&) noexcept;
  ~Yield();

 private:
  explicit Yield(Kind kind) : kind_(kind) {}
  Kind kind_;
  float seconds_ = 0;
  Callback<bool()> condition_;
  std::unique_ptr<Routine> nested_;
};

// A stepwise routine: Resume() runs until the next wait and says what to wait for.
// The first Resume() runs at once when the routine is started.
class Routine {
 public:
  virtual ~Routine() = default;
  virtual Yield Resume() = 0;
};

// A routine made of steps run one after another; each step says what to wait for after it.
class StepRoutine : public Routine {
 public:
  using Step = Callback<Yield()>;
  explicit StepRoutine(std::vector<Step> steps) : steps_(std::move(steps)) {}
  Yield Resume() override {
    if (next_ >= steps_.size()) return Yield::Done();
    return steps_[next_++]();
  }

 private:
  std::vector<Step> steps_;
  size_t next_ = 0;
};

// A routine that calls the same function on every resume until it returns Done (loops).
class LoopRoutine : public Routine {
 public:
  explicit LoopRoutine(Callback<Yield()> body) : body_(std::move(body)) {}
  Yield Resume() override { return body_(); }

 private:
  Callback<Yield()> body_;
};

// Shorthands for the common shapes.
std::unique_ptr<Routine> MakeSteps(std::vector<StepRoutine::Step> steps);
std::unique_ptr<Routine> MakeLoop(Callback<Yield()> body);
// Waits the given seconds of game time, then calls `then`.
std::unique_ptr<Routine> MakeDelayed(float seconds, Callback<void()> then);
