#pragma once
#include <array>
#include <string_view>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class Camera;
class GestureDetector;

// Drives the main camera over the map canvas: an aim point and a zoom factor become the
// camera's position and field of view every frame, both kept inside the canvas. Pans and
// zooms come from the gesture detector on the same camera, tweens, or direct calls.
class CameraHandler : public Component {
 public:
  float panSensitivity = 0.2f;
  float zoomSensitivity = 0.01f;
  float extraSensitivityEditor = 100;
  Ref<GameObject> followTarget;
  std::array<float, 2> zoomBounds{10, 85};
  float canvasWidth = 400;
  float canvasHeight = 400;
  float kEpsilon = 0.01f;
  // A swipe let go in motion glides on, slowing down, and rests within flingSeconds.
  float flingSlowdown = 0.22f;  // seconds in which the glide loses about two thirds of its speed
  float flingSeconds = 1;
  float flingMinSpeed = 40;  // pixels per second below which a glide stops

  // The point of the canvas the camera looks at, and the zoom factor: the canvas height
  // over the height shown. Set directly, they are clamped in the next frame.
  Vector2 aim() const { return aim_; }
  void setAim(Vector2 aim) { aim_ = aim; }
  float zoom() const { return zoom_; }
  void setZoom(float zoom) { zoom_ = zoom; }
  // The part of the canvas shown, as measured in the last frame (world units).
  Vector2 viewSize() const { return {frustumWidth_, frustumHeight_}; }
  // Following: the aim goes after the follow target and gestures do not pan.
  bool followMode() const { return followMode_; }
  void setFollowMode(bool follow) { followMode_ = follow; }

  // Tweens the aim point there (x and y) and puts the follow target there at once.
  void MoveCameraTo(Vector3 target, float duration);
  void MoveCameraTo(Vector2 target, float duration) { MoveCameraTo(Vector3(target), duration); }
  void ZoomCameraTo(float toZoom, float duration);
  // Where the running eased move and zoom end; what is not moving keeps its value.
  void PendingMove(Vector2& aim, float& zoomTo) const;
  // Whether an eased move, zoom or glide is under way.
  bool IsMoving() const;
  void ZoomCamera(float offset, float speed);
  // The 3D physics hit under the screen point; zero without one.
  Vector3 GetWorldPoint(Vector2 screenPoint) const;

  // Each axis by itself, against the view size of the previous frame.
  Vector2 ClampToCanvas(Vector2 point) const;

  // What the player's own pans and zooms may reach (the game's eased moves are not held to
  // it): the aim within the area (the world played, so that it stays in view) and the zoom
  // within [minZoom, maxZoom]. Until it is set, the canvas and ZoomBounds.
  void LimitPlayerTo(Vector2 areaMin, Vector2 areaMax, float minZoom, float maxZoom);
  bool playerLimited() const { return playerLimited_; }
  float playerZoomMin() const { return playerZoom_[0]; }
  float playerZoomMax() const { return playerZoom_[1]; }
  Vector2 playerAreaMin() const { return playerMin_; }
  Vector2 playerAreaMax() const { return playerMax_; }

  // While held (a marker being dragged in edit mode) swipes do not pan the map.
  void HoldPan(bool held) { panHeld_ = held; }
  bool PanHeld() const { return panHeld_; }

  void OnTap(Vector2 screen);
  void OnSwipe(Vector2 delta);
  void OnPinch(float oldDistance, float newDistance);
  // A swipe ended with the finger moving at `velocity` pixels per second.
  void OnFling(Vector2 velocity);
  Vector2 flingVelocity() const { return fling_; }

 protected:
  // Creation: the own camera and the subscriptions to the gesture detector beside it.
  void Awake() override;
  // First frame: subscribes when the detector came after the handler.
  void Start() override;
  // Every frame: follow, clamp, zoom to field of view, place the camera, measure the view.
  void Update() override;

 private:
  void Subscribe();
  // The aim as far as the player may take it.
  Vector2 ClampForPlayer(Vector2 aim) const;
  void Glide();
  void StopGlide() { fling_ = {}; }

  Ref<Camera> cam_;
  Vector2 aim_;
  float zoom_ = 0;
  float frustumHeight_ = 0;
  float frustumWidth_ = 0;
  bool followMode_ = false;
  bool subscribed_ = false;
  Vector3 lastPlaced_;  // x, y and field of view of the last frame
  TweenHandle moveTween_, zoomTween_;
  Vector2 moveTo_;
  float zoomTo_ = 0;
  Vector2 fling_;  // pixels per second, screen direction of the finger
  float flingTime_ = 0;
  bool swipePanned_ = false;  // the last swipe report moved the map
  bool panHeld_ = false;
  bool playerLimited_ = false;
  Vector2 playerMin_, playerMax_;
  std::array<float, 2> playerZoom_{0, 0};
};
