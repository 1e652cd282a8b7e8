#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SoundLibrary.h"

namespace dunmere {

/// One playing of a sound. The game may have any number; only the chosen few reach the speaker.
struct Voice {
  std::uint64_t id = 0;
  const Sound* sound = nullptr;
  double position = 0;  ///< Seconds into the sound.
  bool loops = false;
  bool isMusic = false;
  float gain = 1;
  float pitch = 1;
  float pan = 0;  ///< From -1, left, to 1.

  bool IsOver() const { return position >= sound->length; }
  void Advance(float realSeconds);
};

inline constexpr int kMaxVoices = 32;
inline constexpr int kMaxCopiesOfOneSound = 4;

/// Keeps the voices worth hearing: music first, then the loudest and freshest. Turns a crowd of effects down, so
/// that it neither clips nor buries the music.
void ChooseVoices(std::vector<Voice>& voices);

}  // namespace dunmere
