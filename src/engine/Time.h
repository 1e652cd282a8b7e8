#pragma once

#include <cstdint>

namespace dunmere {

/// The frame clock. Logic runs at a fixed rate, because fades, shakes and the slow motion count frames.
class Time {
 public:
  static constexpr int kFramesPerSecond = 30;
  static constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

  /// Game seconds for each real second. Frames go on at 0.
  float scale = 1;

  /// Game seconds since the scene began.
  float Now() const { return static_cast<float>(total_ - sceneStart_); }
  /// Game seconds that this frame covers.
  float Delta() const { return delta_; }
  /// Game seconds since the program began.
  double Total() const { return total_; }
  std::int64_t Frame() const { return frame_; }
  /// Real seconds since the program began, for what moves on through a pause.
  float RealNow() const { return static_cast<float>(frame_) * kFrameSeconds; }

  void BeginScene() { sceneStart_ = total_; }
  void BeginFrame() {
    ++frame_;
    delta_ = kFrameSeconds * scale;
    total_ += delta_;
  }

 private:
  std::int64_t frame_ = 0;
  double total_ = 0;
  double sceneStart_ = 0;
  float delta_ = 0;
};

}  // namespace dunmere
