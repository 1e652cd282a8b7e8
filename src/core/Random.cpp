/*
 * Draws numbers, ranges and points from a generator with 64 bits of state. Everything goes through
 * Next, so a seed and the order of calls fix the whole sequence.
 */
#include "core/Random.h"

#include <random>

namespace dunmere {

std::uint64_t Random::FreshSeed() {
  std::random_device device;
  // Each call to the device gives 32 bits, so two fill the seed.
  return (std::uint64_t{device()} << 32) | device();
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// `max` is excluded, and an empty range returns `min` without advancing the sequence.
int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the distance from -2000000000 to 2000000000 overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  // Both ends can occur and may be given in either order; the clamp catches rounding in Lerp.
  return std::clamp(Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

float Random::Value() {
  constexpr int kBits = 24;  // all that a float holds exactly
  // Dividing by 2^24 - 1 makes both 0 and 1 reachable.
  return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Vec2 Random::InsideUnitSphere() {
  // Draws points in the cube until one falls inside the ball, then drops its depth. The number of
  // draws therefore varies.
  while (true) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    const float depth = Range(-1.f, 1.f);
    if (point.Dot(point) + depth * depth <= 1) return point;
  }
}

}  // namespace dunmere
