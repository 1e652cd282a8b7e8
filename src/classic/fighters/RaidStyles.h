#pragma once

#include "classic/fighters/ClassicShooter.h"
#include "classic/fighters/ClassicZombie.h"
#include "classic/raid/RoomLook.h"

// How the raid's fighters differ from the home's.

namespace dunmere::classic {

/// A raid fighter shoots from the moment he stands in the room, from the raid's own stock, with a flashlight that
/// burns a moment after each shot. Lanes further back are drawn behind.
inline ShooterStyle RaidShooterStyle(int lane) {
  return {.order = lane * 10,
          .bullets = &KVMRXML::raidbullets,
          .medkits = &KVMRXML::raidmedkits,
          .gated = false,
          .flash = 0.2f};
}

/// A room's zombie heeds only the team, stands where it stops at the right, ending nothing, and drops nothing: a
/// room pays only when it is cleared.
inline ZombieStyle RaidZombieStyle(float z) {
  return {.touches = kSurvLayer, .order = ZombieDrawOrder(z), .dropsLoot = false};
}

}  // namespace dunmere::classic
