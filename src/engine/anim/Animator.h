#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"

namespace dunmere {

/// How one number (a limb's angle, a lid's height) changes during a clip.
struct Track {
  struct Key {
    float time;
    float value;
    /// How the value arrives here from the key before.
    Ease ease = Ease::InOut;
  };

  int channel;
  std::vector<Key> keys;

  /// Holds the first and last values outside the keys.
  float At(float time) const;
};

/// A cut-out animation. What its channels mean is up to whoever draws it; one without a track is 0.
struct AnimationClip {
  struct Event {
    float time;
    std::string_view name;
  };

  float length = 1;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

/// Plays one clip at a time, and fades from each into the next. Clips must outlive it.
class Animator {
 public:
  explicit Animator(int channels) : values_(channels), fadeFrom_(channels) {}

  /// Hears each event of the clip as its time passes.
  std::function<void(std::string_view)> onEvent;

  void Play(const AnimationClip& clip, float fadeSeconds = 0);
  void Advance(float seconds);

  const AnimationClip* Playing() const { return clip_; }
  float operator[](int channel) const { return values_[channel]; }

 private:
  void SendEvents(float from, float to) const;
  void Evaluate();

  const AnimationClip* clip_ = nullptr;
  float time_ = 0;
  float fadeSeconds_ = 0;
  float fadeLeft_ = 0;
  std::vector<float> values_;
  std::vector<float> fadeFrom_;
};

}  // namespace dunmere
