#include "classic/meeting/MeetingRoad.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/world/World.h"
#include "scenery/SceneryOrder.h"

namespace dunmere::classic {
namespace {

using Piece = StripPlan::Piece;

/// The back edge of the road, just behind the rearmost lane.
constexpr float kRoadTop = -3.5f;
constexpr float kHorizon = -2.95f;
constexpr int kGroundOrder = -80;
constexpr int kPropOrder = -70;
/// In front of every fighter, as the weeds of the ditch are.
constexpr int kFireOrder = 40;

constexpr Piece kFarCity[] = {{"city/tower_torn", -6.2f, 0.7f}, {"city/flats", -3.4f, 0.75f},
                              {"city/crane", -0.6f, 0.7f},      {"city/tower_leaning", 1.8f, 0.8f},
                              {"city/block", 4.1f, 0.7f},       {"city/factory", 6.8f, -0.75f}};
constexpr Piece kHills[] = {{"near/hills", 0, 0.8f}, {"near/pines", -5.5f, 0.6f}, {"near/poles", 3.2f, 0.55f}};
constexpr Piece kWeeds[] = {{"front/weeds", -3.1f, 0.7f}, {"front/rubble", 1.3f, 0.7f}, {"front/weeds", 4.9f, -0.6f}};

/// The lightest the night gets, and the light of dusk and of the small hours' end.
constexpr float kDeepNight = 0.06f;
constexpr float kDusk = 0.42f;
constexpr Color kFireLight{1, 0.62f, 0.25f, 0.55f};

}  // namespace

float HourLight(int hoursGone, int raidLength) {
  if (raidLength <= 0) return kDusk;
  const float gone = std::clamp(static_cast<float>(hoursGone) / static_cast<float>(raidLength), 0.f, 1.f);
  return Lerp(kDeepNight, kDusk, std::abs(1 - 2 * gone));
}

MeetingRoad::MeetingRoad(World& world)
    : Object(world),
      sky_(world.engine.atlases),
      farCity_(world.engine.atlases, {.pieces = kFarCity, .period = 16, .baseY = kHorizon + 0.1f, .parallax = 0.2f}),
      hills_(world.engine.atlases, {.pieces = kHills, .period = 12, .baseY = kHorizon - 0.25f, .parallax = 0.5f}),
      weeds_(world.engine.atlases, {.pieces = kWeeds, .period = 13, .baseY = kBottom + 0.1f}),
      ground_(world.engine.atlases.Get("classic/meet/ground")),
      fire_(world.engine.atlases.Get("classic/meet/fire")),
      flame_(world.engine.atlases.Get("classic/meet/flame")),
      glow_(world.engine.atlases.Get("outdoors/sky/halo")) {
  world.engine.atlases.Preload("outdoors");
}

void MeetingRoad::Lay(Random& random) {
  Atlases& atlases = world.engine.atlases;
  // Beyond the strangers a wreck, beyond the team the sign and the drums: nothing stands between the two groups.
  props_ = {{&atlases.Get("classic/meet/wreck"), {random.Range(-4.4f, -3.6f), kRoadTop + 0.08f}, 1},
            {&atlases.Get("classic/meet/sign"), {random.Range(3.4f, 4.2f), kRoadTop + 0.05f}, 0.8f},
            {&atlases.Get("classic/meet/barrels"), {random.Range(2.4f, 2.9f), kRoadTop - 0.02f}, 0.9f}};
  fireAt_ = {random.Range(-2.9f, -2.4f), -4.75f};
}

void MeetingRoad::DrawRoad(DrawList& list, const Rect& view) const {
  const float width = ground_.box.Width();
  for (float x = std::floor(view.min.x / width) * width; x < view.max.x + width; x += width) {
    list.Add(ground_, Transform::At({x + width / 2, kRoadTop}), light, kGroundOrder);
  }
  // The earth goes on below the road's picture.
  const float below = kRoadTop - ground_.box.max.y;
  if (view.min.y < below) list.AddRect({view.min, {view.max.x, below}}, Color::Hex(0x4f4836) * light, kGroundOrder);
}

// The flames lick up and down, and their light falls on the road around the drum.
void MeetingRoad::DrawFire(DrawList& list) const {
  const float seconds = world.time.RealNow();
  const float flicker = 0.85f + 0.1f * std::sin(seconds * 11) + 0.05f * std::sin(seconds * 23 + 1);
  list.Add(glow_, Transform::At(fireAt_ + Vec2{0, 0.8f}, 0, {3.2f * flicker, 2.2f * flicker}), kFireLight,
           kGroundOrder + 1, Blend::Add);
  list.Add(fire_, Transform::At(fireAt_), light, kFireOrder);
  list.Add(flame_, Transform::At(fireAt_ + Vec2{0, 0.6f}, 0, {1, flicker}), kWhite, kFireOrder + 1);
}

void MeetingRoad::OnDraw(DrawList& list) const {
  const Rect view = world.camera.Visible().Grown(0.05f);
  const SkyColors colors = Colors();
  sky_.Draw(list, view, {colors, daylight, 0, world.time.Now(), true});
  farCity_.Draw(list, view, colors.farCity, kLandOrder);
  hills_.Draw(list, view, colors.woods, kLandOrder);
  DrawRoad(list, view);
  for (const Prop& prop : props_) {
    list.Add(*prop.sprite, Transform::At(prop.at, 0, {prop.scale, prop.scale}), light, kPropOrder);
  }
  DrawFire(list);
  weeds_.Draw(list, view, colors.foreground, kForegroundOrder);
}

}  // namespace dunmere::classic
