#include "scenes/MenuBackground.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "scenes/SceneKit.h"

using namespace SceneKit;

namespace {

// A picture standing on a point of the backdrop (fractions of its width and height).
void Picture(Scene& scene, Transform* parent, const char* sprite, Vector2 at, Vector2 size,
             Vector2 pivot = {0.5f, 0}) {
  Place place{at, at, pivot, {0, 0}, size};
  Panel(scene, parent, sprite, place, sprite).preserveAspect = true;
}

void Band(Scene& scene, Transform* parent, const char* name, float from, float to, Color color) {
  Panel(scene, parent, name, Stretch({0, from}, {1, to}), nullptr, color);
}

}  // namespace

GameObject& BuildMenuBackground(Scene& scene, Transform& canvas) {
  // 1200 units wider than the canvas: the moves of up to 480 either way never show an edge.
  GameObject& root = Element(scene, &canvas, "Background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {1200, 0}});
  Transform* t = &root.transform();
  constexpr float kHorizon = 0.36f;
  Band(scene, t, "Sky", kHorizon, 1, Color::FromRgb(0x8CC8EC));
  Band(scene, t, "HighSky", 0.72f, 1, Color::FromRgb(0x6FB4E0));
  Band(scene, t, "Meadow", 0, kHorizon, Color::FromRgb(0x6FA85A));
  Band(scene, t, "FarFields", kHorizon - 0.05f, kHorizon, Color::FromRgb(0x86B86C));
  // Ditches across the meadow.
  for (float y : {0.07f, 0.16f, 0.25f}) Band(scene, t, "Ditch", y, y + 0.012f, Color::FromRgb(0x5E9BC8));
  Band(scene, t, "Dike", kHorizon - 0.008f, kHorizon + 0.006f, Color::FromRgb(0x4F7F40));

  Picture(scene, t, "deco_cloud", {0.14f, 0.84f}, {300, 130}, {0.5f, 0.5f});
  Picture(scene, t, "deco_cloud", {0.43f, 0.92f}, {380, 166}, {0.5f, 0.5f});
  Picture(scene, t, "deco_cloud", {0.66f, 0.78f}, {260, 114}, {0.5f, 0.5f});
  Picture(scene, t, "deco_cloud", {0.9f, 0.9f}, {340, 150}, {0.5f, 0.5f});
  // Mills along the dike, the nearer ones larger.
  Picture(scene, t, "deco_windmill", {0.08f, kHorizon - 0.01f}, {200, 234});
  Picture(scene, t, "deco_windmill", {0.27f, kHorizon - 0.005f}, {120, 140});
  Picture(scene, t, "deco_windmill", {0.52f, kHorizon - 0.012f}, {240, 280});
  Picture(scene, t, "deco_windmill", {0.74f, kHorizon - 0.004f}, {110, 128});
  Picture(scene, t, "deco_windmill", {0.93f, kHorizon - 0.01f}, {180, 210});
  return root;
}
