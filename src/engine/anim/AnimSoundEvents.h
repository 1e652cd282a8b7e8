#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace dunmere {

/// Plays sounds for the events of an animation. Give it to an `Animator` as its `onEvent`, and name the clip's events
/// after its operations.
struct AnimSoundEvents {
  AudioSource& sound;
  Random& decoration;
  std::string_view clip1;
  std::string_view clip2;
  std::string_view clip3;
  std::vector<std::string_view> clipsArray;

  void PlayClip1() const { sound.PlayOneShot(clip1); }
  void PlayClip2() const { sound.PlayOneShot(clip2); }
  void PlayClip3() const { sound.PlayOneShot(clip3); }
  void PlayClipFromArray() const { sound.PlayOneShot(decoration.Pick(clipsArray)); }

  void operator()(std::string_view event) const {
    if (event == "PlayClip1") PlayClip1();
    if (event == "PlayClip2") PlayClip2();
    if (event == "PlayClip3") PlayClip3();
    if (event == "PlayClipFromArray") PlayClipFromArray();
  }
};

}  // namespace dunmere
