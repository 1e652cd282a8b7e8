#pragma once

#include "engine/world/Object.h"

namespace dunmere {

/// The battle's camera: the whole field in view on any window, yet never so wide that the fighters are seen coming in,
/// and a shake when something blows up.
class BattleView : public Object {
 public:
  /// The most of the field that the view may show either side of its middle.
  static constexpr float kWidestHalfView = 12.4f;

  /// `fieldHalfWidth` is kept in view whatever the window's shape; `bottom` is the view's lower edge on a wide window,
  /// and a taller one shows more ground below it.
  BattleView(World& world, float fieldHalfWidth, float bottom);

  /// Ignored while a shake runs.
  void DoShake(float intensity);

 protected:
  void OnLateUpdate() override;

 private:
  void Fit();

  const float fieldHalfWidth_;
  const float bottom_;
  float shakeTime_ = 0;
  bool isShaking_ = false;
};

}  // namespace dunmere
