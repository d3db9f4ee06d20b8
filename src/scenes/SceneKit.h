#pragma once
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

class GameObject;
class Scene;
class Transform;
struct Sprite;

namespace UI {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace UI

// Small helpers with which the scene builders lay out their interface: rectangles by
// anchors, panels, labels and buttons in the game's look.
namespace SceneKit {

// The game's colours beyond the engine's standard ones.
constexpr Color kInk = Color::FromRgb(0x1A1A1A);
constexpr Color kSea = Color::FromRgb(0x3A78B5);
constexpr Color kDim = Color(0, 0, 0, 0.55f);

// Where a rectangle sits in its parent: anchors, pivot, anchored position and size delta.
struct Place {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 sizeDelta{100, 100};
};

// The whole parent, inset by `margin` on every side.
Place Fill(float margin = 0);
// A fixed size at the parent's centre, moved by `offset`.
Place Centre(Vector2 size, Vector2 offset = {});
// A strip across the top (or bottom) of the parent, `height` high, `from` units off the edge.
Place TopStrip(float height, float from = 0, float sideMargin = 0);
Place BottomStrip(float height, float from = 0, float sideMargin = 0);
// The part of the parent between two anchor points, inset by `inset` on each side.
Place Stretch(Vector2 anchorMin, Vector2 anchorMax, Vector2 inset = {});

// The screen-covering canvas: a portrait layout of at least 1080 x 1920 units that becomes
// at least 1920 x 1080 in landscape (a taller or wider screen adds room the long way), so
// that what is laid out for 1080 across always fits and texts keep their size in both.
UI::Canvas& AddCanvas(GameObject& object, int sortingOrder = 0);
// The part of `parent` (the canvas, or a full-screen dim on it) clear of a notch and a home
// bar: what a player reads or taps hangs from it.
Transform& SafeArea(Scene& scene, Transform& parent);

GameObject& Element(Scene& scene, Transform* parent, const std::string& name, const Place& place);
// A rectangle showing a picture of the UI atlas, or a plain colour without a sprite name.
UI::Image& Panel(Scene& scene, Transform* parent, const std::string& name, const Place& place,
                 const char* spriteName, Color color = Color::white());
const Sprite* UiSprite(const char* name);

struct LabelStyle {
  float fontSize = 44;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  // Mark-up is read only where the game writes it itself: names (a player's own, or from a
  // document edited by hand) are plain text everywhere, "<b>" and all.
  bool richText = false;
};
UI::Text& Label(Scene& scene, Transform* parent, const std::string& name, const std::string& text,
                const Place& place, const LabelStyle& style);

// Opts the part of the interface below `object` into keyboard use; a modal part keeps the
// keys to itself while it is shown (a dialog, the pause panel).
void Focusable(GameObject& object, bool modal = false);

// A button with a centred caption; the click calls `onClick` when given.
UI::Button& Button(Scene& scene, Transform* parent, const std::string& name, const std::string& caption,
                   const Place& place, Callback<void()> onClick = nullptr, const char* spriteName = "button",
                   float fontSize = 44);

}  // namespace SceneKit
