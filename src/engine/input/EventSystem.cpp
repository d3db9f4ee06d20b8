#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace {
bool Reachable(const GameObject* o) { return o && o->activeInHierarchy() && !o->destroyPending(); }

template <typename H>
H* HandlerOn(const GameObject& o, size_t index) {
  Component* c = o.components()[index].get();
  return c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

template <typename H>
bool Handles(const GameObject& o) {
  for (size_t i = 0; i < o.components().size(); ++i) {
    if (HandlerOn<H>(o, i)) return true;
  }
  return false;
}

// The first object from `o` upwards with an enabled handler of type H.
template <typename H>
GameObject* HandlerObject(GameObject* o) {
  for (GameObject* g = o; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
    if (Reachable(g) && Handles<H>(*g)) return g;
  }
  return nullptr;
}

// Calls every enabled handler of type H on the object itself; handlers may add components.
template <typename H, typename F>
void Execute(GameObject* o, F&& call) {
  if (!Reachable(o)) return;
  for (size_t i = 0; i < o->components().size(); ++i) {
    if (H* h = HandlerOn<H>(*o, i)) call(*h);
  }
}

Component* TextTargetFrom(GameObject* o) {
  GameObject* g = HandlerObject<ITextInputTarget>(o);
  if (!g) return nullptr;
  for (size_t i = 0; i < g->components().size(); ++i) {
    if (HandlerOn<ITextInputTarget>(*g, i)) return g->components()[i].get();
  }
  return nullptr;
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  mouse_.id = kMousePointerId;
  mouse_.mouse = true;
  pointers_.reserve(10);
  chain_.reserve(16);
}

Camera* EventSystem::MainCamera() {
  if (Camera* cam = camera_.get();
      cam && cam->isActiveAndEnabled() && cam->gameObject().tag == "MainCamera") {
    return cam;
  }
  // The same choice as Camera::main, without building a list every frame.
  Camera* found = nullptr;
  engine_.ForEachObject([&](GameObject& o) {
    if (found || o.destroyPending() || o.tag != "MainCamera" || !o.activeInHierarchy()) return;
    if (auto* cam = o.GetComponent<Camera>(); cam && cam->isActiveAndEnabled()) found = cam;
  });
  camera_ = found ? found->ref<Camera>() : Ref<Camera>();
  return found;
}

EventSystem::Hit EventSystem::Raycast(Vector2 screen) {
  Hit hit;
  Camera* cam = MainCamera();
  Vector3 plane;
  if (cam && cam->ScreenPointToPlane(screen, plane, 0)) hit.world = plane;
  if (ui_) {
    if (GameObject* o = ui_->RaycastUI(screen)) {
      hit.object = o;
      hit.ui = true;
      return hit;
    }
  }
  if (cam && physics_) {
    if (RaycastHit2D r = physics_->GetRayIntersection(cam->ScreenPointToRay(screen))) {
      hit.object = r.gameObject();
      hit.world = r.point;
    }
  }
  return hit;
}

void EventSystem::EarlyUpdate() {
  if (!input_) input_ = engine_.GetSystem<Input>();
  if (!input_) return;
  input_->BeginFrame();
  physics_ = engine_.GetSystem<Physics2D>();
  ui_ = engine_.GetSystem<IUIRaycaster>();

  bool mouseTouched = false;
  for (const Touch& t : input_->touches()) {
    if (input_->IsMouseTouch(t)) {
      mouseTouched = true;
      ProcessTouch(mouse_, t);
    } else {
      ProcessTouch(TouchPointer(t.fingerId), t);
    }
  }
  if (!mouseTouched && sendMouseHover && input_->mousePresent())
    ProcessHover(mouse_, input_->mousePosition());

  // A touch that vanished without its end (never from Input, but stay safe) just leaves.
  for (Pointer& p : pointers_) {
    if (!p.inUse) continue;
    const auto& ts = input_->touches();
    const bool present = std::any_of(
        ts.begin(), ts.end(), [&](const Touch& t) { return t.fingerId == p.id && !input_->IsMouseTouch(t); });
    if (!present) {
      UpdateHover(p, nullptr);
      p.inUse = false;
      p.pressed = false;
    }
  }
  DeliverText();
}

EventSystem::Pointer& EventSystem::TouchPointer(int fingerId) {
  for (Pointer& p : pointers_) {
    if (p.inUse && p.id == fingerId) return p;
  }
  auto slot = std::find_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.inUse; });
  if (slot == pointers_.end()) {
    pointers_.emplace_back();
    slot = pointers_.end() - 1;
  }
  Pointer& p = *slot;
  p.id = fingerId;
  p.inUse = true;
  p.pressed = false;
  p.hovered.clear();
  p.enter.reset();
  p.press.reset();
  p.clickAtPress.reset();
  p.drag.reset();
  p.data = PointerEventData{};
  return p;
}

