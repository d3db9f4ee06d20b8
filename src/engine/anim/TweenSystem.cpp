#include "engine/anim/TweenSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"

namespace {
constexpr unsigned kAxisX = 1, kAxisY = 2, kAxisZ = 4;

const char* KindName(TweenKind kind) {
  switch (kind) {
    case TweenKind::Value:
      return "ValueTo";
    case TweenKind::MoveTo:
      return "MoveTo";
    case TweenKind::MoveFrom:
      return "MoveFrom";
    case TweenKind::PunchScale:
      return "PunchScale";
  }
  return "Tween";
}

bool IsMove(TweenKind kind) { return kind == TweenKind::MoveTo || kind == TweenKind::MoveFrom; }

bool Overshoots(EaseType ease) {
  switch (ease) {
    case EaseType::spring:
    case EaseType::easeInBounce:
    case EaseType::easeOutBounce:
    case EaseType::easeInOutBounce:
    case EaseType::easeInBack:
    case EaseType::easeOutBack:
    case EaseType::easeInOutBack:
    case EaseType::easeInElastic:
    case EaseType::easeOutElastic:
    case EaseType::easeInOutElastic:
      return true;
    default:
      return false;
  }
}

// UI objects are placed by their layout; bring every rectangle above up to date first.
void ApplyLayoutChain(Transform& t) {
  if (t.parent()) ApplyLayoutChain(*t.parent());
  if (auto* rect = dynamic_cast<RectTransform*>(&t)) rect->ApplyLayout();
}

Vector3 WorldPosition(GameObject& o) {
  if (o.rectTransform()) ApplyLayoutChain(o.transform());
  return o.transform().position();
}

// Moves the object's world position on the given axes; a UI object's anchored position
// takes the change, so that its next layout keeps it.
void SetWorldPosition(GameObject& o, Vector3 value, unsigned axes) {
  Vector3 p = WorldPosition(o);
  if (axes & kAxisX) p.x = value.x;
  if (axes & kAxisY) p.y = value.y;
  if (axes & kAxisZ) p.z = value.z;
  Transform& t = o.transform();
  if (RectTransform* rect = o.rectTransform()) {
    // The layout puts the pivot at (reference + anchored position); keep the reference.
    const Vector2 reference = rect->localPosition.xy() - rect->anchoredPosition;
    t.setPosition(p);
    rect->anchoredPosition = rect->localPosition.xy() - reference;
  } else {
    t.setPosition(p);
  }
}

Vector3 Mix(EaseType ease, Vector3 a, Vector3 b, float t) {
  return {Ease::Evaluate(ease, a.x, b.x, t), Ease::Evaluate(ease, a.y, b.y, t),
          Ease::Evaluate(ease, a.z, b.z, t)};
}

bool ReadValue(const TweenArg& arg, TweenValue& out) {
  float f = 0;
  if (TweenArgNumber(arg, f)) {
    out = TweenValue(f);
  } else if (const auto* v2 = std::get_if<Vector2>(&arg)) {
    out = TweenValue(*v2);
  } else if (const auto* v3 = std::get_if<Vector3>(&arg)) {
    out = TweenValue(*v3);
  } else {
    return false;
  }
  return true;
}

bool ReadEase(const TweenArg& arg, EaseType& out) {
  if (const auto* e = std::get_if<EaseType>(&arg)) {
    out = *e;
    return true;
  }
  if (const auto* i = std::get_if<int>(&arg)) {
    if (*i < 0 || *i >= EnumCount<EaseType>()) return false;
    out = static_cast<EaseType>(*i);
    return true;
  }
  if (const auto* s = std::get_if<std::string>(&arg)) return TryParseEnum(*s, out);
  return false;
}

bool ReadObject(const TweenArg& arg, Ref<GameObject>& out) {
  const auto* o = std::get_if<TweenObject>(&arg);
  if (!o) return false;
  out = o->ref;
  return true;
}
}  // namespace

TweenSystem* TweenSystem::Of(Engine& engine) {
  auto* system = engine.GetSystem<TweenSystem>();
  if (!system)
    Log::Error("Tweens need a TweenSystem: call engine.AddSystem<TweenSystem>(engine) at start-up.");
  return system;
}

TweenHandle TweenSystem::ValueTo(GameObject& target, const TweenArgs& args) {
  return Start(TweenKind::Value, target, args);
}
TweenHandle TweenSystem::MoveTo(GameObject& target, const TweenArgs& args) {
  return Start(TweenKind::MoveTo, target, args);
}
TweenHandle TweenSystem::MoveFrom(GameObject& target, const TweenArgs& args) {
  return Start(TweenKind::MoveFrom, target, args);
}
TweenHandle TweenSystem::PunchScale(GameObject& target, const TweenArgs& args) {
  return Start(TweenKind::PunchScale, target, args);
}

