#include "rules/map/MapAsset.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <type_traits>
#include <unordered_map>

#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "rules/map/JsonView.h"

namespace {

using Json = JsonView;

// A text of the asset as an error line shows it: short, and without control characters.
std::string Shown(std::string_view text) {
  constexpr size_t kMost = 40;
  std::string shown(text.substr(0, kMost));
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return text.size() > kMost ? shown + "..." : shown;
}

// Reads the document without exceptions (the web build has them off): every check that
// fails keeps the first reason, and the caller throws the half-read asset away.
class Reader {
 public:
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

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
    }
    return condition && error_.empty();
  }

  const Json& Member(const Json& object, const char* key) {
    static const Json missing;
    const Json* member = object.Find(key);
    if (!member) {
      Check(false, [&] { return std::string("no member ") + key; });
      return missing;
    }
    return *member;
  }

  const Json& Array(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    Check(value.isArray(), [&] { return std::string(key) + " is no array"; });
    return value.isArray() ? value : Empty();
  }

  std::string String(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    return Check(value.isString(), [&] { return std::string(key) + " is no text"; })
               ? std::string(value.text())
               : std::string();
  }

  float Number(const Json& value, const std::string& what) {
    return Check(value.isNumber(), [&] { return what + " is no number"; })
               ? static_cast<float>(value.number())
               : 0.0f;
  }

  int64_t Integer(const Json& value, const std::string& what) {
    return Check(value.isNumberInteger(), [&] { return what + " is no integer"; }) ? value.integer() : 0;
  }

  // Enumeration values are written as their exact names.
  template <typename E>
  E Name(const Json& value, const char* what) {
    if (!Check(value.isString(), [&] { return std::string(what) + " is no text"; })) return E{};
    return Name<E>(value.text(), what);
  }

  template <typename E>
  E Name(std::string_view text, const char* what) {
    static const std::unordered_map<std::string_view, E> byName = [] {
      std::unordered_map<std::string_view, E> map;
      for (size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        map.emplace(EnumNames<E>::names[i], static_cast<E>(i));
      return map;
    }();
    const auto it = byName.find(text);
    Check(it != byName.end(), [&] { return std::string("unknown ") + what + " \"" + Shown(text) + "\""; });
    return it != byName.end() ? it->second : E{};
  }

 private:
  static const Json& Empty() {
    static const Json empty = *Json::Parse("[]");
    return empty;
  }
  std::string error_;
};

bool ParseLayer(Reader& in, const std::string& kind, MapLayer& out) {
  if (kind == "water")
    out = MapLayer::Water;
  else if (kind == "neighbour")
    out = MapLayer::Neighbour;
  else if (kind == "land")
    out = MapLayer::Land;
  else if (kind == "province")
    out = MapLayer::Province;
  else
    return in.Check(false, "unknown mesh kind " + Shown(kind));
  return true;
}

enum class DeltaFault { None, NoInteger, PastRange, TrailingComma };

// A text of comma-separated integers, each stored as the difference to the value `stride`
// places back. Kept free of the reader's checks: it runs once per coordinate.
DeltaFault DecodeDeltas(std::string_view text, size_t stride, std::vector<int64_t>& out) {
  out.clear();
  if (text.empty()) return DeltaFault::None;
  out.resize(static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1);
  int64_t* values = out.data();
  const char* at = text.data();
  const char* end = at + text.size();
  for (size_t i = 0;; ++i) {
    // Short numbers (all the asset's) are read here; anything else goes to from_chars.
    const char* start = at;
    const bool negative = *at == '-';
    if (negative) ++at;
    const char* digits = at;
    int64_t v = 0;
    while (at < end && at - digits < 18 && static_cast<unsigned>(*at - '0') < 10) v = v * 10 + (*at++ - '0');
    if (at == digits || (at < end && *at != ',')) {
      const auto [next, ec] = std::from_chars(start, end, v);
      if (ec != std::errc() || (next != end && *next != ',')) return DeltaFault::NoInteger;
      at = next;
    } else if (negative) {
      v = -v;
    }
    if (i >= stride && __builtin_add_overflow(v, values[i - stride], &v)) return DeltaFault::PastRange;
    values[i] = v;
    if (at == end) return DeltaFault::None;
    if (++at == end) return DeltaFault::TrailingComma;  // past the comma
  }
}

