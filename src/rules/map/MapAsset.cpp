#include "rules/map/MapAsset.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <unordered_map>

#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "rules/map/PolygonTriangles.h"

namespace {

// A text of the asset as an error line shows it: short, and without control characters.
std::string Shown(std::string_view text) {
  constexpr size_t kMost = 40;
  std::string shown(text.substr(0, kMost));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return text.size() > kMost ? shown + "..." : shown;
}

constexpr std::string_view kMagic("WLMAP\0", 6);
constexpr uint64_t kVersion = 2;

// Reads the file's layout (tools/mapdata/lib/binary.js describes it) without exceptions (the
// web build has them off): every check that fails keeps the first reason, every read after it
// gives zero, and the caller throws the half-read asset away.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  bool AtEnd() const { return at_ == end_; }
  size_t Remaining() const { return static_cast<size_t>(end_ - at_); }

  // The reason is only put together when the check fails: the loader runs checks on every
  // one of tens of thousands of values.
  template <typename Reason>
  bool Check(bool condition, const Reason& reason) {
    if (!condition && error_.empty()) {
      if constexpr (std::is_invocable_v<Reason>) {
        error_ = reason();
      } else {
        error_ = reason;
      }
      at_ = end_;
    }
    return condition && error_.empty();
  }

  bool Bytes(std::string_view expected) {
    if (static_cast<size_t>(end_ - at_) < expected.size() ||
        std::string_view(at_, expected.size()) != expected)
      return false;
    at_ += expected.size();
    return true;
  }

  uint64_t U() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ == end_) {
        Check(false, "the asset ends early");
        return 0;
      }
      const auto byte = static_cast<unsigned char>(*at_++);
      if (shift == 63 && byte > 1) break;
      value |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if (byte < 0x80) return value;
    }
    Check(false, "a number past 64 bits");
    return 0;
  }

  int64_t S() {
    const uint64_t z = U();
    return (z & 1) != 0 ? -static_cast<int64_t>(z >> 1) - 1 : static_cast<int64_t>(z >> 1);
  }

  float F() {
    if (end_ - at_ < 4) {
      Check(false, "the asset ends early");
      return 0;
    }
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<unsigned char>(at_[i])) << (8 * i);
    at_ += 4;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    Check(std::isfinite(value), "a number that is not finite");
    return value;
  }

  std::string_view Text() {
    const uint64_t n = U();
    if (!Check(n <= static_cast<uint64_t>(end_ - at_), "the asset ends early")) return {};
    const std::string_view text(at_, static_cast<size_t>(n));
    at_ += n;
    return text;
  }

  // A count of things of at least `bytesEach` bytes: never more than the rest can hold.
  size_t Count(size_t bytesEach, const char* what) {
    const uint64_t n = U();
    Check(n <= static_cast<uint64_t>(end_ - at_) / bytesEach,
          [&] { return std::string("more ") + what + " than the asset holds"; });
    return Ok() ? static_cast<size_t>(n) : 0;
  }

  // An index below `count`.
  size_t Index(size_t count, const char* what) {
    const uint64_t i = U();
    Check(i < count, [&] { return std::string(what) + " out of range"; });
    return Ok() ? static_cast<size_t>(i) : 0;
  }

 private:
  const char* at_;
  const char* end_;
  std::string error_;
};

// The names table: the texts that the rest names by index.
class Names {
 public:
  void Read(Reader& in) {
    const size_t n = in.Count(1, "names");
    texts_.reserve(n);
    for (size_t i = 0; i < n && in.Ok(); ++i) texts_.push_back(in.Text());
  }

  std::string_view Text(Reader& in) {
    const size_t i = in.Index(texts_.size(), "a name");
    return in.Ok() ? texts_[i] : std::string_view();
  }

  // Enumeration values are stored as their exact names.
  template <typename E>
  E Name(Reader& in, const char* what) {
    return Named<E>(in, Text(in), what);
  }

  // Stored as its index + 1; 0 for none (E's first value).
  template <typename E>
  E OptionalName(Reader& in, const char* what) {
    const size_t i = in.Index(texts_.size() + 1, what);
    return i == 0 || !in.Ok() ? E{} : Named<E>(in, texts_[i - 1], what);
  }

