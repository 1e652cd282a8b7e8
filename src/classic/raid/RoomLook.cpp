/*
 * Rolls how a raided room looks and where the team stands in it, and turns a zombie's depth into a
 * drawing order. All chance comes from the Random passed in, so adding or reordering draws changes
 * what a given sequence produces.
 */
#include "classic/raid/RoomLook.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"

namespace dunmere::classic {
namespace {

constexpr float kTeamLeft = 4.71f, kTeamRight = 7.71f;
constexpr float kPlayerBack = -2.61f;
constexpr float kLaneDepth = 0.2f;

}  // namespace

RoomLook DrawRoomLook(Random& random) {
  struct Slot {
    bool hanging;
    float from, to;
  };
  static constexpr Slot kSlots[] = {{false, -7.55f, -5.55f}, {false, -4.55f, -2.55f}, {false, -1.55f, 0.55f},
                                    {false, 1.55f, 4.61f},   {true, -2.55f, -1.55f},  {true, 0.55f, 1.55f},
                                    {true, 4.61f, 6.99f}};
  RoomLook look;
  look.floor = random.Range(0, kFloorLooks);
  look.wall = random.Range(0, kWallLooks);
  for (const Slot& slot : kSlots) {
    // An empty place uses up no further draws. Standing places come first in the table, each kind
    // from left to right, which gives the pieces their order.
    if (random.Range(0, 2) != 1) continue;
    const int piece = random.Range(0, slot.hanging ? kHangingLooks : kStandingLooks);
    look.pieces.push_back({slot.hanging, piece, random.Range(slot.from, slot.to)});
  }
  return look;
}

std::vector<TeamSpot> PlaceTeam(const KVMRXML& record, Random& random) {
  std::vector<TeamSpot> spots;
  int lane = 1;
  if (record.player.inRaid) {
    const float x = random.Range(kTeamLeft, kTeamRight);
    spots.push_back({&record.player, {x, random.Range(kPlayerBack, kZombieFront)}, 1});
    lane = 2;
  }
  for (const People& person : record.people) {
    if (!person.inRaid) continue;
    const float x = random.Range(kTeamLeft, kTeamRight);
    // Each lane is a strip 0.2 deep: lane 1 starts 0.2 behind the front, lane 2 0.4. The clamp
    // below keeps a large team within the zombies' depth.
    const float back = kZombieFront - kLaneDepth * static_cast<float>(lane);
    const float y = random.Range(back, back + kLaneDepth);
    spots.push_back({&person, {x, std::clamp(y, kZombieBack, kZombieFront)}, lane});
    ++lane;
  }
  return spots;
}

// Each tenth of depth adds 6: half a unit behind the front gives 5 * 6 + 100 = 130.
int ZombieDrawOrder(float z) { return RoundToInt((std::fabs(z) + kZombieFront) * 10) * 6 + 100; }

}  // namespace dunmere::classic
