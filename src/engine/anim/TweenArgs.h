#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenValue.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class GameObject;

// An object named in an option table ("onupdatetarget", "onCompleteTarget"); a weak link.
struct TweenObject {
  Ref<GameObject> ref;
  // Implicit, so that tables read {"onupdatetarget", gameObject()}.
  TweenObject(GameObject& object);
  TweenObject(GameObject* object);
};

using TweenUpdate = Callback<void(const TweenValue&)>;
using TweenFloatUpdate = Callback<void(float)>;
using TweenVector2Update = Callback<void(Vector2)>;
using TweenVector3Update = Callback<void(Vector3)>;
using TweenComplete = Callback<void()>;

// One option value: a number, a vector, a text (an ease or a callback name), an object, an
// ease, or a typed callback.
using TweenArg =
    std::variant<float, double, int, Vector2, Vector3, std::string, TweenObject, EaseType, TweenUpdate,
                 TweenFloatUpdate, TweenVector2Update, TweenVector3Update, TweenComplete>;

// The option table of a tween, keys as text: {{"from", 0.f}, {"to", 1.f}, {"time", 0.7},
// {"easetype", EaseType::easeOutElastic}}. Keys are matched ignoring case, so "easeType"
// and "easetype" are one option; a later entry replaces an earlier one.
class TweenArgs {
 public:
  using Entry = std::pair<std::string, TweenArg>;

  TweenArgs() = default;
  TweenArgs(std::initializer_list<Entry> entries);

  TweenArgs& Set(std::string key, TweenArg value);
  const TweenArg* Find(std::string_view key) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// A number of any of the three numeric kinds, as float.
bool TweenArgNumber(const TweenArg& arg, float& out);
