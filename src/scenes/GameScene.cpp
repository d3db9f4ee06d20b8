#include "scenes/GameScene.h"

#include "components/audio/SfxController.h"
#include "components/audio/SfxPlay.h"
#include "components/edit/UIHeaderEdit.h"
#include "components/level/GameLevel.h"
#include "components/level/UIHeader.h"
#include "components/level/UIMistakes.h"
#include "components/map/AskedPlace.h"
#include "components/map/CameraFraming.h"
#include "components/map/CameraHandler.h"
#include "components/map/MarkerControl.h"
#include "components/map/MarkerHolder.h"
#include "components/map/MarkerTemplate.h"
#include "components/map/PlaceSpotlight.h"
#include "components/map/WorldMapsBuilder.h"
#include "components/menu/AccessibilitySettings.h"
#include "components/menu/MenuFunctions.h"
#include "components/quiz/FlyTargetArrow.h"
#include "components/quiz/PlaceKeyboard.h"
#include "components/quiz/QuestionManager.h"
#include "components/quiz/UIMainAndSub.h"
#include "engine/core/Scene.h"
#include "engine/input/GestureDetector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/edit/CustomPlaces.h"
#include "rules/level/Levels.h"
#include "rules/map/MapAsset.h"
#include "rules/share/PlaceList.h"
#include "scenes/ButtonProbe.h"
#include "scenes/EditPanels.h"
#include "scenes/EditProbe.h"
#include "scenes/GameHelicopter.h"
#include "scenes/GamePanels.h"
#include "scenes/GameSound.h"
#include "scenes/QuestionProbe.h"
#include "scenes/SceneKit.h"

