#pragma once
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Screen.h"
#include "engine/platform/PlatformEvent.h"

// The page's input through the browser's event callbacks: mouse, touches (each contact once:
// the touch handlers take the event, so no mouse event is made from it and the page neither
// scrolls nor zooms), wheel, keys and typed text, and the browser's back gesture as Escape.
// Events queue between frames, already in the engine's pixels.
class WebInput {
 public:
  // `canvas`: the CSS selector of the canvas whose pixels the positions are in.
  explicit WebInput(std::string canvas);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // The surface the coming positions are converted for.
  void SetSurface(const Screen& screen) { screen_ = screen; }
  // Moves the queued events into `out` (cleared first).
  void Take(std::vector<PlatformEvent>& out);
  // Queues an event (also for the page's own sources: back gesture, resize).
  void Push(PlatformEvent event);
  // Called after every queued event: the frame loop may be asleep.
  Callback<void()> onInput;
  // Called in the handler of a released touch or mouse button, once its events are queued.
  Callback<void()> onRelease;

  // While the page's text input (WebTextInput) has the focus, the keys that edit text are its
  // own: they reach the game as the input's edits, not as keys.
  void SetTyping(bool typing) { typing_ = typing; }
  bool typing() const { return typing_; }

  // The engine's pixels of a point in CSS pixels from the canvas's top left.
  Vector2 ToPixels(double cssX, double cssY) const;

 private:
  std::string canvas_;
  Screen screen_;
  std::vector<PlatformEvent> queue_;
  bool typing_ = false;
};
