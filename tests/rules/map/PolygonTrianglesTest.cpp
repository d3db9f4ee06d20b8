#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rules/map/PolygonTriangles.h"

namespace {

using Point = PolygonTriangles::Point;

double RingArea(const std::vector<Point>& p, size_t begin, size_t end) {
  double sum = 0;
  for (size_t i = begin, j = end - 1; i < end; j = i++) sum += (p[j].x - p[i].x) * (p[i].y + p[j].y);
  return std::fabs(sum) / 2;
}

double TriangleArea(const std::vector<Point>& p, const std::vector<uint32_t>& t) {
  double sum = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const Point a = p[t[i]], b = p[t[i + 1]], c = p[t[i + 2]];
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return sum;
}

TEST(PolygonTriangles, CutsTheWholeAreaOfOutlinesWithHoles) {
  const struct {
    const char* what;
    std::vector<Point> points;
    std::vector<size_t> rings;
  } cases[] = {
      {"a square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {4}},
      {"a square turning the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {4}},
      {"a C", {{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 7}, {10, 7}, {10, 10}, {0, 10}}, {8}},
      {"corners on a straight line and one twice",
       {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}},
       {7}},
      {"a hole", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 2}, {2, 5}, {5, 5}, {5, 2}}, {4, 4}},
      {"two holes side by side",
       {{0, 0},
        {20, 0},
        {20, 10},
        {0, 10},
        {2, 2},
        {2, 8},
        {8, 8},
        {8, 2},
        {12, 2},
        {12, 8},
        {18, 8},
        {18, 2}},
       {4, 4, 4}},
      {"a hole touching the outline at a corner",
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {5, 7}, {5, 3}},
       {4, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint32_t> triangles;
    PolygonTriangles::Cut(c.points, c.rings, 0, triangles);
    ASSERT_EQ(triangles.size() % 3, 0u);
    for (uint32_t i : triangles) ASSERT_LT(i, c.points.size());
    double area = RingArea(c.points, 0, c.rings[0]);
    for (size_t r = 1, begin = c.rings[0]; r < c.rings.size(); begin += c.rings[r++])
      area -= RingArea(c.points, begin, begin + c.rings[r]);
    EXPECT_DOUBLE_EQ(TriangleArea(c.points, triangles), area);
  }
}

// A ring of thousands of corners (a coast) is cut whole: the z-order path.
TEST(PolygonTriangles, CutsALargeJaggedRingWhole) {
  std::vector<Point> points;
  constexpr int kCorners = 5000;
  for (int i = 0; i < kCorners; ++i) {
    const double angle = 2 * M_PI * i / kCorners;
    const double radius = 1000 + (i % 7) * 37 + (i % 3) * 11;
    points.push_back({std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle))});
  }
  std::vector<uint32_t> triangles;
  const std::vector<size_t> rings{points.size()};
  PolygonTriangles::Cut(points, rings, 7, triangles);
  ASSERT_EQ(triangles.size(), 3u * (kCorners - 2));
  for (uint32_t& i : triangles) {
    ASSERT_GE(i, 7u);
    i -= 7;  // the base is added to every index
  }
  EXPECT_NEAR(TriangleArea(points, triangles), RingArea(points, 0, points.size()), 1e-6);
}

TEST(PolygonTriangles, RingsTooSmallOrCrossedGiveNoneOrSomeButNeverBadIndices) {
  const struct {
    std::vector<Point> points;
    std::vector<size_t> rings;
  } cases[] = {
      {{}, {}},
      {{{0, 0}, {1, 1}}, {2}},
      {{{0, 0}, {1, 0}, {2, 0}}, {3}},                  // on a line
      {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {4}},      // a bow tie
      {{{0, 0}, {10, 0}, {10, 10}, {20, 20}}, {4, 0}},  // a hole of nothing
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> triangles;
    PolygonTriangles::Cut(c.points, c.rings, 0, triangles);
    EXPECT_EQ(triangles.size() % 3, 0u);
    for (uint32_t i : triangles) EXPECT_LT(i, c.points.size());
  }
}

}  // namespace
