#include "components/map/WorldMapsBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "components/map/CameraHandler.h"
#include "components/map/MapControl.h"
#include "components/map/MapPicture.h"
#include "components/map/MapView.h"
#include "components/map/MarkerHolder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/physics/PlaneCollider3D.h"
#include "rules/level/Levels.h"
#include "rules/map/MapAsset.h"
#include "rules/map/WorldFrame.h"
#include "rules/quiz/Questionnaire.h"

bool MarkerTypeForPhrase(PhraseType phrase, MarkerType& out) {
  switch (phrase) {
    case PhraseType::WATER:
    case PhraseType::WATER_DE:
    case PhraseType::WATER_HET:
    case PhraseType::KANAAL_HET:
    case PhraseType::KANAAL_DE:
    case PhraseType::ZEE:
    case PhraseType::MEER:
    case PhraseType::MEER_HET:
    case PhraseType::RIVIER_DE:
    case PhraseType::RIVIER_HET:
    case PhraseType::RIVIER:
    case PhraseType::WATERS_DE:
      out = MarkerType::WATER;
      return true;
    case PhraseType::PROVINCIE:
    case PhraseType::EILAND:
    case PhraseType::REGIO:
    case PhraseType::REGIO_DE:
    case PhraseType::REGIO_HET:
      out = MarkerType::REGION;
      return true;
    case PhraseType::HOOFDSTAD:
    case PhraseType::STAD:
    case PhraseType::PLAATS:
      out = MarkerType::PLACE;
      return true;
    default:
      return false;
  }
}

