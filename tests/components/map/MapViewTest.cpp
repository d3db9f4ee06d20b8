#include <gtest/gtest.h>

#include <string>

#include "MapSceneFixture.h"
#include "components/map/MapView.h"
#include "engine/render/LineRenderer2D.h"
#include "engine/render/MeshRenderer2D.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/RenderFrame.h"

namespace {
// A hand-made picture: one neighbour, the land, two provinces and the waters, each a square.
std::shared_ptr<const MapPicture> SmallPicture() {
  auto picture = std::make_shared<MapPicture>();
  auto square = [](float x, float y, float s) {
    auto m = std::make_shared<Mesh2D>();
    m->AddConvexPolygon({{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}}, Color::white());
    return m;
  };
  auto add = [&](MapPicture::Kind kind, const char* name, float x, float y) {
    picture->parts.push_back({kind, name, square(x, y, 10), square(x, y, 1)});
  };
  add(MapPicture::Kind::Neighbour, "BELGIE", -20, -40);
  add(MapPicture::Kind::Land, "NEDERLAND", -20, -20);
  add(MapPicture::Kind::Province, "FRIESLAND", 0, 10);
  add(MapPicture::Kind::Province, "UTRECHT", 0, -10);
  add(MapPicture::Kind::Water, "WATEREN", -20, 10);
  picture->courses.push_back({MapPicture::Kind::River, "WAAL", 0.3f, {{0, 0}, {5, 1}, {9, 0}}});
  picture->courses.push_back({MapPicture::Kind::Dam, "AFSLUITDIJK", 0.1f, {{-5, 12}, {-1, 14}}});
  return picture;
}

struct MapViewScene : MapScene {
  std::shared_ptr<const MapPicture> picture = SmallPicture();

