#include "components/map/CameraHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/input/GestureDetector.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"

void CameraHandler::Awake() {
  if (!cam_) {
    if (auto* own = GetComponent<Camera>()) cam_ = own->ref<Camera>();
  }
  Subscribe();
}

void CameraHandler::Start() { Subscribe(); }

void CameraHandler::Subscribe() {
  if (subscribed_) return;
  auto* detector = GetComponent<GestureDetector>();
  if (!detector) return;
  subscribed_ = true;
  Ref<CameraHandler> self = ref<CameraHandler>();
  detector->onTap.AddListener([self](Vector2 p) {
    if (CameraHandler* h = self.get()) h->OnTap(p);
  });
  detector->onSwipe.AddListener([self](Vector2 d) {
    if (CameraHandler* h = self.get()) h->OnSwipe(d);
  });
  detector->onPinch.AddListener([self](float oldDistance, float newDistance) {
    if (CameraHandler* h = self.get()) h->OnPinch(oldDistance, newDistance);
  });
  detector->onSwipeEnd.AddListener([self](Vector2 velocity) {
    if (CameraHandler* h = self.get()) h->OnFling(velocity);
  });
}

void CameraHandler::Update() {
  Glide();
  if (followMode_) {
    if (GameObject* target = followTarget.get()) {
      const Vector2 to = target->transform().position().xy();
      aim_ += (to - aim_) * std::clamp(2 * time().deltaTime, 0.0f, 1.0f);
    }
  }
  aim_ = ClampToCanvas(aim_);

  Camera* c = cam_.get();
  if (!c) return;
  Transform& camTransform = c->transform();
  const Vector3 camPosition = camTransform.position();
  const float distance = std::fabs(camPosition.z);
  const float aspect = c->aspect();

  zoom_ = std::clamp(zoom_, zoomBounds[0], zoomBounds[1]);
  float h = canvasHeight / zoom_;
  if (aspect > 1) h /= aspect;
  c->fieldOfView = 2 * std::atan(h * 0.5f / distance) * 57.29578f;

  camTransform.setPosition({aim_.x, aim_.y, camPosition.z});
  // Frames on demand: while the camera moves (following, easing, pinched) the next frame
  // is needed; tweens and input ask for theirs themselves.
  const Vector3 placed{aim_.x, aim_.y, c->fieldOfView};
  if ((placed - lastPlaced_).magnitude() > 1e-4f) engine().RequestFrame();
  lastPlaced_ = placed;

  frustumHeight_ = 2 * distance * std::tan(c->fieldOfView * 0.5f * 0.017453292f);
  frustumWidth_ = frustumHeight_ * aspect;
}

namespace {
float ClampAxis(float v, float halfView, float halfCanvas) {
  if (v + halfView > halfCanvas) return halfCanvas - halfView;
  if (v - halfView < -halfCanvas) return halfView - halfCanvas;
  return v;
}
}  // namespace

Vector2 CameraHandler::ClampToCanvas(Vector2 point) const {
  return {ClampAxis(point.x, frustumWidth_ / 2, canvasWidth / 2),
          ClampAxis(point.y, frustumHeight_ / 2, canvasHeight / 2)};
}

void CameraHandler::MoveCameraTo(Vector3 target, float duration) {
  const Vector2 to = target.xy();
  StopGlide();
  if (TweenSystem* tweens = TweenSystem::Of(engine())) {
    // Value tweens run side by side: a move left running would take the camera back to its
    // own end once this one is done.
    tweens->Stop(moveTween_);
    moveTo_ = to;
    moveTween_ = Tweens::ValueTo(gameObject(), aim_, to, [this](Vector2 aim) { aim_ = aim; },
                                 {{"time", duration}, {"easetype", EaseType::easeInOutSine}});
  }
  if (GameObject* follow = followTarget.get()) follow->transform().setPosition({to.x, to.y, 0});
}

void CameraHandler::ZoomCameraTo(float toZoom, float duration) {
  if (TweenSystem* tweens = TweenSystem::Of(engine())) {
    tweens->Stop(zoomTween_);
    zoomTo_ = toZoom;
    zoomTween_ = Tweens::ValueTo(gameObject(), zoom_, toZoom, [this](float zoom) { zoom_ = zoom; },
                                 {{"time", duration}, {"easetype", EaseType::easeOutSine}});
  }
}

