#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

// Shows the animator's current look on a coloured component of the same object (a sprite
// renderer, a UI graphic: anything with a public `color`): its own colour times the look's
// tint and alpha, the object's own scale times the look's scale. Colours that others give the
// target meanwhile are kept as its own colour.
// FIXME: belongs in the renderers themselves once they read animator looks.
template <typename Target>
class LookFollower : public Component {
 protected:
  // First frame: the object's own scale.
  void Start() override { baseScale_ = transform().localScale; }
  // After every Update (the animator's included): the look of this frame. The two components
  // are looked up once (again only when one has gone): six hundred markers follow looks.
  void LateUpdate() override {
    if (!target_ || !animator_) {
      if (auto* t = GetComponent<Target>()) target_ = t->template ref<Target>();
      if (auto* a = GetComponent<Animator>()) animator_ = a->template ref<Animator>();
    }
    Target* target = target_.get();
    const Animator* animator = animator_.get();
    if (!target || !animator || !animator->isActiveAndEnabled()) return;
    if (!hasWritten_ || !(target->color == written_)) base_ = target->color;
    const AnimatorLook look = animator->look();
    written_ = base_ * look.color();
    target->color = written_;
    hasWritten_ = true;
    transform().localScale = {baseScale_.x * look.scale, baseScale_.y * look.scale, baseScale_.z};
  }

 private:
  Ref<Target> target_;
  Ref<Animator> animator_;
  Color base_ = Color::white();
  Color written_ = Color::white();
  bool hasWritten_ = false;
  Vector3 baseScale_ = Vector3::one();
};
