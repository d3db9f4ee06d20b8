#include "engine/platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/web/WebCanvasRenderer.h"
#include "engine/platform/web/WebExchange.h"
#include "engine/platform/web/WebGlRenderer.h"
#include "engine/platform/web/WebPage.h"
#include "engine/render/RecordingRenderer.h"

namespace {

WebPlatform* gPlatform = nullptr;  // the page's lifecycle reaches it through exported calls

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  if (platform.onWake) platform.onWake();
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  static_cast<WebPlatform*>(self)->VisibilityChanged(e->hidden != 0);
  return EM_FALSE;
}

}  // namespace

// The canvas element for the drawing calls; its CSS box and the device pixel ratio.
// clang-format off
EM_JS(void, wl_platform_bind, (const char* selector), {
  Module.wlCanvas = document.querySelector(UTF8ToString(selector));
  // Leaving the page (reload, closing the tab, going elsewhere) is the end of the run.
  window.addEventListener("pagehide", function() { Module._wl_web_page_left(); });
  // A change of the pixel ratio (zoom, a move to another screen) is no resize event.
  const watch = function() {
    const query = matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
    query.addEventListener("change", function() {
      Module._wl_web_wake();
      watch();
    }, {once : true});
  };
  watch();
});
// clang-format on

// The canvas's CSS box, the pixel ratio, and the safe area's insets (left, top, right,
// bottom; CSS pixels) as the page's #wl-safe-area element takes them from env().
// clang-format off
EM_JS(void, wl_platform_measure, (double* out), {
  const canvas = Module.wlCanvas;
  const box = canvas.getBoundingClientRect();
  HEAPF64[out >> 3] = box.width;
  HEAPF64[(out >> 3) + 1] = box.height;
  HEAPF64[(out >> 3) + 2] = window.devicePixelRatio || 1;
  const safe = document.getElementById("wl-safe-area");
  const style = safe ? getComputedStyle(safe) : null;
  const sides = ["paddingLeft", "paddingTop", "paddingRight", "paddingBottom"];
  for (let i = 0; i < 4; i++) HEAPF64[(out >> 3) + 3 + i] = style ? parseFloat(style[sides[i]]) || 0 : 0;
});
// clang-format on

extern "C" {
EMSCRIPTEN_KEEPALIVE void wl_web_page_left() {
  if (gPlatform) gPlatform->PageLeft();
}
EMSCRIPTEN_KEEPALIVE void wl_web_wake() {
  if (gPlatform && gPlatform->onWake) gPlatform->onWake();
}
}

WebPlatform::WebPlatform(const Options& options)
    : options_(options), fonts_(options.fontFamily), input_(options.canvas), text_(input_) {
  gPlatform = this;
  wl_platform_bind(options_.canvas.c_str());
  // ?renderer=canvas asks for the fallback (tests, comparisons).
  const bool canvasAsked = WebPage::QueryValue("renderer").value_or("") == "canvas";
  if (!canvasAsked) renderer_ = WebGlRenderer::Create(fonts_);
  rendererName_ = "webgl";
  if (!renderer_) {
    if (!canvasAsked) Log::Info("WebPlatform: no WebGL in this browser; drawing on the 2D canvas");
    renderer_ = WebCanvasRenderer::Create(fonts_);
    rendererName_ = "canvas";
  }
  if (!renderer_) {
    Log::Error("WebPlatform: the canvas gives neither WebGL nor a 2D context; nothing is drawn");
    auto none = std::make_unique<RecordingRenderer>();
    none->keepGeometry = false;
    renderer_ = std::move(none);
    rendererName_ = "none";
  }
  input_.onInput = [this] {
    if (onWake) onWake();
  };
  input_.onRelease = [this] {
    if (onRelease) onRelease();
  };
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  EmscriptenVisibilityChangeEvent visibility{};
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
    hidden_ = visibility.hidden != 0;
  FitCanvas();
  input_.SetSurface(screen_);
}

WebPlatform::~WebPlatform() {
  audio_.Close();
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  if (gPlatform == this) gPlatform = nullptr;
}

bool WebPlatform::FitCanvas() {
  double box[7] = {0, 0, 1, 0, 0, 0, 0};
  wl_platform_measure(box);
  // Beyond two pixels a point a phone's screen shows no finer map, and filling three times
  // three pixels a point costs a cheap phone its frame rate: the browser scales the rest.
  const double ratio = std::min(box[2] > 0 ? box[2] : 1, static_cast<double>(options_.maxPixelRatio));
  const int width = std::max(1, static_cast<int>(std::lround(box[0] * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(box[1] * ratio)));
  const float scale = box[0] > 0 ? static_cast<float>(width / box[0]) : 1.0f;
  const auto px = [scale](double css) { return static_cast<float>(css) * scale; };
  const ScreenInsets safe{px(box[3]), px(box[4]), px(box[5]), px(box[6])};
  if (width == screen_.width && height == screen_.height && scale == screen_.pixelScale &&
      safe == screen_.safeArea)
    return false;
  screen_.width = width;
  screen_.height = height;
  screen_.pixelScale = scale;
  screen_.safeArea = safe;
  return true;
}

void WebPlatform::PollEvents(std::vector<PlatformEvent>& events) {
  // Positions queued since the last frame were converted for the surface they were made on.
  input_.Take(events);
  if (FitCanvas()) {
    PlatformEvent resized;
    resized.type = PlatformEvent::Type::Resized;
    events.push_back(resized);
  }
  input_.SetSurface(screen_);
  WebExchange::Take(events);
}

void WebPlatform::CopyText(const std::string& text) { WebExchange::CopyText(text); }

bool WebPlatform::OfferFile(const std::string& name, const std::string& text) {
  return WebExchange::OfferFile(name, text);
}

bool WebPlatform::PickFile(const std::string& accept) {
  return WebExchange::PickFile(accept, kMaxPickedBytes);
}

void WebPlatform::Present() {
  if (presented_) return;
  presented_ = true;
  WebPage::MarkFirstFrame();
}

bool WebPlatform::SaveScreenshot(const std::string& path) {
  Log::Warning("WebPlatform: no screenshot file in the browser (" + path + "); take one of the page instead");
  return false;
}

double WebPlatform::Seconds() const { return emscripten_get_now() / 1000.0; }

bool WebPlatform::StartAudio(AudioMixer mixer) { return audio_.Open(std::move(mixer)); }

void WebPlatform::VisibilityChanged(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  audio_.SetSuspended(hidden);
  if (hidden) {
    if (onHide) onHide();
    return;
  }
  // Shown again: a frame is drawn and stepped on, as for a window uncovered.
  PlatformEvent shown;
  shown.type = PlatformEvent::Type::Exposed;
  input_.Push(shown);
  if (onWake) onWake();
}

void WebPlatform::PageLeft() {
  if (onHide) onHide();
}

void WebPlatform::MirrorControls(const std::vector<AccessibleControl>& controls) {
  WebPage::MirrorControls(controls);
}

void WebPlatform::Announce(const std::string& text) { WebPage::Announce(text); }

bool WebPlatform::PrefersReducedMotion() const { return WebPage::PrefersReducedMotion(); }
