#include "engine/audio/Channels.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace dunmere {

Channels::Channels() {
  for (Channel& channel : channels_) alGenSources(1, &channel.source);
}

Channels::~Channels() {
  for (Channel& channel : channels_) alDeleteSources(1, &channel.source);
}

void Channels::Play(const std::vector<Voice>& voices) {
  for (Channel& channel : channels_) {
    const bool isWanted = std::ranges::find(voices, channel.voice.id, &Voice::id) != voices.end();
    if (channel.state == State::Fading || (channel.state != State::Free && !isWanted)) Release(channel);
  }
  for (const Voice& voice : voices) {
    if (Channel* channel = ChannelFor(voice)) Follow(*channel, voice);
  }
  buffers_.DropLongSounds([this](const Sound& sound) {
    return std::ranges::any_of(channels_, [&](const Channel& channel) { return channel.voice.sound == &sound; });
  });
}

void Channels::Release(Channel& channel) {
  if (channel.state == State::Playing) {
    alSourcef(channel.source, AL_GAIN, 0);
    channel.state = State::Fading;
    return;
  }
  alSourceStop(channel.source);
  alSourcei(channel.source, AL_BUFFER, AL_NONE);
  channel = {channel.source};
}

Channels::Channel* Channels::ChannelFor(const Voice& voice) {
  const auto own = std::ranges::find(channels_, voice.id, [](const Channel& channel) { return channel.voice.id; });
  if (own != channels_.end()) return &*own;
  const auto free = std::ranges::find(channels_, State::Free, &Channel::state);
  if (free == channels_.end()) return nullptr;
  *free = {free->source, State::Loading, voice};
  return &*free;
}

void Channels::Follow(Channel& channel, const Voice& voice) {
  alSourcef(channel.source, AL_GAIN, voice.gain);
  alSourcef(channel.source, AL_PITCH, voice.pitch);
  alSourcei(channel.source, AL_LOOPING, voice.loops);
  alSource3f(channel.source, AL_POSITION, voice.pan, 0, -std::sqrt(1 - voice.pan * voice.pan));
  if (channel.state != State::Loading) return;

  const ALuint buffer = buffers_.Find(*voice.sound);
  if (buffer == 0) return;
  alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(channel.voice.position));
  alSourcePlay(channel.source);
  channel.state = State::Playing;
}

}  // namespace dunmere
