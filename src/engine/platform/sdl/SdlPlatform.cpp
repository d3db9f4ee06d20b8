#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/render/SoftwareRenderer.h"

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

  fonts_ = std::make_unique<SdlFonts>();
  if (options.headless) {
    rendererReason_ = "offscreen: the software renderer";
  } else {
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      Log::Error(std::string("SdlPlatform: cannot open a window: ") + SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 160, 160);
    if (!MakeWindowRenderer()) {
      Log::Error(std::string("SdlPlatform: cannot draw in the window: ") + SDL_GetError());
      return false;
    }
    Log::Info("SdlPlatform: " + rendererReason_);
    frameCap_ = options.frameCap;
    if (!(frameCap_ > 0)) {
      SDL_DisplayMode mode{};
      const int display = SDL_GetWindowDisplayIndex(window_);
      const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
      frameCap_ = 1.0 / (hz > 0 ? hz : 60);
    }
  }
  if (sdlRenderer_) {
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, *fonts_);
  } else {
    text_ = std::make_unique<SdlTextRasterizer>(*fonts_);
    auto software = std::make_unique<SoftwareRenderer>(*text_);
    softwareRenderer_ = software.get();
    if (window_) software->LendTarget([this](int width, int height) { return WindowPixels(width, height); });
    renderer_ = std::move(software);
  }
  lastPresent_ = SDL_GetPerformanceCounter();
  return true;
}

namespace {
// Whether the machine shows a GPU at all (Linux: a DRM render node).
bool GpuPresent() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

// The GL driver's name for a GL renderer's context ("llvmpipe (LLVM 15.0.6, 256 bits)"),
// or empty for other renderers.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::string(info.name).rfind("opengl", 0) != 0)
    return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool RasterisesOnTheProcessor(const std::string& glRenderer) {
  for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
    if (glRenderer.find(soft) != std::string::npos) return true;
  }
  return false;
}
}  // namespace

bool SdlPlatform::ParseRendererChoice(const std::string& text, RendererChoice& choice) {
  if (text == "auto") {
    choice = RendererChoice::Auto;
  } else if (text == "gpu") {
    choice = RendererChoice::Gpu;
  } else if (text == "software") {
    choice = RendererChoice::Software;
  } else {
    return false;
  }
  return true;
}

bool SdlPlatform::MakeWindowRenderer() {
  auto software = [this](const std::string& why) {
    // The window's own pixels (X11 shared memory), not a GL texture: SDL would otherwise
    // open a GL context just to find out, and load a whole GL driver for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    software_ = true;
    rendererReason_ = "the software renderer into the window's surface (" + why + ")";
    return SDL_GetWindowSurface(window_) != nullptr;
  };
  const RendererChoice choice = options_.renderer;
  if (choice == RendererChoice::Software) return software("asked for");
  if (choice == RendererChoice::Auto && !GpuPresent()) return software("no GPU: no /dev/dri render node");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!sdlRenderer_) return software(std::string("no accelerated renderer: ") + SDL_GetError());
  const std::string gl = GlRendererName(sdlRenderer_);
  if (choice == RendererChoice::Auto && RasterisesOnTheProcessor(gl)) {
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    return software("the GL driver " + gl + " draws on the processor");
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  software_ = false;
  rendererReason_ = std::string("SDL's accelerated renderer ") + (info.name ? info.name : "") +
                    (gl.empty() ? "" : " on " + gl) + (choice == RendererChoice::Gpu ? " (asked for)" : "");
  return true;
}

SdlPlatform::~SdlPlatform() {
  audio_.Close();
  renderer_.reset();  // its textures belong to the SDL renderer
  text_.reset();
  fonts_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& events) {
  pump_.Poll(window_, events);
  TakeQueued(events);
}

void SdlPlatform::WaitForEvents(double seconds) {
  if (!(seconds > 0) || HasQueued()) return;
  // Whole milliseconds, rounded up so that a wake is never early; SDL leaves the event queued.
  const double ms = std::min(seconds * 1000.0 + 0.999, 3600.0 * 1000.0);
  SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  lastPresent_ = SDL_GetPerformanceCounter();  // a frame after a sleep is not held back
}

Screen SdlPlatform::surface() const {
  Screen screen;
  if (!window_) {
    screen.width = options_.width;
    screen.height = options_.height;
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
  if (text_) text_->EndFrame();
  if (sdlRenderer_) {
    SDL_RenderPresent(sdlRenderer_);
  } else if (window_) {
    ShowPicture();
  }
  if (!window_) return;
  // Without vsync (or where it does nothing, as under Xvfb) the loop would spin.
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) / frequency;
  if (elapsed < frameCap_) SDL_Delay(static_cast<Uint32>((frameCap_ - elapsed) * 1000));
  lastPresent_ = SDL_GetPerformanceCounter();
}

SoftwareRenderer::Target SdlPlatform::WindowPixels(int width, int height) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Drawn straight into the window's own pixels when they are 32-bit RGB in the picture's
  // order (as on X11): the alpha byte is unused there.
  if (!surface || surface->w != width || surface->h != height || SDL_MUSTLOCK(surface) ||
      (surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
       surface->format->format != SDL_PIXELFORMAT_RGB888) ||
      surface->pitch % 4 != 0)
    return {};
  return {static_cast<uint32_t*>(surface->pixels), surface->pitch / 4};
}

void SdlPlatform::ShowPicture() {
  if (softwareRenderer_->drewIntoTarget()) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  const RasterImage& picture = softwareRenderer_->picture();
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  // A picture of another size belongs to the moment before a resize: the next frame comes.
  if (!target || picture.width != target->w || picture.height != target->h || picture.width <= 0) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  // The picture is opaque, so its premultiplied pixels are the window's pixels as they are.
  SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                    picture.width * 4, target->format->format, target->pixels, target->pitch);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  SDL_UpdateWindowSurface(window_);
}

bool SdlPlatform::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (softwareRenderer_) {
    const PixelCanvas& frame = softwareRenderer_->frame();
    width = frame.valid() ? frame.width() : 0;
    height = frame.valid() ? frame.height() : 0;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (width <= 0 || height <= 0) {
      Log::Error("SdlPlatform: cannot read the frame's pixels: nothing has been drawn");
      return false;
    }
    size_t i = 0;
    for (int y = 0; y < height; ++y) {
      const uint32_t* row = frame.row(y);
      for (int x = 0; x < width; ++x, ++i) {
        const uint32_t p = row[x];
        const uint32_t a = p >> 24;
        auto straight = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255u + a / 2) / a); };
        rgba[4 * i] = static_cast<uint8_t>(straight((p >> 16) & 0xFF));
        rgba[4 * i + 1] = static_cast<uint8_t>(straight((p >> 8) & 0xFF));
        rgba[4 * i + 2] = static_cast<uint8_t>(straight(p & 0xFF));
        rgba[4 * i + 3] = static_cast<uint8_t>(a);
      }
    }
    return true;
  }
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
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::CopyText(const std::string& text) {
  PlatformEvent answer;
  answer.type = PlatformEvent::Type::Copied;
  answer.copied = window_ && SDL_SetClipboardText(text.c_str()) == 0;
  Queue(std::move(answer));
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
