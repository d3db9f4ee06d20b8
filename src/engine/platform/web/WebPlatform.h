#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/platform/Platform.h"
#include "engine/platform/web/WebAudioOutput.h"
#include "engine/platform/web/WebFonts.h"
#include "engine/platform/web/WebInput.h"
#include "engine/platform/web/WebTextInput.h"

// The browser backend: the page's canvas (its backing store the canvas's CSS size times the
// device pixel ratio, at most maxPixelRatio, followed through resizes, rotations and zoom)
// drawn through WebGL, or
// its 2D context where the browser has no WebGL; input, WebAudio, and the page's life:
// hidden, shown and left.
class WebPlatform : public Platform {
 public:
  struct Options {
    std::string canvas = "#canvas";      // CSS selector
    std::string fontFamily = "WL Sans";  // loaded by the page before the game starts
    float maxPixelRatio = 2;             // denser screens get this many pixels a point, scaled
  };

  explicit WebPlatform(const Options& options);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  void PollEvents(std::vector<PlatformEvent>& events) override;
  Screen surface() const override { return screen_; }
  Renderer& renderer() override { return *renderer_; }
  // The browser shows the canvas when the frame callback returns.
  void Present() override;
  // Not in the browser (the page can save its canvas itself); false.
  bool SaveScreenshot(const std::string& path) override;
  double Seconds() const override;
  bool StartAudio(AudioMixer mixer) override;
  void StopAudio() override { audio_.Close(); }
  bool MirrorsControls() const override { return true; }
  void MirrorControls(const std::vector<AccessibleControl>& controls) override;
  void Announce(const std::string& text) override;
  bool PrefersReducedMotion() const override;
  // The browser's clipboard, downloads and file picker (WebExchange).
  void CopyText(const std::string& text) override;
  bool OfferFile(const std::string& name, const std::string& text) override;
  bool PickFile(const std::string& accept) override;
  HostExchange::Abilities exchangeAbilities() const override { return {true, true, true}; }
  // A phone's keyboard: the page's hidden input has the focus meanwhile (WebTextInput).
  void SetTextInput(bool active) override { text_.SetActive(active); }
  void ShowTypedText(std::string_view text) override { text_.Show(text); }

  bool hidden() const { return hidden_; }
  // "webgl" or "canvas".
  const char* rendererName() const { return rendererName_; }
  // Called when input arrives, the canvas changes size or the tab is shown again: the frame
  // loop may be asleep and must run.
  Callback<void()> onWake;
  // Called when the tab is hidden or the page is left: the last sure moment to save.
  Callback<void()> onHide;
  // Called inside the page's handler of a released touch or mouse button, after its event is
  // queued: a frame run there counts as the player's gesture (a phone shows its keyboard only
  // for an input focused in one).
  Callback<void()> onRelease;

  // From the page's lifecycle callbacks.
  void VisibilityChanged(bool hidden);
  void PageLeft();

 private:
  // Sizes the canvas's backing store to its CSS box; true when the surface changed.
  bool FitCanvas();

  Options options_;
  WebFonts fonts_;
  std::unique_ptr<Renderer> renderer_;
  const char* rendererName_ = "";
  WebInput input_;
  WebTextInput text_;
  WebAudioOutput audio_;
  Screen screen_;
  bool hidden_ = false;
  bool presented_ = false;
};
