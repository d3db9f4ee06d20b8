#include "components/level/GameLevel.h"

#include <algorithm>

#include "components/audio/SfxPlay.h"
#include "components/level/HighscoreManager.h"
#include "components/level/UIFinished.h"
#include "components/level/UIHeader.h"
#include "components/level/UIHighscores.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/map/EditHooks.h"
#include "components/map/HeliControl.h"
#include "components/map/MapControl.h"
#include "components/map/MarkerControl.h"
#include "components/map/MarkerHolder.h"
#include "components/quiz/QuestionManager.h"
#include "components/quiz/UIMainAndSub.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Color.h"
#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/Text.h"
#include "rules/edit/CustomPlaces.h"
#include "rules/edit/MarkerMark.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/CountedText.h"
#include "rules/level/Levels.h"
#include "rules/quiz/Questionnaire.h"

void GameLevel::Start() {
  levelDef = LevelToPlay();
  if (!levelDef) {
    Log::Error("GameLevel: the level table has no level 1 of world 3; nothing to play.");
    return;
  }
  levelDef->SyncFromPrefs();
  // Every opening of the scene is a new play: the fly score counts this play alone.
  levelDef->StartPlay();
  isEditMode_ = SceneLoaderAsync::GetParam("editmode") == "y";
  InitTexts();
  if (mapMissing) {
    if (editManager) editManager->gameObject().SetActive(false);
    SetActive(uiStartPlay, false);
    SetActive(uiOepsNoQuestions, true);
  } else {
    LoadLevel(*levelDef);
  }

  if (!isEditMode_ && uiStartPlay && editManager) editManager->gameObject().SetActive(false);
  SetActive(uiAtPlay, false);
  SetActive(uiMultipleChoiceHolder, false);
  SetActive(uiPaused, false);
  SetActive(uiFinished, false);
  SetActive(uiHighscores, false);
}

LevelDef* GameLevel::LevelToPlay() {
  LevelDef* level = GetLevelWorldFromParams();
  return level ? level : Levels::GetLevelDef(1, 3);
}

LevelDef* GameLevel::GetLevelWorldFromParams() {
  const std::vector<std::string> parts = Text::Split(SceneLoaderAsync::GetParam("level"), ',');
  if (parts.size() < 2) return nullptr;
  int32_t world = 0, level = 0;
  // A parameter that is no pair of numbers names no level, like a missing one.
  if (!Text::TryParseInt(parts[0], world) || !Text::TryParseInt(parts[1], level)) return nullptr;
  return Levels::GetLevelDef(level, world);
}

void GameLevel::InitTexts() {
  const WorldDef* world = Levels::GetWorldDef(levelDef->worldIndex);
  if (!world) return;
  if (uiHeaderPlay) uiHeaderPlay->SetLevelName(world->worldName);
  if (uiHeaderEdit) uiHeaderEdit->SetLevelName(world->worldName);
}

void GameLevel::CollectActive(Transform& root, std::vector<Transform*>& out) {
  if (!root.gameObject().activeInHierarchy()) return;
  out.push_back(&root);
  for (Transform* child : root.children()) CollectActive(*child, out);
}