namespace GameScene {
namespace {

CameraHandler& BuildCamera(Scene& scene) {
  GameObject& object = scene.CreateGameObject("Main Camera");
  object.tag = "MainCamera";
  object.transform().localPosition = {0, 0, -300};
  object.AddComponent<Camera>();
  // The handler subscribes to the detector beside it when it wakes.
  object.AddComponent<GestureDetector>();
  return object.AddComponent<CameraHandler>();
}

// The ring and the kind line of the keyboard's pointing at places.
PlaceKeyboard& BuildPlaceKeyboard(Scene& scene, Transform& canvas, QuestionManager& quiz) {
  GameObject& object = scene.CreateGameObject("PlaceKeyboard");
  auto& keys = object.AddComponent<PlaceKeyboard>();
  keys.quiz = &quiz;
  GameObject& ring = scene.CreateGameObject("PlaceKeyboardRing");
  auto& picture = ring.AddComponent<SpriteRenderer>();
  picture.sprite = SceneKit::UiSprite("selection_ring");
  picture.sortingOrder = 11;  // over the markers
  ring.SetActive(false);
  keys.ring = &ring;
  UI::Image& plate =
      SceneKit::Panel(scene, &canvas, "UIPlaceKind", SceneKit::BottomStrip(96, 40, 280), "panel_dark");
  plate.raycastTarget = false;
  keys.kindLabel = &SceneKit::Label(scene, &plate.transform(), "PlaceKind", "", SceneKit::Fill(8),
                                    {44, Color::white(), TextAnchor::MiddleCenter, true});
  plate.gameObject().SetActive(false);
  keys.kindPanel = &plate.gameObject();
  return keys;
}

// The ring and the dimming that single out the place a multiple-choice question shows.
AskedPlace& BuildAskedPlace(Scene& scene) {
  GameObject& ring = scene.CreateGameObject("AskedRing");
  auto& picture = ring.AddComponent<SpriteRenderer>();
  picture.sprite = SceneKit::UiSprite("asked_ring");
  picture.sortingOrder = 9;  // under the markers (drawn at 10), over the map
  ring.SetActive(false);
  auto& asked = scene.CreateGameObject("AskedPlace").AddComponent<AskedPlace>();
  asked.ring = &ring;
  return asked;
}

void Wire(QuestionManager& quiz, GameLevel& gameLevel) {
  quiz.questioningStarted.AddListener([&gameLevel] { gameLevel.OnStarted(); });
  quiz.questioningTimerUpdate.AddListener([&gameLevel](float time) { gameLevel.OnTimerUpdate(time); });
  quiz.questionToAnswer.AddListener(
      [&gameLevel](MarkerControl* m, bool flyto) { gameLevel.OnQuestion(m, flyto); });
  quiz.questionAnswered.AddListener(
      [&gameLevel](MarkerControl* m, bool correct) { gameLevel.OnAnswered(m, correct); });
  quiz.questionsFinished.AddListener(
      [&gameLevel](const PlayResult& result) { gameLevel.OnFinished(result); });
}

// Markers made from the template report their choice to the quiz.
Prefab ReportingTo(QuestionManager& quiz, Prefab markerTemplate) {
  const Ref<QuestionManager> judge = quiz.ref<QuestionManager>();
  return [judge, markerTemplate](Scene& scene, Transform* parent) -> GameObject& {
    GameObject& made = markerTemplate(scene, parent);
    if (auto* marker = made.GetComponent<MarkerControl>()) {
      marker->chosen.AddListener([judge](MarkerControl& chosen, MarkerChoice how) {
        if (QuestionManager* quiz = judge.get()) quiz->OnMarkerChosen(chosen, how);
      });
    }
    return made;
  };
}

}  // namespace

void Build(Scene& scene, const MapAsset& asset, std::optional<GameRequest> request, bool probe) {
  AccessibilitySettings::Apply(scene.engine());
  GameObject& root = scene.CreateGameObject(kGameLevel);
  auto& gameLevel = root.AddComponent<GameLevel>();
  auto& quiz = root.AddComponent<QuestionManager>();
  auto& sfx = root.AddComponent<SfxPlay>();
  gameLevel.questionManager = &quiz;
  GameSound::FillClips(sfx);
  GameSound::AddSoundManager(scene);

  CameraHandler& cameraHandler = BuildCamera(scene);

  GameObject& maps = scene.CreateGameObject("Maps");
  GameObject& holders = scene.CreateGameObject("MarkerHolders");
  const Prefab markerTemplate = ReportingTo(quiz, WithDifficultyBadge(MakeMarkerTemplate()));
  const WorldMaps worlds =
      BuildWorldMaps(scene, asset, &maps.transform(), &holders.transform(), markerTemplate, &cameraHandler);
  // Every map spans the canvas around the origin; a custom place off it cannot be pointed at.
  if (asset.canvasWidth > 0 && asset.canvasHeight > 0)
    CustomPlaces::SetMapArea(CustomPlaces::Area{-asset.canvasWidth / 2, -asset.canvasHeight / 2,
                                                asset.canvasWidth / 2, asset.canvasHeight / 2});
  // The level's world: its map and markers go to the level play controller. Its markers are
  // there before the first frame; another world's are made only when it is played.
  const LevelEntry* level = request ? Levels::Find(request->level) : nullptr;
  const WorldDef* world = level ? Levels::GetWorldDef(level->id.world) : nullptr;
  const MapName map = world ? world->map : MapName::UNDEFINED;
  const WorldMap shown = worlds.For(map);
  worlds.ShowOnly(map);
  if (shown.markers) shown.markers->MakeMarkers();
  const bool edit = request && request->edit();
  gameLevel.Open(std::move(request), shown.map, shown.markers);
  gameLevel.markerTemplate = markerTemplate;

  GameObject& bursts = scene.CreateGameObject("StarBursts");
  auto& stars = bursts.AddComponent<SfxController>();
  quiz.sfxFeedback = &stars;

  GameObject& menuObject = scene.CreateGameObject("MenuFunctions");
  auto& menu = menuObject.AddComponent<MenuFunctions>();
  menu.gameLevel = &gameLevel;

  GameObject& canvas = scene.CreateUIObject(kCanvas);
  SceneKit::AddCanvas(canvas);
  gameLevel.mapMissing = asset.IsEmpty();
  const GamePanels panels =
      BuildGamePanels(scene, canvas.transform(), gameLevel, quiz, menu, gameLevel.mapMissing);
  gameLevel.uiStartPlay = panels.welcome;
  gameLevel.uiAtPlay = panels.atPlay;
  gameLevel.uiMultipleChoiceHolder = panels.choiceHolder;
  gameLevel.uiPaused = panels.paused;
  gameLevel.uiFinished = panels.finished;
  gameLevel.uiHighscores = panels.scores;
  gameLevel.uiOepsNoQuestions = panels.oeps;
  gameLevel.uiHeaderPlay = panels.header;
  quiz.uiQuestions = panels.questions;
  quiz.uiChoiceButtons = panels.choices;
  const EditPanels editPanels = BuildEditPanels(scene, canvas.transform(), gameLevel, quiz, menu, sfx,
                                                *panels.atPlay, markerTemplate, ListBounds(asset));

  gameLevel.uiStartPlayHint = panels.welcomeHint;
  quiz.uiSpotlight = panels.spotlight;
  quiz.uiAskedPlace = &BuildAskedPlace(scene);

  Wire(quiz, gameLevel);
  UIMistakes* mistakes = panels.mistakes;
  menu.mistakes = mistakes;
  quiz.questionsFinished.AddListener([mistakes](const PlayResult& result) { mistakes->OnFinished(result); });

  // The world's map is framed into the screen left free by the header and question line,
  // in edit mode by the edit header and menu.
  auto& framing = cameraHandler.gameObject().AddComponent<CameraFraming>();
  if (edit) {
    framing.coveringPanels = {editPanels.header->gameObject().ref(), editPanels.menu->ref()};
  } else {
    framing.coveringPanels = {panels.header->gameObject().ref(), panels.questions->gameObject().ref()};
  }
  panels.spotlight->framing = &framing;
  panels.flyArrow->coveringPanels = {panels.header->gameObject().ref(), panels.questions->gameObject().ref()};

  PlaceKeyboard& placeKeys = BuildPlaceKeyboard(scene, canvas.transform(), quiz);

  HeliControl& heli = GameHelicopter::Build(scene);
  GameHelicopter::Wire(heli, quiz, cameraHandler, panels.touchLayer);

  if (probe) {
    auto& report = root.AddComponent<QuestionProbe>();
    report.quiz = &quiz;
    report.startButton = panels.startButton;
    report.questions = panels.questions;
    report.header = panels.header;
    report.placeKeyboard = &placeKeys;
    root.AddComponent<ButtonProbe>();
    auto& editReport = root.AddComponent<EditProbe>();
    editReport.edit = editPanels.manager;
    editReport.lists = editPanels.header->listMenu;
  }
}

}  // namespace GameScene
