#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MapSceneFixture.h"
#include "components/map/CameraHandler.h"
#include "components/map/MapControl.h"
#include "components/map/MapView.h"
#include "components/map/MarkerTemplate.h"
#include "components/map/WorldMapsBuilder.h"
#include "engine/core/Text.h"
#include "rules/level/Levels.h"
#include "rules/map/MapAssetFixture.h"
#include "rules/quiz/Questionnaire.h"
#include "support/LogCapture.h"

namespace {
struct WorldMapsScene : MapScene {
  GameObject* maps = nullptr;
  GameObject* holders = nullptr;
  CameraHandler* handler = nullptr;

  // With every world's markers made, unless `markers` is false.
  WorldMaps Build(const MapAsset& asset, bool markers = true) {
    maps = &scene->CreateGameObject("Maps");
    holders = &scene->CreateGameObject("Markers");
    handler = &camera->gameObject().AddComponent<CameraHandler>();
    WorldMaps made = BuildWorldMaps(*scene, asset, &maps->transform(), &holders->transform(),
                                    MakeMarkerTemplate(), handler);
    if (markers) {
      for (const WorldDef& world : Levels::AvailableWorlds()) MakeMarkersOf(made, world.map);
    }
    return made;
  }

  // The places a world's questionnaires ask for that the asset can place, each once.
  static std::set<MapName> ExpectedPlaces(const WorldDef& world, const MapAsset& asset) {
    std::set<MapName> places;
    for (const LevelEntry* level : Levels::GetLevelsOfWorld(world.worldIndex)) {
      for (const QuestionPtr& q : Questionnaire::GetQuestionList(level->questionName)) {
        if (asset.PositionOn(world.map, q->mapAnswer)) places.insert(q->mapAnswer);
      }
    }
    return places;
  }
};

TEST_F(WorldMapsScene, OneMapAndHolderPerWorldWithLevels) {
  const MapAsset& asset = CommittedAsset();
  ASSERT_FALSE(asset.IsEmpty());
  const WorldMaps made = Build(asset);
  ASSERT_EQ(made.maps.size(), 15u);
  ASSERT_EQ(made.holders.size(), 15u);
  EXPECT_EQ(maps->transform().childCount(), 15);
  EXPECT_EQ(holders->transform().childCount(), 15);

  std::set<std::string> names;
  size_t i = 0;
  for (const WorldDef& world : Levels::AvailableWorlds()) {
    if (Levels::GetNumLevelsOfWorld(world.worldIndex) == 0) continue;
    SCOPED_TRACE(world.worldIndex);
    GameObject& map = *made.maps[i];
    GameObject& holder = *made.holders[i];
    ++i;
    const std::string mapName = Text::ToLower(ToString(world.map));
    EXPECT_EQ(map.name, mapName);
    EXPECT_EQ(map.tag, "Map");
    EXPECT_TRUE(names.insert(map.name).second);
    auto* control = map.GetComponent<MapControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->mapName, world.map);
    EXPECT_FALSE(control->inplay);
    ASSERT_TRUE(control->map);
    EXPECT_EQ(control->map->name, "map");
    EXPECT_FALSE(control->map->activeSelf());
    ASSERT_NE(control->map->GetComponent<MapView>(), nullptr);
    EXPECT_EQ(control->map->GetComponent<MapView>()->world(), world.map);
    const MapWorldView* view = asset.FindView(world.map);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(control->targetZoom, view->targetZoom);
    EXPECT_EQ(control->targetOffset, Vector2(view->targetOffset.x, view->targetOffset.y));

    EXPECT_EQ(holder.name, Text::ReplaceAll(mapName, "_map", "_markers"));
    EXPECT_TRUE(holder.activeSelf());
    const std::set<MapName> expected = ExpectedPlaces(world, asset);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(holder.transform().childCount(), static_cast<int>(expected.size()));
    std::set<MapName> seen;
    for (const Transform* child : holder.transform().children()) {
      const GameObject& marker = child->gameObject();
      auto* m = marker.GetComponent<MarkerControl>();
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(marker.tag, "Marker");
      EXPECT_EQ(marker.name, Text::ToLower(ToString(m->mapName)));  // identity from the name
      EXPECT_TRUE(seen.insert(m->mapName).second) << marker.name;
      const MapPosition at = *asset.PositionOn(world.map, m->mapName);
      EXPECT_EQ(marker.transform().position(), Vector3(at.x, at.y, 0)) << marker.name;
      EXPECT_EQ(m->size, asset.FindPoint(m->mapName)->size) << marker.name;
    }
    EXPECT_EQ(seen, expected);
  }
  EXPECT_EQ(handler->canvasWidth, asset.canvasWidth);
  EXPECT_EQ(handler->canvasHeight, asset.canvasHeight);
  EXPECT_EQ(handler->zoomBounds[0], asset.zoomBounds[0]);
  EXPECT_EQ(handler->zoomBounds[1], asset.zoomBounds[1]);
}

