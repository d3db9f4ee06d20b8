#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "rules/level/LevelEntry.h"
#include "rules/level/Levels.h"
#include "rules/level/WorldDef.h"
#include "rules/map/MapAssetFixture.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/quiz/Questionnaire.h"

namespace {

constexpr float kShortSide = 9.0f / 16.0f;
constexpr float kMargin = 3;  // km between a place and the edge of the screen, at least

bool IsRealPlace(MapName n) {
  if (n == MapName::UNDEFINED || n == MapName::CUSTOM || n == MapName::BUTTONANSWER) return false;
  const std::string name = ToString(n);
  return !(name.size() > 4 && name.compare(name.size() - 4, 4, "_MAP") == 0);
}

// The half extents of a view at a zoom: the longer screen side spans canvasHeight / zoom.
struct HalfView {
  float x;
  float y;
};
HalfView Portrait(const MapAsset& a, float zoom) {
  return {a.canvasHeight / zoom * kShortSide / 2, a.canvasHeight / zoom / 2};
}
HalfView Landscape(const MapAsset& a, float zoom) {
  return {a.canvasHeight / zoom / 2, a.canvasHeight / zoom * kShortSide / 2};
}

bool Shows(MapPosition centre, HalfView half, MapPosition p, float margin) {
  return std::fabs(p.x - centre.x) <= half.x - margin && std::fabs(p.y - centre.y) <= half.y - margin;
}

// The questionnaire that a world's levels play.
QuestionName QuestionnaireOf(int world) { return Levels::Find({world, 1})->questionName; }

class CommittedMap : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(asset().IsEmpty()) << "the committed asset did not load"; }
  static const MapAsset& asset() { return CommittedAsset(); }
};

// The reader cuts every polygon into triangles that cover what the rings enclose. Where a
// source's ring touches itself the cut is not exact (the map tool's own cutting gave the same
// few slivers, up to a square kilometre in Noord-Brabant): triangles with their middle outside
// the rings (by the even-odd rule) stay under 0.05 % of the area, overlaps under 0.1 %.
TEST_F(CommittedMap, EveryMeshIsCutIntoTrianglesThatCoverItAndNothingElse) {
  for (const MapMesh& mesh : asset().meshes) {
    const auto inside = [&](double x, double y) {
      bool in = false;
      for (const auto& ring : mesh.outlines) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
          if ((ring[i].y > y) != (ring[j].y > y) &&
              x < (double(ring[j].x) - ring[i].x) * (y - ring[i].y) / (double(ring[j].y) - ring[i].y) +
                      ring[i].x)
            in = !in;
        }
      }
      return in;
    };
    double covered = 0;
    double outside = 0;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      const MapPosition a = mesh.vertices[mesh.triangles[i]];
      const MapPosition b = mesh.vertices[mesh.triangles[i + 1]];
      const MapPosition c = mesh.vertices[mesh.triangles[i + 2]];
      const double area =
          std::fabs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) /
          2;
      covered += area;
      if (!inside((double(a.x) + b.x + c.x) / 3, (double(a.y) + b.y + c.y) / 3)) outside += area;
    }
    double enclosed = 0;
    for (const auto& ring : mesh.outlines) {
      double sum = 0;
      for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += (double(ring[j].x) - ring[i].x) * (double(ring[i].y) + ring[j].y);
      enclosed += sum / 2;  // holes turn the other way
    }
    enclosed = std::fabs(enclosed);
    EXPECT_LE(outside, enclosed * 0.0005) << mesh.name;
    EXPECT_GE(covered, enclosed - 1e-3) << mesh.name;
    EXPECT_LE(covered, enclosed * 1.001) << mesh.name;
  }
}

TEST_F(CommittedMap, EveryRealPlaceHasOnePoint) {
  std::set<MapName> seen;
  for (const MapPoint& p : asset().points)
    EXPECT_TRUE(seen.insert(p.name).second) << ToString(p.name) << " twice";
  for (int i = 0; i < EnumCount<MapName>(); ++i) {
    const auto n = static_cast<MapName>(i);
    EXPECT_EQ(asset().FindPoint(n) != nullptr, IsRealPlace(n)) << ToString(n);
  }
}

TEST_F(CommittedMap, EveryCatalogueAnswerHasAPositionOnItsWorldsMap) {
  std::set<const Question*> questions;
  for (int world = 1; world <= Levels::GetNumWorlds(); ++world) {
    const MapName map = Levels::GetWorldDef(world)->map;
    for (const auto& q : Questionnaire::GetQuestionList(QuestionnaireOf(world))) {
      questions.insert(q.get());
      EXPECT_TRUE(asset().PositionOn(map, q->mapAnswer).has_value()) << q->name;
    }
  }
  // The two questionnaires no level plays hold places that others do too.
  for (QuestionName name : {QuestionName::WAAR_UTRECHT_L2, QuestionName::WAAR_GROTESTEDEN_NEDERLAND}) {
    for (const auto& q : Questionnaire::GetQuestionList(name)) {
      questions.insert(q.get());
      EXPECT_NE(asset().FindPoint(q->mapAnswer), nullptr) << q->name;
    }
  }
  // Every catalogue question was looked at.
  size_t catalogue = 0;
  for (int t = 0; t < QuestionCatalogue::kTableCount; ++t)
    catalogue += QuestionCatalogue::Get(static_cast<QuestionCatalogue::Table>(t)).size();
  EXPECT_EQ(questions.size(), catalogue);
}

