#pragma once
#include "engine/anim/TweenSystem.h"

// Starting tweens from a component without fetching the system first:
// Tweens::MoveFrom(panel, {{"y", 1000.f}, {"easeType", "easeOutElastic"}, {"time", 0.7}}).
// Each logs an error and starts nothing when the engine has no TweenSystem.
namespace Tweens {
TweenHandle ValueTo(GameObject& target, const TweenArgs& args);
// A value from `from` to `to`, each step handed to the typed `onUpdate`; `options` add the
// rest ("time", "delay", "easetype"). Ends with the target, like every tween.
TweenHandle ValueTo(GameObject& target, float from, float to, TweenFloatUpdate onUpdate,
                    TweenArgs options = {});
TweenHandle ValueTo(GameObject& target, Vector2 from, Vector2 to, TweenVector2Update onUpdate,
                    TweenArgs options = {});
TweenHandle MoveTo(GameObject& target, const TweenArgs& args);
TweenHandle MoveFrom(GameObject& target, const TweenArgs& args);
TweenHandle PunchScale(GameObject& target, const TweenArgs& args);
void Stop(GameObject& target);
}  // namespace Tweens