  MapView& View(MapName world) {
    auto& o = scene->CreateGameObject("map");
    auto& view = o.AddComponent<MapView>();
    view.Show(picture, world);
    return view;
  }
  static const LineRenderer2D* Line(const MapView& view, const std::string& child) {
    const Transform* t = view.transform().Find(child);
    return t ? t->gameObject().GetComponent<LineRenderer2D>() : nullptr;
  }
  static const MeshRenderer2D* Renderer(const MapView& view, const std::string& child) {
    const Transform* t = view.transform().Find(child);
    return t ? t->gameObject().GetComponent<MeshRenderer2D>() : nullptr;
  }
};

TEST_F(MapViewScene, EmphasisFollowsTheWorld) {
  struct Case {
    MapName world;
    bool friesland, utrecht, water;
  };
  const Case cases[] = {{MapName::FRIESLAND_MAP, true, false, false},
                        {MapName::UTRECHT_MAP, false, true, false},
                        {MapName::PROVINCIES_MAP, true, true, false},
                        {MapName::WATEREN_MAP, false, false, true}};
  for (const Case& c : cases) {
    const MapView& view = View(c.world);
    EXPECT_EQ(view.IsEmphasised(picture->parts[2]), c.friesland) << ToString(c.world);
    EXPECT_EQ(view.IsEmphasised(picture->parts[3]), c.utrecht) << ToString(c.world);
    EXPECT_EQ(view.IsEmphasised(picture->parts[4]), c.water) << ToString(c.world);
    EXPECT_FALSE(view.IsEmphasised(picture->parts[1]));
  }
}

TEST_F(MapViewScene, OwnProvinceStandsOutAndMeshesAreShared) {
  const MapView& friesland = View(MapName::FRIESLAND_MAP);
  const MapView& utrecht = View(MapName::UTRECHT_MAP);
  const MeshRenderer2D* own = Renderer(friesland, "fill friesland");
  const MeshRenderer2D* other = Renderer(friesland, "fill utrecht");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(own->color, other->color);
  EXPECT_EQ(Renderer(utrecht, "fill utrecht")->color, own->color);
  EXPECT_EQ(Renderer(utrecht, "fill friesland")->mesh, own->mesh);  // one mesh for every map
  // Back to front: neighbours, land, provinces, water, then the outlines.
  EXPECT_LT(Renderer(friesland, "fill belgie")->sortingOrder,
            Renderer(friesland, "fill nederland")->sortingOrder);
  EXPECT_LT(Renderer(friesland, "fill nederland")->sortingOrder, own->sortingOrder);
  EXPECT_LT(own->sortingOrder, Renderer(friesland, "fill wateren")->sortingOrder);
  EXPECT_LT(Renderer(friesland, "fill wateren")->sortingOrder,
            Renderer(friesland, "coast nederland")->sortingOrder);
  EXPECT_LT(Renderer(friesland, "border utrecht")->sortingOrder,
            Renderer(friesland, "border friesland")->sortingOrder);
}

// Rivers lie above the land and the waters and below the markers, never thinner than a few
// pixels; on the waters world they are what is asked and stand out more.
TEST_F(MapViewScene, RiversAndDamsAreLinesThatKeepAWidthOnTheScreen) {
  const MapView& friesland = View(MapName::FRIESLAND_MAP);
  const MapView& waters = View(MapName::WATEREN_MAP);
  const LineRenderer2D* river = Line(friesland, "river waal");
  const LineRenderer2D* dam = Line(friesland, "dam afsluitdijk");
  ASSERT_NE(river, nullptr);
  ASSERT_NE(dam, nullptr);
  EXPECT_EQ(river->positions().size(), 3u);
  EXPECT_FLOAT_EQ(river->width, 0.3f);
  EXPECT_GT(river->minScreenShare, 0);
  EXPECT_GT(river->sortingOrder, Renderer(friesland, "fill wateren")->sortingOrder);
  EXPECT_GT(river->sortingOrder, Renderer(friesland, "fill friesland")->sortingOrder);
  EXPECT_LT(river->sortingOrder, 0);
  EXPECT_NE(dam->color, river->color);

  const LineRenderer2D* asked = Line(waters, "river waal");
  EXPECT_GT(asked->minScreenShare, river->minScreenShare);
  EXPECT_LT(asked->color.r + asked->color.g + asked->color.b,
            river->color.r + river->color.g + river->color.b);
}

TEST_F(MapViewScene, ProvincesWorldTellsEveryProvinceApart) {
  const MapView& view = View(MapName::PROVINCIES_MAP);
  EXPECT_NE(Renderer(view, "fill friesland")->color, Renderer(view, "fill utrecht")->color);
}

TEST_F(MapViewScene, OnlyTheShownMapIsDrawnAndAStillFrameReusesItsVertices) {
  MapView& shown = View(MapName::FRIESLAND_MAP);
  MapView& hidden = View(MapName::UTRECHT_MAP);
  hidden.gameObject().SetActive(false);
  Step();
  RecordingRenderer renderer;
  RenderFrame(engine, renderer);
  // Five fills, five outlines and two courses of the shown map, no text.
  EXPECT_EQ(renderer.Count(RecordingRenderer::CallType::Triangles), 12);
  EXPECT_EQ(renderer.Count(RecordingRenderer::CallType::Text), 0);
  const MeshRenderer2D* land = Renderer(shown, "fill nederland");
  const int built = land->rebuildCount();
  const LineRenderer2D* river = Line(shown, "river waal");
  const int made = river->rebuildCount();
  RenderFrame(engine, renderer);
  EXPECT_EQ(land->rebuildCount(), built);
  EXPECT_EQ(river->rebuildCount(), made);
}

// Every world's map is made at a level's start and one is shown: the others make their
// renderers when first shown, and then the same ones as a map shown at once.
TEST_F(MapViewScene, AHiddenMapMakesItsRenderersWhenFirstShown) {
  auto& o = scene->CreateGameObject("map");
  o.SetActive(false);
  auto& view = o.AddComponent<MapView>();
  view.Show(picture, MapName::FRIESLAND_MAP);
  EXPECT_EQ(view.transform().children().size(), 0u);
  o.SetActive(true);
  const MapView& shownAtOnce = View(MapName::FRIESLAND_MAP);
  ASSERT_EQ(view.transform().children().size(), shownAtOnce.transform().children().size());
  EXPECT_EQ(Renderer(view, "fill friesland")->color, Renderer(shownAtOnce, "fill friesland")->color);
  EXPECT_NE(Line(view, "river waal"), nullptr);
  o.SetActive(false);
  o.SetActive(true);  // made once
  EXPECT_EQ(view.transform().children().size(), shownAtOnce.transform().children().size());
}
}  // namespace
