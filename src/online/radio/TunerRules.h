#pragma once

#include <vector>

#include "core/Math.h"
#include "core/Random.h"

namespace dunmere {

/// How far a station is heard, in band units: 3 with no antenna, up to 12 with the best.
constexpr float AntennaSignal(int antennaLevel) { return 3.f * static_cast<float>(antennaLevel) + 3; }
/// The width over which the signal rises from nothing to full.
constexpr float AntennaZone(int antennaLevel) { return 0.8f * AntennaSignal(antennaLevel); }

/// From 0 to 1: full within a fifth of the reach, nothing beyond it.
float SignalStrength(float toStation, int antennaLevel);

/// The band for that many chats: -500, then one more station than chats on distinct tens from 10 to 1000, then 1500,
/// ascending. The ends only keep the neighbours of the tuner in range.
std::vector<int> LayOutBand(int chatCount, Random& random);

/// The stations either side of the tuner: `rightStation` is always `leftStation` + 1.
struct Neighbours {
  int leftStation = 0;
  int rightStation = 1;

  /// At most one step each way.
  void Follow(const std::vector<int>& stations, float tunerPos);
};

struct NearestStation {
  int index = 1;
  float distance = 0;
};
/// The lower of the two wins a tie.
NearestStation FindNearest(const std::vector<int>& stations, Neighbours neighbours, float tunerPos);

/// The change of a knob's angle, wrapped into (-180, 180]: positive when it turned clockwise.
float TurnDegrees(float oldDegrees, float newDegrees);
/// A full turn of the knob moves the tuner this far.
inline constexpr float kDegreesPerUnit = 10;

/// The height of bar `bar` of the signal display; `jolt` (1..10) and `flicker` (-0.51..2.09) are random.
/// A station makes a peak at the bar 25 places from the tuner.
float BarHeight(const std::vector<int>& stations, Neighbours neighbours, float tunerPos, int bar, int antennaLevel,
                int jolt, float flicker);
inline constexpr float kBarWidth = 8;

/// What the radio's player does after its nth failure of a stream.
enum class StreamRetry { SameStation, NextStation, Stop };
StreamRetry RetryAfter(int errorsCount);

}  // namespace dunmere
