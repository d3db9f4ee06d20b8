#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "components/level/UIPace.h"
#include "engine/render/MeshRenderer2D.h"
#include "scenes/GamePlayFixture.h"

// The game's colours as players with the three common colour vision deficiencies see them
// (the full-severity simulations of protanopia, deuteranopia and tritanopia in linear RGB):
// what tells things apart by colour still tells them apart.
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
  const char* name;
  Matrix m;
};
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// CIELAB of the colour as seen with the vision (D65).
std::array<double, 3> Lab(Color c, const Vision& v) {
  const double lin[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
  double rgb[3];
  for (int i = 0; i < 3; ++i) {
    rgb[i] = std::clamp(v.m[i][0] * lin[0] + v.m[i][1] * lin[1] + v.m[i][2] * lin[2], 0.0, 1.0);
  }
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(Color a, Color b, const Vision& v) {
  const auto p = Lab(a, v), q = Lab(b, v);
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                   (p[2] - q[2]) * (p[2] - q[2]));
}

struct ColourVision : GamePlay {
  Color Fill(const std::string& name) {
    GameObject* o = Find(name);
    EXPECT_NE(o, nullptr) << name;
    const auto* r = o ? o->GetComponent<MeshRenderer2D>() : nullptr;
    return r ? r->color : Color();
  }
};

TEST_F(ColourVision, TheWorldsProvinceItsBorderAndTheFeedbackStandOutInEveryVision) {
  Open({3, 1});  // Friesland
  const Color own = Fill("fill friesland"), muted = Fill("fill groningen");
  const Color ownBorder = Fill("border friesland"), mutedBorder = Fill("border groningen");
  UIPace pace;
  struct Pair {
    const char* what;
    Color a, b;
    double least;  // CIELAB distance
  } const pairs[] = {
      {"the world's province against its neighbours", own, muted, 10},
      // The emphasised province's outline: darker than every other border, whatever the hue.
      {"its border against the others", ownBorder, mutedBorder, 20},
      {"its border against its own fill", ownBorder, own, 20},
      // Feedback carries a sign besides (checked where it is shown); its colours differ too.
      {"right against wrong", Color::green(), Color::red(), 15},
      {"the pace in time against out of time", pace.inTime, pace.outOfTime, 15},
      {"the pace nearly out against out of time", pace.nearlyOut, pace.outOfTime, 8},
  };
  for (const Vision& v : kVisions) {
    for (const Pair& p : pairs) {
      EXPECT_GE(Difference(p.a, p.b, v), p.least) << p.what << " with " << v.name;
    }
  }
}

}  // namespace
