#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorLook.h"
#include "engine/core/Component.h"

// What layer 0 is doing now.
struct AnimatorStateInfo {
  std::string_view name;  // empty without a graph or for another layer
  float time = 0;         // seconds in the state
  bool IsName(std::string_view other) const { return !name.empty() && name == other; }
};

// Plays one AnimatorController graph (a single layer, 0): keeps its parameter values, moves
// between states when conditions hold, and exposes the current look for the renderers.
// Parameters the graph does not declare are ignored, so components may set their defaults
// on any animator.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Starts the graph afresh: first state, declared initial values.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // A trigger stays set until a transition that needs it is taken.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  std::string_view GetCurrentStateName(int layer) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  float timeInState() const { return timeInState_; }

  // The look to draw now: blended from the previous state's over the transition's time,
  // pulse folded into the scale.
  AnimatorLook look() const;

 protected:
  // Every frame while enabled: time in the state and the blend advance, then exit times
  // and conditions are checked (skipped when nothing they read can have changed).
  void Update() override;

 private:
  int Parameter(std::string_view name, AnimatorParameterType type) const;
  bool Holds(const AnimatorTransition& t) const;
  void Evaluate();
  void Enter(const AnimatorTransition& t);
  // Works out what the next update has to watch for in the current state.
  void Watch();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // by parameter index; bools and triggers as 0 or 1
  int state_ = -1;
  float timeInState_ = 0;
  AnimatorLook blendFrom_;
  float blendSeconds_ = 0;
  float blendElapsed_ = 0;
  bool evaluating_ = false;
  // A check is owed: a parameter changed during a check, or a check stopped at its limit.
  bool dirty_ = false;
  bool triggerPending_ = false;
  float exitWatch_ = -1;           // the longest exit time that can still take the current state
  size_t watchedTransitions_ = 0;  // the graph's transition count when exitWatch_ was worked out
};
