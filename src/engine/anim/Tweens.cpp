#include "engine/anim/Tweens.h"

namespace {
template <typename F>
TweenHandle With(GameObject& target, F&& start) {
  TweenSystem* system = TweenSystem::Of(target.engine());
  return system ? start(*system) : TweenHandle{};
}
}  // namespace

namespace Tweens {
TweenHandle ValueTo(GameObject& target, const TweenArgs& args) {
  return With(target, [&](TweenSystem& s) { return s.ValueTo(target, args); });
}
TweenHandle ValueTo(GameObject& target, float from, float to, TweenFloatUpdate onUpdate, TweenArgs options) {
  options.Set("from", from).Set("to", to).Set("onupdate", std::move(onUpdate));
  return ValueTo(target, options);
}
TweenHandle ValueTo(GameObject& target, Vector2 from, Vector2 to, TweenVector2Update onUpdate,
                    TweenArgs options) {
  options.Set("from", from).Set("to", to).Set("onupdate", std::move(onUpdate));
  return ValueTo(target, options);
}
TweenHandle MoveTo(GameObject& target, const TweenArgs& args) {
  return With(target, [&](TweenSystem& s) { return s.MoveTo(target, args); });
}
TweenHandle MoveFrom(GameObject& target, const TweenArgs& args) {
  return With(target, [&](TweenSystem& s) { return s.MoveFrom(target, args); });
}
TweenHandle PunchScale(GameObject& target, const TweenArgs& args) {
  return With(target, [&](TweenSystem& s) { return s.PunchScale(target, args); });
}
void Stop(GameObject& target) {
  if (auto* system = target.engine().GetSystem<TweenSystem>()) system->Stop(target);
}
}  // namespace Tweens