void GameLevel::LoadLevel(LevelDef& level) {
  const WorldDef* world = Levels::GetWorldDef(level.worldIndex);
  if (!world) {
    Log::Error(Text::Format("GameLevel: level {0} names world {1}, which the table lacks.", level.Hash(),
                            level.worldIndex));
    return;
  }
  const std::string mapName = Text::ToLower(ToString(world->map));

  Transform* mapTransform = nullptr;
  if (maps) {
    std::vector<Transform*> candidates;
    CollectActive(maps->transform(), candidates);
    for (Transform* t : candidates) {
      if (t->gameObject().tag == "Map" && Text::ToLower(t->gameObject().name) == mapName) mapTransform = t;
    }
  }
  if (mapTransform) {
    levelMapControl = mapTransform->gameObject().GetComponent<MapControl>();
    if (!levelMapControl) {
      Log::Error("GameLevel: map object " + mapTransform->gameObject().name +
                 " has no MapControl; give it one. The level is not loaded.");
      return;
    }
    levelMapControl->SetAtPlay(true);
    if (IsFlyLevel()) {
      levelMapControl->MoveCameraToAndFly();
      timeToPlay = level.expectedTimeToComplete;
    } else {
      levelMapControl->MoveCameraToAndWait();
    }
  }

  GetAllMarkersForThisLevel(ToString(world->map));
  if (!levelMarkerHolder) {
    Log::Error("GameLevel: no marker holder named " + Text::ReplaceAll(mapName, "_map", "_markers") +
               " for map " + mapName + "; the scene needs one per map.");
    return;
  }

  std::vector<Transform*> inMap;
  CollectActive(*levelMarkerHolder, inMap);
  std::vector<Transform*> merged = MergeExtraMarkers(level, inMap, levelMarkerHolder);
  merged = MergeExtraMarkersFromQuestions(level, merged, levelMarkerHolder);

  std::vector<MarkerControl*> markers;
  for (Transform* t : merged) {
    GameObject& object = t->gameObject();
    if (object.tag != "Marker") continue;
    MarkerControl* marker = object.GetComponent<MarkerControl>();
    if (!marker) continue;
    markers.push_back(marker);
    object.SetActive(false);
    if (isEditMode_ && editManager) marker->InitForEdit(*editManager);
  }

  if (!questionManager) return;
  const int32_t questions = questionManager->Init(level, markers, isEditMode_);

  if (uiHeaderPlay) uiHeaderPlay->gameObject().SetActive(!isEditMode_);
  if (uiHeaderEdit) uiHeaderEdit->gameObject().SetActive(isEditMode_);
  if (!isEditMode_) {
    PrepareForStartAndWelcome(questions);
  } else if (editManager) {
    editManager->gameObject().SetActive(true);
    editManager->Init(level, questionManager->GetQuestionnaire(), levelMarkerHolder, levelMapControl);
    questionManager->setEnabled(false);
    if (uiHeaderEdit) uiHeaderEdit->levelDef = &level;
  }
}

void GameLevel::GetAllMarkersForThisLevel(const std::string& worldName) {
  const std::string holderName = Text::ReplaceAll(Text::ToLower(worldName), "_map", "_markers");
  levelMarkerHolder = nullptr;
  for (GameObject* holder : markersHolders) {
    if (!holder) continue;
    if (holder->name == holderName) {
      levelMarkerHolder = &holder->transform();
    } else {
      holder->SetActive(false);
    }
  }
  if (!levelMarkerHolder) return;
  if (auto* markers = levelMarkerHolder->gameObject().GetComponent<MarkerHolder>()) markers->MakeMarkers();
  levelMarkerHolder->gameObject().SetActive(true);
}

Transform* GameLevel::FindMarkerByNameInList(const std::string& name, const std::vector<Transform*>& list) {
  for (Transform* t : list) {
    if (t && Text::EqualsIgnoreCase(t->gameObject().name, name)) return t;
  }
  return nullptr;
}

namespace {
// A fresh marker from the template, named after its place; the name is its identity.
GameObject* NewMarker(const Prefab& markerTemplate, Scene& scene, Transform* parent,
                      const std::string& name) {
  if (!markerTemplate) {
    Log::Error("GameLevel: no marker template; the custom marker " + name + " is left out.");
    return nullptr;
  }
  GameObject& object = Instantiate(markerTemplate, scene, parent);
  object.name = name;
  // The copy woke up under the template's name; give it the identity its new name says.
  if (auto* control = object.GetComponent<MarkerControl>(); control && control->mapName == MapName::UNDEFINED)
    control->TrySetMapName(name, MapName::UNDEFINED);
  return &object;
}
}  // namespace

std::vector<Transform*> GameLevel::MergeExtraMarkers(const LevelDef& levelDef,
                                                     const std::vector<Transform*>& markersInMap,
                                                     Transform* parent) {
  std::vector<Transform*> list = markersInMap;
  const std::vector<MarkerMark> records =
      CustomPlaces::PlayedMarkers(Questionnaire::GetMarkersFileName(levelDef.questionCode));
  for (const MarkerMark& record : records) {
    if (Transform* found = FindMarkerByNameInList(record.name, list)) {
      found->setPosition(record.pos);
      const Vector3 scale = MarkerMark::GetMarkerScaleBySizeAndType(record.size, record.type);
      // A zero scale means the marker keeps the scale it was made with.
      if (scale.magnitude() > 0) found->localScale = scale;
      // The marker applies its own size again when it starts: let that be the record's.
      if (auto* marker = found->gameObject().GetComponent<MarkerControl>()) marker->size = record.size;
      continue;
    }
    GameObject* object = NewMarker(markerTemplate, scene(), parent, record.name);
    if (!object) continue;
    object->transform().setPosition(record.pos);
    object->SetActive(true);
    list.push_back(&object->transform());
  }
  return list;
}

