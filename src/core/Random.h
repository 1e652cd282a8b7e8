#pragma once

#include <cstdint>

#include <utility>

#include "core/Geometry.h"
#include "core/Math.h"

namespace dunmere {

/// A seedable generator that gives the same numbers on every machine, which the standard distributions do not.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  static std::uint64_t FreshSeed();

  /// From `min` up to but without `max`; `min` itself when `max` is not above it.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  /// Whether something of that chance, from 0 to 1, happens this time.
  bool Chance(float chance) { return Value() <= chance; }
  /// A point inside the unit sphere, seen from the front.
  Vec2 InsideUnitSphere();

  /// One element of a container that is not empty.
  template <class Container>
  auto& Pick(Container& container) {
    return container[Range(0, Count(container))];
  }

  /// Shuffles in place: each place in turn swaps with itself or with one after it.
  template <class Container>
  void Shuffle(Container& values) {
    for (int i = 0; i < Count(values); ++i) std::swap(values[i], values[Range(i, Count(values))]);
  }

  std::uint64_t Next();

 private:
  std::uint64_t state_;
};

}  // namespace dunmere
