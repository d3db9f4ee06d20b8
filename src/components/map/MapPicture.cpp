#include "components/map/MapPicture.h"

#include "engine/render/Stroke.h"
#include "rules/map/MapAsset.h"

namespace {
MapPicture::Kind KindOf(MapLayer layer) {
  switch (layer) {
    case MapLayer::Water:
      return MapPicture::Kind::Water;
    case MapLayer::Neighbour:
      return MapPicture::Kind::Neighbour;
    case MapLayer::Land:
      return MapPicture::Kind::Land;
    case MapLayer::Province:
      return MapPicture::Kind::Province;
  }
  return MapPicture::Kind::Land;
}

MapPicture::Kind KindOf(MapLineKind kind) {
  switch (kind) {
    case MapLineKind::River:
      return MapPicture::Kind::River;
    case MapLineKind::Canal:
      return MapPicture::Kind::Canal;
    case MapLineKind::Dam:
      return MapPicture::Kind::Dam;
  }
  return MapPicture::Kind::River;
}

float OutlineWidth(MapPicture::Kind kind) {
  switch (kind) {
    case MapPicture::Kind::Land:
      return MapPicture::kCoastWidth;
    case MapPicture::Kind::Province:
      return MapPicture::kBorderWidth;
    default:
      return MapPicture::kShoreWidth;
  }
}

std::shared_ptr<const Mesh2D> Fill(const MapMesh& source) {
  auto mesh = std::make_shared<Mesh2D>();
  mesh->vertices.reserve(source.vertices.size());
  for (const MapPosition& p : source.vertices) mesh->vertices.push_back({p.x, p.y});
  mesh->indices = source.triangles;
  return mesh;
}

std::shared_ptr<const Mesh2D> Outline(const MapMesh& source, float width) {
  if (source.outlines.empty()) return nullptr;
  auto mesh = std::make_shared<Mesh2D>();
  std::vector<Vector2> ring;
  for (const auto& outline : source.outlines) {
    if (outline.size() < 2) continue;
    ring.clear();
    for (const MapPosition& p : outline) ring.push_back({p.x, p.y});
    StrokePolyline(ring, true, width, static_cast<uint32_t>(mesh->vertices.size()), mesh->vertices,
                   mesh->indices);
  }
  return mesh;
}
}  // namespace

std::shared_ptr<const MapPicture> MapPicture::FromAsset(const MapAsset& asset) {
  auto picture = std::make_shared<MapPicture>();
  picture->parts.reserve(asset.meshes.size());
  for (const MapMesh& mesh : asset.meshes) {
    Part part;
    part.kind = KindOf(mesh.kind);
    part.name = mesh.name;
    part.fill = Fill(mesh);
    part.outline = Outline(mesh, OutlineWidth(part.kind));
    picture->parts.push_back(std::move(part));
  }
  picture->courses.reserve(asset.lines.size());
  for (const MapLine& line : asset.lines) {
    Course course{KindOf(line.kind), line.name, line.width, {}};
    course.points.reserve(line.points.size());
    for (const MapPosition& p : line.points) course.points.push_back({p.x, p.y});
    picture->courses.push_back(std::move(course));
  }
  return picture;
}