std::vector<Transform*> GameLevel::MergeExtraMarkersFromQuestions(const LevelDef& levelDef,
                                                                  const std::vector<Transform*>& markersInMap,
                                                                  Transform* parent) {
  std::vector<Transform*> list = markersInMap;
  Questionnaire::MoveRenamedQuestions(levelDef.questionCode);  // before its records place markers
  const std::vector<QuestionMark> records =
      CustomPlaces::PlayedQuestions(Questionnaire::GetQuestionsFileName(levelDef.questionCode));
  for (const QuestionMark& record : records) {
    Transform* target = FindMarkerByNameInList(record.marker, list);
    if (!target) {
      const std::string name = record.marker == "custom" ? Text::ToLower(record.name) : record.marker;
      GameObject* object = NewMarker(markerTemplate, scene(), parent, name);
      if (!object) continue;
      target = &object->transform();
      list.push_back(target);
    }
    if (auto* marker = target->gameObject().GetComponent<MarkerControl>()) {
      marker->SetIconByQuestionType(record.type, record.size);
      marker->TrySetMapName(record.marker, MapName::UNDEFINED);
      marker->customizedMarker = true;
    }
    target->setPosition(record.pos);
    target->gameObject().SetActive(true);
  }
  return list;
}

std::string GameLevel::WelcomeText(const std::string& welcome, int32_t questionsCount) {
  return CountedText::Format(questionsCount, "{0}! Sta je klaar om er 1 te oefenen?",
                             "{0}! Sta je klaar om er {1} te oefenen?", welcome, questionsCount);
}

void GameLevel::PrepareForStartAndWelcome(int32_t questionsCount) {
  if (questionsCount <= 0) {
    SetActive(uiStartPlay, false);
    SetActive(uiOepsNoQuestions, true);
    return;
  }
  const std::string welcome = questionManager ? questionManager->GetLevelWelcomeMessage() : std::string();
  if (!uiStartPlay) return;
  if (auto* panel = uiStartPlay->GetComponent<UIMainAndSub>())
    panel->SetSubText(WelcomeText(welcome, questionsCount), Color::white());
  if (uiStartPlayHint && levelDef) uiStartPlayHint->text = LevelTypeHint(levelDef->questionType);
  uiStartPlay->SetActive(true);
}

std::string GameLevel::LevelTypeHint(QuestionType type) {
  switch (type) {
    case QuestionType::AANWIJZEN:
      return "Tik op de kaart aan waar het ligt.";
    case QuestionType::MEERKEUZE:
      return "Kies de naam van de plek die op de kaart oplicht.";
    case QuestionType::VLIEGEN:
      return "Stuur de helikopter met je vinger naar de plaatsen voordat de tijd op is.";
    case QuestionType::TYPEN:
      return "Typ de naam van de plek die op de kaart oplicht.";
  }
  return "";
}

void GameLevel::OnStarted() {
  if (!gameObject().activeInHierarchy()) return;
  SetActive(uiAtPlay, true);
  if (questionManager && questionManager->playerHeli)
    flyLegFrom_ = questionManager->playerHeli->transform().position().xy();
}

void GameLevel::OnQuestion(MarkerControl* /*marker*/, bool /*flyto*/) {}

void GameLevel::OnAnswered(MarkerControl* marker, bool correct) {
  AddPointsToScore(marker, correct);
  if (auto* sfx = GetComponent<SfxPlay>()) sfx->PlaySfxPosOrNeg(correct);
}

float GameLevel::FlyTimeWon(float legSeconds, int32_t reachedBefore) {
  return std::max(0.0f, legSeconds - kFlyFeePerPlace * static_cast<float>(reachedBefore));
}

float GameLevel::StraightFlightSeconds(const MarkerControl& place) const {
  const GameObject* heli = questionManager ? questionManager->playerHeli : nullptr;
  const auto* control = heli ? heli->GetComponent<HeliControl>() : nullptr;
  if (!control || control->speed <= 0) return 0;
  return (place.transform().position().xy() - flyLegFrom_).magnitude() / control->speed;
}

