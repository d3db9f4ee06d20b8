#ifdef WL_DESKTOP_BACKEND
#include "OffscreenPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

OffscreenPixels::OffscreenPixels(int width, int height, Backend backend) : width_(width), height_(height) {
  SdlPlatform::Options options;
  options.headless = true;
  options.width = width;
  options.height = height;
  platform_ = SdlPlatform::Create(options);
  if (!platform_) ADD_FAILURE() << "no offscreen platform";
  if (backend == Backend::Sdl) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) ADD_FAILURE() << "no SDL renderer: " << SDL_GetError();
    fonts_ = std::make_unique<SdlFonts>();
    sdlRenderer_ = std::make_unique<SdlRenderer>(sdl_, *fonts_);
  }
}

OffscreenPixels::~OffscreenPixels() {
  sdlRenderer_.reset();
  fonts_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenPixels::End() {
  renderer().EndFrame();
  Read();
}

void OffscreenPixels::Read() {
  if (sdl_) {
    rgba_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    EXPECT_EQ(SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba_.data(), width_ * 4), 0);
    return;
  }
  int w = 0, h = 0;
  EXPECT_TRUE(platform_->ReadPixels(rgba_, w, h));
  EXPECT_EQ(w, width_);
  EXPECT_EQ(h, height_);
}

OffscreenPixels::Rgba OffscreenPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || rgba_.empty()) return {-1, -1, -1, -1};
  const size_t row = static_cast<size_t>(height_ - 1 - y);
  const uint8_t* p = &rgba_[(row * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

bool OffscreenPixels::Near(int x, int y, Color c, int tolerance) const {
  const Rgba p = At(x, y);
  auto ch = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return std::abs(p.r - ch(c.r)) <= tolerance && std::abs(p.g - ch(c.g)) <= tolerance &&
         std::abs(p.b - ch(c.b)) <= tolerance;
}

int OffscreenPixels::CountDiffering(int x0, int y0, int x1, int y1, Color background, int tolerance) const {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!Near(x, y, background, tolerance)) ++count;
  return count;
}

std::string OffscreenPixels::Describe(Rgba p) {
  char text[32];  // formatted in place: GCC 12 at -O3 reports a false overlap for "(" + text
  std::snprintf(text, sizeof text, "(%d,%d,%d,%d)", p.r, p.g, p.b, p.a);
  return text;
}
#endif
