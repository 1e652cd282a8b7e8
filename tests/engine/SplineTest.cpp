#include <gmock/gmock.h>

#include <algorithm>

#include "core/Random.h"
#include "engine/physics/Shape.h"
#include "engine/physics/Spline.h"

namespace dunmere {
namespace {

using testing::ElementsAre;

/// A hilly road of the ride's kind: points about 2.7 apart, each moved by up to a third of that, at heights from -4.5
/// to -3, most of them smooth.
std::vector<SplinePoint> Road(Random& random, int count) {
  std::vector<SplinePoint> road{{{-22, -6}, false}, {{-22, -4.5f}, false}};
  for (int i = 0; i < count; ++i) {
    const float x = -17 + 2.7f * static_cast<float>(i + 1) + random.Range(-0.9f, 0.9f);
    road.push_back({{x, random.Range(-4.5f, -3.f)}, random.Value() > 0.1f});
  }
  road.push_back({{road.back().position.x + 5, -4.5f}, false});
  road.push_back({{road.back().position.x, -6}, false});
  return road;
}

float Turn(Vec2 a, Vec2 b, Vec2 c) { return std::abs(std::remainder((c - b).Angle() - (b - a).Angle(), 360.f)); }

TEST(SampleSpline, GoesThroughEveryPointInOrderInPiecesAboutItsSpacing) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Random random(seed);
    const std::vector<SplinePoint> road = Road(random, 60);
    const std::vector<Vec2> line = SampleSpline(road, 0.25f);

    auto next = line.begin();
    for (const SplinePoint& point : road) {
      next = std::find(next, line.end(), point.position);
      ASSERT_NE(next, line.end()) << "seed " << seed;
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
      const float piece = (line[i] - line[i - 1]).Length();
      EXPECT_LE(piece, 0.25f * 1.1f) << "seed " << seed << " piece " << i;
      EXPECT_GE(piece, kWeldDistance);
    }
    // Between the walls at its ends, a road never turns back on itself, however unevenly its points lie.
    const auto start = std::ranges::find(line, road[1].position);
    const auto end = std::ranges::find(line, road[road.size() - 2].position) + 1;
    EXPECT_TRUE(std::is_sorted(start, end, [](Vec2 a, Vec2 b) { return a.x < b.x; })) << "seed " << seed;
  }
}

TEST(SampleSpline, BendsSmoothlyThroughSmoothPointsAndKeepsItsCorners) {
  const SplinePoint smooth[] = {{{0, 0}}, {{2, 1}}, {{4, 0}}, {{6, 1}}};
  const std::vector<Vec2> wave = SampleSpline(smooth, 0.1f);
  for (std::size_t i = 2; i < wave.size(); ++i) EXPECT_LT(Turn(wave[i - 2], wave[i - 1], wave[i]), 10) << i;

  const SplinePoint cornered[] = {{{0, 0}}, {{2, 1}, false}, {{4, 0}}};
  const std::vector<Vec2> peak = SampleSpline(cornered, 0.1f);
  const auto top = std::ranges::find(peak, Vec2{2, 1});
  ASSERT_NE(top, peak.end());
  EXPECT_GT(Turn(*(top - 1), *top, *(top + 1)), 45);

  // Points in a line, smooth or not, give a straight line.
  const SplinePoint straight[] = {{{0, 0}}, {{1, 1}}, {{3, 3}, false}, {{4, 4}}};
  for (const Vec2 point : SampleSpline(straight, 0.3f)) EXPECT_NEAR(point.x, point.y, 1e-5f);
}

TEST(SampleSpline, WeldsRepeatedPoints) {
  const SplinePoint repeated[] = {{{0, 0}}, {{0, 0}}, {{1, 0}}, {{1, 0.001f}}};
  EXPECT_THAT(SampleSpline(repeated, 1), ElementsAre(Vec2{0, 0}, Vec2{1, 0}));
  const SplinePoint alone[] = {{{3, 3}}};
  EXPECT_THAT(SampleSpline(alone, 1), ElementsAre(Vec2{3, 3}));
  EXPECT_TRUE(SampleSpline({}, 1).empty());
}

}  // namespace
}  // namespace dunmere
