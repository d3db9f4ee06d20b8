#pragma once
#include <limits>

// Whether the frame loop has to step and draw again, or may sleep until input comes. The
// engine sees to its own parts (input, a changed scene, delayed calls and routines, tweens,
// animators on their way, particles in the air, a scene loading); a component whose picture
// changes over time without any of those says so itself, every frame while it does:
//
//   void Update() override { if (flying) engine().RequestFrame(); ... }
//
// or, when it only needs a frame later (a clock's next whole second):
//
//   engine().RequestFrameIn(1.0f - fraction);
//
// Requests made during a frame are for the next one. Loops that step every frame (tests,
// --frames) ignore all this.
class FrameRequests {
 public:
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  void Request() { next_ = true; }
  // A frame once the game time reaches `gameTime`.
  void RequestAt(float gameTime) {
    if (gameTime < wakeAt_) wakeAt_ = gameTime;
  }

  bool nextFrame() const { return next_; }
  float wakeAt() const { return wakeAt_; }

  // The start of a frame at game time `now`: the requests it serves are used up.
  void BeginFrame(float now) {
    next_ = false;
    if (wakeAt_ <= now) wakeAt_ = kNever;
  }

 private:
  bool next_ = false;
  float wakeAt_ = kNever;
};
