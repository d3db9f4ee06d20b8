#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AccessibleControl.h"
#include "engine/core/Callback.h"
#include "engine/core/HostExchange.h"
#include "engine/core/Screen.h"
#include "engine/platform/PlatformEvent.h"

class Renderer;

// What the frame loop needs of a backend (SDL window, offscreen surface, browser canvas).
// Free of any backend header so that every backend implements the same calls.
class Platform {
 public:
  using AudioMixer = Callback<void(float* interleavedStereo, int frames, int sampleRate)>;

  virtual ~Platform() = default;

  // This frame's raw input, in y-up pixels (the vector is cleared first).
  virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;
  // Sleeps until input arrives or `seconds` have passed (frames on demand: nothing to draw
  // meanwhile). The events stay queued for PollEvents. A backend that cannot block (the
  // browser calls the loop on each screen refresh) returns at once.
  virtual void WaitForEvents(double /*seconds*/) {}
  // The drawing surface now: pixels and pixel scale.
  virtual Screen surface() const = 0;
  virtual Renderer& renderer() = 0;
  // Shows the frame drawn since the renderer's BeginFrame; waits for vsync or the frame cap.
  virtual void Present() = 0;
  // Writes the frame drawn so far (call before Present) as a PNG; false on failure.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // Monotonic seconds for frame timing; never read by game logic.
  virtual double Seconds() const = 0;

  // Starts sound. The mixer is called on the backend's audio thread and must guard what it
  // shares with the frame. False (silent) without an audio device.
  virtual bool StartAudio(AudioMixer mixer) = 0;
  // After this the mixer is never called again.
  virtual void StopAudio() = 0;

  // Whether a text field has the typing focus, told when that changes: a phone shows or
  // hides its keyboard, a desktop delivers typed text only meanwhile.
  virtual void SetTextInput(bool active) { (void)active; }

  // While a text field has the typing focus, its text after every frame: a backend that types
  // into an element of its own (a phone's on-screen keyboard into a hidden input) keeps that
  // element's text the same.
  virtual void ShowTypedText(std::string_view text) { (void)text; }

  // Assistive technology (a screen reader in the browser). Whether the backend mirrors the
  // view's controls at all (keeping the list costs a walk per frame); the controls in the
  // keyboard's order, each time they change; a text to be read out. Presses and focus
  // moves made on the mirror come back as ControlPressed and ControlFocused events.
  virtual bool MirrorsControls() const { return false; }
  virtual void MirrorControls(const std::vector<AccessibleControl>& controls) { (void)controls; }
  virtual void Announce(const std::string& text) { (void)text; }
  // Whether the platform's own settings ask for less motion.
  virtual bool PrefersReducedMotion() const { return false; }

  // The system around the game: what this platform offers of it.
  virtual HostExchange::Abilities exchangeAbilities() const { return {}; }
  // Puts text on the clipboard; the answer comes as a Copied
  // event (at once, or when the browser has answered). Without a clipboard: refused.
  virtual void CopyText(const std::string& text);
  // Hands a file to the player (the browser downloads it); false where there is no such way.
  virtual bool OfferFile(const std::string& name, const std::string& text) {
    (void)name;
    (void)text;
    return false;
  }
  // A chosen file is read up to this many bytes (far more than any document the game reads);
  // a longer one arrives cut there.
  static constexpr size_t kMaxPickedBytes = 4 << 20;
  // Lets the player choose a file of the kinds `accept` names (".json"); the chosen one comes
  // as a FilePicked event, nothing when the player cancels. False where there is no such way.
  virtual bool PickFile(const std::string& accept) {
    (void)accept;
    return false;
  }

 protected:
  // An event the platform makes itself, handed out with the next PollEvents.
  void Queue(PlatformEvent event) { queued_.push_back(std::move(event)); }
  // Moves the events queued so far to the end of `events`.
  void TakeQueued(std::vector<PlatformEvent>& events);
  bool HasQueued() const { return !queued_.empty(); }

 private:
  std::vector<PlatformEvent> queued_;
};