std::vector<int64_t> DeltaDecode(Reader& in, const Json& value, size_t stride, const std::string& what) {
  std::vector<int64_t> out;
  if (!in.Check(value.isString(), [&] { return what + " is no text"; })) return out;
  switch (DecodeDeltas(value.text(), stride, out)) {
    case DeltaFault::None:
      return out;
    case DeltaFault::NoInteger:
      in.Check(false, [&] { return what + " holds a value that is no integer"; });
      break;
    case DeltaFault::PastRange:
      in.Check(false, [&] { return what + " sums past 64 bits"; });
      break;
    case DeltaFault::TrailingComma:
      in.Check(false, [&] { return what + " ends in a comma"; });
      break;
  }
  return {};
}

MapMesh ParseMesh(Reader& in, const Json& m, float unit) {
  MapMesh mesh;
  ParseLayer(in, in.String(m, "kind"), mesh.kind);
  mesh.name = in.String(m, "name");
  const std::string what = "mesh " + Shown(mesh.name);

  const auto flat = DeltaDecode(in, in.Member(m, "vertices"), 2, what + " vertices");
  if (!in.Check(flat.size() % 2 == 0, [&] { return what + " has an odd number of coordinates"; }))
    return mesh;
  mesh.vertices.reserve(flat.size() / 2);
  for (size_t i = 0; i < flat.size(); i += 2) {
    mesh.vertices.push_back({static_cast<float>(flat[i]) * unit, static_cast<float>(flat[i + 1]) * unit});
  }

  const auto triangles = DeltaDecode(in, in.Member(m, "triangles"), 1, what + " triangles");
  if (!in.Check(triangles.size() % 3 == 0, [&] { return what + " has an incomplete triangle"; })) return mesh;
  mesh.triangles.reserve(triangles.size());
  for (int64_t index : triangles) {
    if (!in.Check(index >= 0 && static_cast<size_t>(index) < mesh.vertices.size(),
                  [&] { return what + " has a triangle index out of range"; })) {
      return mesh;
    }
    mesh.triangles.push_back(static_cast<uint32_t>(index));
  }

  const Json& rings = in.Array(m, "rings");
  std::vector<int64_t> starts;
  for (const Json& r : rings) starts.push_back(in.Integer(r, "a ring start"));
  const auto count = static_cast<int64_t>(mesh.vertices.size());
  for (size_t r = 0; r < starts.size() && in.Ok(); ++r) {
    const int64_t begin = starts[r];
    const int64_t end = r + 1 < starts.size() ? starts[r + 1] : count;
    if (!in.Check((r > 0 || begin == 0) && begin >= 0 && end - begin >= 3 && end <= count,
                  [&] { return what + " has a ring out of order"; })) {
      return mesh;
    }
    mesh.outlines.emplace_back(mesh.vertices.begin() + begin, mesh.vertices.begin() + end);
  }
  in.Check(starts.empty() == mesh.vertices.empty(), [&] { return what + " has vertices outside its rings"; });
  return mesh;
}

MapLine ParseLine(Reader& in, const Json& l, float unit) {
  MapLine line;
  line.name = in.String(l, "name");
  const std::string kind = in.String(l, "kind");
  if (kind == "river")
    line.kind = MapLineKind::River;
  else if (kind == "canal")
    line.kind = MapLineKind::Canal;
  else if (kind == "dam")
    line.kind = MapLineKind::Dam;
  else
    in.Check(false, "unknown line kind " + Shown(kind));
  line.width = in.Number(in.Member(l, "width"), "line width");
  const std::string what = "line " + Shown(line.name);
  in.Check(line.width > 0, [&] { return what + " has no positive width"; });
  const auto flat = DeltaDecode(in, in.Member(l, "vertices"), 2, what + " vertices");
  if (!in.Check(flat.size() % 2 == 0 && flat.size() >= 4, [&] { return what + " has no two whole points"; }))
    return line;
  line.points.reserve(flat.size() / 2);
  for (size_t i = 0; i < flat.size(); i += 2) {
    line.points.push_back({static_cast<float>(flat[i]) * unit, static_cast<float>(flat[i + 1]) * unit});
  }
  return line;
}

MapPosition ParsePosition(Reader& in, const Json& x, const Json& y, float unit) {
  return {static_cast<float>(in.Integer(x, "a coordinate")) * unit,
          static_cast<float>(in.Integer(y, "a coordinate")) * unit};
}

