/*
 * Opens the default output device with a current context, and takes both down again in reverse. If
 * either step fails, the object stays closed and its destructor does nothing.
 */
#include "engine/audio/SoundCard.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

namespace dunmere {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA is OpenAL's dependency and not ours, so it is looked up and not linked.
void QuietenAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}

}  // namespace

void SoundCard::QuietenDrivers() {
  constexpr int kKeepThePlayersChoice = 0;
  // These take effect only if set before OpenAL loads its configuration, so call this before
  // opening a card.
  setenv("ALSOFT_LOGLEVEL", "0", kKeepThePlayersChoice);
  // The minus excludes JACK, and the trailing comma lets the remaining backends still be tried.
  setenv("ALSOFT_DRIVERS", "-jack,", kKeepThePlayersChoice);
}

SoundCard::SoundCard() {
  QuietenAlsa();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return;
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return;
  }
  alcMakeContextCurrent(context);
  // OpenAL's own distance attenuation is off, so a source's position pans without also changing
  // its gain.
  alDistanceModel(AL_NONE);
  isOpen_ = true;
}

SoundCard::~SoundCard() {
  if (!isOpen_) return;
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = alcGetContextsDevice(context);
  // A context has to stop being current before it is destroyed, and the device can close only
  // after its context is gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

}  // namespace dunmere
