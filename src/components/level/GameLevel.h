#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"
#include "rules/vocabulary/Vocabulary.h"

class EditHeaderBase;
class EditManagerBase;
class HighscoreManager;
class LevelDef;
class MapControl;
class MarkerControl;
class QuestionManager;
class SfxPlay;
class UIHeader;
class UIHeaderEdit;
namespace UI {
class Text;
}

// The quiz's notifications, as the scene connects them to the handlers below.
using AnswerEvent = Event<MarkerControl*, bool>;
using UpdateTimerEvent = Event<float>;

// Runs one level in the game scene: reads which level from the scene parameters, shows its
// map with its markers (custom ones merged in), prepares the quiz, keeps the header up to
// date while it runs, and at the end scores the play, stores stars, highscore or progress
// and shows the end-of-level panel with the ways on.
class GameLevel : public Component {
 public:
  GameObject* uiStartPlay = nullptr;
  GameObject* uiAtPlay = nullptr;
  GameObject* uiMultipleChoiceHolder = nullptr;
  GameObject* uiPaused = nullptr;
  GameObject* uiFinished = nullptr;
  GameObject* uiHighscores = nullptr;
  GameObject* uiOepsNoQuestions = nullptr;
  // The scene has no map (its asset could not be read): the card says so instead of playing
  // or editing.
  bool mapMissing = false;
  HighscoreManager* highscoreManager = nullptr;
  UIHeader* uiHeaderPlay = nullptr;
  EditHeaderBase* uiHeaderEdit = nullptr;
  QuestionManager* questionManager = nullptr;
  EditManagerBase* editManager = nullptr;
  Transform* levelMarkerHolder = nullptr;
  MapControl* levelMapControl = nullptr;
  std::vector<GameObject*> markersHolders;
  GameObject* maps = nullptr;
  LevelDef* levelDef = nullptr;
  float timeToPlay = 10;
  Prefab markerTemplate;
  UI::Text* uiStartPlayHint = nullptr;  // optional: the welcome panel's line on what to do

  bool IsEditMode() const { return isEditMode_; }

  // Handlers connected in the scene.
  void OnStarted();
  void OnQuestion(MarkerControl* marker, bool flyto);
  void OnAnswered(MarkerControl* marker, bool correct);
  void OnTimerUpdate(float time);
  void OnFinished();
  void OnPaused();
  void OnContinue();
  void PlayNextLevel();
  void ShowHighScores();
  void ShowFinishedAgain();
  // The end panel's "Nog een keer": the same level from its start.
  void PlayAgain();

  void LoadLevel(LevelDef& level);
  void GetAllMarkersForThisLevel(const std::string& worldName);
  std::vector<Transform*> MergeExtraMarkers(const LevelDef& levelDef,
                                            const std::vector<Transform*>& markersInMap, Transform* parent);
  std::vector<Transform*> MergeExtraMarkersFromQuestions(const LevelDef& levelDef,
                                                         const std::vector<Transform*>& markersInMap,
                                                         Transform* parent);
  static Transform* FindMarkerByNameInList(const std::string& name, const std::vector<Transform*>& list);
  void PrepareForStartAndWelcome(int32_t questionsCount);
  void InitTexts();
  // The level named by the scene parameter "level" ("world,level"), or null.
  static LevelDef* GetLevelWorldFromParams();
  // The level the scene opens with: the one the parameters name, else level 1 of world 3.
  static LevelDef* LevelToPlay();
  void AddPointsToScore(MarkerControl* marker, bool points);

  // The welcome sentence for the questionnaire's title and the number of questions.
  static std::string WelcomeText(const std::string& welcome, int32_t questionsCount);
  // One line on what a level of the type asks of the player.
  static std::string LevelTypeHint(QuestionType type);
  // Seconds added to a fly level's time for a place reached: what flying straight there from
  // the place reached before takes (`legSeconds`), less a fee that grows with every place
  // (`reachedBefore` of them so far). Straight flying keeps its clock nearly full, every
  // second lost on the way is gone, and the fee ends even a flawless flight in the end.
  static float FlyTimeWon(float legSeconds, int32_t reachedBefore);
  static constexpr float kFlyFeePerPlace = 0.02f;

 protected:
  // First frame: the whole start sequence, from the parameters to the welcome panel.
  void Start() override;

 private:
  bool IsFlyLevel() const;
  static void SetActive(GameObject* object, bool value);
  // Every active transform at and below `root`, depth first.
  static void CollectActive(Transform& root, std::vector<Transform*>& out);

  // Where the helicopter's way to the next place began: its start, then each place reached.
  Vector2 flyLegFrom_;
  // Seconds a straight flight at full speed takes from flyLegFrom_ to the place.
  float StraightFlightSeconds(const MarkerControl& place) const;

  bool isEditMode_ = false;
};