TEST_F(CommittedMap, EachWorldViewShowsAllItsPlacesInPortraitAndLandscape) {
  for (int world = 1; world <= Levels::GetNumWorlds(); ++world) {
    const MapName map = Levels::GetWorldDef(world)->map;
    const MapWorldView* view = asset().FindView(map);
    ASSERT_NE(view, nullptr) << ToString(map);
    for (const auto& q : Questionnaire::GetQuestionList(QuestionnaireOf(world))) {
      const MapPosition p = *asset().PositionOn(map, q->mapAnswer);
      EXPECT_TRUE(Shows(view->targetOffset, Portrait(asset(), view->targetZoom), p, kMargin))
          << ToString(map) << " portrait: " << q->name;
      EXPECT_TRUE(Shows(view->targetOffset, Landscape(asset(), view->targetZoom), p, kMargin))
          << ToString(map) << " landscape: " << q->name;
      EXPECT_NE(std::find(view->places.begin(), view->places.end(), q->mapAnswer), view->places.end())
          << q->name;
    }
  }
}

TEST_F(CommittedMap, ProvinceWorldsShowTheirWholeProvinceAndWorldOneShowsAll) {
  auto showsMesh = [&](const MapWorldView& view, const MapMesh& mesh) {
    for (HalfView half : {Portrait(asset(), view.targetZoom), Landscape(asset(), view.targetZoom)}) {
      for (const MapPosition& v : mesh.vertices) {
        if (!Shows(view.targetOffset, half, v, 0)) return false;
      }
    }
    return true;
  };
  const MapWorldView* all = asset().FindView(MapName::PROVINCIES_MAP);
  ASSERT_NE(all, nullptr);
  int provinces = 0;
  for (const MapMesh& mesh : asset().meshes) {
    if (mesh.kind != MapLayer::Province) continue;
    ++provinces;
    EXPECT_TRUE(showsMesh(*all, mesh)) << mesh.name;
    const MapWorldView* own = asset().FindView(ParseEnumOr(mesh.name + "_MAP", MapName::UNDEFINED));
    ASSERT_NE(own, nullptr) << mesh.name;
    EXPECT_TRUE(showsMesh(*own, mesh)) << mesh.name;
  }
  EXPECT_EQ(provinces, 12);
}

TEST_F(CommittedMap, CameraBoundsFitEveryViewAndKeepItOnTheCanvas) {
  const float zoomMin = asset().zoomBounds[0];
  const float zoomMax = asset().zoomBounds[1];
  // Zoomed out fully, the view is still smaller than the canvas.
  EXPECT_LT(asset().canvasHeight / zoomMin, std::min(asset().canvasWidth, asset().canvasHeight));
  for (const MapWorldView& v : asset().views) {
    EXPECT_GE(v.targetZoom, zoomMin) << ToString(v.map);
    EXPECT_LE(v.targetZoom + 2, zoomMax) << ToString(v.map) << " (fly levels zoom two further)";
    for (HalfView half : {Portrait(asset(), v.targetZoom), Landscape(asset(), v.targetZoom)}) {
      EXPECT_LE(std::fabs(v.targetOffset.x) + half.x, asset().canvasWidth / 2) << ToString(v.map);
      EXPECT_LE(std::fabs(v.targetOffset.y) + half.y, asset().canvasHeight / 2) << ToString(v.map);
    }
  }
}

TEST_F(CommittedMap, CountrySpansTheHelicoptersBorder) {
  const MapMesh* land = asset().FindMesh(MapLayer::Land, "NEDERLAND");
  ASSERT_NE(land, nullptr);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const MapPosition& v : land->vertices) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y),
    maxY = std::max(maxY, v.y);
  }
  // The origin is the country's centre and everything lies within the border of ±150 x ±160.
  EXPECT_NEAR(minX + maxX, 0, 2);
  EXPECT_NEAR(minY + maxY, 0, 2);
  EXPECT_GT(maxX - minX, 250);
  EXPECT_LE(maxX, 150);
  EXPECT_GE(minX, -150);
  EXPECT_LE(maxY, 160);
  EXPECT_GE(minY, -160);
  for (const MapPoint& p : asset().points) {
    if (p.province == MapName::UNDEFINED) continue;
    EXPECT_LE(std::fabs(p.position.x), 150) << ToString(p.name);
    EXPECT_LE(std::fabs(p.position.y), 160) << ToString(p.name);
  }
}

