#include "online/economy/lottery/OnlineLotterySpin.h"

namespace dunmere {
namespace {

/// With one step a frame, the wait for a prize would be up to 25 seconds.
constexpr int kStepsPerFrame = 2;
constexpr float kDecay = 0.989632f;
constexpr float kStopSpeed = 0.01f;
constexpr float kDegreesPerStep = 4;
/// How far before it passes a peg begins to push the pointer, and how far after it has let go.
constexpr float kPushDegrees = 6;
constexpr float kReleaseDegrees = 1.5f;

}  // namespace

void OnlineLotterySpin::TakeSpin(float spinSpeed) {
  if (!IsSpin()) speed_ = spinSpeed;
}

bool OnlineLotterySpin::Step() {
  const int slot = SlotAtPointer();
  for (int step = 0; step < kStepsPerFrame; ++step) {
    speed_ *= kDecay;
    if (speed_ <= kStopSpeed) speed_ = 0;
    degrees_ = std::fmod(degrees_ + speed_ * kDegreesPerStep, 360.f);
  }
  return SlotAtPointer() != slot;
}

int OnlineLotterySpin::SlotAtPointer() const {
  return RoundToInt((360 - degrees_) / kSlotDegrees) % LotteryRules::kSlotCount;
}

float OnlineLotterySpin::Deflection() const {
  const float pastPeg = std::fmod(degrees_ + kSlotDegrees / 2, kSlotDegrees);
  return std::max({1 - pastPeg / kReleaseDegrees, 1 - (kSlotDegrees - pastPeg) / kPushDegrees, 0.f});
}

}  // namespace dunmere
