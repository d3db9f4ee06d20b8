#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusSystem.h"

namespace {
// The upright screen rectangle of an object's layout rectangle.
Rect ScreenRectOf(const RectTransform& rt) {
  const Rect r = rt.rect();
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  for (Vector2 c : corners) {
    const Vector3 p = rt.TransformPoint({c.x, c.y, 0});
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

void UISystem::CollectCandidates() const {
  if (candidatesVersion_ == engine_.structureVersion()) return;
  candidatesVersion_ = engine_.structureVersion();
  candidates_.clear();
  engine_.ForEachObject([&](GameObject& o) {
    if (!o.rectTransform()) return;
    for (const auto& c : o.components()) {
      // Being outermost depends only on the hierarchy and the components in it.
      if (auto* canvas = canvasTypes_.Cast(c.get())) candidates_.push_back({canvas, canvas->isRootCanvas()});
    }
  });
}

void UISystem::CollectCanvases() const {
  CollectCandidates();
  canvases_.clear();
  uint32_t sequence = 0;
  const GameObject* taken = nullptr;  // an object's first enabled canvas speaks for it
  for (const Candidate& k : candidates_) {
    UI::Canvas* canvas = k.canvas;
    const GameObject& o = canvas->gameObject();
    if (&o == taken || !canvas->enabled() || !canvas->alive()) continue;
    taken = &o;
    if (o.destroyPending() || !o.activeInHierarchy() || !k.root) continue;
    canvases_.push_back({canvas, canvas->sortingOrder, sequence++});
  }
  auto before = [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  };
  if (!std::is_sorted(canvases_.begin(), canvases_.end(), before))
    std::sort(canvases_.begin(), canvases_.end(), before);
}

void UISystem::UpdateLayout() const {
  CollectCanvases();
  const Screen& s = engine_.screen();
  const Settled now{engine_.structureVersion(), engine_.activityVersion(), s.width, s.height};
  const bool hiddenToo = now.structure != settled_.structure || now.activity != settled_.activity ||
                         now.width != settled_.width || now.height != settled_.height;
  settled_ = now;
  for (const Entry& e : canvases_) e.canvas->UpdateLayout(hiddenToo);
}

void UISystem::Render(Renderer& renderer) {
  UpdateLayout();
  const float time = engine_.time().unscaledTime;
  for (const Entry& e : canvases_) DrawTree(e.canvas->transform(), renderer, 1, time);
  if (const auto* focus = engine_.GetSystem<FocusSystem>()) focus->DrawRing(renderer);
}

void UISystem::DrawTree(Transform& t, Renderer& renderer, float alpha, float time) {
  GameObject& o = t.gameObject();
  if (!o.activeSelf() || o.destroyPending()) return;
  bool clipped = false;
  for (const auto& c : o.components()) {
    if (!c->enabled() || !c->alive()) continue;
    if (auto* group = groups_.Cast(c.get())) {
      alpha *= group->alpha;
    } else if (masks_.Cast(c.get()) && o.rectTransform() && !clipped) {
      renderer.PushClip(ScreenRectOf(*o.rectTransform()));
      clipped = true;
    }
  }
  if (alpha > 0) {
    UI::DrawContext context{renderer, alpha, time};
    for (size_t i = 0; i < o.components().size(); ++i) {
      Component* c = o.components()[i].get();
      if (!c->enabled() || !c->alive()) continue;
      if (auto* g = graphics_.Cast(c)) g->Draw(context);
    }
    for (Transform* child : t.children()) DrawTree(*child, renderer, alpha, time);
  }
  if (clipped) renderer.PopClip();
}

GameObject* UISystem::RaycastUI(Vector2 screenPoint) const {
  UpdateLayout();
  for (size_t i = canvases_.size(); i-- > 0;) {
    if (GameObject* hit = HitTree(canvases_[i].canvas->transform(), screenPoint)) return hit;
  }
  return nullptr;
}

GameObject* UISystem::HitTree(Transform& t, Vector2 point) const {
  GameObject& o = t.gameObject();
  if (!o.activeSelf() || o.destroyPending()) return nullptr;
  for (const auto& c : o.components()) {
    if (!c->enabled() || !c->alive()) continue;
    if (auto* group = groups_.Cast(c.get()); group && !group->blocksRaycasts) return nullptr;
    if (masks_.Cast(c.get()) && o.rectTransform() && !ScreenRectOf(*o.rectTransform()).Contains(point)) {
      return nullptr;
    }
  }
  // Children lie on top of their parent, later children on top of earlier ones.
  const auto& children = t.children();
  for (size_t i = children.size(); i-- > 0;) {
    if (GameObject* hit = HitTree(*children[i], point)) return hit;
  }
  for (size_t i = o.components().size(); i-- > 0;) {
    Component* c = o.components()[i].get();
    if (!c->enabled() || !c->alive()) continue;
    auto* g = graphics_.Cast(c);
    if (g && g->raycastTarget && g->Raycast(point)) return &o;
  }
  return nullptr;
}
