#include "engine/audio/AudioSource.h"

namespace dunmere {
namespace {

/// About half the width of the view, in world units.
constexpr float kNear = 9;
constexpr float kWidestPan = 0.5f;
/// The distance beyond `kNear` at which a sound is half as strong.
constexpr float kHalvingDistance = 8;
/// Keeps a burst of one shot from sounding like a machine repeating a recording.
constexpr float kDetune = 0.03f;

}  // namespace

AudioSource::AudioSource(Audio& audio, Mixer& mixer)
    : audio_(audio), isMusic_(&mixer == &audio.music), slot_(audio.sources_.size()) {
  audio_.sources_.push_back(this);
}

AudioSource::~AudioSource() {
  for (const Voice& voice : oneShots_) {
    if (pitch > 0) audio_.ownerless_.push_back(AsHeard(voice));
  }
  std::vector<AudioSource*>& sources = audio_.sources_;
  sources[slot_] = sources.back();
  sources[slot_]->slot_ = slot_;
  sources.pop_back();
}

void AudioSource::Play() {
  if (!clip) return;
  playing_ = audio_.NewVoice(*clip);
  playing_->position = std::clamp(startPosition, 0.f, clip->length);
}

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) {
  Voice& voice = oneShots_.emplace_back(audio_.NewVoice(sound));
  voice.gain = volumeScale;
  if (x) voice.pitch += audio_.decoration_.Range(-kDetune, kDetune);
}

void AudioSource::Stop() {
  playing_.reset();
  oneShots_.clear();
}

void AudioSource::Update(float realSeconds, std::vector<Voice>& heard) {
  const auto advance = [&](Voice& voice) {
    heard.push_back(AsHeard(voice));
    voice.Advance(realSeconds * std::max(pitch, 0.f));
  };
  if (playing_) {
    playing_->loops = loop;
    advance(*playing_);
    if (playing_->IsOver()) playing_.reset();
  }
  for (Voice& voice : oneShots_) advance(voice);
  std::erase_if(oneShots_, [](const Voice& voice) { return voice.IsOver(); });
}

Voice AudioSource::AsHeard(Voice voice) const {
  voice.isMusic = isMusic_;
  voice.gain *= Clamp01(volume);
  voice.pitch *= pitch;
  if (x) {
    const float offset = *x - audio_.listenerX_;
    voice.pan = kWidestPan * std::clamp(offset / kNear, -1.f, 1.f);
    voice.gain /= 1 + std::max(std::abs(offset) - kNear, 0.f) / kHalvingDistance;
  }
  return voice;
}

}  // namespace dunmere
