#include "components/map/HeliControl.h"

#include <algorithm>
#include <cmath>

#include "components/map/MarkerButton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180;
// Below this many pixels between finger and helicopter the speed factor drops.
constexpr float kSlowDistance = 20;
}  // namespace

Vector2 HeliControl::DegreeToVector2(float degree) { return RadianToVector2(degree * kDegToRad); }
Vector2 HeliControl::RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

void HeliControl::Start() {
  started_ = false;
  if (flightChanged) flightChanged(false);
  pending_.reserve(4);
}

void HeliControl::SetFlight(bool run) {
  if (!gameObject().activeInHierarchy()) return;
  started_ = run;
  if (flightChanged) flightChanged(run);
  if (GameObject* layer = touchReceiver2d.get()) layer->SetActive(run);
}

void HeliControl::OnStarted() {
  SetFlight(true);
  // Where it stands when the flight begins it has not flown into.
  MarkerButton* standing = CurrentSpot();
  spot_ = standing ? standing->ref<MarkerButton>() : Ref<MarkerButton>();
  pending_.clear();
}

void HeliControl::OnContinue() { SetFlight(true); }
void HeliControl::OnPaused() { SetFlight(false); }
void HeliControl::OnFinished() { SetFlight(false); }

MarkerButton* HeliControl::CurrentSpot() { return overlaps_.Spot(transform().position().xy()); }

void HeliControl::Update() {
  if (!started_) return;
  ReadFinger();
  if (ReadArrows()) {
    // The keys steer as a finger far off in their direction would: full speed.
    targetAngle = std::atan2(targetDisPosition.x, targetDisPosition.y) / -kPi * 180;
    speedFactor = std::sin(1.5f);
  } else if (firstTouch) {
    targetAngle = std::atan2(targetDisPosition.x, targetDisPosition.y) / -kPi * 180;
    const float points = targetDist / PixelScale();
    speedFactor = std::sin(std::min(points, kSlowDistance) / kSlowDistance + 0.5f);
  }
  TurnAndMove();
  AnswerBySpot();
  engine().RequestFrame();  // frames on demand: in flight it moves every frame
}

float HeliControl::PixelScale() const {
  const float scale = engine().screen().pixelScale;
  return scale > 0 ? scale : 1;
}

bool HeliControl::ReadArrows() {
  Input* input = engine().GetSystem<Input>();
  if (!input) return false;
  Vector2 direction;
  if (input->GetKey(Key::Left)) direction.x -= 1;
  if (input->GetKey(Key::Right)) direction.x += 1;
  if (input->GetKey(Key::Up)) direction.y += 1;
  if (input->GetKey(Key::Down)) direction.y -= 1;
  // Held or not, the arrows are the helicopter's while it flies (no focus moves with them).
  for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) input->ConsumeKeyPress(key);
  if (direction.x == 0 && direction.y == 0) return false;
  const float length = direction.magnitude();
  targetDisPosition = {direction.x / length, direction.y / length, 0};
  // Let go, it flies on that way at full speed, as after a finger far off.
  targetDist = 1e4f;
  firstTouch = true;
  return true;
}

void HeliControl::ReadFinger() {
  const Input* input = engine().GetSystem<Input>();
  if (!input || input->touchCount() == 0) return;
  const Touch& touch = input->GetTouch(0);
  if (!firstTouch && touch.phase == TouchPhase::Began) firstTouch = true;
  const Camera* camera = Camera::main(engine());
  if (!camera) return;
  const Vector2 difference = touch.position - camera->WorldToScreenPoint(transform().position()).xy();
  targetDist = difference.magnitude();
  if (targetDist / PixelScale() < targetDistMinimal) return;
  const Vector2 direction = difference / targetDist;
  targetDisPosition = {direction.x, direction.y, 0};
}

void HeliControl::TurnAndMove() {
  // Into -180..180 however many turns angle has made: after more than one and a half
  // circles a single wrap would send the helicopter the long way round.
  deltaAngle = std::remainder(targetAngle - currentAngle, 360.0f);
  smallAngleChange = std::min(std::fabs(deltaAngle), changeAngleSpeed) * (deltaAngle >= 0 ? 1.0f : -1.0f);
  angle += smallAngleChange;
  transform().localEulerAngles = {0, 0, angle};
  currentAngle = angle > 180 ? angle - 360 : angle;
  const Vector2 heading = DegreeToVector2(angle + 90);
  moveDirection = {heading.x, heading.y, 0};

  const float step = speed * time().deltaTime * speedFactor;
  const Vector3 at = transform().position();
  const Vector2 lo = borderCentre - border, hi = borderCentre + border;
  transform().setPosition({std::clamp(at.x + moveDirection.x * step, lo.x, hi.x),
                           std::clamp(at.y + moveDirection.y * step, lo.y, hi.y), at.z});
}

void HeliControl::AnswerBySpot() {
  MarkerButton* spot = CurrentSpot();
  if (spot_.get() != spot) {
    spot_ = spot ? spot->ref<MarkerButton>() : Ref<MarkerButton>();
    pending_.clear();
    if (spot) {
      pending_.push_back(spot_);
      // Markers on the very same place answer one after the other.
      for (MarkerButton* tie : overlaps_.SpotTies()) pending_.push_back(tie->ref<MarkerButton>());
    }
  }
  if (pending_.empty() || (answerAwaited && !answerAwaited())) return;
  MarkerButton* next = pending_.front().get();
  pending_.erase(pending_.begin());
  if (next) Click(*next);
}

void HeliControl::Click(MarkerButton& button) { button.OnFlownOver(); }
