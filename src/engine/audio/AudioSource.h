#pragma once

#include <optional>

#include "engine/audio/Audio.h"

namespace dunmere {

/// Something that makes sound: one clip at a time, and any number of one-shots over it. Costs next to nothing while
/// it is quiet. When it is destroyed its clip stops and its one-shots ring out.
class AudioSource {
 public:
  /// `mixer` is `audio.music` or `audio.effects`.
  AudioSource(Audio& audio, Mixer& mixer);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  /// What the next `Play` plays, and from which second of it.
  const Sound* clip = nullptr;
  float startPosition = 0;

  // These also change what is already playing.
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  /// Where in the world it is, for panning and fall-off. Without one it is heard in the middle.
  std::optional<float> x;

  bool ignoresGameSpeed = false;

  /// Takes the name of a sound, or of a family to pick from.
  void SetClip(std::string_view name) { clip = &audio_.Pick(name); }
  /// Starts the clip anew. Does nothing without one.
  void Play();
  /// Takes the name of a sound, or of a family to pick from.
  void PlayOneShot(std::string_view name, float volumeScale = 1) { PlayOneShot(audio_.Pick(name), volumeScale); }
  void PlayOneShot(const Sound& sound, float volumeScale = 1);
  /// Stops the clip and the one-shots.
  void Stop();

  /// Whether the clip runs. One-shots do not count, so that no shot or cry can make a reload last longer.
  bool IsPlaying() const { return playing_.has_value(); }
  /// Whether the clip or any one-shot runs: the test for sounds that should not pile up.
  bool IsSounding() const { return playing_ || !oneShots_.empty(); }

 private:
  friend class Audio;

  /// Adds its voices as they are now to `heard`, then moves them on.
  void Update(float realSeconds, std::vector<Voice>& heard);
  Voice AsHeard(Voice voice) const;

  Audio& audio_;
  bool isMusic_;
  std::size_t slot_;  ///< Its index in the list of sources.
  std::optional<Voice> playing_;
  std::vector<Voice> oneShots_;
};

}  // namespace dunmere