namespace {
// A fly level's helicopter crosses the longer side of its view in this many seconds.
constexpr float kFlySecondsAcrossView = 8;

GameObject& BuildMap(Scene& scene, Transform* parent, MapName world, const MapAsset& asset,
                     const std::shared_ptr<const MapPicture>& picture) {
  GameObject& object = scene.CreateGameObject(Text::ToLower(ToString(world)), parent);
  // Inactive while it is put together, so that the map wakes up complete.
  object.SetActive(false);
  object.tag = "Map";
  auto& animator = object.AddComponent<Animator>(AnimatorGraphs::Map());
  auto& control = object.AddComponent<MapControl>();
  control.mapName = world;
  control.markerAnimator = animator.ref<Animator>();
  if (const MapWorldView* view = asset.FindView(world)) {
    control.targetZoom = view->targetZoom;
    control.targetOffset = {view->targetOffset.x, view->targetOffset.y};
  }
  control.frameArea = WorldArea(asset, world);
  // The fly move zooms two steps further in than the map's own zoom.
  if (asset.canvasHeight > 0)
    control.flySpeed = asset.canvasHeight / (control.targetZoom + 2) / kFlySecondsAcrossView;
  GameObject& visual = scene.CreateGameObject("map", &object.transform());
  visual.AddComponent<MapView>().Show(picture, world);
  // The map plane for rays that look for the map behind the markers.
  visual.AddComponent<PlaneCollider3D>().size = {asset.canvasWidth, asset.canvasHeight};
  control.map = visual.ref();
  object.SetActive(true);
  return object;
}

// The questionnaires the world's levels play, each once, in table order.
std::vector<QuestionName> QuestionnairesOf(int32_t world) {
  std::vector<QuestionName> names;
  for (const LevelEntry* level : Levels::GetLevelsOfWorld(world)) {
    bool seen = false;
    for (QuestionName n : names) seen = seen || n == level->questionName;
    if (!seen) names.push_back(level->questionName);
  }
  return names;
}

// Where a map's markers lie.
struct MarkerSpan {
  Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  bool empty() const { return min.x > max.x; }
  void Add(Vector2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
};

// The helicopter flies a little past the outermost places of the map, not off over the sea
// to the canvas's edge, and never beyond what the camera may show.
void SetFlyArea(MapControl& control, const MarkerSpan& span, const MapAsset& asset) {
  constexpr float kRoomToTurn = 25;
  constexpr float kInsideCanvas = 10;
  if (span.empty()) return;
  const Vector2 lo{std::max(span.min.x - kRoomToTurn, -asset.canvasWidth / 2 + kInsideCanvas),
                   std::max(span.min.y - kRoomToTurn, -asset.canvasHeight / 2 + kInsideCanvas)};
  const Vector2 hi{std::min(span.max.x + kRoomToTurn, asset.canvasWidth / 2 - kInsideCanvas),
                   std::min(span.max.y + kRoomToTurn, asset.canvasHeight / 2 - kInsideCanvas)};
  if (lo.x >= hi.x || lo.y >= hi.y) return;
  control.flyAreaCentre = (lo + hi) * 0.5f;
  control.flyAreaHalfSize = (hi - lo) * 0.5f;
}

// The asset's points by name, the first of a name as MapAsset::FindPoint has it: every
// world's marker plans look theirs up, and a scan of the 500 points each grows with the map.
class PointsByName {
 public:
  explicit PointsByName(const MapAsset& asset) {
    byName_.reserve(asset.points.size());
    for (const MapPoint& p : asset.points) byName_.emplace(p.name, &p);
  }
  const MapPoint* Find(MapName name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<MapName, const MapPoint*> byName_;
};

GameObject& BuildHolder(Scene& scene, Transform* parent, const WorldDef& worldDef, const MapAsset& asset,
                        const PointsByName& points, const Prefab& markerTemplate, MarkerSpan& span) {
  const MapName world = worldDef.map;
  const std::string mapName = Text::ToLower(ToString(world));
  GameObject& holder = scene.CreateGameObject(Text::ReplaceAll(mapName, "_map", "_markers"), parent);
  auto& markers = holder.AddComponent<MarkerHolder>();
  markers.markerTemplate = markerTemplate;
  const MapWorldView* view = asset.FindView(world);
  std::unordered_set<MapName> made;
  for (QuestionName questionnaire : QuestionnairesOf(worldDef.worldIndex)) {
    for (const QuestionPtr& question : Questionnaire::GetQuestionList(questionnaire)) {
      const MapName place = question->mapAnswer;
      if (made.count(place) > 0) continue;
      const MapPoint* point = points.Find(place);
      // Where it stands on this world (MapAsset::PositionOn): the map's own spot, else the point's.
      std::optional<MapPosition> position;
      if (view) {
        if (const auto it = view->overrides.find(place); it != view->overrides.end()) position = it->second;
      }
      if (!position && point) position = point->position;
      if (!position) {
        Log::Warning(
            Text::Format("Map {0}: no position for {1}; its marker is left out.", mapName, ToString(place)));
        continue;
      }
      made.insert(place);
      MarkerHolder::Plan plan;
      plan.name = Text::ToLower(ToString(place));
      plan.position = {position->x, position->y, 0};
      span.Add({position->x, position->y});
      plan.type = point ? point->type : MarkerType::PLACE;
      MarkerTypeForPhrase(question->phraseType, plan.type);
      plan.hasSize = point != nullptr;
      if (point) plan.size = point->size;
      markers.plans.push_back(std::move(plan));
    }
  }
  return holder;
}
}  // namespace

WorldMaps BuildWorldMaps(Scene& scene, const MapAsset& asset, Transform* parentMaps,
                         Transform* parentMarkerHolders, const Prefab& markerTemplate,
                         CameraHandler* camera) {
  WorldMaps out;
  out.canvasWidth = asset.canvasWidth;
  out.canvasHeight = asset.canvasHeight;
  out.zoomBounds = {asset.zoomBounds[0], asset.zoomBounds[1]};
  const std::shared_ptr<const MapPicture> picture = MapPicture::FromAsset(asset);
  const PointsByName points(asset);
  for (const WorldDef& world : Levels::AvailableWorlds()) {
    // The placeholder world has no levels and no map of its own.
    if (world.map == MapName::UNDEFINED || Levels::GetNumLevelsOfWorld(world.worldIndex) == 0) continue;
    GameObject& map = BuildMap(scene, parentMaps, world.map, asset, picture);
    MarkerSpan span;
    out.holders.push_back(
        &BuildHolder(scene, parentMarkerHolders, world, asset, points, markerTemplate, span));
    out.maps.push_back(&map);
    if (auto* control = map.GetComponent<MapControl>()) SetFlyArea(*control, span, asset);
  }
  if (camera && !asset.IsEmpty()) {
    camera->canvasWidth = asset.canvasWidth;
    camera->canvasHeight = asset.canvasHeight;
    camera->zoomBounds = out.zoomBounds;
  }
  return out;
}

WorldMap WorldMaps::For(MapName world) const {
  for (size_t i = 0; i < maps.size() && i < holders.size(); ++i) {
    auto* control = maps[i]->GetComponent<MapControl>();
    if (control && control->mapName == world) return {control, holders[i]->GetComponent<MarkerHolder>()};
  }
  return {};
}

void WorldMaps::ShowOnly(MapName world) const {
  const WorldMap shown = For(world);
  for (GameObject* holder : holders)
    holder->SetActive(shown.markers && &shown.markers->gameObject() == holder);
}

void MakeMarkersOf(const WorldMaps& worlds, MapName world) {
  if (MarkerHolder* markers = worlds.For(world).markers) markers->MakeMarkers();
}
