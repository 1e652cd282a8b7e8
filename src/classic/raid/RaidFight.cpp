/*
 * Spawns a room's zombies and the armed part of the team, passes deaths and stock changes on
 * through callbacks, and tells when a side is gone. That question is put to the world by tag,
 * while the handles kept here serve Clear. Start adds to the lists without emptying them, so the
 * last room has to be cleared first.
 */
#include "classic/raid/RaidFight.h"

#include "classic/fighters/RaidStyles.h"
#include "classic/raid/RoomLook.h"
#include "classic/rules/ClassicGunRules.h"
#include "engine/world/World.h"

namespace dunmere::classic {

RaidFight::RaidFight(World& world, KVMRXML& record, RaidRun& run, const Tables& tables)
    : world_(world), record_(record), run_(run), tables_(tables) {}

void RaidFight::Start(const Room& room, Random& random) {
  for (const Vec2 spot : room.zombieSpots) {
    auto& zombie = world_.Spawn<ClassicZombie>(record_, tables_.zombieData, RaidZombieStyle(spot.y));
    zombie.position = spot;
    // The health is the room's own, set on each zombie after it is spawned.
    zombie.zhealth = static_cast<float>(room.zombieHealth);
    zombies_.emplace_back(zombie);
  }
  for (const TeamSpot& spot : PlaceTeam(record_, random)) {
    const Guns* gun = GunOf(record_, spot.person->ID);
    if (!gun) continue;
    auto& surv = world_.Spawn<ClassicShooter>(record_, RaidShooterStyle(spot.lane));
    surv.position = spot.position;
    surv.onStock = [this] {
      if (onStock) onStock();
    };
    // A fallen member is taken through FallInRoom before onFallen, so listeners see the record
    // after the loss. The player's death takes neither step.
    surv.onDeath = [this, isPlayer = spot.person->isPlayer](ClassicShooter& fallen) {
      if (isPlayer) {
        if (onPlayerDown) onPlayerDown();
        return;
      }
      FallInRoom(record_, run_, fallen.PeopleID());
      if (onFallen) onFallen();
    };
    const People& person = *spot.person;
    surv.Enable(tables_.peopleData.Dressed(person.Head, person.Body, person.Legs), tables_.gunsData[gun->Gun], gun->Lvl,
                person.ID);
    team_.emplace_back(surv);
  }
}

bool RaidFight::ZombiesLeft() const { return !world_.FindByTag(kEnemyTag).empty(); }

bool RaidFight::IsDecided() const { return !ZombiesLeft() || world_.FindByTag(kSurvTag).empty(); }

void RaidFight::Clear() {
  for (const Handle<ClassicShooter>& surv : team_) {
    // A handle may be empty by now, if its fighter has already left the world.
    if (surv) surv->Destroy();
  }
  for (const Handle<ClassicZombie>& zombie : zombies_) {
    if (zombie) zombie->Destroy();
  }
  team_.clear();
  zombies_.clear();
}

}  // namespace dunmere::classic
