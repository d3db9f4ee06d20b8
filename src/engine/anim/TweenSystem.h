#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenArgs.h"
#include "engine/anim/TweenValue.h"
#include "engine/core/Engine.h"

struct TweenHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

enum class TweenKind { Value, MoveTo, MoveFrom, PunchScale };

// Runs every tween of one engine after the components' Update, on scaled game time.
// A tween waits "delay" seconds, then runs "time" seconds along its ease; its last update
// delivers the end value exactly, then its completion callbacks run. A tween pauses while
// its target is inactive and stops silently once the target (or its callback object) is
// destroyed. Starting a move (or a punch) on an object ends the one already running
// there: a move-from is first put back where it would have ended, a punch restores the
// scale, a move-to stays where it got to. Value tweens never end each other.
// Defaults: "time" 1 s, no "delay", "easetype" easeOutExpo; unknown keys and values of the
// wrong kind are logged and ignored.
// With reduced motion (Engine::accessibility) every tween is short and plain: at most
// kReducedMotionSeconds, a curve that swings or bounces eased out instead, a punch none.
class TweenSystem : public EngineSystem {
 public:
  static constexpr float kReducedMotionSeconds = 0.2f;

  explicit TweenSystem(Engine& engine) : engine_(engine) {}

  // The engine's tween system; null with an error line when none was added.
  static TweenSystem* Of(Engine& engine);

  // "from" and "to" (numbers, 2D or 3D vectors), delivered through "onupdate" (a callback,
  // or a name sent to "onupdatetarget", by default the target).
  TweenHandle ValueTo(GameObject& target, const TweenArgs& args);
  // From where the target stands when it starts to "position" / "x" / "y" / "z" (world
  // position; a UI object's layout follows).
  TweenHandle MoveTo(GameObject& target, const TweenArgs& args);
  // Jumps to the given coordinates at once and returns to where the target stood.
  TweenHandle MoveFrom(GameObject& target, const TweenArgs& args);
  // Swings the local scale by "amount" / "x" / "y" / "z" and settles on the original.
  TweenHandle PunchScale(GameObject& target, const TweenArgs& args);

  bool IsRunning(TweenHandle handle) const;
  // Ends tweens where they are, without completion callbacks.
  void Stop(TweenHandle handle);
  void Stop(const GameObject& target);
  int Count(const GameObject& target) const;
  int runningCount() const;

  void AfterUpdate() override;

 private:
  struct Tween {
    uint64_t id = 0;
    TweenKind kind = TweenKind::Value;
    Ref<GameObject> target;
    EaseType ease = EaseType::easeOutExpo;
    float duration = 1;
    float delay = 0;
    float elapsed = 0;
    int64_t createdFrame = 0;
    bool started = false;
    bool stopped = false;
    bool warnedUpdate = false;
    TweenValue::Kind valueKind = TweenValue::Kind::Float;
    Vector3 from;            // value: start; moves: start position; punch: original scale
    Vector3 to;              // value: end; moves: end position; punch: amount
    Vector3 coords;          // moves: the coordinates the options give, on `axes`
    unsigned axes = 0;       // moves: bit 0 x, bit 1 y, bit 2 z
    Vector2 anchoredOrigin;  // move-from on a UI object: its layout position at the start
    Ref<GameObject> updateTarget;
    Ref<GameObject> completeTarget;
    std::string updateName;
    std::string completeName;
    TweenUpdate onUpdate;
    TweenComplete onComplete;
  };

  TweenHandle Start(TweenKind kind, GameObject& target, const TweenArgs& args);
  bool Read(Tween& tw, GameObject& target, const TweenArgs& args);
  void EndConflicting(const Tween& tw);
  void PutBack(const Tween& tw, GameObject& target);  // a move-from to where it began
  void Begin(Tween& tw, GameObject& target);
  void Apply(Tween& tw, GameObject& target, float t, bool done);
  void Complete(Tween& tw);
  void Send(GameObject& receiver, const std::string& name, const TweenValue& value, bool* warned);
  Tween* FindTween(uint64_t id);
  const Tween* FindTween(uint64_t id) const;

  Engine& engine_;
  std::vector<Tween> tweens_;
  std::vector<Tween> incoming_;  // begun while the list is being walked; joins after
  uint64_t lastId_ = 0;
  bool updating_ = false;
};
