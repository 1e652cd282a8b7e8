#pragma once

#include "classic/fighters/ClassicShooter.h"
#include "classic/rules/MeetingRules.h"

// How the fighters of a meeting on the road differ from the home's: every gun reaches across the road, and a gun that
// is not a shotgun casts wide enough to find somebody on any lane.

namespace dunmere::classic {

inline constexpr float kMeetingReach = 100;
inline constexpr float kMeetingStraightCast = 1;

/// One of the team, on the right, shooting to the left from the raid's stock once the fight begins. Lanes further
/// back are drawn behind.
inline ShooterStyle MeetingTeamStyle(int lane) {
  return {.order = lane * 10,
          .straightCastRadius = kMeetingStraightCast,
          .reach = kMeetingReach,
          .bullets = &KVMRXML::raidbullets,
          .medkits = &KVMRXML::raidmedkits};
}

/// A stranger, on the left, shooting to the right from his group's stock.
inline ShooterStyle StrangerStyle(int lane, Meeting& meeting) {
  return {.direction = 1,
          .order = lane * 10,
          .layer = kEnemyLayer,
          .enemies = kSurvLayer,
          .straightCastRadius = kMeetingStraightCast,
          .reach = kMeetingReach,
          .ownBullets = &meeting.enemybullets,
          .ownMedkits = &meeting.enemymeds};
}

}  // namespace dunmere::classic
