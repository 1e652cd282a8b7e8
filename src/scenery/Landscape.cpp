/*
 * Paints the land from back to front: smoke, far city, nearer city, woods, hills, fog, then the
 * road with its verge and grass, and in a separate call the weeds in front. The constructor sets
 * up a strip of pictures for each layer, and the drawing methods take the view, colours and time
 * from their caller. Two mutable layers keep the still pictures between calls, while smoke and fog
 * move by themselves and stay outside them. Nearly everything shares one order number, so the
 * sequence of calls has to set the far behind the near.
 */
#include "scenery/Landscape.h"

#include "scenery/SceneryOrder.h"

namespace dunmere {
namespace {

using Piece = StripPlan::Piece;

// The fires in `kFires` use the same coordinates: the one at -7 belongs by the tower at -7.3, the
// one at 5.7 by the factory at 4.9. Move such a piece and its fire together.
constexpr Piece kFarCity[] = {{"city/block", -12.2f, 0.9f},      {"city/tower_spire", -10.6f, 0.85f},
                              {"city/flats", -9, -0.95f},        {"city/tower_holed", -7.3f, 1.05f},
                              {"city/tower_spire", -5.7f, 1.1f}, {"city/block", -4.5f, 1.05f},
                              {"city/crane", -3.1f, 0.95f},      {"city/tower_torn", -1.5f, 1.05f},
                              {"city/flats", 0.3f, 0.9f},        {"city/tower_leaning", 2, 1},
                              {"city/factory", 4.9f, 0.95f},     {"city/tower_torn", 7.4f, -0.85f},
                              {"city/block", 8.8f, 1},           {"city/tower_holed", 10.5f, 0.9f},
                              {"city/flats", 12.2f, 0.8f}};

// Not sorted by place: the overpass at -2.9 comes before the church at -3.6.
constexpr Piece kCity[] = {
    {"city/factory", -14.2f, 0.95f},     {"city/wheel", -10.9f, 0.95f},   {"city/flats", -8.2f, 1},
    {"city/tower_leaning", -6.2f, 0.9f}, {"city/overpass", -2.9f, 1.1f},  {"city/church", -3.6f, 0.9f},
    {"city/block", 0.6f, 0.9f},          {"city/tower_torn", 2.6f, 0.8f}, {"city/flats", 5.2f, -0.9f},
    {"city/tower_holed", 8, 0.85f},      {"city/crane", 9.9f, 0.8f},      {"city/block", 12.3f, 0.8f},
    {"city/tower_torn", 14.6f, 0.75f}};

constexpr Piece kWoods[] = {{"near/pines", -17.4f, 0.9f},  {"near/billboard", -14.8f, 1},  {"near/birch", -12.9f, 0.9f},
                            {"near/water_tower", -11.2f},  {"near/pines", -9.6f, -0.7f},   {"near/oak", -7.2f, 1},
                            {"near/cottage", -4.9f, 0.8f}, {"near/birch", -3.2f, -0.8f},   {"near/poles", 0.2f, 0.95f},
                            {"near/pines", 3.8f, 0.85f},   {"near/oak", 6.4f, -0.8f},      {"near/pines", 9.4f, 1},
                            {"near/birch", 11.2f, 1.05f},  {"near/cottage", 13.4f, -0.9f}, {"near/oak", 16.2f, 0.9f}};

constexpr Piece kHills[] = {{"near/hills"}};
constexpr Piece kFog[] = {{"sky/cloud_streak", 0, 1.2f}, {"sky/cloud_streak", 8, -0.9f, 0.2f}};

// Nothing tall or bright stands from x -5.5 to the house, where the defences must be told apart.
constexpr Piece kVerge[] = {{"road/fence", -20.4f},        {"road/lamp", -18.2f},        {"road/bush", -17.2f},
                            {"road/bus", -14.2f},          {"road/junk", -11.5f, 0.8f},  {"road/warning", -10.3f},
                            {"road/rail", -8.9f},          {"road/sedan", -6.8f, 0.85f}, {"road/bush", -5.2f, -0.7f},
                            {"road/fence", 1.6f, 0.9f},    {"road/bush", 3.4f},          {"road/bush", 9.2f, 1.1f},
                            {"road/graves", 11.2f},        {"road/fence", 13.8f, -1},    {"road/lamp", 15.6f, -1},
                            {"road/sedan", 17.6f, -0.85f}, {"road/rail", 20.3f}};

constexpr Piece kRoad[] = {{"road/asphalt"}};
constexpr Piece kGrass[] = {{"road/grass", 0.3f, 0.7f},  {"road/grass", 0.9f, -0.45f}, {"road/grass", 2.8f, 0.55f},
                            {"road/grass", 4.7f, -0.8f}, {"road/grass", 6.1f, 0.4f},   {"road/grass", 7.9f, 0.6f},
                            {"road/grass", 8.4f, -0.5f}, {"road/grass", 9.9f, 0.45f}};
constexpr Piece kForeground[] = {{"front/weeds", 0.4f, 0.9f},  {"front/rubble", 4.2f},
                                 {"front/weeds", 5.4f, -0.7f}, {"front/weeds", 10.3f, 0.8f},
                                 {"front/weeds", 11.3f, -1},   {"front/rubble", 15.6f, -0.8f},
                                 {"front/weeds", 18.8f, 0.65f}};

// The foot of both city strips, and the level from which `DrawHaze` measures, so that the haze
// starts where the buildings do.
constexpr float kSkylineY = -4.1f;
// The share of the camera's travel by which a layer slides across the view. When the camera goes
// 10 units right, the far city slips only 1.2 units left on the screen. At 1 a layer is fixed to
// the world; above 1, like the weeds, it passes faster than the road.
constexpr float kFarParallax = 0.12f;
constexpr float kCityParallax = 0.3f;
constexpr float kWoodsParallax = 0.6f;
constexpr float kFogParallax = 0.8f;
constexpr float kForegroundParallax = 1.25f;
/// Where the road's picture ends, and the colour that goes on from there.
constexpr float kEarthY = kRoadY - 1.4f;
constexpr Color kEarth = Color::Hex(0x463927);

/// Fires that still burn in the far city.
constexpr Vec2 kFires[] = {{-7, -1.9f}, {5.7f, -1}};
// The puffs of a fire are spread evenly over one lifetime, so a new one starts about every 26 / 14
// = 1.86 seconds.
constexpr int kPuffsPerFire = 14;
constexpr float kPuffSeconds = 26;
/// The smoke rises by a pixel or two in this time; it is drawn anew only as often.
constexpr float kSmokeStepSeconds = 0.2f;

}  // namespace

// Each period is wider than the span of its pieces' places: the far city runs from -12.2 to 12.2,
// which is 24.4 against 26.2. Check this when adding a piece at either end. Hills and woods share
// a parallax, so they never slide against each other.
Landscape::Landscape(Atlases& atlases)
    : puff_(atlases.Get("outdoors/sky/halo")),
      farCity_(atlases, {.pieces = kFarCity, .period = 26.2f, .baseY = kSkylineY, .parallax = kFarParallax}),
      city_(atlases, {.pieces = kCity, .period = 31.5f, .baseY = kSkylineY, .parallax = kCityParallax}),
      woods_(atlases, {.pieces = kWoods, .period = 36, .baseY = -3.95f, .parallax = kWoodsParallax}),
      hills_(atlases, {.pieces = kHills, .period = 10, .baseY = -4.25f, .parallax = kWoodsParallax}),
      fog_(atlases, {.pieces = kFog, .period = 15, .baseY = -4.05f, .parallax = kFogParallax, .drift = -0.1f}),
      verge_(atlases, {.pieces = kVerge, .period = 44, .baseY = kRoadY + 0.2f}),
      road_(atlases, {.pieces = kRoad, .period = 9, .baseY = kRoadY}),
      grass_(atlases, {.pieces = kGrass, .period = 11, .baseY = kRoadY + 0.17f}),
      foreground_(atlases, {.pieces = kForeground, .period = 22, .baseY = -5.62f, .parallax = kForegroundParallax}) {}

void Landscape::Draw(DrawList& list, const Rect& view, const SkyColors& colors, float seconds,
                     const Depth& depth) const {
  DrawBehind(list, view, colors, seconds, depth);
  DrawInFront(list, view, colors, depth);
}

void Landscape::DrawBehind(DrawList& list, const Rect& view, const SkyColors& colors, float seconds,
                           const Depth& depth) const {
  // `at` stays 0 for a strip that stands still. Only the fog passes the time, and so drifts.
  const auto layer = [&](DrawList& into, const Strip& strip, float parallax, Color color, int order, float at = 0) {
    DrawAtDepth(into, view, depth, parallax, [&](const Rect& seen) { strip.Draw(into, seen, color, order, at); });
  };
  // Before the far city, so that the smoke rises from behind its towers.
  DrawAtDepth(list, view, depth, kFarParallax, [&](const Rect& seen) { DrawSmoke(list, seen, colors, seconds); });
  // What stands still between the sky and the road is drawn once and kept while the view rests.
  DrawList& distance = distance_.Begin(list);
  // The haze follows its own city at once, so this taller one veils the far city but not the
  // nearer one, which gets a lower haze of its own.
  DrawAtDepth(distance, view, depth, kFarParallax, [&](const Rect& seen) {
    farCity_.Draw(distance, seen, colors.farCity, kLandOrder);
    DrawHaze(distance, seen, 2.6f, colors.mist);
  });
  DrawAtDepth(distance, view, depth, kCityParallax, [&](const Rect& seen) {
    city_.Draw(distance, seen, colors.city, kLandOrder);
    DrawHaze(distance, seen, 1.6f, colors.mist);
  });
  layer(distance, woods_, kWoodsParallax, colors.woods, kLandOrder);
  layer(distance, hills_, kWoodsParallax, colors.woods, kLandOrder);
  distance_.End(list, kLandOrder);
  // The fog lies between the woods and the road and changes with time. This is why the still
  // pictures need two kept layers: a single one would force the fog behind the woods or in front
  // of the road.
  layer(list, fog_, kFogParallax, colors.mist.Faded(0.22f), kLandOrder, seconds);
  // These three take the plain view and ignore `depth`, so the road keeps its true place and size
  // in the world while the distance is scaled.
  DrawList& roadside = roadside_.Begin(list);
  road_.Draw(roadside, view, colors.ambient, kLandOrder);
  verge_.Draw(roadside, view, colors.ambient, kLandOrder);
  grass_.Draw(roadside, view, colors.ambient, kLandOrder);
  roadside_.End(list, kLandOrder);
  // Needed only for a view that reaches below -4.45 - 1.4 = -5.85. The outdoor camera at -0.4 with
  // a half-height of 5 ends at -5.4 and skips it. The sky's order puts the earth beneath the
  // road's picture.
  if (view.min.y < kEarthY) list.AddRect({view.min, {view.max.x, kEarthY}}, kEarth * colors.ambient, kSkyOrder);
}

// Apart from `DrawBehind` so that a caller can leave the weeds out, or keep the land in a slower
// layer of its own, as `Backdrop` does.
void Landscape::DrawInFront(DrawList& list, const Rect& view, const SkyColors& colors, const Depth& depth) const {
  DrawAtDepth(list, view, depth, kForegroundParallax,
              [&](const Rect& seen) { foreground_.Draw(list, seen, colors.foreground, kForegroundOrder); });
}

void Landscape::DrawHaze(DrawList& list, const Rect& view, float height, Color color) const {
  // Thick at the skyline, thinning to a quarter at three fifths of its height and to nothing at its top.
  constexpr float kKnee = 0.6f;
  constexpr float kAtKnee = 0.25f;
  // For a height of 2.6 the knee is at -4.1 + 1.56 = -2.54 and the top at -1.5. Both gradients
  // have the same colour at the knee, so no seam shows there.
  const float knee = kSkylineY + height * kKnee;
  list.AddGradient({{view.min.x, kSkylineY}, {view.max.x, knee}}, color, color.Faded(kAtKnee), kLandOrder);
  list.AddGradient({{view.min.x, knee}, {view.max.x, kSkylineY + height}}, color.Faded(kAtKnee), color.Faded(0),
                   kLandOrder);
}

// Keeps no puffs between frames: each one's place, size and opacity follow from the time and its
// index alone.
void Landscape::DrawSmoke(DrawList& list, const Rect& view, const SkyColors& colors, float now) const {
  const float seconds = std::floor(now / kSmokeStepSeconds) * kSmokeStepSeconds;
  // Moves the fires with the view exactly as the far city's parallax does, or they would slide off
  // their buildings.
  const Vec2 shift{view.Centre().x * (1 - kFarParallax), 0};
  for (const Vec2 fire : kFires) {
    for (int puff = 0; puff < kPuffsPerFire; ++puff) {
      const float place = static_cast<float>(puff);
      // Runs from 0 to 1 and starts again, each puff 1/14 of a life ahead of the one before.
      const float age = std::fmod(seconds / kPuffSeconds + place / kPuffsPerFire, 1.f);
      // The square bends the column to the left as it climbs. At age 0.5 a puff is 1.5 up and 0.45
      // to the left, give or take a sway of at most 0.06 that is fixed for each puff.
      const Vec2 rise{-1.8f * age * age + 0.12f * age * std::sin(place * 2.4f), 3 * age};
      const float size = Lerp(0.25f, 0.95f, age);
      // Opacity is 0 at both ends of a life, so the jump back to the fire is not seen. It peaks at
      // age 1/13, two seconds in, at about 0.69, then falls evenly.
      list.Add(puff_, Transform::At(fire + shift + rise, 0, {size, size}),
               colors.city.Shaded(0.85f).Faded(0.75f * std::min(1 - age, age * 12)), kLandOrder);
    }
  }
}

}  // namespace dunmere