// A scene plays one world: the others' markers are only planned, and a world's are made
// once, however often they are asked for.
TEST_F(WorldMapsScene, MarkersAreMadeForTheWorldsAskedForOnly) {
  const MapAsset& asset = CommittedAsset();
  const WorldMaps made = Build(asset, false);
  for (GameObject* h : made.holders) EXPECT_EQ(h->transform().childCount(), 0) << h->name;
  MakeMarkersOf(made, MapName::FRIESLAND_MAP);
  MakeMarkersOf(made, MapName::FRIESLAND_MAP);
  const std::set<MapName> expected = ExpectedPlaces(*Levels::GetWorldDef(3), asset);
  for (GameObject* h : made.holders) {
    const bool friesland = h->name == "friesland_markers";
    EXPECT_EQ(h->transform().childCount(), friesland ? static_cast<int>(expected.size()) : 0) << h->name;
    EXPECT_TRUE(h->activeSelf()) << h->name;
  }
}

TEST_F(WorldMapsScene, MarkerTypesFollowThePhraseTypes) {
  const WorldMaps made = Build(CommittedAsset());
  auto find = [&](const char* holder, const char* name) -> MarkerControl* {
    for (GameObject* h : made.holders) {
      if (h->name != holder) continue;
      const Transform* t = h->transform().Find(name);
      return t ? t->gameObject().GetComponent<MarkerControl>() : nullptr;
    }
    return nullptr;
  };
  struct Case {
    const char* holder;
    const char* marker;
    MarkerType type;
  };
  const Case cases[] = {{"friesland_markers", "drachten", MarkerType::PLACE},
                        {"wateren_markers", "ijsselmeer", MarkerType::WATER},
                        {"provincies_markers", "friesland", MarkerType::REGION}};
  for (const Case& c : cases) {
    MarkerControl* m = find(c.holder, c.marker);
    ASSERT_NE(m, nullptr) << c.marker;
    EXPECT_EQ(m->type, c.type) << c.marker;
  }
  const std::pair<PhraseType, MarkerType> phrases[] = {{PhraseType::MEER, MarkerType::WATER},
                                                       {PhraseType::RIVIER_DE, MarkerType::WATER},
                                                       {PhraseType::EILAND, MarkerType::REGION},
                                                       {PhraseType::PROVINCIE, MarkerType::REGION},
                                                       {PhraseType::HOOFDSTAD, MarkerType::PLACE}};
  for (const auto& [phrase, type] : phrases) {
    MarkerType out = MarkerType::ICON;
    EXPECT_TRUE(MarkerTypeForPhrase(phrase, out));
    EXPECT_EQ(out, type);
  }
  MarkerType untouched = MarkerType::ICON;
  EXPECT_FALSE(MarkerTypeForPhrase(PhraseType::HET, untouched));
  EXPECT_EQ(untouched, MarkerType::ICON);
}

TEST_F(WorldMapsScene, AMapCanBePutInPlayAndTheCameraBroughtToIt) {
  const MapAsset& asset = CommittedAsset();
  const WorldMaps made = Build(asset);
  GameObject* friesland = nullptr;
  for (GameObject* m : made.maps) {
    if (m->name == "friesland_map") friesland = m;
  }
  ASSERT_NE(friesland, nullptr);
  auto* control = friesland->GetComponent<MapControl>();
  control->SetAtPlay(true);
  control->MoveCameraToAndWait();
  Wait(2.1f);
  EXPECT_NEAR(handler->zoom(), control->targetZoom, 1e-3);
  EXPECT_NEAR(handler->aim().x, control->targetOffset.x, 0.05f);
  EXPECT_NEAR(handler->aim().y, control->targetOffset.y, 0.05f);
}

TEST_F(WorldMapsScene, AnEmptyAssetGivesMapsWithoutMarkersAndLeavesTheCamera) {
  LogCapture log;
  const MapAsset empty;
  const WorldMaps made = Build(empty);
  EXPECT_EQ(made.maps.size(), 15u);
  for (GameObject* h : made.holders) EXPECT_EQ(h->transform().childCount(), 0);
  EXPECT_EQ(handler->canvasWidth, 400);
  EXPECT_EQ(handler->zoomBounds[1], 85);
  EXPECT_FALSE(log.Lines().empty());
}
}  // namespace
