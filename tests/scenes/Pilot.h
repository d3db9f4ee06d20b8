#pragma once
#include <algorithm>

#include "components/map/HeliControl.h"
#include "engine/physics/Collider2D.h"
#include "scenes/GamePlayFixture.h"

// A finger that flies the helicopter of a fly level through the real input path: held where
// the asked place shows on the screen (pulled in from the edges), as a player steers.
class Pilot {
 public:
  HeliControl* heli = nullptr;

  // Finds the helicopter, hidden or not.
  explicit Pilot(GamePlay& play) : play_(play) { heli = play.engine->FindObjectOfType<HeliControl>(true); }

  Vector2 HeliOnScreen() const { return play_.inject->WorldToScreen(heli->transform().position()); }

  // The point on the way from the helicopter to `target` that stays inside the screen, clear
  // of its edges (and of the pause button in the corner).
  Vector2 Towards(Vector2 target) const {
    const Vector2 from = HeliOnScreen();
    const Screen& screen = play_.engine->screen();
    const Vector2 lo{40, 40};
    const Vector2 hi{static_cast<float>(screen.width) - 40, static_cast<float>(screen.height) - 240};
    const Vector2 way = target - from;
    float t = 1;
    for (int axis = 0; axis < 2; ++axis) {
      const float w = axis == 0 ? way.x : way.y, f = axis == 0 ? from.x : from.y;
      const float l = axis == 0 ? lo.x : lo.y, h = axis == 0 ? hi.x : hi.y;
      if (w > 0 && f + w * t > h) t = std::max(0.0f, (h - f) / w);
      if (w < 0 && f + w * t < l) t = std::max(0.0f, (l - f) / w);
    }
    return from + way * t;
  }

  // Where a player steers to reach `marker`: the middle of what it shows to fly over (a pin's
  // head, which stands above the place it marks), else the place.
  Vector2 AimOf(const MarkerControl& marker) const {
    const GameObject* spot = marker.marker.get();
    const Collider2D* area = spot ? spot->GetComponent<Collider2D>() : nullptr;
    if (!area) return play_.ScreenOf(marker);
    return play_.inject->WorldToScreen(area->bounds().center);
  }

  // The finger there for one frame.
  void Hold(Vector2 at) {
    finger_ = at;
    if (down_) {
      play_.inject->TouchMove(0, at);
    } else {
      play_.inject->TouchBegin(0, at);
      down_ = true;
    }
    play_.Step();
  }
  void Lift() {
    if (!down_) return;
    play_.inject->TouchEnd(0, finger_);
    down_ = false;
    play_.Step();
  }

  // Steers to the marker until the quiz counts a place reached; false after `seconds`.
  bool FlyTo(MarkerControl& marker, float seconds = 12) {
    const int32_t before = play_.quiz->play()->score();
    for (int i = 0; i < static_cast<int>(seconds / SceneFixture::kFrame); ++i) {
      Hold(Towards(AimOf(marker)));
      if (play_.quiz->play()->score() > before) return true;
    }
    return false;
  }

  // Flies until the play ends: at each place asked, the finger off for `lookSeconds` (reading
  // the name, finding the way: the helicopter flies on as it was), then steered straight at
  // it. Returns the seconds of play.
  float FlyEveryPlace(float lookSeconds, float limitSeconds = 1200) {
    float played = 0;
    QuestionManager& quiz = *play_.quiz;
    const auto asking = [&quiz] { return quiz.status() == QuestionStatus::WAIT_FOR_ANSWER; };
    while (quiz.status() != QuestionStatus::FINISHED && played < limitSeconds) {
      if (!asking()) {
        play_.Step();
        played += SceneFixture::kFrame;
        continue;
      }
      MarkerControl* target = play_.quiz->MarkerOf(*play_.Asked());
      if (!target) return played;
      Lift();
      for (int i = 0; i < static_cast<int>(lookSeconds / SceneFixture::kFrame) && asking(); ++i) {
        play_.Step();
        played += SceneFixture::kFrame;
      }
      const int32_t before = play_.quiz->play()->score();
      while (play_.quiz->play()->score() == before && asking()) {
        Hold(Towards(AimOf(*target)));
        played += SceneFixture::kFrame;
      }
    }
    Lift();
    return played;
  }

  // Keeps turning on the spot (the finger beside the helicopter's heading) for `seconds`.
  void Circle(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / SceneFixture::kFrame); ++i) {
      const Vector3 d = heli->moveDirection;
      Hold(HeliOnScreen() + Vector2{-d.y, d.x} * 120);
    }
  }

 private:
  GamePlay& play_;
  bool down_ = false;
  Vector2 finger_;
};
