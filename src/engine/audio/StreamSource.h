#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/Mixer.h"

namespace dunmere {

class Audio;

/// Sound that arrives while it plays, such as a radio stream: 16-bit stereo at `kRate`, pushed from any thread into a
/// bounded buffer and heard at the pace of the frame clock, so that it is used up alike with or without a sound card.
/// The game speed never reaches it. Main thread, apart from `Push`, `Room` and `Clear`.
class StreamSource {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  StreamSource(Audio& audio, Mixer& mixer, float bufferSeconds = 2);
  ~StreamSource();
  StreamSource(const StreamSource&) = delete;
  StreamSource& operator=(const StreamSource&) = delete;

  float volume = 1;
  /// From 0, clean, to 1, which is mostly crackle.
  float distortion = 0;

  /// Takes as many whole frames (pairs of samples) as there is room for, and gives how many it took. Sound of a
  /// `generation` that a `Clear` has ended is dropped as if it were taken, so a fetch that is being stopped can never
  /// be heard after the stop.
  std::size_t Push(std::span<const std::int16_t> samples, std::optional<std::uint64_t> generation = {});
  /// In frames.
  std::size_t Room() const;
  /// Forgets what has not been heard yet, and begins a new generation of sound, which it gives.
  std::uint64_t Clear();

  /// Whether it gave sound in the last frame.
  bool IsSounding() const { return isSounding_; }

 private:
  friend class Audio;

  /// This frame's share, distorted; empty while too little has come in.
  std::vector<std::int16_t> Take(float realSeconds);
  void Distort(std::span<std::int16_t> samples);

  Audio& audio_;
  Mixer& mixer_;
  const std::size_t capacity_;
  std::uint64_t id_;

  mutable std::mutex mutex_;
  std::vector<std::int16_t> ring_;
  std::size_t start_ = 0;  ///< In samples.
  std::size_t size_ = 0;
  std::uint64_t generation_ = 0;

  double owed_ = 0;  ///< Frames due but not yet taken.
  bool isSounding_ = false;
  std::uint32_t crackleSeed_ = 1;
};

/// What a stream gave in one frame, for the sound card.
struct StreamChunk {
  std::uint64_t id = 0;
  float gain = 1;
  std::vector<std::int16_t> samples;
};

}  // namespace dunmere
