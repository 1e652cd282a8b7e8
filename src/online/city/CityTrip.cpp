/*
 * Runs a trip from the draw of the building to the last find. `AttackStart` spawns the squad and
 * opens the entrance; after that `Move` and `TakeLoot` act on the current room, while `Update`
 * watches for the death of the whole squad. Losses are measured against the stocks noted at the
 * start, so pick-ups that are credited at once must shift that start too.
 */
#include "online/city/CityTrip.h"

#include "core/Random.h"
#include "engine/world/World.h"
#include "online/city/building/CityLooks.h"
#include "online/combat/Arena.h"

namespace dunmere {
namespace {

/// Each member keeps a height of his own in every room, by his depth there.
constexpr float kDepthSpread = 0.3f;
constexpr float kMemberDepthMiddle = -0.48f;
/// How far from a room's middle the squad gathers when it comes in from the street.
constexpr float kGatherSpread = 0.4f;
/// Through a door, the squad gathers this far inside.
constexpr float kPastDoor = 0.5f;

}  // namespace

CityTrip::CityTrip(World& world, Arena& arena, Random& random)
    : rooms{.arena = arena, .random = random},
      building(world.Spawn<CityBuilding>(rooms, GenerateHouse(random, kCityRoomLooks))),
      world_(world),
      arena_(arena),
      random_(random) {
  // The arena holds a pointer to this trip through the callback, so the trip must stay alive as
  // long as deaths can be reported.
  arena.survivorDied = [this](const OnlinePeople& person) { losses_.lostPeople.push_back(person); };
}

bool CityTrip::CanSend(const KVMRJSON& base, int row) {
  return row >= 0 && row < Count(base.ppl) && std::ranges::count(base.guns, base.ppl[row].id, &OnlineGuns::own) > 0;
}

bool CityTrip::AttackStart(const std::set<int>& rows) {
  KVMRJSON& base = arena_.kvmrjson;
  if (hasStarted_ || rows.empty()) return false;
  OnlineRoom& entrance = building.Entrance();
  losses_ = OutingLosses::Begin(base);
  std::vector<OnlinePeople> sent;
  for (const int row : rows) {
    if (CanSend(base, row)) sent.push_back(base.ppl[row]);
  }
  // Nothing has been spawned yet, so a refused start puts nobody into the building and can be
  // tried again.
  if (sent.empty()) return false;
  for (const OnlinePeople& person : sent) {
    // The draw lies within 0.07 of the middle, so the offset is at most about 0.021 either way.
    const float offsetY = (random_.Range(-0.55f, -0.41f) - kMemberDepthMiddle) * kDepthSpread;
    auto& member = world_.Spawn<OnlineSurvCity>(arena_, base, person, SurvCitySpawn{});
    member.position = {entrance.LeftDoorX(), entrance.StandY() + offsetY};
    const float offsetX = random_.Range(-kGatherSpread, kGatherSpread);
    member.SetDestination(entrance.Position().x + offsetX);
    squad_.Add(member, offsetY, offsetX);
  }
  hasStarted_ = isAttack_ = true;
  current_ = &entrance;
  entrance.FirstRoomOpened();
  return true;
}

void CityTrip::Update() {
  squad_.Update();
  if (isAttack_ && squad_.Alive() <= 0) {
    // Cleared before the call, so `squadGone` fires once and its handler already sees the attack
    // as over.
    isAttack_ = false;
    squadGone();
  }
}

bool CityTrip::IsReady() const { return isAttack_ && !squad_.IsMoving() && current_ && current_->ShowsButtons(); }

OnlineRoom* CityTrip::Target(CityMove move) const {
  if (!current_) return nullptr;
  switch (move) {
    case CityMove::UpStairs: return current_->topRoom;
    case CityMove::DownStairs: return current_->bottomRoom;
    case CityMove::DoorLeft: return current_->leftRoom;
    case CityMove::DoorRight: return current_->rightRoom;
  }
  return nullptr;
}

bool CityTrip::CanMove(CityMove move) const { return IsReady() && Target(move); }

void CityTrip::Move(CityMove move) {
  if (!CanMove(move)) return;
  OnlineRoom& from = *current_;
  OnlineRoom& to = *Target(move);
  from.SquadLeft();
  // Changed before `moved` is called, so a handler that asks for `Current` gets the destination.
  current_ = &to;
  moved(move, (move == CityMove::DoorLeft || move == CityMove::DoorRight) && !to.IsCleaned());
  const auto opened = [&to] { to.RoomOpened(); };
  switch (move) {
    case CityMove::UpStairs: return squad_.Climb(from.UpStairsX(), to.StandY(), opened);
    case CityMove::DownStairs: return squad_.Climb(from.DownStairsX(), to.StandY(), opened);
    case CityMove::DoorLeft:
    case CityMove::DoorRight: {
      const bool isLeft = move == CityMove::DoorLeft;
      from.OpenDoor(isLeft);
      // Leaving by the left door means entering by the right one, so the squad's goal is 0.5
      // inside the next room's right door.
      to.OpenDoor(!isLeft);
      return squad_.Walk(isLeft ? to.RightDoorX() - kPastDoor : to.LeftDoorX() + kPastDoor, opened);
    }
  }
}

void CityTrip::TakeLoot(int spot) {
  if (!IsReady()) return;
  if (const std::optional<CityLoot> loot = current_->TakeLoot(spot)) Collect(*loot);
}

void CityTrip::TakeMarauderLoot(OnlineSurvCity& body) {
  if (!isAttack_) return;
  // This does not depend on the room the squad stands in: the rooms are asked in turn until one
  // yields a find for the body.
  for (OnlineRoom* room : building.Rooms()) {
    if (const std::optional<CityLoot> loot = room->TakeMarauderLoot(body)) return Collect(*loot);
  }
}

void CityTrip::Collect(const CityLoot& loot) {
  lootList_.push_back(loot);
  KVMRJSON& base = arena_.kvmrjson;
  // What is credited at once is no part of what the squad spent.
  const int before[] = {base.blts, base.meds, base.fuel};
  if (CreditAtPickUp(base, loot)) {
    // Raising the start by the same amount keeps the difference: with 100 at the start and 80 now,
    // a find of 10 makes 110 and 90, still 20 spent.
    losses_.startBullets += base.blts - before[0];
    losses_.startMedkits += base.meds - before[1];
    losses_.startFuel += base.fuel - before[2];
    arena_.loadRes();
  }
  lootFound(loot);
}

}  // namespace dunmere
