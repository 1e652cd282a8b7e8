/*
 * Holds the arithmetic of tuning: laying out the band, tracking the stations around the tuner, and
 * turning distance into signal strength and bar heights. The functions keep no state of their own;
 * randomness and positions come in as arguments. The band must stay ascending, because the
 * neighbour search steps through it by index.
 */
#include "online/radio/TunerRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/Math.h"

namespace dunmere {
namespace {

constexpr int kLowestEnd = -500;
constexpr int kHighestEnd = 1500;
constexpr int kFrequencies = 100;
constexpr int kFrequencyStep = 10;
/// A bar that stands exactly on a station would divide by zero.
constexpr float kNearestBarDistance = 1;
/// The peak of a station is this many bars from the tuner.
constexpr float kPeakOffset = 25;
/// The player tries a station again twice before it moves on, and gives up after this many failures in all.
constexpr int kTriesPerStation = 3;
constexpr int kFailuresBeforeStopping = 60;

// Each place swaps with itself or a later one, so values already placed aren't moved again.
void Shuffle(std::vector<int>& values, Random& random) {
  const int length = static_cast<int>(values.size());
  for (int i = 0; i < length; ++i) std::swap(values[i], values[random.Range(i, length)]);
}

}  // namespace

float SignalStrength(float toStation, int antennaLevel) {
  // With no antenna the reach is 3 and the zone 2.4: a distance of 0.6 gives 1, 1.8 gives 0.5, and
  // 3 or more gives 0.
  return std::clamp((AntennaSignal(antennaLevel) - toStation) / AntennaZone(antennaLevel), 0.f, 1.f);
}

std::vector<int> LayOutBand(int chatCount, Random& random) {
  std::vector<int> frequencies(kFrequencies);
  std::iota(frequencies.begin(), frequencies.end(), 1);
  for (int& frequency : frequencies) frequency *= kFrequencyStep;
  Shuffle(frequencies, random);

  // The extra station is added to the chats; the cap stops the copy below from running past the
  // 100 frequencies.
  const int count = std::min(chatCount + 1, kFrequencies);
  std::vector<int> stations = {kLowestEnd, kHighestEnd};
  stations.insert(stations.begin() + 1, frequencies.begin(), frequencies.begin() + count);
  std::ranges::sort(stations);
  return stations;
}

void Neighbours::Follow(const std::vector<int>& stations, float tunerPos) {
  // The bound keeps the right neighbour on the list. A tuner exactly on a station moves neither
  // way, and a jump over several stations takes several calls to catch up.
  if (rightStation + 1 < Count(stations) && tunerPos > static_cast<float>(stations[rightStation])) {
    ++leftStation;
    ++rightStation;
  }
  if (leftStation > 0 && tunerPos < static_cast<float>(stations[leftStation])) {
    --leftStation;
    --rightStation;
  }
}

NearestStation FindNearest(const std::vector<int>& stations, Neighbours neighbours, float tunerPos) {
  const float toLeft = std::abs(static_cast<float>(stations[neighbours.leftStation]) - tunerPos);
  const float toRight = std::abs(static_cast<float>(stations[neighbours.rightStation]) - tunerPos);
  if (toLeft > toRight) return {neighbours.rightStation, toRight};
  return {neighbours.leftStation, toLeft};
}

float TurnDegrees(float oldDegrees, float newDegrees) {
  // The remainder lies between -360 and 360, so one correction is enough. From 10 to 350 degrees
  // gives -340, then 20: a short clockwise turn through zero.
  float delta = std::fmod(oldDegrees - newDegrees, 360.f);
  if (delta <= -180) delta += 360;
  if (delta > 180) delta -= 360;
  return delta;
}

float BarHeight(const std::vector<int>& stations, Neighbours neighbours, float tunerPos, int bar, int antennaLevel,
                int jolt, float flicker) {
  // Bar 25 stands for the tuner's own position, so a station 5 units above it peaks at bar 30.
  const float place = tunerPos + static_cast<float>(bar) - kPeakOffset;
  const float toLeft = std::abs(static_cast<float>(stations[neighbours.leftStation]) - place);
  const float toRight = std::abs(static_cast<float>(stations[neighbours.rightStation]) - place);
  const float divisor = std::max(std::min(toLeft, toRight), kNearestBarDistance);
  const float tallest = 25.f * static_cast<float>(antennaLevel) + 25;
  // Ten units from a station, with flicker 1 and jolt 2, the height is 100 / 10 + 2 = 12. A
  // negative flicker ends at 1, and the ceiling runs from 25 with antenna level 0 to 100 with
  // level 3.
  return std::clamp(flicker * (100 / divisor + static_cast<float>(jolt)), 1.f, tallest);
}

StreamRetry RetryAfter(int errorsCount) {
  // Failures 1 and 2 retry, 3 moves on, and so on up to 57; 60 stops. Beyond that each further
  // multiple of 3 stops again.
  if (errorsCount % kTriesPerStation != 0) return StreamRetry::SameStation;
  return errorsCount >= kFailuresBeforeStopping ? StreamRetry::Stop : StreamRetry::NextStation;
}

}  // namespace dunmere