bool TweenSystem::Read(Tween& tw, GameObject& target, const TweenArgs& args) {
  TweenValue from, to;
  bool hasFrom = false, hasTo = false;
  for (const auto& [rawKey, arg] : args.entries()) {
    const std::string key = Text::ToLower(rawKey);
    bool ok = true;
    float number = 0;
    if (key == "time" || key == "delay") {
      ok = TweenArgNumber(arg, number);
      if (ok) (key == "time" ? tw.duration : tw.delay) = std::max(0.0f, number);
    } else if (key == "easetype") {
      ok = ReadEase(arg, tw.ease);
    } else if (key == "onupdate") {
      if (const auto* name = std::get_if<std::string>(&arg)) {
        tw.updateName = *name;
      } else if (const auto* f = std::get_if<TweenUpdate>(&arg)) {
        tw.onUpdate = *f;
      } else if (const auto* f1 = std::get_if<TweenFloatUpdate>(&arg)) {
        tw.onUpdate = [f = *f1](const TweenValue& v) { f(v.asFloat()); };
      } else if (const auto* f2 = std::get_if<TweenVector2Update>(&arg)) {
        tw.onUpdate = [f = *f2](const TweenValue& v) { f(v.asVector2()); };
      } else if (const auto* f3 = std::get_if<TweenVector3Update>(&arg)) {
        tw.onUpdate = [f = *f3](const TweenValue& v) { f(v.asVector3()); };
      } else {
        ok = false;
      }
    } else if (key == "oncomplete") {
      if (const auto* name = std::get_if<std::string>(&arg)) {
        tw.completeName = *name;
      } else if (const auto* f = std::get_if<TweenComplete>(&arg)) {
        tw.onComplete = *f;
      } else {
        ok = false;
      }
    } else if (key == "onupdatetarget") {
      ok = ReadObject(arg, tw.updateTarget);
    } else if (key == "oncompletetarget") {
      ok = ReadObject(arg, tw.completeTarget);
    } else if (key == "type") {
      ok = std::holds_alternative<std::string>(arg);  // a hint for the caller's own use
    } else if (tw.kind == TweenKind::Value && (key == "from" || key == "to")) {
      ok = ReadValue(arg, key == "from" ? from : to);
      (key == "from" ? hasFrom : hasTo) = ok;
    } else if (tw.kind != TweenKind::Value && (key == "x" || key == "y" || key == "z")) {
      ok = TweenArgNumber(arg, number);
      if (ok) {
        const unsigned axis = key == "x" ? kAxisX : key == "y" ? kAxisY : kAxisZ;
        (axis == kAxisX ? tw.coords.x : axis == kAxisY ? tw.coords.y : tw.coords.z) = number;
        tw.axes |= axis;
      }
    } else if ((IsMove(tw.kind) && key == "position") ||
               (tw.kind == TweenKind::PunchScale && key == "amount")) {
      // Single coordinates given beside it win, whatever their order in the table.
      Vector3 v;
      unsigned axes = kAxisX | kAxisY | kAxisZ;
      if (const auto* v2 = std::get_if<Vector2>(&arg)) {
        v = Vector3(*v2);
        axes = kAxisX | kAxisY;
      } else if (const auto* v3 = std::get_if<Vector3>(&arg)) {
        v = *v3;
      } else if (const auto* o = std::get_if<TweenObject>(&arg); o && o->ref) {
        v = WorldPosition(*o->ref);
      } else {
        ok = false;
      }
      if (ok) {
        const bool hasX = args.Find("x") != nullptr, hasY = args.Find("y") != nullptr,
                   hasZ = args.Find("z") != nullptr;
        if ((axes & kAxisX) && !hasX) tw.coords.x = v.x;
        if ((axes & kAxisY) && !hasY) tw.coords.y = v.y;
        if ((axes & kAxisZ) && !hasZ) tw.coords.z = v.z;
        tw.axes |= axes;
      }
    } else {
      Log::Warning(Text::Format("{0} on '{1}': option \"{2}\" is not known and is ignored.",
                                KindName(tw.kind), target.name, rawKey));
      continue;
    }
    if (!ok) {
      Log::Warning(Text::Format("{0} on '{1}': option \"{2}\" has a value of the wrong kind and is ignored.",
                                KindName(tw.kind), target.name, rawKey));
    }
  }

  if (tw.kind == TweenKind::Value) {
    if (!hasFrom || !hasTo) {
      Log::Error(
          Text::Format("ValueTo on '{0}' needs both \"from\" and \"to\"; no tween started.", target.name));
      return false;
    }
    if (from.kind != to.kind) {
      Log::Error(Text::Format(
          "ValueTo on '{0}': \"from\" and \"to\" are of different kinds; no tween started.", target.name));
      return false;
    }
    tw.valueKind = from.kind;
    tw.from = from.v;
    tw.to = to.v;
  } else if (tw.axes == 0) {
    Log::Warning(Text::Format(
        "{0} on '{1}' names no coordinate (\"x\", \"y\", \"z\", \"{2}\"); no tween started.",
        KindName(tw.kind), target.name, tw.kind == TweenKind::PunchScale ? "amount" : "position"));
    return false;
  }
  return true;
}

