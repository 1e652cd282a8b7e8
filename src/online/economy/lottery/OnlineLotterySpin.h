#pragma once

#include "online/economy/lottery/LotteryRules.h"

namespace dunmere {

/// How the wheel turns. Nothing else decides the prize.
class OnlineLotterySpin {
 public:
  static constexpr float kSlotDegrees = 360.f / LotteryRules::kSlotCount;

  /// Ignored while it turns.
  void TakeSpin(float spinSpeed);
  /// One frame. True when a peg has passed the pointer.
  bool Step();

  bool IsSpin() const { return speed_ > 0; }
  float Speed() const { return speed_; }
  /// Clockwise. At 0 the pointer is in the middle of slot 0, and slot 1 is to its right.
  float Degrees() const { return degrees_; }
  int SlotAtPointer() const;
  /// How far a peg has pushed the pointer aside, from 0 to 1.
  float Deflection() const;

 private:
  float speed_ = 0;
  float degrees_ = 0;
};

}  // namespace dunmere
