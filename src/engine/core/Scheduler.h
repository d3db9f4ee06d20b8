#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Component;
struct GameTime;

// Delayed calls and stepwise routines on game time. Each belongs to a component: a call is
// dropped when its owner is destroyed; a routine also stops when the owner's object is
// deactivated.
class Scheduler {
 public:
  explicit Scheduler(const GameTime& time) : time_(time) {}

  void Invoke(Component& owner, Callback<void()> call, float seconds);
  void CancelInvokes(const Component& owner);
  void StartRoutine(Component& owner, std::unique_ptr<Routine> routine);
  void StopRoutines(const Component& owner);
  // Runs due calls, then resumes routines whose wait is over. Work added while it runs
  // waits for the next frame.
  void Run();

  size_t pendingCalls() const { return calls_.size(); }
  // Frames on demand: a routine waits for the next frame or for a condition (tested each
  // frame), and the game time at which the earliest call or timed wait is due (infinity
  // without one).
  bool WantsNextFrame() const;
  float NextDueTime() const;
  size_t runningRoutines() const { return routines_.size(); }

 private:
  struct DelayedCall {
    Ref<Component> owner;
    const Component* key;
    float due;
    Callback<void()> call;
    bool cancelled = false;
  };
  struct Running {
    Ref<Component> owner;
    const Component* key;
    std::vector<std::unique_ptr<Routine>> stack;  // nested routines on top
    Yield::Kind waitKind = Yield::Kind::NextFrame;
    float waitUntil = 0;
    int64_t waitFrame = 0;
    Callback<bool()> condition;
    bool stopped = false;
  };
  void Advance(Running& r);  // resumes the top routine until it waits or ends
  bool WaitIsOver(const Running& r) const;

  const GameTime& time_;
  std::vector<DelayedCall> calls_;
  std::vector<std::unique_ptr<Running>> routines_;
  bool running_ = false;
};