void CameraHandler::ZoomCamera(float offset, float speed) {
  if (std::fabs(offset) < kEpsilon) return;
  zoom_ += offset * speed;
  if (playerLimited_) zoom_ = std::clamp(zoom_, playerZoom_[0], playerZoom_[1]);
}

void CameraHandler::LimitPlayerTo(Vector2 areaMin, Vector2 areaMax, float minZoom, float maxZoom) {
  playerLimited_ = true;
  playerMin_ = areaMin;
  playerMax_ = areaMax;
  playerZoom_ = {std::min(minZoom, maxZoom), std::max(minZoom, maxZoom)};
}

Vector2 CameraHandler::ClampForPlayer(Vector2 aim) const {
  if (playerLimited_)
    aim = {std::clamp(aim.x, playerMin_.x, playerMax_.x), std::clamp(aim.y, playerMin_.y, playerMax_.y)};
  return ClampToCanvas(aim);
}

Vector3 CameraHandler::GetWorldPoint(Vector2 screenPoint) const {
  const Camera* main = Camera::main(engine());
  const Physics3D* physics = engine().GetSystem<Physics3D>();
  if (!main || !physics) return {};
  RaycastHit hit;
  if (!physics->Raycast(main->ScreenPointToRay(screenPoint), hit)) return {};
  return hit.point;
}

void CameraHandler::OnTap(Vector2 screen) {
  auto* detector = GetComponent<GestureDetector>();
  Camera* c = detector ? detector->camera() : nullptr;
  Vector3 world;
  if (c) c->ScreenPointToPlane(screen, world);
}

void CameraHandler::PendingMove(Vector2& aim, float& zoomTo) const {
  const TweenSystem* tweens = engine().GetSystem<TweenSystem>();
  if (!tweens) return;
  if (tweens->IsRunning(moveTween_)) aim = moveTo_;
  if (tweens->IsRunning(zoomTween_)) zoomTo = zoomTo_;
}

bool CameraHandler::IsMoving() const {
  const TweenSystem* tweens = engine().GetSystem<TweenSystem>();
  const bool tweening = tweens && (tweens->IsRunning(moveTween_) || tweens->IsRunning(zoomTween_));
  return tweening || fling_.x != 0 || fling_.y != 0;
}

void CameraHandler::OnSwipe(Vector2 delta) {
  swipePanned_ = !followMode_ && !panHeld_;
  if (!swipePanned_) return;
  StopGlide();
  // The finger takes the camera over from an eased move.
  if (TweenSystem* tweens = engine().GetSystem<TweenSystem>()) tweens->Stop(moveTween_);
  aim_ = ClampForPlayer(aim_ - delta / zoom_ * panSensitivity);
}

void CameraHandler::OnPinch(float oldDistance, float newDistance) {
  StopGlide();
  if (std::fabs(newDistance - oldDistance) >= kEpsilon) {
    if (TweenSystem* tweens = engine().GetSystem<TweenSystem>()) tweens->Stop(zoomTween_);
  }
  ZoomCamera(newDistance - oldDistance, zoomSensitivity);
}

void CameraHandler::OnFling(Vector2 velocity) {
  // Only a swipe that panned the map glides on (not one that dragged a marker).
  if (followMode_ || panHeld_ || !swipePanned_ || velocity.magnitude() < flingMinSpeed) return;
  fling_ = velocity;
  flingTime_ = 0;
}

// The glide of a fling: the swipe's pan, slowing down exponentially, with a hard stop.
void CameraHandler::Glide() {
  if (fling_.x == 0 && fling_.y == 0) return;
  const float dt = time().deltaTime;
  flingTime_ += dt;
  bool caught = false;
  if (const Input* input = engine().GetSystem<Input>()) {
    for (const Touch& t : input->touches())
      caught = caught || (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled);
  }
  // A finger on the screen catches the map; the helicopter's camera does not glide.
  if (followMode_ || flingTime_ >= flingSeconds || caught || zoom_ <= 0) {
    StopGlide();
    return;
  }
  aim_ = ClampForPlayer(aim_ - fling_ * dt / zoom_ * panSensitivity);
  fling_ = fling_ * std::exp(-dt / flingSlowdown);
  if (fling_.magnitude() < flingMinSpeed) {
    StopGlide();
  } else {
    engine().RequestFrame();  // frames on demand: still gliding
  }
}
