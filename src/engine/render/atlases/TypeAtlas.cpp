#include <cmath>

#include "engine/render/atlases/AuthoredAtlases.h"
#include "engine/render/atlases/ShapeKit.h"

// Map markers. The three kinds differ in shape first (pin, waves, hatched area) and only
// then in colour, from a palette that colour-blind players tell apart.
namespace {
using namespace ShapeKit;

constexpr Color kInk = Color::FromRgb(0x1A1A1A);
constexpr Color kOrange = Color::FromRgb(0xE69F00);
constexpr Color kBlue = Color::FromRgb(0x0072B2);
constexpr Color kSky = Color::FromRgb(0xDDF1FB);
constexpr Color kPurple = Color::FromRgb(0x8E3B73);
constexpr Color kPink = Color::FromRgb(0xCC79A7, 0.45f);

// A map pin: a round head and a point whose tip marks the place.
void AddPin(std::vector<SpriteShape>& out, Vector2 head, float radius, Vector2 tip, Color color) {
  const Vector2 d = tip - head;
  const float dist = d.magnitude();
  const float toTip = std::atan2(d.y, d.x);
  const float spread = std::acos(radius / dist);
  auto at = [&](float a) { return Vector2{head.x + radius * std::cos(a), head.y + radius * std::sin(a)}; };
  out.push_back(Disc(head, radius * 2, color));
  out.push_back(Poly({tip, at(toTip + spread), at(toTip - spread)}, color));
}

// The place a multiple-choice question asks about wears the same shape in its own colour.
constexpr Color kAsked = Color::FromRgb(0xF0E442);

Sprite Marker(const char* name = "marker", Color body = kOrange) {
  Sprite s = MakeSprite(name, {96, 96}, 32, {}, {0.5f, 0.0f});
  AddPin(s.shapes, {0, 14}, 32, {0, -48}, kInk);
  AddPin(s.shapes, {0, 14}, 27, {0, -42}, body);
  s.shapes.push_back(Disc({0, 14}, 24, Color::white()));
  s.shapes.push_back(Disc({0, 14}, 10, kInk));
  return s;
}

Sprite Wave(const char* name = "wave", Color water = kSky) {
  Sprite s = MakeSprite(
      name, {96, 96}, 32,
      {Disc({0, 0}, 92, kInk), Disc({0, 0}, 84, water), Line(WavePoints(-30, 30, 18, 6, 1.5f, 24), 7, kBlue),
       Line(WavePoints(-34, 34, 0, 6, 1.5f, 24), 7, kBlue),
       Line(WavePoints(-30, 30, -18, 6, 1.5f, 24), 7, kBlue)});
  return s;
}

Sprite Regio(const char* name = "regio", Color area = kPink, Color lines = kPurple) {
  // A hatched round area with a firm border: reads as "this whole area".
  Sprite s = MakeSprite(name, {96, 96}, 32, {Disc({0, 0}, 90, area)});
  const float r = 42;
  for (float offset = -36; offset <= 36; offset += 12) {
    // Chord of the circle along the diagonal, shifted sideways by `offset`.
    const float half = std::sqrt(r * r - offset * offset) - 3;
    const float k = 0.70710678f;
    const Vector2 mid{offset * k, -offset * k};
    s.shapes.push_back(
        Line({{mid.x - half * k, mid.y - half * k}, {mid.x + half * k, mid.y + half * k}}, 4, lines));
  }
  s.shapes.push_back(Ring({0, 0}, 92, 8, lines));
  return s;
}
}  // namespace

std::unique_ptr<SpriteAtlas> BuildTypeAtlas() {
  auto atlas = std::make_unique<SpriteAtlas>("typeAtlas");
  atlas->Add(Marker());
  atlas->Add(Wave());
  atlas->Add(Regio());
  atlas->Add(Marker("marker_asked", kAsked));
  atlas->Add(Wave("wave_asked", kAsked));
  atlas->Add(Regio("regio_asked", kAsked, kInk));
  return atlas;
}

std::vector<std::unique_ptr<SpriteAtlas>> BuildAuthoredAtlases() {
  std::vector<std::unique_ptr<SpriteAtlas>> all;
  all.push_back(BuildTypeAtlas());
  all.push_back(BuildUiAtlas());
  all.push_back(BuildWorldNameAtlas());
  return all;
}
