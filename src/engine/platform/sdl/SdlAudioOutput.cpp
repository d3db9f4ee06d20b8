#include "engine/platform/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(Mixer mixer) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("Audio: no sound output (") + SDL_GetError() + "); playing silently");
    return false;
  }
  startedSubsystem_ = true;
  // Asking a machine without sound cards for its default device makes some drivers print
  // errors of their own; SDL's list says so quietly first (-1: the driver cannot list).
  if (SDL_GetNumAudioDevices(0) == 0) {
    Log::Info(std::string("Audio: no sound device (driver ") + SDL_GetCurrentAudioDriver() +
              "); playing silently");
    Close();
    return false;
  }
  mixer_ = std::move(mixer);
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::Feed;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
    Close();
    return false;
  }
  sampleRate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (startedSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedSubsystem_ = false;
  }
  mixer_ = nullptr;
  sampleRate_ = 0;
}

void SdlAudioOutput::Feed(void* self, uint8_t* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  std::memset(stream, 0, static_cast<size_t>(bytes));
  if (!output->mixer_) return;
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  output->mixer_(reinterpret_cast<float*>(stream), frames, output->sampleRate_);
}
