#pragma once
#include <memory>

#include "components/map/MapPicture.h"
#include "engine/core/Component.h"
#include "rules/vocabulary/MapName.h"

// The picture of one world map, drawn through mesh renderers on child objects: neighbouring
// countries, the land, the provinces, the waters and their outlines, and line renderers for
// the rivers, canals and dams. The world's own
// province is emphasised and the rest muted; the provinces world shows every province in
// its own soft colour, the waters world brings out the water.
class MapView : public Component {
 public:
  // Makes the renderers for the world; the meshes are shared, never rebuilt. On a map that
  // is not shown (every world's map is made at the level's start, one is shown) they are
  // made when it is first shown.
  void Show(std::shared_ptr<const MapPicture> picture, MapName world);
  void OnEnable() override;

  MapName world() const { return world_; }
  // Whether the area of that asset name is drawn emphasised on this world.
  bool IsEmphasised(const MapPicture::Part& part) const;

 private:
  void AddRenderer(const char* prefix, const MapPicture::Part& part,
                   const std::shared_ptr<const Mesh2D>& mesh, Color color, int sortingOrder);
  void AddCourse(const MapPicture::Course& course);
  void MakeRenderers();

  std::shared_ptr<const MapPicture> picture_;
  MapName world_ = MapName::UNDEFINED;
  bool made_ = false;
};