void GameLevel::AddPointsToScore(MarkerControl* marker, bool /*points*/) {
  if (IsFlyLevel()) {
    // Every place reached buys the time its way took a straight flight, less the fee.
    const int32_t reached = levelDef ? levelDef->levelScore : 0;
    const float leg = marker ? StraightFlightSeconds(*marker) : 0;
    timeToPlay += FlyTimeWon(leg, std::max(0, reached - 1));
    if (marker) flyLegFrom_ = marker->transform().position().xy();
    if (uiHeaderPlay && questionManager)
      uiHeaderPlay->UpdateScore(questionManager->GetScoreFlyingFeedback("{0}"));
    return;
  }
  if (uiHeaderPlay && questionManager)
    uiHeaderPlay->UpdateScore(questionManager->GetScoreFeedback("{0}/{1}"));
}

void GameLevel::OnTimerUpdate(float time) {
  if (!IsFlyLevel() || !uiHeaderPlay) return;
  const float remaining = timeToPlay - time;
  if (remaining > 0) {
    uiHeaderPlay->UpdateTimer(static_cast<float>(Text::RoundHalfEven(remaining)));
  } else if (questionManager) {
    questionManager->NoFlyTimeLeft();
  }
}

void GameLevel::OnPaused() {
  if (!questionManager || !questionManager->IsPlaying()) return;
  questionManager->GamePause();
  SetActive(uiPaused, true);
}

void GameLevel::OnContinue() {
  if (questionManager) questionManager->GameContinue();
  SetActive(uiPaused, false);
}

void GameLevel::OnFinished() {
  if (!levelDef) return;
  LevelDef& level = *levelDef;
  const int32_t stars = level.ComputedStars();
  level.starsEarnedHighest = std::max(level.starsEarnedHighest, stars);
  if (IsFlyLevel()) {
    level.levelHighScore = std::max(level.levelHighScore, level.levelScore);
    if (highscoreManager) {
      highscoreManager->AddOrUpdateHighscore(level.worldIndex, level.questionCode, level.levelHighScore);
      // Into the store now, not only when the scene ends: see the flush below.
      highscoreManager->SyncToPrefs();
    }
  } else {
    level.SetProgressStats(level.AddAndUpdateProgressStats(level.GetProgressStat()));
  }
  if (stars > 0 && questionManager) questionManager->SfxShootingStars(stars);
  level.SyncToPrefs();
  // A finished play must survive the program being killed before the menu is reached.
  if (!FilePrefs::Instance().Flush())
    Log::Error("GameLevel: the stars and scores of this play could not be written.");

  SetActive(uiAtPlay, false);
  if (uiFinished) {
    if (auto* finished = uiFinished->GetComponent<UIFinished>()) finished->SetLevel(&level);
    uiFinished->SetActive(true);
    Tweens::MoveFrom(*uiFinished,
                     {{"y", 1000.f}, {"easeType", std::string("easeOutElastic")}, {"time", 0.7}});
  }
  if (auto* sfx = GetComponent<SfxPlay>()) sfx->PlaySfxWin();
}

void GameLevel::PlayNextLevel() {
  if (!levelDef) return;
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine());
  if (!loader) return;
  if (const LevelDef* next = Levels::GetNextLevelOfThisWorld(levelDef)) {
    loader->LoadGameByWorldLevel(next->worldIndex, next->levelIndex, false);
  } else {
    loader->ReturnToMainAndLevel(levelDef->worldIndex);
  }
}

void GameLevel::PlayAgain() {
  if (!levelDef) return;
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->LoadGameByWorldLevel(levelDef->worldIndex, levelDef->levelIndex, false);
}

void GameLevel::ShowHighScores() {
  if (uiHighscores) {
    if (auto* list = uiHighscores->GetComponent<UIHighscores>()) list->Init(levelDef);
    uiHighscores->SetActive(true);
  }
  SetActive(uiFinished, false);
}

void GameLevel::ShowFinishedAgain() {
  SetActive(uiHighscores, false);
  SetActive(uiFinished, true);
}

bool GameLevel::IsFlyLevel() const { return levelDef && levelDef->questionType == QuestionType::VLIEGEN; }

void GameLevel::SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
