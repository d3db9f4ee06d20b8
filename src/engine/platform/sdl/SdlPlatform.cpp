#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/sdl/PngFile.h"

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options) {
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
  if (!platform->Open(options)) return nullptr;
  return platform;
}

bool SdlPlatform::Open(const Options& options) {
  options_ = options;
  // Mouse and touch each arrive once: no touches made from the mouse (the mice SDL makes
  // from touches are dropped by the event pump).
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  const Uint32 systems = options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  if (SDL_Init(systems) != 0) {
    Log::Error(std::string("SdlPlatform: cannot start SDL: ") + SDL_GetError() +
               (options.headless ? "" : "; without a display, run with --headless or under xvfb-run"));
    return false;
  }
  sdlStarted_ = true;

  if (options.headless) {
    // ARGB8888 is the format SDL's fast blitters (text, sprites) are written for.
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (offscreen_) sdlRenderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    if (!sdlRenderer_) {
      Log::Error(std::string("SdlPlatform: cannot make an offscreen surface: ") + SDL_GetError());
      return false;
    }
  } else {
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      Log::Error(std::string("SdlPlatform: cannot open a window: ") + SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 160, 160);
    const Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
      Log::Error(std::string("SdlPlatform: cannot draw in the window: ") + SDL_GetError());
      return false;
    }
  }
  fonts_ = std::make_unique<SdlFonts>();
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, *fonts_);
  lastPresent_ = SDL_GetPerformanceCounter();
  return true;
}

SdlPlatform::~SdlPlatform() {
  audio_.Close();
  renderer_.reset();  // its textures belong to the SDL renderer
  fonts_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (offscreen_) SDL_FreeSurface(offscreen_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& events) { pump_.Poll(window_, events); }

Screen SdlPlatform::surface() const {
  Screen screen;
  if (offscreen_) {
    screen.width = offscreen_->w;
    screen.height = offscreen_->h;
    screen.pixelScale = 1;
    return screen;
  }
  const SurfaceMetrics m = SurfaceMetrics::Of(window_);
  screen.width = m.drawableWidth;
  screen.height = m.drawableHeight;
  screen.pixelScale = m.pixelScale();
  return screen;
}

void SdlPlatform::Present() {
  SDL_RenderPresent(sdlRenderer_);
  if (!window_) return;
  // Without vsync (or where it does nothing, as under Xvfb) the loop would spin.
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / frequency;
  if (elapsed < options_.frameCap) SDL_Delay(static_cast<Uint32>((options_.frameCap - elapsed) * 1000));
  lastPresent_ = SDL_GetPerformanceCounter();
}

bool SdlPlatform::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  const Screen s = surface();
  width = s.width;
  height = s.height;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  if (width <= 0 || height <= 0 ||
      SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
    Log::Error(std::string("SdlPlatform: cannot read the frame's pixels: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
  int width = 0, height = 0;
  if (!ReadPixels(pixels_, width, height)) return false;
  return PngFile::WriteRgba(path, width, height, pixels_.data(), width * 4);
}

double SdlPlatform::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::SetTextInput(bool active) {
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool SdlPlatform::StartAudio(AudioMixer mixer) {
  if (headless()) return false;
  return audio_.Open(std::move(mixer));
}
