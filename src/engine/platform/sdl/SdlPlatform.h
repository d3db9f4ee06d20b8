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
#include "engine/platform/sdl/SdlTextRasterizer.h"
#include "engine/render/SoftwareRenderer.h"

struct SDL_Renderer;
struct SDL_Window;

// The desktop backend: a resizable HiDPI window with sound, or (headless) a picture in
// memory, which needs no video driver at all.
//
// A window is drawn by SDL's accelerated renderer when the machine has a GPU, else by the
// engine's software renderer into the window's own surface (SDL_GetWindowSurface), which
// SDL shows. Auto decides so: on Linux without a render node (/dev/dri/renderD*) there is no
// GPU to ask; with one, the accelerated renderer is made and kept unless its GL driver turns
// out to rasterise on the processor itself (Mesa's llvmpipe or softpipe, SwiftShader: what a
// virtual display such as Xvfb offers), which is slower than the software path and holds
// far more memory. Headless runs always draw in software.
class SdlPlatform : public Platform {
 public:
  enum class RendererChoice { Auto, Gpu, Software };
  struct Options {
    bool headless = false;
    int width = 540;  // window points, or offscreen pixels
    int height = 960;
    std::string title = "Waar ligt het?";
    RendererChoice renderer = RendererChoice::Auto;
    bool vsync = true;
    // Shortest window frame in seconds without vsync (the software renderer, Xvfb); 0: the
    // display's refresh rate (60 Hz when it does not say).
    double frameCap = 0;
  };
  // "auto", "gpu" or "software"; false for anything else.
  static bool ParseRendererChoice(const std::string& text, RendererChoice& choice);

  // Null, with the reason in the log, when SDL cannot give a window or surface.
  static std::unique_ptr<SdlPlatform> Create(const Options& options);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void PollEvents(std::vector<PlatformEvent>& events) override;
  void WaitForEvents(double seconds) override;
  Screen surface() const override;
  Renderer& renderer() override { return *renderer_; }
  void Present() override;
  bool SaveScreenshot(const std::string& path) override;
  double Seconds() const override;
  bool StartAudio(AudioMixer mixer) override;
  void StopAudio() override { audio_.Close(); }
  void SetTextInput(bool active) override;
  // SDL's clipboard; none without a window.
  void CopyText(const std::string& text) override;
  HostExchange::Abilities exchangeAbilities() const override { return {!headless(), false, false}; }

  bool headless() const { return window_ == nullptr; }
  // Whether the software renderer draws (always offscreen), and why this renderer.
  bool softwareRendering() const { return software_; }
  const std::string& rendererReason() const { return rendererReason_; }
  // The frame drawn so far as 8-bit RGBA, top row first.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);

 private:
  SdlPlatform() = default;
  bool Open(const Options& options);
  // The window's renderer as the options ask (see the class comment).
  bool MakeWindowRenderer();
  // The software renderer's picture into the window.
  void ShowPicture();
  // The window's pixels, for a frame of that size drawn by the software renderer.
  SoftwareRenderer::Target WindowPixels(int width, int height);

  Options options_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;  // null: the software renderer draws
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<SdlTextRasterizer> text_;
  std::unique_ptr<Renderer> renderer_;
  SoftwareRenderer* softwareRenderer_ = nullptr;
  SdlEventPump pump_;
  SdlAudioOutput audio_;
  std::vector<uint8_t> pixels_;
  uint64_t lastPresent_ = 0;
  double frameCap_ = 1.0 / 60;
  bool software_ = true;
  std::string rendererReason_;
};