MapPoint ParsePoint(Reader& in, const Json& p, float unit) {
  MapPoint point;
  point.name = in.Name<MapName>(in.Member(p, "name"), "place");
  point.position = ParsePosition(in, in.Member(p, "x"), in.Member(p, "y"), unit);
  point.type = in.Name<MarkerType>(in.Member(p, "type"), "marker type");
  point.size = in.Name<MarkerSize>(in.Member(p, "size"), "marker size");
  const std::string province = in.String(p, "province");
  if (!province.empty()) point.province = in.Name<MapName>(std::string_view(province), "province");
  point.fromGeoNames = in.String(p, "source") == "G";
  const Json& area = in.Member(p, "area");
  point.onArea = in.Check(area.isBoolean(), "a point's area is no flag") && area.boolean();
  return point;
}

MapWorldView ParseView(Reader& in, const Json& v, float unit) {
  MapWorldView view;
  view.map = in.Name<MapName>(in.Member(v, "map"), "map");
  const Json& offset = in.Array(v, "targetOffset");
  if (in.Check(offset.size() == 2, "a view's targetOffset is no pair")) {
    view.targetOffset = {in.Number(offset[0], "targetOffset"), in.Number(offset[1], "targetOffset")};
  }
  view.targetZoom = in.Number(in.Member(v, "targetZoom"), "targetZoom");
  in.Check(view.targetZoom > 0, "a view has no positive zoom");
  for (const Json& place : in.Array(v, "places")) view.places.push_back(in.Name<MapName>(place, "place"));
  const Json& overrides = in.Member(v, "overrides");
  if (!in.Check(overrides.isObject(), "a view's overrides are no object")) return view;
  for (const Json& xy : overrides.items()) {
    if (!in.Check(xy.isArray() && xy.size() == 2, "a view's override is no pair")) break;
    view.overrides[in.Name<MapName>(xy.key(), "place")] = ParsePosition(in, xy[0], xy[1], unit);
  }
  return view;
}

MapAsset ParseDocument(Reader& in, const Json& doc) {
  MapAsset asset;
  if (!in.Check(doc.isObject() && doc.Find("format") && doc.Find("format")->isString() &&
                    doc.Find("format")->text() == "waarligt-map",
                "not a map asset") ||
      !in.Check(in.Integer(in.Member(doc, "version"), "version") == 1, "unsupported version") ||
      !in.Check(in.String(doc, "encoding") == "delta", "unsupported encoding")) {
    return asset;
  }
  const int64_t unitsPerKm = in.Integer(in.Member(doc, "unitsPerKm"), "unitsPerKm");
  if (!in.Check(unitsPerKm > 0, "no positive unitsPerKm")) return asset;
  const float unit = 1.0f / static_cast<float>(unitsPerKm);

  const Json& canvas = in.Member(doc, "canvas");
  asset.canvasWidth = in.Number(in.Member(canvas, "width"), "canvas width");
  asset.canvasHeight = in.Number(in.Member(canvas, "height"), "canvas height");
  const Json& bounds = in.Array(doc, "zoomBounds");
  if (in.Check(bounds.size() == 2, "zoomBounds is no pair")) {
    asset.zoomBounds[0] = in.Number(bounds[0], "zoomBounds");
    asset.zoomBounds[1] = in.Number(bounds[1], "zoomBounds");
  }
  in.Check(asset.canvasWidth > 0 && asset.canvasHeight > 0 && asset.zoomBounds[0] > 0 &&
               asset.zoomBounds[0] <= asset.zoomBounds[1],
           "no usable canvas or zoom bounds");
  for (const Json& m : in.Array(doc, "meshes")) {
    if (!in.Ok()) break;
    asset.meshes.push_back(ParseMesh(in, m, unit));
  }
  // Lines came with the rivers; an asset without them simply draws none.
  if (doc.Find("lines")) {
    for (const Json& l : in.Array(doc, "lines")) {
      if (!in.Ok()) break;
      asset.lines.push_back(ParseLine(in, l, unit));
    }
  }
  for (const Json& p : in.Array(doc, "points")) {
    if (!in.Ok()) break;
    asset.points.push_back(ParsePoint(in, p, unit));
  }
  for (const Json& v : in.Array(doc, "views")) {
    if (!in.Ok()) break;
    asset.views.push_back(ParseView(in, v, unit));
  }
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
  std::string text;
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    Log::Error(Text::Format("Map asset {0}: cannot be read", path));
    return {};
  }
  return Parse(text, path);
}

MapAsset MapAsset::Parse(std::string_view text, std::string_view origin) {
  const std::optional<Json> doc = Json::Parse(text);
  if (!doc) {
    Log::Error(Text::Format("Map asset {0}: not valid JSON", origin));
    return {};
  }
  Reader in;
  MapAsset asset = ParseDocument(in, *doc);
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
