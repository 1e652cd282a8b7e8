#include "engine/audio/Channels.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace dunmere {

Channels::Channels() {
  for (Channel& channel : channels_) alGenSources(1, &channel.source);
}

namespace {

/// Buffers queued before a stream starts, and at most: some 0.1 s and 0.6 s at 30 frames a second.
constexpr int kStartingQueue = 3;
constexpr int kLongestQueue = 18;

/// Music and other sounds this long are read as they play: decoded whole, a piece of music takes some 15 MiB.
constexpr float kStreamedSeconds = 20;
/// A long sound keeps this much queued, enough to ride out the slow frame of a scene change.
constexpr int kPieces = 8;
constexpr float kPieceSeconds = 0.25f;

}  // namespace

Channels::~Channels() {
  for (Channel& channel : channels_) {
    alDeleteSources(1, &channel.source);
    alDeleteBuffers(static_cast<ALsizei>(channel.pieces.size()), channel.pieces.data());
  }
  for (auto& [id, stream] : streams_) Close(stream);
}

void Channels::Stream(const std::vector<StreamChunk>& chunks) {
  for (auto it = streams_.begin(); it != streams_.end();) {
    const bool isListed = std::ranges::any_of(chunks, [&](const StreamChunk& chunk) { return chunk.id == it->first; });
    if (isListed) {
      ++it;
      continue;
    }
    Close(it->second);
    it = streams_.erase(it);
  }
  for (const StreamChunk& chunk : chunks) {
    auto [it, isNew] = streams_.try_emplace(chunk.id);
    if (isNew) alGenSources(1, &it->second.source);
    Queue(it->second, chunk);
  }
}

void Channels::Queue(Streaming& stream, const StreamChunk& chunk) {
  alSourcef(stream.source, AL_GAIN, chunk.gain);
  ALint processed = 0;
  alGetSourcei(stream.source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(stream.source, 1, &buffer);
    stream.spare.push_back(buffer);
  }
  ALint queued = 0;
  alGetSourcei(stream.source, AL_BUFFERS_QUEUED, &queued);
  if (chunk.samples.empty() || queued >= kLongestQueue) return;

  ALuint buffer = 0;
  if (stream.spare.empty()) {
    alGenBuffers(1, &buffer);
  } else {
    buffer = stream.spare.back();
    stream.spare.pop_back();
  }
  alBufferData(buffer, AL_FORMAT_STEREO16, chunk.samples.data(),
               static_cast<ALsizei>(chunk.samples.size() * sizeof(std::int16_t)), StreamSource::kRate);
  alSourceQueueBuffers(stream.source, 1, &buffer);
  ALint state = 0;
  alGetSourcei(stream.source, AL_SOURCE_STATE, &state);
  // A source that ran dry has stopped; it starts again once there is a little to play.
  if (state != AL_PLAYING && queued + 1 >= kStartingQueue) alSourcePlay(stream.source);
}

void Channels::Close(Streaming& stream) {
  alSourceStop(stream.source);
  ALint queued = 0;
  alGetSourcei(stream.source, AL_BUFFERS_QUEUED, &queued);
  for (; queued > 0; --queued) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(stream.source, 1, &buffer);
    stream.spare.push_back(buffer);
  }
  alDeleteSources(1, &stream.source);
  alDeleteBuffers(static_cast<ALsizei>(stream.spare.size()), stream.spare.data());
}

void Channels::Play(const std::vector<Voice>& voices) {
  for (Channel& channel : channels_) {
    const bool isWanted = std::ranges::find(voices, channel.voice.id, &Voice::id) != voices.end();
    if (channel.state == State::Fading || (channel.state != State::Free && !isWanted)) Release(channel);
  }
  for (const Voice& voice : voices) {
    if (Channel* channel = ChannelFor(voice)) Follow(*channel, voice);
  }
}

void Channels::Release(Channel& channel) {
  if (channel.state == State::Playing) {
    alSourcef(channel.source, AL_GAIN, 0);
    channel.state = State::Fading;
    return;
  }
  alSourceStop(channel.source);
  // Also takes the pieces of a long sound off the source's queue.
  alSourcei(channel.source, AL_BUFFER, AL_NONE);
  alDeleteBuffers(static_cast<ALsizei>(channel.pieces.size()), channel.pieces.data());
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
  // A long sound loops as it is read.
  alSourcei(channel.source, AL_LOOPING, voice.loops && voice.sound->length <= kStreamedSeconds);
  alSource3f(channel.source, AL_POSITION, voice.pan, 0, -std::sqrt(1 - voice.pan * voice.pan));
  if (channel.stream) KeepStreaming(channel, voice.loops);
  if (channel.state != State::Loading) return;
  if (voice.sound->length > kStreamedSeconds) {
    StartStream(channel);
    return;
  }

  const ALuint buffer = buffers_.Find(*voice.sound);
  if (buffer == 0) return;
  alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(channel.voice.position));
  alSourcePlay(channel.source);
  channel.state = State::Playing;
}

void Channels::StartStream(Channel& channel) {
  // Whether or not it opens, the channel is taken until the voice ends, so a damaged file is reported once.
  channel.state = State::Playing;
  Result<SoundStream> opened = SoundStream::Open(channel.voice.sound->file);
  if (!opened) {
    Log("{}", opened.error());
    return;
  }
  channel.stream = std::make_unique<SoundStream>(std::move(*opened));
  channel.stream->Seek(channel.voice.position);
  channel.pieces.resize(kPieces);
  alGenBuffers(kPieces, channel.pieces.data());
  for (const ALuint piece : channel.pieces) {
    if (!FillPiece(channel, piece, channel.voice.loops)) break;
    alSourceQueueBuffers(channel.source, 1, &piece);
  }
  alSourcePlay(channel.source);
}

void Channels::KeepStreaming(Channel& channel, bool loops) {
  ALint processed = 0;
  alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint piece = 0;
    alSourceUnqueueBuffers(channel.source, 1, &piece);
    if (FillPiece(channel, piece, loops)) alSourceQueueBuffers(channel.source, 1, &piece);
  }
  ALint queued = 0;
  ALint state = 0;
  alGetSourcei(channel.source, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
  // A source that ran dry during a long frame has stopped; it goes on from where it was.
  if (queued > 0 && state != AL_PLAYING && state != AL_PAUSED) alSourcePlay(channel.source);
}

bool Channels::FillPiece(Channel& channel, unsigned buffer, bool loops) {
  SoundStream& stream = *channel.stream;
  const std::vector<std::int16_t> samples =
      stream.Read(static_cast<std::int64_t>(kPieceSeconds * static_cast<float>(stream.Rate())), loops);
  if (samples.empty()) return false;
  alBufferData(buffer, stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), stream.Rate());
  return true;
}

}  // namespace dunmere
