/*
 * Paints the sky from back to front: gradient, stars, sun and moon, three cloud layers, rain
 * clouds and crows, with lightning as a separate call to follow it. It all goes in at one order
 * number, so the sequence of calls matters. Apart from the stars, scattered once in the
 * constructor, nothing is remembered: each picture follows from the view and the `Moment` passed
 * in. Daylight and overcast set what shows by fading it, so nothing appears or vanishes at a
 * stroke.
 */
#include "scenery/Sky.h"

#include "core/Random.h"
#include "scenery/SceneryOrder.h"

namespace dunmere {
namespace {

using Piece = StripPlan::Piece;

constexpr Piece kLowClouds[] = {
    {"sky/cloud_streak", -8, 0.9f}, {"sky/cloud_streak", -1, -0.7f, 0.9f}, {"sky/cloud_streak", 6.5f, 1, 0.3f}};
constexpr Piece kMiddleClouds[] = {
    {"sky/cloud_bank", -7.5f, 0.6f}, {"sky/cloud_heap", 1.5f, 0.5f, 0.4f}, {"sky/cloud_bank", 9.5f, -0.55f, -0.3f}};
constexpr Piece kHighClouds[] = {
    {"sky/cloud_heap", -9, 0.85f}, {"sky/cloud_bank", 6.6f, 0.85f, 0.5f}, {"sky/cloud_heap", 16, -0.7f, 0.2f}};
constexpr Piece kRainClouds[] = {{"sky/cloud_bank", 0, 1.3f, 0.5f},
                                 {"sky/cloud_heap", 4.5f, -1.1f},
                                 {"sky/cloud_bank", 9.5f, -1.2f, 0.7f},
                                 {"sky/cloud_bank", 13, 1, -0.4f}};

// Just under the skyline at -4.1, so that no gap opens between the sky and the city's foot.
constexpr float kHorizonY = -4.3f;
constexpr float kGlowY = -2.6f;
constexpr float kMiddleY = 0.4f;
constexpr float kZenithY = 4.8f;

constexpr int kStarCount = 150;
/// They twinkle in steps of this length, all at once: each changes little, and scattered over the sky, each change
/// costs the screen a draw of its own.
constexpr float kTwinkleStepSeconds = 1;
constexpr Rect kStarField{{-12.5f, -1.5f}, {12.5f, 5}};
/// The same constellations every night.
constexpr std::uint64_t kStarSeed = 7;

/// From the middle of the view.
constexpr Vec2 kSunAtNoon{-3.6f, 2};
constexpr Vec2 kSunAtDusk{-5, -1.6f};
constexpr Vec2 kMoonRising{-1.2f, -1.5f};
constexpr Vec2 kMoonAtNight{-2.4f, 0.4f};
constexpr Color kNoonLight = Color::Hex(0xfff8dc);
constexpr Color kDuskLight = Color::Hex(0xffd08a);
// Half opaque to begin with, so the moon's halo never gets stronger than that.
constexpr Color kMoonLight = Color::Hex(0x8fb0ee, 0.5f);

constexpr int kCrowCount = 5;
constexpr Vec2 kRookery{-5.2f, 0.5f};

Transform Scaled(Vec2 at, float size) { return Transform::At(at, 0, {size, size}); }

void DrawGradient(DrawList& list, const Rect& view, const SkyColors& colors) {
  const auto band = [&](float low, float high, Color atLow, Color atHigh) {
    // Skips a band of no height. The topmost needs a view that reaches above 4.8; the outdoor one,
    // with its camera at -0.4, ends at 4.6.
    if (high > low) list.AddGradient({{view.min.x, low}, {view.max.x, high}}, atLow, atHigh, kSkyOrder);
  };
  band(kHorizonY, kGlowY, colors.horizon, colors.horizon);
  band(kGlowY, kMiddleY, colors.horizon, colors.sky);
  band(kMiddleY, kZenithY, colors.sky, colors.zenith);
  band(kZenithY, view.max.y, colors.zenith, colors.zenith);
}

}  // namespace

Sky::Sky(Atlases& atlases)
    : halo_(atlases.Get("outdoors/sky/halo")),
      disc_(atlases.Get("outdoors/sky/disc")),
      moon_(atlases.Get("outdoors/sky/moon")),
      crow_(atlases.Get("outdoors/sky/crow")),
      lightning_(atlases.Get("outdoors/sky/lightning")),
      clouds1_(atlases, {.pieces = kLowClouds, .period = 24, .baseY = -0.5f, .parallax = 0.03f, .drift = -0.03f}),
      clouds2_(atlases, {.pieces = kMiddleClouds, .period = 27, .baseY = 1.1f, .parallax = 0.06f, .drift = -0.07f}),
      clouds3_(atlases, {.pieces = kHighClouds, .period = 34, .baseY = 2.3f, .parallax = 0.1f, .drift = -0.13f}),
      rainClouds_(atlases, {.pieces = kRainClouds, .period = 18, .baseY = 3, .parallax = 0.12f, .drift = -0.3f}) {
  Random random(kStarSeed);
  for (int i = 0; i < kStarCount; ++i) {
    // The seed gives the same stars only while the random values are drawn in the same number and
    // order. One more draw in this loop would move nearly all of them.
    const Vec2 position = kStarField.min + kStarField.Size() * Vec2{random.Value(), random.Value()};
    // The cube keeps most stars small: a draw of 0.5 becomes 0.125 and gives a size of about
    // 0.013, out of 0.011 to 0.028.
    stars_.push_back({position, Lerp(0.011f, 0.028f, std::pow(random.Value(), 3.f)), random.Range(0.f, 2 * kPi)});
  }
}

void Sky::Draw(DrawList& list, const Rect& view, const Moment& moment) const {
  DrawGradient(list, view, moment.colors);
  DrawStars(list, view, moment);
  DrawSunAndMoon(list, view, moment);
  const Color clouds = moment.colors.clouds;
  clouds1_.Draw(list, view, clouds.Faded(0.5f), kSkyOrder, moment.seconds);
  clouds2_.Draw(list, view, clouds.Faded(0.75f), kSkyOrder, moment.seconds);
  clouds3_.Draw(list, view, clouds, kSkyOrder, moment.seconds);
  // Darker than the fair-weather clouds and laid over them. Their opacity is the overcast itself,
  // so a clear sky shows none.
  rainClouds_.Draw(list, view, clouds.Shaded(0.82f).Faded(moment.overcast), kSkyOrder, moment.seconds);
  DrawCrows(list, view, moment);
}

void Sky::DrawStars(DrawList& list, const Rect& view, const Moment& moment) const {
  // Stars come out only below a daylight of 1 / 2.2, about 0.45, so just after dusk. At 0.2 they
  // have 0.56 of their strength, and full rain hides them.
  const float darkness = Clamp01(1 - moment.daylight * 2.2f) * (1 - moment.overcast);
  if (darkness <= 0) return;
  const float seconds = std::floor(moment.seconds / kTwinkleStepSeconds) * kTwinkleStepSeconds;
  for (const Star& star : stars_) {
    // Stars fade in over the lowest 3 units of the field: none at -1.5, full from 1.5 up.
    const float aboveHaze = Clamp01((star.position.y - kStarField.min.y) / 3);
    // Swings between 0.4 and 1. The phase sets both a star's pace and its start, so that
    // neighbours don't twinkle together.
    const float twinkle = 0.7f + 0.3f * std::sin(seconds * (1 + star.phase / 4) + star.phase * 9);
    // Follows the view's centre fully, so the stars stand still on the screen as the camera moves.
    list.Add(disc_, Scaled(star.position + Vec2{view.Centre().x, 0}, star.size),
             kWhite.Faded(darkness * aboveHaze * twinkle), kSkyOrder);
  }
}

void Sky::DrawSunAndMoon(DrawList& list, const Rect& view, const Moment& moment) const {
  const Vec2 middle{view.Centre().x, 0};
  const float clearness = 1 - moment.overcast;

  // Below 0 once the sun has set.
  const float sunHeight = moment.daylight * 2 - 1;
  const Vec2 sun = middle + Lerp(kSunAtDusk, kSunAtNoon, sunHeight);
  // The sun is at full strength down to dusk and gone at a daylight of 0.25, where the height is
  // -0.5.
  const Color sunlight = Lerp(kDuskLight, kNoonLight, Clamp01(sunHeight)).Faded(Clamp01(1 + sunHeight * 2) * clearness);
  list.Add(halo_, Scaled(sun, 2.8f), sunlight.Faded(0.85f), kSkyOrder);
  list.Add(disc_, Scaled(sun, 0.46f), sunlight, kSkyOrder);

  if (!moment.hasMoon) return;
  // 0 from dusk upwards, 0.5 at a daylight of 0.25 and 1 at night. It serves as both the moon's
  // place on its path and its opacity.
  const float moonHeight = Clamp01(-sunHeight);
  const Vec2 moon = middle + Lerp(kMoonRising, kMoonAtNight, moonHeight);
  // Under full overcast 0.4 of the glow still comes through, while the moon itself is hidden.
  list.Add(halo_, Scaled(moon, 2.6f), kMoonLight.Faded(moonHeight * Lerp(clearness, 1.f, 0.4f)), kSkyOrder);
  list.Add(moon_, Transform::At(moon), kWhite.Faded(moonHeight * clearness), kSkyOrder);
}

void Sky::DrawCrows(DrawList& list, const Rect& view, const Moment& moment) const {
  const Color color = moment.colors.woods.Shaded(0.6f).Faded(Clamp01(moment.daylight * 2) * (1 - moment.overcast));
  // Moves with 0.7 of the camera's travel, which is a parallax of 0.3, the same as the nearer
  // city's.
  const Vec2 centre = kRookery + Vec2{view.Centre().x * 0.7f, 0};
  for (int i = 0; i < kCrowCount; ++i) {
    const float rank = static_cast<float>(i);
    // Each crow circles a little faster, wider and higher than the one before: the first takes
    // about 29 seconds for a round, the last about 18. As their paces differ, the flock keeps
    // changing shape.
    const float turn = moment.seconds * (0.22f + 0.03f * rank) + rank * 1.9f;
    const Vec2 at = centre + Vec2{std::cos(turn) * (1 + 0.25f * rank), std::sin(turn) * 0.3f + 0.14f * rank};
    // Goes from 1 down to -0.3. Below 0 the picture turns over, which carries the wings past the
    // level.
    const float flap = 0.35f + 0.65f * std::sin(moment.seconds * 7 + rank * 2);
    list.Add(crow_, Transform::At(at, 14 * std::sin(turn), Vec2{1, flap} * 0.7f), color, kSkyOrder);
  }
}

void Sky::DrawLightning(DrawList& list, const Rect& view, float across) const {
  const Vec2 top{Lerp(view.min.x, view.max.x, across), kZenithY};
  // The bolt is mirrored in the right half of the view, so the two sides don't show the same
  // shape.
  list.Add(lightning_, Transform::At(top, 0, {across < 0.5f ? 1.2f : -1.2f, 1.2f}), kWhite, kSkyOrder);
}

}  // namespace dunmere
