#pragma once

#include <algorithm>
#include <cmath>

namespace dunmere {

/// One volume for a group of sources.
class Mixer {
 public:
  static constexpr float kSilence = -80;

  /// The decibels of a volume slider that runs from 0 to 1.
  static float SliderDecibels(float value) {
    return value > 0 ? std::max(20 * std::log10(value * value), kSilence) : kSilence;
  }

  void SetVol(float decibels) {
    decibels_ = decibels;
    gain_ = decibels > kSilence ? std::pow(10.f, decibels / 20) : 0;
  }
  void SetSlider(float value) { SetVol(SliderDecibels(value)); }

  float Vol() const { return decibels_; }
  float Gain() const { return gain_; }

 private:
  float decibels_ = 0;
  float gain_ = 1;
};

}  // namespace dunmere