TweenHandle TweenSystem::Start(TweenKind kind, GameObject& target, const TweenArgs& args) {
  Tween tw;
  tw.kind = kind;
  tw.target = target.ref();
  tw.createdFrame = engine_.time().frameCount;
  if (!Read(tw, target, args)) return {};
  if (engine_.accessibility().reducedMotion()) {
    // Short and straight: no swing, no bounce, no punch; delays keep their rhythm.
    const bool punch = tw.kind == TweenKind::PunchScale || tw.ease == EaseType::punch;
    tw.duration = punch ? 0 : std::min(tw.duration, kReducedMotionSeconds);
    if (Overshoots(tw.ease)) tw.ease = EaseType::easeOutQuad;
  }
  if (!tw.updateTarget) tw.updateTarget = tw.target;
  if (!tw.completeTarget) tw.completeTarget = tw.target;
  tw.id = ++lastId_;
  if (kind != TweenKind::Value) EndConflicting(tw);
  if (kind == TweenKind::MoveFrom) {
    // It stands at the given coordinates from now on, also through its delay.
    tw.to = WorldPosition(target);
    if (const RectTransform* rect = target.rectTransform()) tw.anchoredOrigin = rect->anchoredPosition;
    tw.from = tw.to;
    if (tw.axes & kAxisX) tw.from.x = tw.coords.x;
    if (tw.axes & kAxisY) tw.from.y = tw.coords.y;
    if (tw.axes & kAxisZ) tw.from.z = tw.coords.z;
    SetWorldPosition(target, tw.from, tw.axes);
  }
  const TweenHandle handle{tw.id};
  (updating_ ? incoming_ : tweens_).push_back(std::move(tw));
  return handle;
}

void TweenSystem::EndConflicting(const Tween& tw) {
  const bool move = IsMove(tw.kind);
  for (auto* list : {&tweens_, &incoming_}) {
    for (Tween& other : *list) {
      if (other.stopped || !other.target.Is(tw.target.get())) continue;
      if (move != IsMove(other.kind) || (!move && other.kind != tw.kind)) continue;
      GameObject& target = *other.target;
      if (other.kind == TweenKind::MoveFrom) PutBack(other, target);
      if (other.kind == TweenKind::PunchScale && other.started) target.transform().localScale = other.from;
      other.stopped = true;
    }
  }
}

void TweenSystem::PutBack(const Tween& tw, GameObject& target) {
  SetWorldPosition(target, tw.to, tw.axes);
  // A UI object gets its own layout numbers back, free of rounding on the way.
  if (RectTransform* rect = target.rectTransform()) {
    if (tw.axes & kAxisX) rect->anchoredPosition.x = tw.anchoredOrigin.x;
    if (tw.axes & kAxisY) rect->anchoredPosition.y = tw.anchoredOrigin.y;
  }
}

void TweenSystem::Begin(Tween& tw, GameObject& target) {
  tw.started = true;
  if (tw.kind == TweenKind::MoveTo) {
    tw.from = WorldPosition(target);
    tw.to = tw.from;
    if (tw.axes & kAxisX) tw.to.x = tw.coords.x;
    if (tw.axes & kAxisY) tw.to.y = tw.coords.y;
    if (tw.axes & kAxisZ) tw.to.z = tw.coords.z;
  } else if (tw.kind == TweenKind::PunchScale) {
    tw.from = target.transform().localScale;
    tw.to = {(tw.axes & kAxisX) ? tw.coords.x : 0, (tw.axes & kAxisY) ? tw.coords.y : 0,
             (tw.axes & kAxisZ) ? tw.coords.z : 0};
  }
}

