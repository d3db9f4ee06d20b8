#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

class Scene;

// "RenderTest": what the binary shows until the game's scenes exist, and what the render
// tests check: a province-shaped area, sprites of the atlases and Dutch text on the canvas.
namespace RenderTestScene {

constexpr const char* kName = "RenderTest";
constexpr Color kProvinceColor = Color::FromRgb(0x7FB65A);
constexpr Color kSeaColor = Color::FromRgb(0x3A78B5);  // the clear colour behind the map
constexpr Color kInkColor = Color::FromRgb(0x1A1A1A);

// The outline of the province in world units (kilometres), counter-clockwise.
const std::vector<Vector2>& ProvinceOutline();

// Where the test scene's world objects stand.
constexpr Vector3 kStarPosition{-3, 16, 0};         // Leeuwarden
constexpr Vector3 kMarkerPosition{14, 10, 0};       // Drachten
constexpr Vector3 kHelicopterPosition{-12, 58, 0};  // over the Wadden

// The texts on the canvas, top to bottom, on objects "Question", "ProvinceName" and "CityName".
constexpr const char* kQuestion = "Waar is de plaats Drachten?";
constexpr const char* kProvinceName = "Fryslân";
constexpr const char* kCityName = "'s-Hertogenbosch";

void Build(Scene& scene);

}  // namespace RenderTestScene