  template <typename E>
  static E Named(Reader& in, std::string_view text, const char* what) {
    static const std::unordered_map<std::string_view, E> byName = [] {
      std::unordered_map<std::string_view, E> map;
      for (size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        map.emplace(EnumNames<E>::names[i], static_cast<E>(i));
      return map;
    }();
    if (!in.Ok()) return E{};
    const auto it = byName.find(text);
    in.Check(it != byName.end(), [&] { return std::string("unknown ") + what + " \"" + Shown(text) + "\""; });
    return it != byName.end() ? it->second : E{};
  }

 private:
  std::vector<std::string_view> texts_;
};

// Running sums of stored differences, refused past 64 bits.
bool Add(Reader& in, int64_t& sum, int64_t delta) {
  return in.Check(!__builtin_add_overflow(sum, delta, &sum), "coordinates that sum past 64 bits");
}

struct Corner {
  int64_t x = 0;
  int64_t y = 0;
};

std::vector<Corner> ReadCorners(Reader& in) {
  std::vector<Corner> corners(in.Count(2, "corners"));
  Corner at;
  for (Corner& c : corners) {
    if (!Add(in, at.x, in.S()) || !Add(in, at.y, in.S())) break;
    c = at;
  }
  return corners;
}

MapMesh ReadMesh(Reader& in, Names& names, const std::vector<Corner>& corners, float unit) {
  static constexpr MapLayer kKinds[] = {MapLayer::Water, MapLayer::Neighbour, MapLayer::Land,
                                        MapLayer::Province};
  MapMesh mesh;
  mesh.kind = kKinds[in.Index(std::size(kKinds), "a mesh kind")];
  mesh.name = std::string(names.Text(in));
  const std::string what = "mesh " + Shown(mesh.name);

  // Polygons, each of an outline and its holes.
  std::vector<size_t> polygons(in.Count(1, "polygons"));
  std::vector<size_t> rings;
  uint64_t total = 0;
  for (size_t& count : polygons) {
    count = in.Count(1, "rings");
    if (!in.Check(count >= 1, [&] { return what + " has a polygon without an outline"; })) return mesh;
    for (size_t r = 0; r < count; ++r) {
      const size_t length = in.Count(1, "ring corners");
      if (!in.Check(length >= 3, [&] { return what + " has a ring of fewer than three corners"; }))
        return mesh;
      rings.push_back(length);
      total += length;
    }
  }
  // One byte at least for each of them.
  if (!in.Check(total <= in.Remaining(), [&] { return what + " has more corners than the asset holds"; }))
    return mesh;
  std::vector<PolygonTriangles::Point> points;
  points.reserve(static_cast<size_t>(total));
  int64_t corner = 0;
  for (uint64_t i = 0; i < total; ++i) {
    if (!Add(in, corner, in.S()) || !in.Check(corner >= 0 && static_cast<uint64_t>(corner) < corners.size(),
                                              [&] { return what + " names a corner out of range"; }))
      return mesh;
    const Corner& c = corners[static_cast<size_t>(corner)];
    points.push_back({static_cast<double>(c.x), static_cast<double>(c.y)});
  }
  mesh.vertices.reserve(points.size());
  for (const PolygonTriangles::Point& p : points)
    mesh.vertices.push_back({static_cast<float>(p.x) * unit, static_cast<float>(p.y) * unit});
  size_t begin = 0;
  size_t ring = 0;
  for (const size_t count : polygons) {
    const size_t first = begin;
    for (size_t r = ring; r < ring + count; ++r) {
      mesh.outlines.emplace_back(mesh.vertices.begin() + begin, mesh.vertices.begin() + begin + rings[r]);
      begin += rings[r];
    }
    // Cut on the grid's whole numbers, where every test of the cutting is exact.
    PolygonTriangles::Cut(std::span(points).subspan(first, begin - first),
                          std::span(rings).subspan(ring, count), static_cast<uint32_t>(first),
                          mesh.triangles);
    ring += count;
  }
  return mesh;
}

MapLine ReadLine(Reader& in, Names& names, float unit) {
  static constexpr MapLineKind kKinds[] = {MapLineKind::River, MapLineKind::Canal, MapLineKind::Dam};
  MapLine line;
  line.kind = kKinds[in.Index(std::size(kKinds), "a line kind")];
  line.name = std::string(names.Text(in));
  const std::string what = "line " + Shown(line.name);
  line.width = in.F();
  in.Check(line.width > 0, [&] { return what + " has no positive width"; });
  const size_t n = in.Count(2, "line points");
  if (!in.Check(n >= 2, [&] { return what + " has no two points"; })) return line;
  line.points.reserve(n);
  Corner at;
  for (size_t i = 0; i < n; ++i) {
    if (!Add(in, at.x, in.S()) || !Add(in, at.y, in.S())) return line;
    line.points.push_back({static_cast<float>(at.x) * unit, static_cast<float>(at.y) * unit});
  }
  return line;
}

MapPosition ReadPosition(Reader& in, float unit) {
  const int64_t x = in.S();
  const int64_t y = in.S();
  return {static_cast<float>(x) * unit, static_cast<float>(y) * unit};
}

MapPoint ReadPoint(Reader& in, Names& names, float unit) {
  MapPoint point;
  point.name = names.Name<MapName>(in, "place");
  point.position = ReadPosition(in, unit);
  point.type = names.Name<MarkerType>(in, "marker type");
  point.size = names.Name<MarkerSize>(in, "marker size");
  point.province = names.OptionalName<MapName>(in, "province");
  const uint64_t flags = in.U();
  in.Check(flags < 4, "a point with unknown flags");
  point.onArea = (flags & 1) != 0;
  point.fromGeoNames = (flags & 2) != 0;
  return point;
}

MapWorldView ReadView(Reader& in, Names& names, float unit) {
  MapWorldView view;
  view.map = names.Name<MapName>(in, "map");
  view.targetOffset.x = in.F();
  view.targetOffset.y = in.F();
  view.targetZoom = in.F();
  in.Check(view.targetZoom > 0, "a view has no positive zoom");
  const size_t places = in.Count(1, "places");
  for (size_t i = 0; i < places && in.Ok(); ++i) view.places.push_back(names.Name<MapName>(in, "place"));
  const size_t overrides = in.Count(3, "overrides");
  for (size_t i = 0; i < overrides && in.Ok(); ++i) {
    const MapName place = names.Name<MapName>(in, "place");
    view.overrides[place] = ReadPosition(in, unit);
  }
  return view;
}

MapAsset ReadAsset(Reader& in) {
  MapAsset asset;
  if (!in.Check(in.Bytes(kMagic), "not a map asset") || !in.Check(in.U() == kVersion, "unsupported version"))
    return asset;
  const uint64_t unitsPerKm = in.U();
  if (!in.Check(unitsPerKm > 0 && unitsPerKm < (1u << 24), "no usable unitsPerKm")) return asset;
  const float unit = 1.0f / static_cast<float>(unitsPerKm);
  in.S();  // the origin on the national grid: for the map tool
  in.S();
  in.Text();  // the attribution: the info view and NOTICE say it
  asset.canvasWidth = in.F();
  asset.canvasHeight = in.F();
  asset.zoomBounds[0] = in.F();
  asset.zoomBounds[1] = in.F();
  in.Check(asset.canvasWidth > 0 && asset.canvasHeight > 0 && asset.zoomBounds[0] > 0 &&
               asset.zoomBounds[0] <= asset.zoomBounds[1],
           "no usable canvas or zoom bounds");
  Names names;
  names.Read(in);
  const std::vector<Corner> corners = ReadCorners(in);
  const size_t meshes = in.Count(4, "meshes");
  for (size_t i = 0; i < meshes && in.Ok(); ++i) asset.meshes.push_back(ReadMesh(in, names, corners, unit));
  const size_t lines = in.Count(5, "lines");
  for (size_t i = 0; i < lines && in.Ok(); ++i) asset.lines.push_back(ReadLine(in, names, unit));
  const size_t points = in.Count(7, "points");
  for (size_t i = 0; i < points && in.Ok(); ++i) asset.points.push_back(ReadPoint(in, names, unit));
  const size_t views = in.Count(15, "views");
  for (size_t i = 0; i < views && in.Ok(); ++i) asset.views.push_back(ReadView(in, names, unit));
  in.Check(in.AtEnd(), "bytes after the asset");
  // Read whole but holding nothing, it would pass for the missing asset it is not.
  in.Check(!asset.IsEmpty(), "an asset without meshes, points or views");
  return asset;
}

}  // namespace

