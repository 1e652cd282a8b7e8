/*
 * Carries streamed sound from the threads that push it to the main thread through a ring buffer.
 * `Push` writes behind the unheard samples, and `Take` removes a share from the front, paced by
 * elapsed real time. The mutex guards the ring, its positions and the generation; the owed frames
 * belong to `Take` alone and stay on the main thread.
 */
#include "engine/audio/StreamSource.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"
#include "engine/audio/Audio.h"

namespace dunmere {
namespace {

/// A stream that has run dry waits for this much before it sounds again, so that it does not stutter.
constexpr double kPrebufferSeconds = 0.25;

}  // namespace

StreamSource::StreamSource(Audio& audio, Mixer& mixer, float bufferSeconds)
    : audio_(audio),
      mixer_(mixer),
      capacity_(static_cast<std::size_t>(bufferSeconds * kRate) * kChannels),
      id_(audio.AddStream(*this)),
      ring_(capacity_) {}

StreamSource::~StreamSource() { audio_.RemoveStream(*this); }

std::size_t StreamSource::Push(std::span<const std::int16_t> samples, std::optional<std::uint64_t> generation) {
  const std::lock_guard lock(mutex_);
  // Reports all of it as taken, so that a caller who offers the rest again has none left.
  if (generation && *generation != generation_) return samples.size() / kChannels;
  // Rounds down to whole frames, or left and right would swap from then on: of 5 samples offered,
  // at most 4 are taken.
  const std::size_t taken = std::min(samples.size(), capacity_ - size_) / kChannels * kChannels;
  for (std::size_t i = 0; i < taken; ++i) ring_[(start_ + size_ + i) % capacity_] = samples[i];
  size_ += taken;
  return taken / kChannels;
}

std::size_t StreamSource::Room() const {
  const std::lock_guard lock(mutex_);
  return (capacity_ - size_) / kChannels;
}

std::uint64_t StreamSource::Clear() {
  const std::lock_guard lock(mutex_);
  start_ = size_ = 0;
  return ++generation_;
}

std::vector<std::int16_t> StreamSource::Take(float realSeconds) {
  std::vector<std::int16_t> samples;
  {
    const std::lock_guard lock(mutex_);
    const auto prebuffer = static_cast<std::size_t>(kPrebufferSeconds * kRate) * kChannels;
    // A buffer smaller than the prebuffer's 11025 frames need only be full, or it could never
    // start.
    if (!isSounding_ && size_ < std::min(prebuffer, capacity_)) {
      owed_ = 0;
      return samples;
    }
    owed_ += realSeconds * kRate;
    const auto wanted = static_cast<std::size_t>(owed_);
    const std::size_t frames = std::min(wanted, size_ / kChannels);
    // Subtracts what was wanted, not what was there, so a shortage is not made up later. The
    // fraction carries over: steps of 1/144 second owe 306.25 frames each, so about every fourth
    // takes 307.
    owed_ -= static_cast<double>(wanted);
    samples.resize(frames * kChannels);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = ring_[(start_ + i) % capacity_];
    start_ = (start_ + samples.size()) % capacity_;
    size_ -= samples.size();
  }
  isSounding_ = !samples.empty();
  if (distortion > 0) Distort(samples);
  return samples;
}

void StreamSource::Distort(std::span<std::int16_t> samples) {
  // A weak signal: the music is overdriven and thinned, and static crackles through it.
  const float level = Clamp01(distortion);
  const float drive = 1 + 6 * level;
  // Dividing by this keeps a full-scale sample at full scale, however hard the drive.
  const float tame = std::tanh(drive);
  for (std::int16_t& sample : samples) {
    crackleSeed_ = crackleSeed_ * 1664525u + 1013904223u;
    // The upper 24 bits, centred on zero, give noise from -1 to just under 1.
    const float noise = static_cast<float>(static_cast<std::int32_t>(crackleSeed_ >> 8) - (1 << 23)) / (1 << 23);
    const float music = std::tanh(drive * static_cast<float>(sample) / 32768.f) / tame;
    const float mixed = (1 - 0.6f * level) * music + 0.35f * level * noise;
    sample = static_cast<std::int16_t>(std::clamp(mixed, -1.f, 1.f) * 32767.f);
  }
}

}  // namespace dunmere
