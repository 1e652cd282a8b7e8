#include "RaidYard.h"
#include "SeededSquad.h"

namespace dunmere {
namespace {

/// One attack in a world of its own, with everything drawn from its seed.
class SeededFight : public SeededSquad {
 public:
  explicit SeededFight(std::uint64_t seed)
      : SeededSquad(seed, KVMRJSON{.day = 30, .blts = 5000, .meds = 20, .fuel = 100}) {}

  /// Another player's made-up base, or a house with one to three zombies a room, of any size.
  void Prepare(bool isBase) {
    const int rooms = random_.Range(1, kMaxRooms + 1);
    if (isBase) {
      opponent_ = GenerateOpponent(RealTables().names, random_);
      opponent_->kvmrjson.rms = rooms;
      CleanOpponent(opponent_->kvmrjson, random_);
      BuildOpponentBase(arena_, *opponent_, true).SetActive(true);
      for (int i = 0; i < random_.Range(0, 6); ++i) PenZombie(i);
    } else {
      world_.Spawn<House>().LoadRooms(rooms);
      for (int i = 0; i < rooms * random_.Range(1, 4); ++i) HouseZombie(FloorCount(rooms), i);
    }
    for (int i = 0; i < random_.Range(1, 5); ++i) Attacker(i, isBase);
  }

  /// A house of two floors whose only zombie stands upstairs at the lift's door, where the squad comes out. The first
  /// shot, shell, jet or blow kills it: what matters is whether anyone attacks it at all.
  void PrepareLiftDoor() {
    world_.Spawn<House>().LoadRooms(2 * kRoomsPerFloor);
    const float x = kLiftX[0] + random_.Range(-0.1f, 0.1f);
    auto& zombie = world_.Spawn<OnlineZombieRaid>(arena_, ZombieRaidSpawn{.minX = x, .maxX = x});
    zombie.position = {x, kFloorY[1] + kStandingHeight};
    zombie.zhealth = 1;
    for (int i = 0; i < random_.Range(1, 3); ++i) Attacker(i, false);
  }

  std::size_t Squad() const { return player_.ppl.size(); }

 private:
  Vec2 Start() { return {random_.Range(-15.5f, -12.5f), random_.Range(-3.92f, -3.83f)}; }

  void HouseZombie(int floors, int i) {
    const int floor = random_.Range(0, floors);
    const float x = random_.Range(floor == 0 ? 0.f : kHouseLeft, Route::kFarEndX);
    const auto ztype = static_cast<ZombieType>(random_.Value() < 0.3f ? random_.Range(1, 4) : 0);
    auto& zombie = world_.Spawn<OnlineZombieRaid>(
        arena_, ZombieRaidSpawn{.ztype = ztype, .minX = x - 2, .maxX = x + 2, .depth = 2 + i % 3});
    zombie.position = {x, kFloorY[floor] + kStandingHeight};
    zombie.zhealth = 3 * static_cast<float>(player_.day) + 50;
  }

  void PenZombie(int i) {
    const OnlineZZ& row = player_.zmbs.emplace_back(
        OnlineZZ{.skin = i, .id = "z" + std::to_string(i), .hp = "100.0", .lvl = random_.Range(1, 60)});
    auto& zombie = world_.Spawn<OnlineZombieRaid>(
        arena_,
        ZombieRaidSpawn{.isDefender = false, .depth = 2 + i % 3, .skin = row.skin, .lvl = row.lvl, .zombieID = row.id});
    zombie.position = Start();
    zombie.zhealth = row.FullHealth();
    zombie.damage = row.Damage();
  }

  void Attacker(int i, bool isOnline) { RandomAttacker(i, {.isOnline = isOnline}).position = Start(); }

  std::optional<Opponent> opponent_;
};

TEST(SeededFights, EveryAttackOnAHouseOrABaseOfAnySizeEndsByItself) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SeededFight fight(seed);
    fight.Prepare(seed % 2 == 0);
    EXPECT_TRUE(fight.Run()) << "seed " << seed;
  }
}

// Coming out of the lift into the zombie's own place, each of them still shoots or strikes it, rather than standing
// in it and being bitten through every medkit.
TEST(SeededFights, ASquadKillsTheZombieThatWaitsAtTheLiftsDoorUpstairs) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SeededFight fight(seed);
    fight.PrepareLiftDoor();
    const std::size_t squad = fight.Squad();
    ASSERT_TRUE(fight.Run()) << "seed " << seed;
    EXPECT_EQ(fight.Squad(), squad) << "seed " << seed;
  }
}

}  // namespace
}  // namespace dunmere
