#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh2D.h"

struct MapAsset;

// The map asset turned into drawable meshes, once for all world maps: each area's fill and
// its outline as a band of triangles, both in world units, vertex colours white so that each
// map tints them its own way; and the courses of rivers, canals and dams, which each map
// draws as lines that keep a width on the screen.
struct MapPicture {
  enum class Kind { Neighbour, Land, Province, Water, River, Canal, Dam };
  struct Part {
    Kind kind = Kind::Land;
    std::string name;  // the asset's name of the area: "FRIESLAND", "BELGIE", "WATEREN"
    std::shared_ptr<const Mesh2D> fill;
    std::shared_ptr<const Mesh2D> outline;  // null when the area has no outline
  };
  std::vector<Part> parts;
  struct Course {
    Kind kind = Kind::River;
    std::string name;  // "WAAL", "AFSLUITDIJK"
    float width = 0;   // the real width, world units
    std::vector<Vector2> points;
  };
  std::vector<Course> courses;

  // Outline widths in world units (kilometres).
  static constexpr float kCoastWidth = 0.35f;
  static constexpr float kBorderWidth = 0.25f;
  static constexpr float kShoreWidth = 0.15f;

  static std::shared_ptr<const MapPicture> FromAsset(const MapAsset& asset);
};
