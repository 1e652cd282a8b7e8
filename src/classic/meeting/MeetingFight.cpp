/*
 * Puts both sides of a road meeting into the world as shooters and carries their deaths back into
 * the record and `meeting`. Start spawns both sides, StartFight sets them shooting, and Check has
 * no result to give until then. The callbacks on the shooters capture this object, so Clear cuts
 * them before it lets the sides go.
 */
#include "classic/meeting/MeetingFight.h"

#include "classic/fighters/MeetingStyles.h"
#include "classic/rules/ClassicGunRules.h"
#include "classic/rules/TeamRules.h"
#include "engine/world/World.h"

namespace dunmere::classic {

MeetingFight::MeetingFight(World& world, KVMRXML& record, const Tables& tables)
    : world_(world), record_(record), tables_(tables) {}

void MeetingFight::Start(int gamelvl, Random& random) {
  Clear();
  for (const People* person : classic::Team(record_)) {
    const MeetingSpot spot = PlaceTeamMember(random);
    const Guns* gun = GunOf(record_, person->ID);
    // A member without a gun gets no shooter, and so is left out of the team size that OpenMeeting
    // is given below.
    if (!gun) continue;
    auto& surv = world_.Spawn<ClassicShooter>(record_, MeetingTeamStyle(spot.lane));
    surv.position = {spot.x, spot.y};
    surv.particles = particles;
    surv.onStock = [this] {
      if (onStock) onStock();
    };
    // The player's death ends here with onPlayerDown: neither FallInMeeting nor onFallen runs for
    // it.
    surv.onDeath = [this, isPlayer = person->isPlayer](ClassicShooter& fallen) {
      if (isPlayer) {
        if (onPlayerDown) onPlayerDown();
        return;
      }
      FallInMeeting(record_, meeting, fallen.PeopleID());
      Fallen();
    };
    surv.Enable(tables_.peopleData.Dressed(person->Head, person->Body, person->Legs), tables_.gunsData[gun->Gun],
                gun->Lvl, person->ID);
    team_.emplace_back(surv);
  }
  // Comes after the team's loop because it needs the number of members really spawned.
  meeting = OpenMeeting(record_, gamelvl, static_cast<int>(team_.size()), random);
  for (const Stranger& stranger : meeting.strangers) {
    auto& enemy = world_.Spawn<ClassicShooter>(record_, StrangerStyle(stranger.spot.lane, meeting));
    enemy.tag = kEnemyTag;
    enemy.position = {stranger.spot.x, stranger.spot.y};
    enemy.particles = particles;
    // The gun is captured by value, so the callback does not lean on an element of
    // meeting.strangers.
    enemy.onDeath = [this, gun = stranger.gun](ClassicShooter&) {
      StrangerFalls(record_, meeting, gun);
      Fallen();
    };
    enemy.Enable(tables_.peopleData[stranger.look], tables_.gunsData[stranger.gun], gamelvl, "");
    strangers_.emplace_back(enemy);
  }
}

void MeetingFight::StartFight() {
  isFight_ = true;
  for (const auto* side : {&team_, &strangers_}) {
    for (const Handle<ClassicShooter>& fighter : *side) {
      if (fighter) fighter->isFight = true;
    }
  }
}

// A handle whose fighter is gone counts as nothing, as a dead one does: of three handles, one
// empty and one dead, the result is 1.
int MeetingFight::Standing(const std::vector<Handle<ClassicShooter>>& side) {
  int standing = 0;
  for (const Handle<ClassicShooter>& fighter : side) standing += fighter && !fighter->IsDead();
  return standing;
}

std::vector<MeetingEnd> MeetingFight::Check() const {
  if (!isFight_) return {};
  return CheckMeeting(StrangersStanding(), TeamStanding(), record_.raidbullets, meeting.enemybullets);
}

void MeetingFight::Fallen() {
  if (onFallen) onFallen();
}

void MeetingFight::Clear() {
  isFight_ = false;
  for (auto* side : {&team_, &strangers_}) {
    for (const Handle<ClassicShooter>& fighter : *side) {
      if (!fighter) continue;
      // Out of every cast and every update at once, though it goes only at the end of the frame.
      fighter->isFight = false;
      // Clear also runs from the destructor, while the shooters last until the frame's end; a
      // callback left on one could reach a fight that no longer exists.
      fighter->onDeath = nullptr;
      fighter->onStock = nullptr;
      fighter->SetActive(false);
      fighter->Destroy();
    }
    side->clear();
  }
}

}  // namespace dunmere::classic
