#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Cuts a polygon with holes into triangles: each hole is bridged to the outline at a corner it
// can see, then ears are cut off the one ring that makes (an ear's corners hashed along a
// z-order curve, so a ring of thousands of corners takes milliseconds). A ring that crosses
// itself or a degenerate corner is cut as far as it goes and never loops; the triangles then
// cover what the rings enclose less what could not be cut.
namespace PolygonTriangles {

struct Point {
  double x = 0;
  double y = 0;
};

// `points`: the corners of the rings one after the other, the outline's first, then each
// hole's; `rings`: how many corners each ring has. Adds three indices into `points`, plus
// `base`, per triangle to `out`. Rings of fewer than three corners are left out.
void Cut(std::span<const Point> points, std::span<const size_t> rings, uint32_t base,
         std::vector<uint32_t>& out);

}  // namespace PolygonTriangles
