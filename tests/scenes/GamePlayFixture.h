#pragma once
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "components/level/GameLevel.h"
#include "components/map/MarkerControl.h"
#include "components/map/MarkerHolder.h"
#include "components/quiz/QuestionManager.h"
#include "components/quiz/UIMainAndSub.h"
#include "engine/core/EnumText.h"
#include "engine/input/EventSystem.h"
#include "rules/level/LevelEntry.h"
#include "scenes/GameScene.h"
#include "scenes/GameScenes.h"
#include "scenes/QuestionProbe.h"
#include "scenes/SceneFixture.h"

// The real game scene on one level, played through the real input path.
struct GamePlay : SceneFixture {
  GameLevel* level = nullptr;
  QuestionManager* quiz = nullptr;

  static std::string AssetPath() {
    const char* root = std::getenv("WL_TEST_ASSETS");
    return std::string(root ? root : "assets") + "/map/nederland.map";
  }

  // Opens the game scene to play the level and waits for the camera.
  void Open(LevelId id) {
    Load(GameRequest{id, PlayMode::Play}, false);
    if (!HasFatalFailure()) Wait(2.2f);  // the camera's move to the map
  }
  // Opens the game scene with the end-to-end test's guide on, its reports caught in probeOut
  // from the first frame on; one frame is stepped, the camera is still moving.
  void OpenWithProbe(LevelId id) { Load(GameRequest{id, PlayMode::Play}, true); }

  QuestionProbe* probe = nullptr;
  std::ostringstream probeOut;

  // Loads the game scene for the request (none: nothing asked) and steps its first frame. The
  // probe is made only while WL_PROBE is set, so the variable is set just around making the
  // scenes.
  void Load(std::optional<GameRequest> request, bool withProbe) {
    if (withProbe) setenv("WL_PROBE", "1", 1);
    GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
    if (withProbe) unsetenv("WL_PROBE");
    if (request) Ask(*request);
    engine->sceneManager().LoadSceneNow(GameScene::kName);
    if (withProbe) {
      GameObject* root = Find(GameScene::kGameLevel);
      ASSERT_NE(root, nullptr);
      probe = root->GetComponent<QuestionProbe>();
      ASSERT_NE(probe, nullptr);
      probe->out = &probeOut;
    }
    Step();
    GameObject* root = Find(GameScene::kGameLevel);
    ASSERT_NE(root, nullptr);
    level = root->GetComponent<GameLevel>();
    quiz = root->GetComponent<QuestionManager>();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(quiz, nullptr);
  }

  GameObject& Object(const std::string& name) {
    GameObject* canvas = Find(GameScene::kCanvas);
    GameObject* found = canvas ? Below(*canvas, name) : nullptr;
    if (!found) found = Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  UIMainAndSub& Panel(const std::string& name) { return *Object(name).GetComponent<UIMainAndSub>(); }
  UI::Text& TextOf(const std::string& name) { return *Object(name).GetComponent<UI::Text>(); }

  void Start() {
    TapUI(Object("StartButton"));
    Step(2);
  }

  QuestionPtr Asked() const {
    Questionnaire* q = quiz->GetQuestionnaire();
    return q ? q->GetCurrentQuestion() : nullptr;
  }
  // The marker of the place asked now; null without a question or a marker of its place.
  MarkerControl* AskedMarker() const {
    const QuestionPtr asked = Asked();
    return asked ? quiz->MarkerOf(*asked) : nullptr;
  }

  // Where the marker's picture stands on the screen.
  Vector2 ScreenOf(const MarkerControl& marker) const {
    const GameObject* spot = marker.marker.get();
    return inject->WorldToScreen((spot ? spot->transform() : marker.transform()).position());
  }

  // Taps the marker where the camera shows it; the tap must reach the marker, not a panel.
  void TapMarker(MarkerControl& marker) {
    const Vector2 at = ScreenOf(marker);
    EventSystem* events = engine->GetSystem<EventSystem>();
    ASSERT_NE(events, nullptr);
    const EventSystem::Hit hit = events->Raycast(at);
    ASSERT_NE(hit.object, nullptr) << marker.gameObject().name << " at " << ToString(at) << ": nothing there";
    ASSERT_EQ(hit.object->GetComponentInParent<MarkerControl>(), &marker)
        << marker.gameObject().name << " at " << ToString(at) << " is covered by " << hit.object->name;
    inject->Tap(at);
  }

  // Markers in play that do not answer the current question, at most `count`.
  std::vector<MarkerControl*> WrongMarkers(size_t count) const {
    std::vector<MarkerControl*> out;
    const QuestionPtr asked = Asked();
    for (const Ref<MarkerControl>& ref : quiz->mapMarkers()) {
      MarkerControl* m = ref.get();
      if (!m || !m->inplay() || !m->gameObject().activeInHierarchy() || !asked ||
          m->mapName == asked->mapAnswer)
        continue;
      out.push_back(m);
      if (out.size() == count) break;
    }
    return out;
  }

  // Steps until the quiz waits for an answer (or `seconds` passed).
  bool WaitForQuestion(float seconds = 6) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (quiz->status() == QuestionStatus::WAIT_FOR_ANSWER) {
        if (!drawEveryFrame) RenderFrame(*engine, *drawTo, clear);  // the frame it is asked in
        return true;
      }
      if (drawEveryFrame) {
        Step();
      } else {
        engine->Step(kFrame);
      }
    }
    return quiz->status() == QuestionStatus::WAIT_FOR_ANSWER;
  }
};