void TweenSystem::Apply(Tween& tw, GameObject& target, float t, bool done) {
  TweenValue value;
  switch (tw.kind) {
    case TweenKind::Value: {
      // The last update hands over the end exactly; a punch ends where it began.
      const Vector3 v =
          done ? (tw.ease == EaseType::punch ? tw.from : tw.to) : Mix(tw.ease, tw.from, tw.to, t);
      value.kind = tw.valueKind;
      value.v = v;
      break;
    }
    case TweenKind::MoveTo:
    case TweenKind::MoveFrom: {
      const Vector3 p = done ? tw.to : Mix(tw.ease, tw.from, tw.to, t);
      if (done && tw.kind == TweenKind::MoveFrom) {
        PutBack(tw, target);
      } else {
        SetWorldPosition(target, p, tw.axes);
      }
      value = TweenValue(p);
      break;
    }
    case TweenKind::PunchScale: {
      const float swing = done ? 0.0f : Ease::Punch(1, t);
      const Vector3 s = tw.from + tw.to * swing;
      target.transform().localScale = s;
      value = TweenValue(s);
      break;
    }
  }
  if (tw.onUpdate) tw.onUpdate(value);
  if (!tw.updateName.empty() && !tw.stopped) {
    if (GameObject* receiver = tw.updateTarget.get()) Send(*receiver, tw.updateName, value, &tw.warnedUpdate);
  }
}

void TweenSystem::Complete(Tween& tw) {
  if (tw.onComplete) tw.onComplete();
  if (!tw.completeName.empty()) {
    if (GameObject* receiver = tw.completeTarget.get())
      Send(*receiver, tw.completeName, TweenValue(), nullptr);
  }
}

void TweenSystem::Send(GameObject& receiver, const std::string& name, const TweenValue& value, bool* warned) {
  bool handled = false;
  // By index: a receiver may add components while it answers.
  const auto& components = receiver.components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->alive()) continue;
    if (auto* r = dynamic_cast<IMessageReceiver*>(c)) handled = r->OnMessage(name, value) || handled;
  }
  if (handled || (warned && *warned)) return;
  if (warned) *warned = true;
  Log::Warning(
      Text::Format("Tween callback '{0}' found no component on '{1}' that answers it.", name, receiver.name));
}

void TweenSystem::AfterUpdate() {
  const GameTime& time = engine_.time();
  updating_ = true;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tw = tweens_[i];
    if (tw.stopped) continue;
    GameObject* target = tw.target.get();
    const bool callbackGone =
        !tw.updateName.empty() && (!tw.updateTarget || tw.updateTarget->destroyPending());
    if (!target || target->destroyPending() || callbackGone) {
      tw.stopped = true;
      continue;
    }
    // Time begins with the frame after the start, and only while the target is active.
    if (tw.createdFrame == time.frameCount || !target->activeInHierarchy()) continue;
    tw.elapsed += time.deltaTime;
    const float run = tw.elapsed - tw.delay;
    if (run < 0) continue;
    if (!tw.started) Begin(tw, *target);
    const bool done = tw.duration <= 0 || run >= tw.duration;
    Apply(tw, *target, done ? 1.0f : run / tw.duration, done);
    if (done && !tw.stopped) {
      tw.stopped = true;
      Complete(tw);
    }
  }
  updating_ = false;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& tw) { return tw.stopped; }),
                tweens_.end());
  for (auto& tw : incoming_) tweens_.push_back(std::move(tw));
  incoming_.clear();
  // Frames on demand: a tween moves something every frame (one on a hidden target waits).
  for (const Tween& tw : tweens_) {
    if (const GameObject* target = tw.target.get(); target && target->activeInHierarchy()) {
      engine_.RequestFrame();
      break;
    }
  }
}

TweenSystem::Tween* TweenSystem::FindTween(uint64_t id) {
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& tw : *list) {
      if (tw.id == id && !tw.stopped) return &tw;
    }
  }
  return nullptr;
}

const TweenSystem::Tween* TweenSystem::FindTween(uint64_t id) const {
  return const_cast<TweenSystem*>(this)->FindTween(id);
}

bool TweenSystem::IsRunning(TweenHandle handle) const { return handle && FindTween(handle.id) != nullptr; }

void TweenSystem::Stop(TweenHandle handle) {
  if (Tween* tw = handle ? FindTween(handle.id) : nullptr) tw->stopped = true;
}

void TweenSystem::Stop(const GameObject& target) {
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& tw : *list) {
      if (tw.target.Is(&target)) tw.stopped = true;
    }
  }
}

int TweenSystem::Count(const GameObject& target) const {
  int n = 0;
  for (const auto* list : {&tweens_, &incoming_}) {
    for (const auto& tw : *list) n += (!tw.stopped && tw.target.Is(&target)) ? 1 : 0;
  }
  return n;
}

int TweenSystem::runningCount() const {
  int n = 0;
  for (const auto* list : {&tweens_, &incoming_}) {
    for (const auto& tw : *list) n += tw.stopped ? 0 : 1;
  }
  return n;
}
