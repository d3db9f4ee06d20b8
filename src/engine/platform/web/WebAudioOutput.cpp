#include "engine/platform/web/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include <cstring>

namespace {
WebAudioOutput* gOutput = nullptr;
}  // namespace

// The context is made inside the first gesture's handler, as browsers require; a node of
// 2048 frames (about 43 ms at 48 kHz) pulls from the mixer.
// clang-format off
EM_JS(int, wl_audio_open, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const start = function() {
    if (Module.wlAudio) {
      if (Module.wlAudio.context.state === "suspended" && !document.hidden) Module.wlAudio.context.resume();
      return;
    }
    let context;
    try {
      context = new Context();
    } catch (e) {
      return;
    }
    const frames = 2048;
    const node = context.createScriptProcessor(frames, 0, 2);
    const buffer = Module._malloc(frames * 8);
    node.onaudioprocess = function(e) {
      const out = e.outputBuffer;
      const n = out.length;
      if (!Module.wlAudio || n > frames) return;
      Module._wl_web_audio_fill(buffer, n, context.sampleRate);
      const mixed = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + 2 * n);
      const left = out.getChannelData(0), right = out.getChannelData(1);
      for (let i = 0; i < n; i++) {
        left[i] = mixed[2 * i];
        right[i] = mixed[2 * i + 1];
      }
    };
    node.connect(context.destination);
    Module.wlAudio = {context : context, node : node, buffer : buffer};
  };
  Module.wlAudioStart = start;
  for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, start, true);
  return 1;
});
// clang-format on

// clang-format off
EM_JS(void, wl_audio_close, (), {
  if (Module.wlAudioStart) {
    for (const type of ["pointerdown", "touchend", "keydown"])
      window.removeEventListener(type, Module.wlAudioStart, true);
    Module.wlAudioStart = null;
  }
  const audio = Module.wlAudio;
  if (!audio) return;
  Module.wlAudio = null;
  audio.node.onaudioprocess = null;
  audio.node.disconnect();
  audio.context.close();
  Module._free(audio.buffer);
});
// clang-format on

// clang-format off
EM_JS(void, wl_audio_suspend, (int suspended), {
  const audio = Module.wlAudio;
  if (!audio) return;
  if (suspended) {
    audio.context.suspend();
  } else {
    audio.context.resume();
  }
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void wl_web_audio_fill(float* buffer, int frames, int sampleRate) {
  if (gOutput) {
    gOutput->Fill(buffer, frames, sampleRate);
  } else {
    std::memset(buffer, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
  }
}

WebAudioOutput::~WebAudioOutput() { Close(); }

bool WebAudioOutput::Open(Mixer mixer) {
  Close();
  if (!wl_audio_open()) return false;
  mixer_ = std::move(mixer);
  open_ = true;
  gOutput = this;
  return true;
}

void WebAudioOutput::Close() {
  if (!open_) return;
  wl_audio_close();
  open_ = false;
  mixer_ = nullptr;
  if (gOutput == this) gOutput = nullptr;
}

void WebAudioOutput::SetSuspended(bool suspended) {
  if (open_) wl_audio_suspend(suspended ? 1 : 0);
}

void WebAudioOutput::Fill(float* interleavedStereo, int frames, int sampleRate) {
  std::memset(interleavedStereo, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
  if (mixer_) mixer_(interleavedStereo, frames, sampleRate);
}
