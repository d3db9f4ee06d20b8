#include "scenes/QuestionProbe.h"

#include <cmath>
#include <cstdio>

#include "components/level/UIHeader.h"
#include "components/map/MarkerControl.h"
#include "components/quiz/PlaceKeyboard.h"
#include "components/quiz/QuestionManager.h"
#include "components/quiz/UIMainAndSub.h"
#include "components/quiz/UIMultipleChoice.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumText.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "rules/level/LevelEntry.h"
#include "scenes/ButtonProbe.h"
#include "scenes/ProbeLine.h"

namespace {
std::string Point(Vector2 p) {
  return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}
}  // namespace

bool QuestionProbe::CameraMoving() const {
  const Camera* camera = Camera::main(engine());
  const TweenSystem* tweens = engine().GetSystem<TweenSystem>();
  return camera && tweens && tweens->Count(camera->gameObject()) > 0;
}

void QuestionProbe::Write(const std::string& line) const { WriteProbeLine(out, line); }

std::string QuestionProbe::RightKey(const Question& q) const {
  const UIMultipleChoice* choices = quiz ? quiz->uiChoiceButtons : nullptr;
  if (!choices || !choices->isActiveAndEnabled()) return "";
  for (size_t i = 0; i < choices->choiceAnswers.size(); ++i) {
    const UI::Text* text = choices->choiceAnswers[i];
    const Transform* button = text ? text->transform().parent() : nullptr;
    const auto* marker = button ? button->gameObject().GetComponent<MarkerControl>() : nullptr;
    if (!button || !button->gameObject().activeSelf() || text->text != q.name || !marker) continue;
    // Formatted in place: GCC 12 at -O3 reports a false overlap (-Wrestrict) for " " + text.
    char key[32];
    std::snprintf(key, sizeof key, " %d", static_cast<int>(i + 1));
    return key;
  }
  return "";
}

Vector2 QuestionProbe::ToWindow(Vector2 screen) const { return ButtonProbe::ToWindow(engine(), screen); }

void QuestionProbe::Report(const std::string& line, std::string& last) {
  if (line == last) return;
  last = line;
  Write(line);
}

void QuestionProbe::ReportFlight(const std::string& name, Vector2 window) {
  if (asked_ == flyAsked_ && (window - flyAt_).magnitude() < 3) return;
  flyAsked_ = asked_;
  flyAt_ = window;
  Report("probe fly " + name + " " + Point(window), lastFly_);
}

void QuestionProbe::LateUpdate() {
  if (startButton && startButton->gameObject().activeInHierarchy()) {
    if (auto* graphic = startButton->GetComponent<UI::Graphic>())
      Report("probe start " + Point(ToWindow(graphic->screenBox().centre)), lastStart_);
  }
  if (!quiz) return;
  if (quiz->status() == QuestionStatus::WAIT_FOR_ANSWER && quiz->GetQuestionnaire()) {
    const QuestionPtr& q = quiz->GetQuestionnaire()->GetCurrentQuestion();
    if (q.get() != asked_) asked_ = q.get();
    if (MarkerControl* marker = q ? quiz->MarkerOf(*q) : nullptr) {
      GameObject* spot = marker->marker.get();
      const Vector3 at = (spot ? spot->transform() : marker->transform()).position();
      const Vector2 window = ToWindow(InputInjector::WorldToScreen(engine(), at));
      if (quiz->level() && quiz->level()->IsFlyLevel()) ReportFlight(ToString(marker->mapName), window);
      // Reported once the camera has come to rest (its moves done, then half a second
      // without a move of a twentieth of a point), and again when it rests elsewhere.
      const bool still = (window - lastWindow_).magnitude() < 0.05f && !CameraMoving();
      stillFrames_ = still ? stillFrames_ + 1 : 0;
      lastWindow_ = window;
      const bool news = q.get() != askedShown_ || (window - askedAt_).magnitude() > 1.5f;
      if (news && stillFrames_ < kStillFrames) engine().RequestFrame();  // counts frames at rest
      if (stillFrames_ >= kStillFrames && news) {
        askedShown_ = q.get();
        askedAt_ = window;
        Report("probe ask " + ToString(marker->mapName) + " " + Point(window), lastAsk_);
        // The name the answer buttons show, and in a multiple-choice level the key of the
        // right one (1 to 4).
        Write("probe answer " + q->name + RightKey(*q));
      }
    }
  }
  if (placeKeyboard) {
    if (MarkerControl* place = placeKeyboard->focused()) {
      const Vector2 window = ToWindow(InputInjector::WorldToScreen(engine(), place->transform().position()));
      Report("probe place " + ToString(place->mapName) + " " + Point(window), lastPlace_);
    }
  }
  // Every setting of the feedback line, the same words again included (not the line
  // left standing from the question before).
  if (questions && questions->subText && questions->subTextSets() != feedbackSets_) {
    feedbackSets_ = questions->subTextSets();
    if (!questions->subText->text.empty()) Write("probe feedback " + questions->subText->text);
  }
  if (header && header->levelScore && !header->levelScore->text.empty())
    Report("probe score " + header->levelScore->text, lastScore_);
  if (!finished_ && quiz->status() == QuestionStatus::FINISHED) {
    finished_ = true;
    Write("probe finished");
  }
}