void EventSystem::ProcessTouch(Pointer& p, const Touch& touch) {
  p.data.pointerId = p.id;
  p.data.position = touch.position;
  p.data.delta = touch.deltaPosition;
  const Hit hit = Raycast(touch.position);
  p.data.worldPosition = hit.world;
  switch (touch.phase) {
    case TouchPhase::Began:
      UpdateHover(p, hit.object);
      Press(p, hit);
      break;
    case TouchPhase::Moved:
      UpdateHover(p, hit.object);
      Drag(p);
      break;
    case TouchPhase::Stationary:
      UpdateHover(p, hit.object);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      Release(p, hit.object, touch.phase == TouchPhase::Ended);
      if (p.mouse) {
        UpdateHover(p, hit.object);
      } else {
        UpdateHover(p, nullptr);
        p.inUse = false;
      }
      break;
  }
}

void EventSystem::ProcessHover(Pointer& p, Vector2 position) {
  p.data.pointerId = p.id;
  p.data.delta = position - p.data.position;
  p.data.position = position;
  const Hit hit = Raycast(position);
  p.data.worldPosition = hit.world;
  UpdateHover(p, hit.object);
}

void EventSystem::Sync(Pointer& p) {
  p.data.pointerEnter = p.enter.get();
  p.data.pointerPress = p.press.get();
  p.data.pointerDrag = p.drag.get();
}

void EventSystem::UpdateHover(Pointer& p, GameObject* target) {
  chain_.clear();
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
    chain_.push_back(&t->gameObject());
  p.enter = target ? target->ref() : Ref<GameObject>();
  Sync(p);
  auto wasHovered = [&](GameObject* o) {
    return std::any_of(p.hovered.begin(), p.hovered.end(), [&](const Ref<GameObject>& r) { return r.Is(o); });
  };
  for (const Ref<GameObject>& r : p.hovered) {
    GameObject* o = r.get();
    if (o && std::find(chain_.begin(), chain_.end(), o) == chain_.end()) {
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
  }
  for (GameObject* o : chain_) {
    if (!wasHovered(o))
      Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
  }
  p.hovered.clear();
  for (GameObject* o : chain_) p.hovered.push_back(o->ref());
}

void EventSystem::Press(Pointer& p, const Hit& hit) {
  p.pressed = true;
  p.data.pressPosition = p.data.position;
  p.data.dragging = false;
  SetFocus(TextTargetFrom(hit.object));

  GameObject* press = HandlerObject<IPointerDownHandler>(hit.object);
  GameObject* click = HandlerObject<IPointerClickHandler>(hit.object);
  GameObject* drag = HandlerObject<IBeginDragHandler>(hit.object);
  if (!drag) drag = HandlerObject<IDragHandler>(hit.object);
  GameObject* target = press ? press : click ? click : HandlerObject<IPointerUpHandler>(hit.object);
  p.press = target ? target->ref() : Ref<GameObject>();
  p.clickAtPress = click ? click->ref() : Ref<GameObject>();
  p.drag = drag ? drag->ref() : Ref<GameObject>();
  Sync(p);
  Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void EventSystem::Drag(Pointer& p) {
  GameObject* d = p.drag.get();
  if (!p.pressed || !d) return;
  Sync(p);
  if (!p.data.dragging) {
    const float threshold = dragThreshold * engine_.screen().pixelScale;
    if ((p.data.position - p.data.pressPosition).magnitude() <= threshold) return;
    p.data.dragging = true;
    Execute<IBeginDragHandler>(d, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
  }
  Execute<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Release(Pointer& p, GameObject* over, bool allowClick) {
  if (!p.pressed) return;
  Sync(p);
  Execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  GameObject* click = HandlerObject<IPointerClickHandler>(over);
  if (allowClick && !p.data.dragging && click && p.clickAtPress.Is(click)) {
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  }
  if (p.data.dragging)
    Execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
  p.pressed = false;
  p.data.dragging = false;
  p.press.reset();
  p.clickAtPress.reset();
  p.drag.reset();
  Sync(p);
}

void EventSystem::SetFocus(Component* target) {
  if (target && !dynamic_cast<ITextInputTarget*>(target)) target = nullptr;
  Component* previous = focus_.get();
  if (previous == target) return;
  focus_ = target ? target->ref() : Ref<Component>();
  if (previous && previous->isActiveAndEnabled()) dynamic_cast<ITextInputTarget*>(previous)->OnFocusLost();
}

Component* EventSystem::focused() const {
  Component* c = focus_.get();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

void EventSystem::DeliverText() {
  for (int i = 0; i < input_->textEditCount(); ++i) {
    auto* target = dynamic_cast<ITextInputTarget*>(focused());
    if (!target) return;
    const TextEdit edit = input_->GetTextEdit(i);
    switch (edit.kind) {
      case TextEdit::Kind::Text:
        target->OnTextInput(edit.text);
        break;
      case TextEdit::Kind::Backspace:
        target->OnBackspace();
        break;
      case TextEdit::Kind::Submit:
        target->OnSubmit();
        break;
    }
  }
}
