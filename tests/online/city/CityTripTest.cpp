#include "CityWalker.h"
#include "core/Random.h"
#include "online/city/CityTrip.h"
#include "online/combat/Arena.h"
#include "online/combat/Layers.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

/// A squad of five sent into a building of its own, and played as a careful player would: it takes what it finds
/// and goes on to the nearest room that it has not seen, deeper first.
class CityTripTest : public WorldTest {
 protected:
  void Prepare(std::uint64_t seed, int day, GunType gun = GunType::AK47, int stat = 3) {
    random = std::make_unique<Random>(seed);
    record = KVMRJSON{.day = day, .blts = 3000, .meds = 8, .fuel = 50, .rms = 4};
    for (int i = 0; i < 5; ++i) {
      const std::string id = "member0" + std::to_string(i);
      record.ppl.push_back({.skin = i, .id = id, .st = stat, .hp = stat, .lv = stat, .exp = "0.00"});
      record.guns.push_back({gun, id, 100, 1});
    }
    arena = std::make_unique<Arena>(world, record, RealTables());
    trip = std::make_unique<CityTrip>(world, *arena, *random);
    trip->lootFound = [this](const CityLoot& loot) { found.push_back(loot); };
    RunFrames(1);
  }

  /// Frames until `holds` or the seconds are up.
  bool RunUntil(const std::function<bool()>& holds, float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * Time::kFramesPerSecond) && !holds(); ++frame) {
      RunFrames(1);
      trip->Update();
    }
    return holds();
  }

  /// The last trip's building goes, with the enemies who never woke.
  void Clear() {
    if (trip) {
      for (const OnlineRoom* room : trip->building.Rooms()) {
        for (const auto& zombie : room->Zombies()) {
          if (zombie) zombie->Destroy();
        }
        for (const auto& marauder : room->Marauders()) {
          if (marauder) marauder->Destroy();
        }
      }
    }
    for (Object* object : world.FindAll<Object>()) object->Destroy();
    RunFrames(1);
  }

  bool Settled() const {
    return std::ranges::none_of(trip->Squad().Members(),
                                [](const OnlineSurvCity* member) { return member->IsOnTheWay(); });
  }

  KVMRJSON record;
  std::unique_ptr<Random> random;
  std::unique_ptr<Arena> arena;
  std::unique_ptr<CityTrip> trip;
  std::vector<CityLoot> found;
};

// Whatever the building and its enemies, each fight ends, each order brings the squad, together and on its floor, to
// the room it was sent to, and nobody is left half way.
TEST_F(CityTripTest, EveryFightEndsAndTheSquadIsNeverStuck) {
  constexpr int kTrips = 200;
  constexpr int kRoomsATrip = 7;
  int wiped = 0, basements = 0, marauderRooms = 0, bodiesLooted = 0;
  for (int seed = 1; seed <= kTrips; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Clear();
    found.clear();
    // Days early and late, so that every kind of zombie comes.
    Prepare(seed, 1 + (seed * 7) % 45);
    ASSERT_TRUE(trip->AttackStart({0, 1, 2, 3, 4}));
    std::set<const OnlineRoom*> seen;
    for (int visit = 0; visit < kRoomsATrip && trip->IsAttack(); ++visit) {
      OnlineRoom& room = *trip->Current();
      seen.insert(&room);
      ASSERT_TRUE(RunUntil([&] { return trip->IsReady() || !trip->IsAttack(); }, 240))
          << "the fight in room " << room.cell.row << "," << room.cell.column << " never ends";
      // The buttons come back with the first who arrives; the others follow him in.
      ASSERT_TRUE(RunUntil([&] { return Settled() || !trip->IsAttack(); }, 30)) << "a member never arrives";
      if (!trip->IsAttack()) break;
      marauderRooms += !room.Marauders().empty();
      basements += room.cell.isBasement;
      for (const OnlineSurvCity* member : trip->Squad().Members()) {
        EXPECT_TRUE(room.Area().Contains(member->Position()))
            << "a member stopped at " << member->Position().x << ", " << member->Position().y;
      }
      for (int spot = 0; spot < OnlineRoom::kLootSpots; ++spot) trip->TakeLoot(spot);
      for (OnlineSurvCity* body : room.LootedBodies()) {
        const std::size_t before = found.size();
        trip->TakeMarauderLoot(*body);
        trip->TakeMarauderLoot(*body);
        EXPECT_EQ(found.size(), before + 1) << "a body's loot is taken once";
        ++bodiesLooted;
      }
      EXPECT_TRUE(room.LootedBodies().empty());
      const std::optional<CityMove> move = NextMove(*trip, seen);
      if (!move) break;
      trip->Move(*move);
      ASSERT_FALSE(trip->IsReady()) << "the buttons hide while the squad moves";
    }
    wiped += !trip->IsAttack();
    EXPECT_EQ(trip->LootList().size(), found.size());
  }
  // The trips are no easy walk: some squads fall, some reach the basement, some meet marauders and take what they
  // carried.
  EXPECT_GT(wiped, 0);
  EXPECT_GT(basements, 0);
  EXPECT_GT(marauderRooms, 0);
  EXPECT_GT(bodiesLooted, 0);
}

}  // namespace
}  // namespace dunmere

namespace dunmere {
namespace {

// One attack a trip, of those chosen who carry a gun: nobody chosen, or nobody armed, sends nobody and starts nothing.
TEST_F(CityTripTest, OnlyChosenArmedSurvivorsGoInAndOnlyOnce) {
  Prepare(5, 3);
  record.guns.erase(record.guns.begin() + 1);
  EXPECT_FALSE(trip->AttackStart({}));
  EXPECT_FALSE(trip->AttackStart({1}));
  EXPECT_FALSE(trip->AttackStart({7}));
  EXPECT_FALSE(trip->HasStarted());
  EXPECT_TRUE(world.FindByTag(kSurvTag).empty());

  ASSERT_TRUE(trip->AttackStart({0, 1, 2}));
  RunFrames(1);
  EXPECT_EQ(world.FindByTag(kSurvTag).size(), 2u);
  EXPECT_EQ(trip->Current(), &trip->building.Entrance());
  EXPECT_FALSE(trip->AttackStart({3, 4})) << "one attack a trip";
  RunFrames(1);
  EXPECT_EQ(world.FindByTag(kSurvTag).size(), 2u);
}

}  // namespace
}  // namespace dunmere