TEST_F(CommittedMap, WatersAndRegionsLieOnTheirAreas) {
  const MapMesh* waters = asset().FindMesh(MapLayer::Water, "WATEREN");
  const MapMesh* land = asset().FindMesh(MapLayer::Land, "NEDERLAND");
  ASSERT_NE(waters, nullptr);
  ASSERT_NE(land, nullptr);
  int checked = 0;
  for (const MapPoint& p : asset().points) {
    if (p.type == MarkerType::WATER && p.onArea) {
      ++checked;
      EXPECT_TRUE(waters->Contains(p.position)) << ToString(p.name);
      EXPECT_FALSE(land->Contains(p.position)) << ToString(p.name);
    }
    if (p.type == MarkerType::REGION && p.onArea && p.province != MapName::UNDEFINED &&
        p.province != p.name) {
      ++checked;
      const MapMesh* province = asset().FindMesh(MapLayer::Province, ToString(p.province));
      ASSERT_NE(province, nullptr) << ToString(p.province);
      EXPECT_TRUE(province->Contains(p.position)) << ToString(p.name) << " in " << ToString(p.province);
    }
    if (p.type == MarkerType::PLACE && p.province != MapName::UNDEFINED) {
      EXPECT_FALSE(waters->Contains(p.position)) << ToString(p.name) << " lies in the water";
    }
  }
  EXPECT_GT(checked, 60);
  // Each province's label point lies in the province.
  for (const MapMesh& mesh : asset().meshes) {
    if (mesh.kind != MapLayer::Province) continue;
    EXPECT_TRUE(mesh.Contains(asset().FindPoint(ParseEnumOr(mesh.name, MapName::UNDEFINED))->position))
        << mesh.name;
  }
  for (const auto& [country, name] :
       {std::pair{MapName::BELGIE, "BELGIE"}, std::pair{MapName::DUITSLAND, "DUITSLAND"}}) {
    const MapMesh* mesh = asset().FindMesh(MapLayer::Neighbour, name);
    ASSERT_NE(mesh, nullptr) << name;
    EXPECT_TRUE(mesh->Contains(asset().FindPoint(country)->position)) << name;
  }
}

TEST_F(CommittedMap, NearDuplicatesShareAPointAndTheCanalIsNotTheTown) {
  for (auto [a, b] : {std::pair{MapName::ZUIDHOORN, MapName::ZUIDHORN},
                      std::pair{MapName::MARKIESZAATSMEER, MapName::MARKIEZAATSMEER},
                      std::pair{MapName::ELST, MapName::ELSE}}) {
    const MapPoint* pa = asset().FindPoint(a);
    const MapPoint* pb = asset().FindPoint(b);
    ASSERT_TRUE(pa && pb);
    EXPECT_FLOAT_EQ(pa->position.x, pb->position.x) << ToString(a);
    EXPECT_FLOAT_EQ(pa->position.y, pb->position.y) << ToString(a);
    EXPECT_EQ(pa->type, pb->type) << ToString(a);
  }
  const MapPoint* town = asset().FindPoint(MapName::STADSKANAALPLAATS);
  const MapPoint* canal = asset().FindPoint(MapName::STADSKANAALWATER);
  EXPECT_EQ(town->type, MarkerType::PLACE);
  EXPECT_EQ(canal->type, MarkerType::WATER);
  EXPECT_GT(std::hypot(town->position.x - canal->position.x, town->position.y - canal->position.y), 1.0f);
}

TEST_F(CommittedMap, TypesAndSizesFollowTheCatalogueAndImportance) {
  const auto type = [&](MapName n) { return asset().FindPoint(n)->type; };
  const auto size = [&](MapName n) { return asset().FindPoint(n)->size; };
  EXPECT_EQ(type(MapName::IJSSELMEER), MarkerType::WATER);
  EXPECT_EQ(type(MapName::VELUWEMEER), MarkerType::WATER);  // a "regio" in one table, a lake in another
  EXPECT_EQ(type(MapName::TEXEL), MarkerType::REGION);      // islands are regions
  EXPECT_EQ(type(MapName::VELUWE), MarkerType::REGION);
  EXPECT_EQ(type(MapName::DOKKUM), MarkerType::PLACE);
  EXPECT_EQ(size(MapName::AMSTERDAM), MarkerSize::XL);
  EXPECT_EQ(size(MapName::NOORDZEE), MarkerSize::XL);
  EXPECT_EQ(size(MapName::HINDELOOPEN), MarkerSize::XS);
  EXPECT_LT(static_cast<int>(size(MapName::LEEUWARDEN)), static_cast<int>(size(MapName::DOKKUM)));
}

}  // namespace
