/*
 * Each update gathers the voices of ownerless sounds and sources into one list, applies the mixer
 * gains, narrows the list and passes it to the speaker together with the stream chunks. Sources
 * and streams are held as plain pointers, so they have to deregister before they die.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "engine/audio/StreamSource.h"

namespace dunmere {

Audio::Audio(const std::filesystem::path& assetFolder, Output output) : library_(assetFolder) {
  if (output == Output::Device) speaker_ = std::make_unique<Speaker>();
}

Audio::~Audio() = default;

void Audio::Update(float realSeconds) {
  // Copied before advancing, so a voice is heard from where it stands now, and one that ends
  // during this frame still gets its last stretch.
  heard_ = ownerless_;
  for (Voice& voice : ownerless_) voice.Advance(realSeconds);
  std::erase_if(ownerless_, [](const Voice& voice) { return voice.IsOver(); });
  for (AudioSource* source : sources_) source->Update(realSeconds, heard_);

  for (Voice& voice : heard_) voice.gain *= (voice.isMusic ? music : effects).Gain();
  ChooseVoices(heard_);

  std::vector<StreamChunk> chunks;
  for (StreamSource* stream : streams_) {
    // `Take` runs even without a speaker, so streams are drained alike on a silent machine.
    StreamChunk chunk{stream->id_, Clamp01(stream->volume) * stream->mixer_.Gain(), stream->Take(realSeconds)};
    // A silent chunk still goes, so that the card learns that the stream lives on.
    chunks.push_back(std::move(chunk));
  }
  if (speaker_) speaker_->Play(heard_, std::move(chunks));
}

bool Audio::IsStreaming() const {
  return std::ranges::any_of(streams_, [](const StreamSource* stream) { return stream->IsSounding(); });
}

std::uint64_t Audio::AddStream(StreamSource& stream) {
  streams_.push_back(&stream);
  // Streams and voices share this counter, so their ids never coincide.
  return ++lastVoiceId_;
}

void Audio::RemoveStream(StreamSource& stream) { std::erase(streams_, &stream); }

void Audio::SetAllPitches(float pitch) {
  for (AudioSource* source : sources_) {
    if (!source->ignoresGameSpeed) source->pitch = pitch;
  }
}

const Sound& Audio::Pick(std::string_view name) {
  const auto variants = Variants(name);
  return *decoration_.Pick(variants);
}

void Audio::PlayOneShot(std::string_view name, float volume) {
  ownerless_.emplace_back(NewVoice(Pick(name))).gain = volume;
}

}  // namespace dunmere
