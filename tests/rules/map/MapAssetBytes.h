#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// A small map asset in the file's binary layout (tools/mapdata/lib/binary.js), its fields
// plain so that a test can spoil any one: a square with a triangular hole in Utrecht, a river,
// two points and a view.
struct SmallMapAsset {
  std::string magic{"WLMAP\0", 6};
  uint64_t version = 2;
  std::string versionBytes;  // written in place of the version when set
  uint64_t unitsPerKm = 100;
  float canvas[2] = {700, 700};
  float zoom[2] = {1.1f, 50};
  std::vector<std::string> names{"UTRECHT",   "KROMMERIJN", "ZEIST", "PLACE",      "L",
                                 "NEDERLAND", "REGION",     "XL",    "UTRECHT_MAP"};
  std::vector<std::pair<int64_t, int64_t>> corners{{0, 0},     {1000, 0},  {1000, 1000}, {0, 1000},
                                                   {200, 200}, {200, 400}, {400, 400}};
  uint64_t meshKind = 3;                                  // province
  std::vector<std::vector<uint64_t>> polygons{{4, 3}};    // corners of each ring, the outline first
  std::vector<int64_t> cornerSteps{0, 1, 1, 1, 1, 1, 1};  // corner numbers as differences
  uint64_t lineKind = 0;                                  // river
  float lineWidth = 0.03f;
  std::vector<std::pair<int64_t, int64_t>> linePoints{{0, 0}, {300, 100}, {200, -50}};
  uint64_t zeistName = 2;
  uint64_t zeistSize = 4;
  uint64_t zeistFlags = 2;  // from GeoNames
  float zoomOfView = 6.5f;
  uint64_t overridden = 2;  // ZEIST
  std::string after;        // bytes after the asset

  std::string Bytes() const {
    std::string out = magic;
    if (versionBytes.empty()) {
      U(out, version);
    } else {
      out += versionBytes;
    }
    U(out, unitsPerKm);
    S(out, 146000000);
    S(out, 463000000);
    Text(out, "test");
    F(out, canvas[0]);
    F(out, canvas[1]);
    F(out, zoom[0]);
    F(out, zoom[1]);
    U(out, names.size());
    for (const std::string& n : names) Text(out, n);
    U(out, corners.size());
    std::pair<int64_t, int64_t> at{0, 0};
    for (const auto& c : corners) {
      S(out, Difference(c.first, at.first));
      S(out, Difference(c.second, at.second));
      at = c;
    }
    U(out, 1);  // one mesh
    U(out, meshKind);
    U(out, 0);
    U(out, polygons.size());
    for (const auto& rings : polygons) {
      U(out, rings.size());
      for (uint64_t r : rings) U(out, r);
    }
    for (int64_t step : cornerSteps) S(out, step);
    U(out, 1);  // one line
    U(out, lineKind);
    U(out, 1);
    F(out, lineWidth);
    U(out, linePoints.size());
    at = {0, 0};
    for (const auto& p : linePoints) {
      S(out, p.first - at.first);
      S(out, p.second - at.second);
      at = p;
    }
    U(out, 2);  // two points
    U(out, zeistName);
    S(out, 250);
    S(out, -50);
    U(out, 3);
    U(out, zeistSize);
    U(out, 1);  // UTRECHT + 1
    U(out, zeistFlags);
    U(out, 5);
    S(out, 0);
    S(out, 0);
    U(out, 6);
    U(out, 7);
    U(out, 0);  // no province
    U(out, 1);  // drawn as an area
    U(out, 1);  // one view
    U(out, 8);
    F(out, 5);
    F(out, 5);
    F(out, zoomOfView);
    U(out, 1);
    U(out, 2);
    U(out, 1);  // one override
    U(out, overridden);
    S(out, 100);
    S(out, 200);
    out += after;
    return out;
  }

  // Wrapping around 64 bits, as a spoilt asset may need.
  static int64_t Difference(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
  }
  static void U(std::string& out, uint64_t v) {
    while (v >= 0x80) {
      out.push_back(static_cast<char>((v & 0x7F) | 0x80));
      v >>= 7;
    }
    out.push_back(static_cast<char>(v));
  }
  static void S(std::string& out, int64_t v) {
    U(out, v < 0 ? (static_cast<uint64_t>(-(v + 1)) << 1) | 1 : static_cast<uint64_t>(v) << 1);
  }
  static void F(std::string& out, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  }
  static void Text(std::string& out, const std::string& t) {
    U(out, t.size());
    out += t;
  }
};
