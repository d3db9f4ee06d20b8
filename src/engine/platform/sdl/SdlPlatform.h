#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlAudioOutput.h"
#include "engine/platform/sdl/SdlEventPump.h"
#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

// The desktop backend: a resizable HiDPI window with sound, or (headless) an offscreen
// surface drawn by SDL's software renderer, which needs no video driver at all.
class SdlPlatform : public Platform {
 public:
  struct Options {
    bool headless = false;
    int width = 540;   // window points, or offscreen pixels
    int height = 960;
    std::string title = "Waar ligt het?";
    bool vsync = true;
    double frameCap = 1.0 / 60;  // shortest window frame in seconds (no vsync under Xvfb)
  };

  // Null, with the reason in the log, when SDL cannot give a window or surface.
  static std::unique_ptr<SdlPlatform> Create(const Options& options);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void PollEvents(std::vector<PlatformEvent>& events) override;
  Screen surface() const override;
  Renderer& renderer() override { return *renderer_; }
  void Present() override;
  bool SaveScreenshot(const std::string& path) override;
  double Seconds() const override;
  bool StartAudio(AudioMixer mixer) override;
  void StopAudio() override { audio_.Close(); }
  void SetTextInput(bool active) override;

  bool headless() const { return window_ == nullptr; }
  // The frame drawn so far as 8-bit RGBA, top row first.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);

 private:
  SdlPlatform() = default;
  bool Open(const Options& options);

  Options options_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlEventPump pump_;
  SdlAudioOutput audio_;
  std::vector<uint8_t> pixels_;
  uint64_t lastPresent_ = 0;
};
