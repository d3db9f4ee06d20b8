#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
  parameters_.push_back({std::move(name), AnimatorParameterType::Bool, initial ? 1.0f : 0.0f});
  return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float initial) {
  parameters_.push_back({std::move(name), AnimatorParameterType::Float, initial});
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, 0});
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, AnimatorLook look) {
  states_.push_back({std::move(name), look});
  return *this;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(std::string_view from,
                                                                        std::string_view to) {
  const int fromIndex = FindState(from);
  if (fromIndex < 0) {
    Log::Error(Text::Format(
        "Animator graph '{0}': no state '{1}' to leave; add the state before its transitions.", name_, from));
    return TransitionBuilder(*this, -1);
  }
  return Add(fromIndex, to);
}

AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(std::string_view to) {
  return Add(-1, to);
}

AnimatorController::TransitionBuilder AnimatorController::Add(int from, std::string_view to) {
  const int toIndex = FindState(to);
  if (toIndex < 0) {
    Log::Error(Text::Format(
        "Animator graph '{0}': no state '{1}' to enter; add the state before its transitions.", name_, to));
    return TransitionBuilder(*this, -1);
  }
  AnimatorTransition t;
  t.from = from;
  t.to = toIndex;
  transitions_.push_back(std::move(t));
  return TransitionBuilder(*this, static_cast<int>(transitions_.size()) - 1);
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Add(
    std::string_view parameter, AnimatorConditionMode mode, float threshold, AnimatorParameterType expected) {
  if (index_ < 0) return *this;
  int p = owner_.FindParameter(parameter);
  if (p < 0 || owner_.parameters_[static_cast<size_t>(p)].type != expected) {
    Log::Error(
        Text::Format("Animator graph '{0}': condition on '{1}', which is not declared with that type; "
                     "the transition will never be taken.",
                     owner_.name_, parameter));
    p = -1;
  }
  owner_.transitions_[static_cast<size_t>(index_)].conditions.push_back({p, mode, threshold});
  return *this;
}

using Builder = AnimatorController::TransitionBuilder;

Builder& Builder::IfBool(std::string_view parameter, bool value) {
  return Add(parameter, AnimatorConditionMode::BoolIs, value ? 1.0f : 0.0f, AnimatorParameterType::Bool);
}
Builder& Builder::IfGreater(std::string_view parameter, float threshold) {
  return Add(parameter, AnimatorConditionMode::FloatGreater, threshold, AnimatorParameterType::Float);
}
Builder& Builder::IfLess(std::string_view parameter, float threshold) {
  return Add(parameter, AnimatorConditionMode::FloatLess, threshold, AnimatorParameterType::Float);
}
Builder& Builder::IfAtLeast(std::string_view parameter, float threshold) {
  return Add(parameter, AnimatorConditionMode::FloatAtLeast, threshold, AnimatorParameterType::Float);
}
Builder& Builder::IfAtMost(std::string_view parameter, float threshold) {
  return Add(parameter, AnimatorConditionMode::FloatAtMost, threshold, AnimatorParameterType::Float);
}
Builder& Builder::IfTrigger(std::string_view parameter) {
  return Add(parameter, AnimatorConditionMode::TriggerSet, 1, AnimatorParameterType::Trigger);
}
Builder& Builder::ExitTime(float seconds) {
  if (index_ >= 0) owner_.transitions_[static_cast<size_t>(index_)].exitTime = seconds < 0 ? 0 : seconds;
  return *this;
}
Builder& Builder::Blend(float seconds) {
  if (index_ >= 0) owner_.transitions_[static_cast<size_t>(index_)].blendSeconds = seconds < 0 ? 0 : seconds;
  return *this;
}
Builder& Builder::AllowSelf() {
  if (index_ >= 0) owner_.transitions_[static_cast<size_t>(index_)].canTransitionToSelf = true;
  return *this;
}
