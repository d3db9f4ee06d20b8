#include "components/level/GameLevel.h"

#include <algorithm>

#include "components/audio/SfxPlay.h"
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
#include "engine/ui/Text.h"
#include "rules/edit/CustomPlaces.h"
#include "rules/edit/MarkerMark.h"
#include "rules/edit/QuestionMark.h"
#include "rules/level/CountedText.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/level/PlayResult.h"
#include "rules/quiz/Questionnaire.h"

void GameLevel::Open(std::optional<GameRequest> request, MapControl* map, MarkerHolder* markers) {
  request_ = std::move(request);
  level_ = request_ ? Levels::Find(request_->level) : nullptr;
  map_ = map;
  markers_ = markers;
}

void GameLevel::Start() {
  if (!level_) {
    Log::Error(request_ ? "GameLevel: level " + request_->level.ToString() +
                              " is not in the level table; nothing to play."
                        : std::string("GameLevel: no level was asked for; nothing to play."));
    if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
      loader->OpenMenu({MenuView::Main, 0});
    return;
  }
  isEditMode_ = request_->edit();
  InitTexts();
  if (mapMissing) {
    if (editManager) editManager->gameObject().SetActive(false);
    SetActive(uiStartPlay, false);
    SetActive(uiOepsNoQuestions, true);
  } else {
    LoadLevel(*level_, map_, markers_);
  }

  if (!isEditMode_ && uiStartPlay && editManager) editManager->gameObject().SetActive(false);
  SetActive(uiAtPlay, false);
  SetActive(uiMultipleChoiceHolder, false);
  SetActive(uiPaused, false);
  SetActive(uiFinished, false);
  SetActive(uiHighscores, false);
}

void GameLevel::InitTexts() {
  const WorldDef* world = Levels::GetWorldDef(level_->id.world);
  if (!world) return;
  if (uiHeaderPlay) uiHeaderPlay->SetLevelName(world->worldName);
  if (uiHeaderEdit) uiHeaderEdit->SetLevelName(world->worldName);
}

void GameLevel::LoadLevel(const LevelEntry& level, MapControl* map, MarkerHolder* markers) {
  level_ = &level;
  if (map) {
    map->SetAtPlay(true);
    if (IsFlyLevel()) {
      map->MoveCameraToAndFly();
      timeToPlay = level.starsTime;
    } else {
      map->MoveCameraToAndWait();
    }
  }
  map_ = map;

  if (markers_ && markers_ != markers) markers_->gameObject().SetActive(false);
  markers_ = markers;
  if (!markers) {
    Log::Error("GameLevel: no marker holder for level " + level.id.ToString() +
               "; the scene needs one per map.");
    return;
  }
  markers->MakeMarkers();
  markers->gameObject().SetActive(true);

  std::vector<MarkerControl*> inMap;
  for (Transform* child : markers->transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf()) continue;
    if (auto* marker = object.GetComponent<MarkerControl>()) inMap.push_back(marker);
  }
  Transform* parent = &markers->transform();
  std::vector<MarkerControl*> merged =
      MergeExtraMarkersFromQuestions(level, MergeExtraMarkers(level, inMap, parent), parent);
  for (MarkerControl* marker : merged) {
    marker->gameObject().SetActive(false);
    if (isEditMode_ && editManager) marker->InitForEdit(*editManager);
  }

  if (!questionManager) return;
  const int32_t questions = questionManager->Init(level, merged, isEditMode_);

  if (uiHeaderPlay) uiHeaderPlay->gameObject().SetActive(!isEditMode_);
  if (uiHeaderEdit) uiHeaderEdit->gameObject().SetActive(isEditMode_);
  if (!isEditMode_) {
    PrepareForStartAndWelcome(questions);
  } else if (editManager) {
    editManager->gameObject().SetActive(true);
    editManager->Init(level, questionManager->GetQuestionnaire(), parent, map);
    questionManager->setEnabled(false);
    if (uiHeaderEdit) uiHeaderEdit->level = &level;
  }
}

MarkerControl* GameLevel::FindMarkerByNameInList(const std::string& name,
                                                 const std::vector<MarkerControl*>& list) {
  for (MarkerControl* marker : list) {
    if (marker && Text::EqualsIgnoreCase(marker->gameObject().name, name)) return marker;
  }
  return nullptr;
}

namespace {
// A fresh marker from the template, named after its place; the name is its identity.
MarkerControl* NewMarker(const Prefab& markerTemplate, Scene& scene, Transform* parent,
                         const std::string& name) {
  if (!markerTemplate) {
    Log::Error("GameLevel: no marker template; the custom marker " + name + " is left out.");
    return nullptr;
  }
  GameObject& object = Instantiate(markerTemplate, scene, parent);
  object.name = name;
  auto* control = object.GetComponent<MarkerControl>();
  // The copy woke up under the template's name; give it the identity its new name says.
  if (control && control->mapName == MapName::UNDEFINED) control->TrySetMapName(name, MapName::UNDEFINED);
  return control;
}
}  // namespace

