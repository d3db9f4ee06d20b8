#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "components/loading/SceneRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"
#include "rules/vocabulary/Vocabulary.h"

class EditHeaderBase;
class EditManagerBase;
class MapControl;
class MarkerControl;
class MarkerHolder;
class QuestionManager;
class SfxPlay;
class UIHeader;
class UIHeaderEdit;
struct LevelEntry;
struct PlayResult;
namespace UI {
class Text;
}

// The quiz's notifications, as the scene connects them to the handlers below.
using AnswerEvent = Event<MarkerControl*, bool>;
using UpdateTimerEvent = Event<float>;

// Runs one level in the game scene: the level of the game request and its world's map and
// markers, as the scene builder hands them over. Shows the map with its markers (custom
// ones merged in), prepares the quiz, keeps the header up to date while it runs, and at the
// end hands the play's result to the store (LevelProgress) and to the end-of-level panel
// with the ways on.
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
  UIHeader* uiHeaderPlay = nullptr;
  EditHeaderBase* uiHeaderEdit = nullptr;
  QuestionManager* questionManager = nullptr;
  EditManagerBase* editManager = nullptr;
  float timeToPlay = 10;
  Prefab markerTemplate;
  UI::Text* uiStartPlayHint = nullptr;  // optional: the welcome panel's line on what to do

  // Set by the scene builder: what to open (none: nothing to play), the map of the
  // requested level's world and the holder of its markers.
  void Open(std::optional<GameRequest> request, MapControl* map, MarkerHolder* markers);

  // The scene's request and its level; null before Open, or when it names no level.
  const GameRequest* request() const { return request_ ? &*request_ : nullptr; }
  const LevelEntry* level() const { return level_; }
  MapControl* levelMap() const { return map_; }
  MarkerHolder* levelMarkers() const { return markers_; }
  bool IsEditMode() const { return isEditMode_; }

  // Handlers connected in the scene.
  void OnStarted();
  void OnQuestion(MarkerControl* marker, bool flyto);
  void OnAnswered(MarkerControl* marker, bool correct);
  void OnTimerUpdate(float time);
  void OnFinished(const PlayResult& result);
  void OnPaused();
  void OnContinue();
  void PlayNextLevel();
  void ShowHighScores();
  void ShowFinishedAgain();
  // The end panel's "Nog een keer": the same level from its start.
  void PlayAgain();

  // Shows the level's world on `map` with the markers of `markers` (made now when they are
  // not yet) and prepares the quiz or edit mode; a holder shown before is hidden.
  void LoadLevel(const LevelEntry& level, MapControl* map, MarkerHolder* markers);
  std::vector<MarkerControl*> MergeExtraMarkers(const LevelEntry& level,
                                                const std::vector<MarkerControl*>& markersInMap,
                                                Transform* parent);
  std::vector<MarkerControl*> MergeExtraMarkersFromQuestions(const LevelEntry& level,
                                                             const std::vector<MarkerControl*>& markersInMap,
                                                             Transform* parent);
  // The marker of that place name (ignoring case), or null.
  static MarkerControl* FindMarkerByNameInList(const std::string& name,
                                               const std::vector<MarkerControl*>& list);
  void PrepareForStartAndWelcome(int32_t questionsCount);
  void InitTexts();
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
  // First frame: the whole start sequence, from the request to the welcome panel.
  void Start() override;

 private:
  bool IsFlyLevel() const;
  static void SetActive(GameObject* object, bool value);

  std::optional<GameRequest> request_;
  const LevelEntry* level_ = nullptr;
  MapControl* map_ = nullptr;
  MarkerHolder* markers_ = nullptr;
  // Where the helicopter's way to the next place began: its start, then each place reached.
  Vector2 flyLegFrom_;
  // Seconds a straight flight at full speed takes from flyLegFrom_ to the place.
  float StraightFlightSeconds(const MarkerControl& place) const;

  bool isEditMode_ = false;
};
