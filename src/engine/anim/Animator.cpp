#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"

namespace {
// Enough for a chain such as "cancelled, then disabled"; a graph that keeps bouncing
// between states stops here until the next change or frame.
constexpr int kMaxTransitionsPerCheck = 4;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  state_ = -1;
  timeInState_ = 0;
  blendSeconds_ = 0;
  blendElapsed_ = 0;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back(p.initial);
  if (!controller_->states().empty()) state_ = 0;
  Evaluate();
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  if (!controller_) return -1;
  const int i = controller_->FindParameter(name);
  if (i < 0 || controller_->parameters()[static_cast<size_t>(i)].type != type) return -1;
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = Parameter(name, AnimatorParameterType::Bool);
  if (i < 0) return;
  const float v = value ? 1.0f : 0.0f;
  if (values_[static_cast<size_t>(i)] == v) return;
  values_[static_cast<size_t>(i)] = v;
  Evaluate();
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int i = Parameter(name, AnimatorParameterType::Float);
  if (i < 0 || values_[static_cast<size_t>(i)] == value) return;
  values_[static_cast<size_t>(i)] = value;
  Evaluate();
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
  const int i = Parameter(name, AnimatorParameterType::Trigger);
  if (i < 0) return;
  values_[static_cast<size_t>(i)] = 1;
  Evaluate();
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = Parameter(name, AnimatorParameterType::Trigger);
  if (i < 0 || values_[static_cast<size_t>(i)] == 0) return;
  values_[static_cast<size_t>(i)] = 0;
  dirty_ = true;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Trigger);
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

std::string_view Animator::GetCurrentStateName(int layer) const {
  if (layer != 0 || state_ < 0) return {};
  return controller_->states()[static_cast<size_t>(state_)].name;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  return {GetCurrentStateName(layer), layer == 0 ? timeInState_ : 0.0f};
}

AnimatorLook Animator::look() const {
  if (state_ < 0) return {};
  const AnimatorLook target = controller_->states()[static_cast<size_t>(state_)].look.At(timeInState_);
  if (blendElapsed_ >= blendSeconds_) return target;
  return AnimatorLook::Lerp(blendFrom_, target, blendElapsed_ / blendSeconds_);
}

bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
  if (t.exitTime >= 0 && timeInState_ < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    if (c.parameter < 0) return false;
    const float v = values_[static_cast<size_t>(c.parameter)];
    switch (c.mode) {
      case AnimatorConditionMode::BoolIs:
      case AnimatorConditionMode::TriggerSet:
        if ((v != 0) != (c.threshold != 0)) return false;
        break;
      case AnimatorConditionMode::FloatGreater:
        if (!(v > c.threshold)) return false;
        break;
      case AnimatorConditionMode::FloatLess:
        if (!(v < c.threshold)) return false;
        break;
      case AnimatorConditionMode::FloatAtLeast:
        if (!(v >= c.threshold)) return false;
        break;
      case AnimatorConditionMode::FloatAtMost:
        if (!(v <= c.threshold)) return false;
        break;
    }
  }
  return true;
}

void Animator::Enter(const AnimatorTransition& t) {
  blendFrom_ = look();
  for (const auto& c : t.conditions) {
    if (c.mode == AnimatorConditionMode::TriggerSet) values_[static_cast<size_t>(c.parameter)] = 0;
  }
  state_ = t.to;
  timeInState_ = 0;
  blendSeconds_ = t.blendSeconds;
  blendElapsed_ = 0;
  engine().RequestFrame();  // another look
}

void Animator::Evaluate() {
  if (!controller_ || state_ < 0) return;
  // Setting a parameter from inside a check (none do today) must not recurse; the next
  // update looks again.
  if (evaluating_) {
    dirty_ = true;
    return;
  }
  evaluating_ = true;
  dirty_ = false;
  const auto& transitions = controller_->transitions();
  int taken = 0;
  for (; taken < kMaxTransitionsPerCheck; ++taken) {
    const AnimatorTransition* next = nullptr;
    // Transitions from any state come first, then the current state's own, in authoring order.
    for (const auto& t : transitions) {
      if (t.from < 0 && Holds(t)) {
        next = &t;
        break;
      }
    }
    if (!next) {
      for (const auto& t : transitions) {
        if (t.from == state_ && Holds(t)) {
          next = &t;
          break;
        }
      }
    }
    if (!next) break;
    Enter(*next);
  }
  if (taken == kMaxTransitionsPerCheck) dirty_ = true;  // may go on: continue next frame
  evaluating_ = false;
  Watch();
}

void Animator::Watch() {
  const auto& transitions = controller_->transitions();
  watchedTransitions_ = transitions.size();
  exitWatch_ = -1;
  for (const auto& t : transitions) {
    if ((t.from < 0 || t.from == state_) && t.exitTime > exitWatch_) exitWatch_ = t.exitTime;
  }
  triggerPending_ = false;
  const auto& parameters = controller_->parameters();
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].type == AnimatorParameterType::Trigger && values_[i] != 0) triggerPending_ = true;
  }
}

void Animator::Update() {
  if (state_ < 0) return;
  const float dt = time().deltaTime;
  const float before = timeInState_;
  timeInState_ += dt;
  const bool blending = blendElapsed_ < blendSeconds_;
  if (blending) blendElapsed_ += dt;
  // Parameter changes are checked when they are made, so a check here only matters while
  // an exit time may still pass, a trigger waits, a look blends or a check is owed; 600
  // idle markers then cost nothing.
  if (dirty_ || triggerPending_ || blending || before < exitWatch_ ||
      controller_->transitions().size() != watchedTransitions_) {
    Evaluate();
  }
  // Frames on demand: a blend or a pulse changes the look every frame; an exit time needs
  // only the frame in which it passes.
  const AnimatorLook& authored = controller_->states()[static_cast<size_t>(state_)].look;
  const bool pulses = authored.pulseAmount != 0 && authored.pulsePeriod > 0;
  if (dirty_ || blendElapsed_ < blendSeconds_ || pulses) {
    engine().RequestFrame();
  } else if (timeInState_ < exitWatch_) {
    engine().RequestFrameIn(exitWatch_ - timeInState_);
  }
}
