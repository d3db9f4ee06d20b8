#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/TypeFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

class Renderer;

// The UI canvases of the running scenes: lays them out, draws them over the world and
// answers which element is under a screen point (the event system asks it first).
class UISystem : public EngineSystem, public IUIRaycaster {
 public:
  explicit UISystem(Engine& engine) : engine_(engine) {}

  // The object of the top-most raycast-target graphic under the point: later canvases and
  // later siblings first; hidden objects, disabled graphics, graphics that are no raycast
  // target, parts below a CanvasGroup that does not block raycasts and parts outside a
  // RectMask2D are passed over. Null when nothing is hit.
  GameObject* RaycastUI(Vector2 screenPoint) const override;
  // Draws every outermost canvas (between the renderer's BeginFrame and EndFrame).
  void Render(Renderer& renderer);
  // Places every canvas's layout rectangles for the current screen. Hidden objects are
  // passed over while nothing has been shown or hidden, no object added, moved or removed
  // and the screen kept its size since the last time all were placed: then their places
  // stand as they were.
  void UpdateLayout() const;

  void EarlyUpdate() override { UpdateLayout(); }

 private:
  struct Entry {
    UI::Canvas* canvas;
    int order;
    uint32_t sequence;
  };
  void CollectCanvases() const;
  // Every canvas on a UI object of the scenes in walking order, each with whether it is
  // outermost; kept while the engine's structure stays the same.
  void CollectCandidates() const;
  void DrawTree(Transform& t, Renderer& renderer, float alpha, float time);
  GameObject* HitTree(Transform& t, Vector2 point) const;

  Engine& engine_;
  struct Candidate {
    UI::Canvas* canvas;
    bool root;
  };
  mutable std::vector<Candidate> candidates_;
  mutable uint64_t candidatesVersion_ = ~uint64_t{0};
  mutable std::vector<Entry> canvases_;
  // What the last placing of hidden objects too was made for.
  struct Settled {
    uint64_t structure = ~uint64_t{0}, activity = ~uint64_t{0};
    int width = -1, height = -1;
  };
  mutable Settled settled_;
  mutable TypeFilter<UI::Canvas> canvasTypes_;
  mutable TypeFilter<UI::Graphic> graphics_;
  mutable TypeFilter<UI::CanvasGroup> groups_;
  mutable TypeFilter<UI::RectMask2D> masks_;
};
