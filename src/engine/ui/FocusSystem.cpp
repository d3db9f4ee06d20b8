#include "engine/ui/FocusSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace {

Rect BoxOf(const UI::Button& button) {
  const UI::Graphic* g = button.targetGraphic.get();
  if (!g) g = button.GetComponent<UI::Graphic>();
  return g ? g->screenBox().Bounds() : Rect{};
}

Vector2 CentreOf(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

bool OnScreen(const Rect& r, const Screen& s) {
  return r.width > 0 && r.height > 0 && r.xMax() > 0 && r.x < static_cast<float>(s.width) && r.yMax() > 0 &&
         r.y < static_cast<float>(s.height);
}

Rect BoxOf(const UI::Button* button, const UI::InputField* field) {
  if (button) return BoxOf(*button);
  return field ? field->screenBox().Bounds() : Rect{};
}

// Screen rectangles from the top, in rows (a button joins the row of the first one whose
// height holds its centre), each row from the left. Insertion sorts: a view has a few
// dozen buttons, and they keep the download small.
template <typename T>
void ReadingOrder(std::vector<std::pair<T, Rect>>& items) {
  const auto sortRange = [&items](size_t from, size_t to, auto before) {
    for (size_t i = from + 1; i < to; ++i) {
      for (size_t j = i; j > from && before(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
  };
  sortRange(0, items.size(), [](const auto& a, const auto& b) { return a.second.yMax() > b.second.yMax(); });
  size_t rowStart = 0;
  for (size_t i = 1; i <= items.size(); ++i) {
    const Rect& first = items[rowStart].second;
    const bool sameRow = i < items.size() && CentreOf(items[i].second).y >= first.y;
    if (sameRow) continue;
    sortRange(rowStart, i, [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
    rowStart = i;
  }
}

void Band(std::vector<Vertex2D>& v, std::vector<uint32_t>& idx, Rect outer, float width, Color c) {
  const Rect inner{outer.x + width, outer.y + width, outer.width - 2 * width, outer.height - 2 * width};
  const Rect parts[4] = {{outer.x, outer.y, outer.width, width},
                         {outer.x, inner.yMax(), outer.width, width},
                         {outer.x, inner.y, width, inner.height},
                         {inner.xMax(), inner.y, width, inner.height}};
  for (const Rect& p : parts) {
    const auto base = static_cast<uint32_t>(v.size());
    v.push_back({{p.x, p.y}, c});
    v.push_back({{p.xMax(), p.y}, c});
    v.push_back({{p.xMax(), p.yMax()}, c});
    v.push_back({{p.x, p.yMax()}, c});
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
  }
}

}  // namespace

void FocusSystem::Collect() const {
  if (collectedAt_ == engine_.structureVersion()) return;
  collectedAt_ = engine_.structureVersion();
  candidates_.clear();
  scopes_.clear();
  engine_.ForEachObject([&](GameObject& o) {
    if (!o.rectTransform()) return;
    for (const auto& c : o.components()) {
      if (auto* scope = scopeTypes_.Cast(c.get())) scopes_.push_back(scope->ref<UI::FocusScope>());
      auto* button = buttons_.Cast(c.get());
      auto* field = button ? nullptr : fields_.Cast(c.get());
      if (!button && !field) continue;
      Candidate k;
      if (button) k.button = button->ref<UI::Button>();
      if (field) k.field = field->ref<UI::InputField>();
      for (const Transform* t = &o.transform(); t; t = t->parent()) {
        GameObject& up = t->gameObject();
        if (!k.scrolled && t != &o.transform() && up.GetComponent<UI::ScrollRect>()) k.scrolled = true;
        if (auto* scope = up.GetComponent<UI::FocusScope>()) {
          k.scope = scope->ref<UI::FocusScope>();
          break;
        }
      }
      if (k.scope) candidates_.push_back(std::move(k));
    }
  });
}

const UI::FocusScope* FocusSystem::TopModal() const {
  const UI::FocusScope* top = nullptr;
  for (const Ref<UI::FocusScope>& s : scopes_) {
    const UI::FocusScope* scope = s.get();
    if (scope && scope->modal && scope->isActiveAndEnabled()) top = scope;
  }
  return top;
}

std::vector<UI::Button*> FocusSystem::Reachable() const { return Reachable(true); }

std::vector<FocusSystem::Stop> FocusSystem::Stops(bool onScreenOnly) const {
  Collect();
  const UI::FocusScope* modal = TopModal();
  const Screen& screen = engine_.screen();
  std::vector<std::pair<Stop, Rect>> items;
  for (const Candidate& k : candidates_) {
    const Stop stop{k.button.get(), k.field.get()};
    const Component* control = stop.button ? static_cast<const Component*>(stop.button) : stop.field;
    const UI::FocusScope* scope = k.scope.get();
    if (!control || !scope || !scope->isActiveAndEnabled()) continue;
    if (stop.button ? !stop.button->IsInteractable() : !stop.field->IsInteractable()) continue;
    if (control->gameObject().destroyPending()) continue;
    if (modal && scope != modal && !scope->transform().IsChildOf(modal->transform())) continue;
    const Rect box = BoxOf(stop.button, stop.field);
    if (box.width <= 0 || box.height <= 0 || (onScreenOnly && !k.scrolled && !OnScreen(box, screen)))
      continue;
    items.emplace_back(stop, box);
  }
  ReadingOrder(items);
  std::vector<Stop> out;
  out.reserve(items.size());
  for (const auto& item : items) out.push_back(item.first);
  return out;
}

std::vector<UI::Button*> FocusSystem::Reachable(bool onScreenOnly) const {
  std::vector<UI::Button*> out;
  for (const Stop& stop : Stops(onScreenOnly)) {
    if (stop.button) out.push_back(stop.button);
  }
  return out;
}

UI::Button* FocusSystem::FirstFocus() const {
  // The one marked first counts while it is still on its way in (a card gliding in).
  UI::Button* marked = nullptr;
  for (UI::Button* b : Reachable(false)) {
    if (b->takesFirstFocus) marked = b;
  }
  if (marked) return marked;
  const std::vector<UI::Button*> all = Reachable();
  return all.empty() ? nullptr : all.front();
}

bool FocusSystem::IsReachable(const UI::Button* button) const {
  if (!button) return false;
  // A focused button moving off the screen (a card of a carousel gliding) keeps the focus.
  const std::vector<UI::Button*> all = Reachable(false);
  return std::find(all.begin(), all.end(), button) != all.end();
}

UI::Button* FocusSystem::ById(uint32_t id) const {
  for (UI::Button* b : Reachable()) {
    if (b->controlId() == id) return b;
  }
  return nullptr;
}

void FocusSystem::FocusStop(Stop stop) {
  if (!stop.field) {
    Focus(stop.button);
    return;
  }
  focused_.reset();
  field_ = stop.field->ref<UI::InputField>();
  ringShown_ = true;
  stop.field->ActivateInputField();
  engine_.RequestFrame();
}

void FocusSystem::Focus(UI::Button* button, bool showRing) {
  field_.reset();
  focused_ = button ? button->ref<UI::Button>() : Ref<UI::Button>();
  ringShown_ = button && showRing;
  if (!button) return;
  // A list line out of view scrolls in.
  for (Transform* t = button->transform().parent(); t; t = t->parent()) {
    auto* scroll = t->gameObject().GetComponent<UI::ScrollRect>();
    const auto* view = scroll ? t->gameObject().GetComponent<UI::Graphic>() : nullptr;
    if (!view) continue;
    const Rect v = view->screenBox().Bounds(), b = BoxOf(*button);
    float dy = 0;
    if (b.yMax() > v.yMax()) dy = v.yMax() - b.yMax();
    if (b.y < v.y) dy = v.y - b.y;
    const GameObject* content = scroll->content.get();
    const Transform* parent = content ? content->transform().parent() : nullptr;
    const float s = parent ? std::fabs(parent->lossyScale().y) : 1;
    if (dy != 0 && s > 0) scroll->ScrollBy({0, dy / s});
    break;
  }
  engine_.RequestFrame();
}

void FocusSystem::Step(int direction) {
  const std::vector<Stop> all = Stops(true);
  if (all.empty()) return;
  const auto at = std::find(all.begin(), all.end(), Current());
  if (at == all.end() || !ringShown_) {
    UI::Button* first = at == all.end() ? FirstFocus() : nullptr;
    FocusStop(at != all.end() ? *at : first ? Stop{first, nullptr} : all.front());
    return;
  }
  const auto n = static_cast<std::ptrdiff_t>(all.size());
  const std::ptrdiff_t i = ((at - all.begin()) + direction + n) % n;
  FocusStop(all[static_cast<size_t>(i)]);
}

void FocusSystem::Move(Vector2 direction) {
  const std::vector<Stop> all = Stops(true);
  if (all.empty()) return;
  const Stop from = Current();
  const bool known = std::find(all.begin(), all.end(), from) != all.end();
  if (!known || !ringShown_) {
    if (known) {
      FocusStop(from);
    } else {
      Focus(FirstFocus());
    }
    return;
  }
  const Vector2 origin = CentreOf(BoxOf(from.button, from.field));
  const Stop* best = nullptr;
  float bestScore = 0;
  for (const Stop& b : all) {
    if (b == from) continue;
    const Vector2 d = CentreOf(BoxOf(b.button, b.field)) - origin;
    const float along = d.x * direction.x + d.y * direction.y;
    const float across = std::fabs(d.x * direction.y - d.y * direction.x);
    // Ahead, within a broad cone; off the line counts double.
    if (along <= 1 || across > along * 2.5f) continue;
    const float score = along + 2 * across;
    if (!best || score < bestScore) {
      best = &b;
      bestScore = score;
    }
  }
  if (best) FocusStop(*best);
}

void FocusSystem::KeepFocusValid() {
  if (UI::InputField* field = field_.get()) {
    const std::vector<Stop> all = Stops(false);
    if (std::find(all.begin(), all.end(), Stop{nullptr, field}) != all.end()) return;
    field_.reset();
  }
  UI::Button* f = focused_.get();
  if (f && IsReachable(f)) return;
  if (!ringShown_) {
    focused_.reset();
    return;
  }
  // The view went: its successor takes the focus, ring and all.
  UI::Button* next = FirstFocus();
  if (next) {
    Focus(next);
  } else {
    focused_.reset();
  }
}

void FocusSystem::EarlyUpdate() {
  Input* input = engine_.GetSystem<Input>();
  if (!input) return;
  input->BeginFrame();
  for (const Queued& q : queued_) {
    if (UI::Button* b = ById(q.id)) {
      Focus(b);
      if (q.press) b->Press();
    }
  }
  queued_.clear();
  // A finger or the mouse takes over: the ring goes until the next key.
  for (const Touch& t : input->touches()) {
    if (t.phase == TouchPhase::Began) ringShown_ = false;
  }
  if (!focused_ && !field_ && !ringShown_) {
    // Nothing focused and no key pressed: nothing to keep up to date.
    if (!input->GetKeyDown(Key::Tab)) return;
  }
  const EventSystem* events = engine_.GetSystem<EventSystem>();
  Component* typed = events ? events->focused() : nullptr;
  const int direction = input->GetKey(Key::Shift) ? -1 : 1;
  if (!typed && input->ConsumeKeyPress(Key::Tab)) {
    KeepFocusValid();
    Step(direction);
  } else if (UI::InputField* field = typed ? fields_.Cast(typed) : nullptr) {
    // Tab leaves a field that is one of the stops (reached by the keys or tapped): its edit
    // ends and the round goes on from it.
    const std::vector<Stop> all = Stops(false);
    const bool stop = std::find(all.begin(), all.end(), Stop{nullptr, field}) != all.end();
    if (stop && input->ConsumeKeyPress(Key::Tab)) {
      focused_.reset();
      field_ = field->ref<UI::InputField>();
      ringShown_ = true;
      field->DeactivateInputField();
      Step(direction);
    }
  }
  KeepFocusValid();
  // Enter and Space are a typing field's; a field's stop that no longer types takes them not.
  if ((events && events->focused()) || !ringShown() || !focused_) return;
  for (Key key : {Key::Enter, Key::Space}) {
    if (input->ConsumeKeyUp(key)) {
      if (UI::Button* b = focused_.get()) b->Press();
      break;
    }
  }
}

void FocusSystem::AfterUpdate() {
  Input* input = engine_.GetSystem<Input>();
  const EventSystem* events = engine_.GetSystem<EventSystem>();
  const bool typing = events && events->focused();
  if (input && !typing) {
    struct Arrow {
      Key key;
      Vector2 direction;
    };
    for (const Arrow& a : {Arrow{Key::Left, {-1, 0}}, Arrow{Key::Right, {1, 0}}, Arrow{Key::Up, {0, 1}},
                           Arrow{Key::Down, {0, -1}}}) {
      if (input->ConsumeKeyPress(a.key)) Move(a.direction);
    }
  }
  if (mirrored_) UpdateMirror();
}

void FocusSystem::UpdateMirror() {
  KeepFocusValid();
  std::vector<AccessibleControl> now;
  for (UI::Button* b : Reachable()) {
    now.push_back({b->controlId(), b->AccessibleName(), b->toggle, b == focused_.get() && ringShown_});
  }
  if (now == controls_) return;
  controls_ = std::move(now);
  ++controlsVersion_;
}

void FocusSystem::DrawRing(Renderer& renderer) const {
  const UI::Button* b = focused_.get();
  const UI::InputField* field = field_.get();
  const Component* control = b ? static_cast<const Component*>(b) : field;
  if (!ringShown_ || !control || !control->isActiveAndEnabled()) return;
  const Rect box = BoxOf(b, field);
  if (box.width <= 0 || box.height <= 0) return;
  // Dark outside, bright inside: seen on the light map and on the dark panels alike.
  const Screen& s = engine_.screen();
  const float unit = std::max(2.0f, std::round(static_cast<float>(std::min(s.width, s.height)) / 220));
  const float gap = unit, band = unit * 1.5f;
  const Rect bright{box.x - gap - band, box.y - gap - band, box.width + 2 * (gap + band),
                    box.height + 2 * (gap + band)};
  const Rect dark{bright.x - band, bright.y - band, bright.width + 2 * band, bright.height + 2 * band};
  std::vector<Vertex2D> v;
  std::vector<uint32_t> idx;
  Band(v, idx, dark, band, Color::FromRgb(0x111111));
  Band(v, idx, bright, band, Color::FromRgb(0xFFD21F));
  renderer.DrawTriangles(v, idx);
}