bool MapMesh::Contains(MapPosition p) const {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const MapPosition& a = vertices[triangles[i]];
    const MapPosition& b = vertices[triangles[i + 1]];
    const MapPosition& c = vertices[triangles[i + 2]];
    const float d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
    const float d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
    const float d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

MapAsset MapAsset::Load(const std::string& path) {
  // stdio rather than file streams: the stream library would weigh on the browser's download.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    Log::Error(Text::Format("Map asset {0}: cannot be read", path));
    return {};
  }
  std::string bytes;
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    Log::Error(Text::Format("Map asset {0}: cannot be read", path));
    return {};
  }
  return Parse(bytes, path);
}

MapAsset MapAsset::Parse(std::string_view bytes, std::string_view origin) {
  Reader in(bytes);
  MapAsset asset = ReadAsset(in);
  if (!in.Ok()) {
    Log::Error(Text::Format("Map asset {0}: {1}", origin, in.Error()));
    return {};
  }
  return asset;
}

const MapPoint* MapAsset::FindPoint(MapName name) const {
  for (const MapPoint& p : points) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const MapWorldView* MapAsset::FindView(MapName map) const {
  for (const MapWorldView& v : views) {
    if (v.map == map) return &v;
  }
  return nullptr;
}

const MapMesh* MapAsset::FindMesh(MapLayer kind, std::string_view name) const {
  for (const MapMesh& m : meshes) {
    if (m.kind == kind && m.name == name) return &m;
  }
  return nullptr;
}

const MapLine* MapAsset::FindLine(std::string_view name) const {
  for (const MapLine& l : lines) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

std::optional<MapPosition> MapAsset::PositionOn(MapName map, MapName place) const {
  if (const MapWorldView* view = FindView(map)) {
    if (auto it = view->overrides.find(place); it != view->overrides.end()) return it->second;
  }
  if (const MapPoint* point = FindPoint(place)) return point->position;
  return std::nullopt;
}
