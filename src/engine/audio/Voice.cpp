#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

#include "core/Math.h"

namespace dunmere {
namespace {

/// Copies that start closer together than this are heard as one, only louder.
constexpr double kUnisonSeconds = 0.01;
/// A loop gives way to a sound that has just begun, but not to the tail of one.
constexpr double kLoopFreshness = 0.6;
/// All effects together get the power of this many fresh ones at full volume.
constexpr double kPowerLimit = 3;

/// A guess at how loud a voice is now: effects die away as they go.
double Strength(const Voice& voice) {
  return voice.gain * (voice.loops ? kLoopFreshness : 1 - voice.position / voice.sound->length);
}

auto Rank(const Voice& voice) { return std::tuple(!voice.isMusic, -Strength(voice), voice.id); }

void TurnDownCrowd(std::vector<Voice>& voices) {
  double power = 0;
  for (const Voice& voice : voices) {
    if (!voice.isMusic) power += std::pow(Strength(voice), 2);
  }
  if (power <= kPowerLimit) return;
  for (Voice& voice : voices) {
    if (!voice.isMusic) voice.gain *= static_cast<float>(std::sqrt(kPowerLimit / power));
  }
}

bool AddsSomething(const Voice& voice, std::span<const Voice> chosen) {
  int copies = 0;
  for (const Voice& other : chosen) {
    if (other.sound != voice.sound) continue;
    if (!voice.loops && std::abs(other.position - voice.position) < kUnisonSeconds) return false;
    ++copies;
  }
  return copies < kMaxCopiesOfOneSound;
}

}  // namespace

void Voice::Advance(float realSeconds) {
  position += static_cast<double>(realSeconds) * std::max(pitch, 0.f);
  if (loops) position = std::fmod(position, sound->length);
}

void ChooseVoices(std::vector<Voice>& voices) {
  // Silent music stays, so that it need not be decoded again when its volume comes back.
  std::erase_if(voices, [](const Voice& voice) { return voice.pitch <= 0 || (voice.gain <= 0 && !voice.isMusic); });
  std::ranges::sort(voices, {}, Rank);
  int chosen = 0;
  for (int i = 0; i < Count(voices) && chosen < kMaxVoices; ++i) {
    if (AddsSomething(voices[i], std::span(voices).first(chosen))) voices[chosen++] = voices[i];
  }
  voices.resize(chosen);
  TurnDownCrowd(voices);
}

}  // namespace dunmere