std::vector<MarkerControl*> GameLevel::MergeExtraMarkers(const LevelEntry& level,
                                                         const std::vector<MarkerControl*>& markersInMap,
                                                         Transform* parent) {
  std::vector<MarkerControl*> list = markersInMap;
  const std::vector<MarkerMark> records =
      CustomPlaces::PlayedMarkers(Questionnaire::GetMarkersFileName(level.questionName));
  for (const MarkerMark& record : records) {
    if (MarkerControl* found = FindMarkerByNameInList(record.name, list)) {
      found->transform().setPosition(record.pos);
      const Vector3 scale = MarkerMark::GetMarkerScaleBySizeAndType(record.size, record.type);
      // A zero scale means the marker keeps the scale it was made with.
      if (scale.magnitude() > 0) found->transform().localScale = scale;
      // The marker applies its own size again when it starts: let that be the record's.
      found->size = record.size;
      continue;
    }
    MarkerControl* made = NewMarker(markerTemplate, scene(), parent, record.name);
    if (!made) continue;
    made->transform().setPosition(record.pos);
    made->gameObject().SetActive(true);
    list.push_back(made);
  }
  return list;
}

std::vector<MarkerControl*> GameLevel::MergeExtraMarkersFromQuestions(
    const LevelEntry& level, const std::vector<MarkerControl*>& markersInMap, Transform* parent) {
  std::vector<MarkerControl*> list = markersInMap;
  Questionnaire::MoveRenamedQuestions(level.questionName);  // before its records place markers
  const std::vector<QuestionMark> records =
      CustomPlaces::PlayedQuestions(Questionnaire::GetQuestionsFileName(level.questionName));
  for (const QuestionMark& record : records) {
    MarkerControl* target = FindMarkerByNameInList(record.marker, list);
    if (!target) {
      const std::string name = record.marker == "custom" ? Text::ToLower(record.name) : record.marker;
      target = NewMarker(markerTemplate, scene(), parent, name);
      if (!target) continue;
      list.push_back(target);
    }
    target->SetIconByQuestionType(record.type, record.size);
    target->TrySetMapName(record.marker, MapName::UNDEFINED);
    target->customizedMarker = true;
    target->transform().setPosition(record.pos);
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
  if (uiStartPlayHint && level_) uiStartPlayHint->text = LevelTypeHint(level_->questionType);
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
    const LevelPlay* play = questionManager ? questionManager->play() : nullptr;
    const int32_t reached = play ? play->score() : 0;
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

void GameLevel::OnFinished(const PlayResult& result) {
  LevelProgress progress;
  progress.Take(result);
  const int32_t stars = result.Stars();
  if (stars > 0 && questionManager) questionManager->SfxShootingStars(stars);
  // A finished play must survive the program being killed before the menu is reached.
  if (!progress.Save()) Log::Error("GameLevel: the stars and scores of this play could not be written.");

  SetActive(uiAtPlay, false);
  if (uiFinished) {
    if (auto* finished = uiFinished->GetComponent<UIFinished>()) finished->Show(result);
    uiFinished->SetActive(true);
    Tweens::MoveFrom(*uiFinished,
                     {{"y", 1000.f}, {"easeType", std::string("easeOutElastic")}, {"time", 0.7}});
  }
  if (auto* sfx = GetComponent<SfxPlay>()) sfx->PlaySfxWin();
}

void GameLevel::PlayNextLevel() {
  if (!level_) return;
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine());
  if (!loader) return;
  if (const LevelEntry* next = Levels::GetNextLevelOfThisWorld(level_->id)) {
    loader->LoadGame({next->id, PlayMode::Play});
  } else {
    loader->OpenMenu({MenuView::LevelMenu, level_->id.world});
  }
}

void GameLevel::PlayAgain() {
  if (!level_) return;
  if (SceneLoaderAsync* loader = SceneLoaderAsync::Instance(engine()))
    loader->LoadGame({level_->id, PlayMode::Play});
}

void GameLevel::ShowHighScores() {
  if (uiHighscores) {
    if (auto* list = uiHighscores->GetComponent<UIHighscores>()) list->Init(level_);
    uiHighscores->SetActive(true);
  }
  SetActive(uiFinished, false);
}

void GameLevel::ShowFinishedAgain() {
  SetActive(uiHighscores, false);
  SetActive(uiFinished, true);
}

bool GameLevel::IsFlyLevel() const { return level_ && level_->IsFlyLevel(); }

void GameLevel::SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
