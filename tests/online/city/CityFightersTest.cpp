/*
 * Checks the fighters of the city trip from drawing them to their last breath. The first test only
 * draws marauders and holds their numbers against ranges that widen with the day. The others spawn
 * members, marauders and zombies on the one floor of the yard, let frames run until somebody has
 * won or fallen, then read the outcome from the fighters and from the player's record, which the
 * members' kills, losses and bullets go into.
 */
#include "CityYard.h"
#include "core/Random.h"
#include "online/combat/actors/Sight.h"

namespace dunmere {
namespace {

// The stat and gun limits are inclusive, while the stocks stop one short of theirs. On day 20 a
// stat reaches at most 8 and the gun level 1, bullets and fuel run from 10 to 49, and medkits from
// 0 to 8, as 20 / 5 + 5 is 9.
TEST(CityMarauderTest, HisStocksStatsAndGunGrowWithTheDay) {
  const struct {
    int day;
    int maxStat;  // inclusive
    int maxGunLevel;
  } cases[] = {{0, 4, 0}, {1, 4, 0}, {20, 8, 1}, {40, 10, 2}, {200, 10, 5}};
  constexpr int kDraws = 400;
  for (const auto& [day, maxStat, maxGunLevel] : cases) {
    SCOPED_TRACE(testing::Message() << "day " << day);
    Random random(static_cast<std::uint64_t>(day) + 7);
    int carriers = 0;
    for (int i = 0; i < kDraws; ++i) {
      const CityMarauder marauder = DrawCityMarauder(random, day);
      const KVMRJSON& record = marauder.record;
      // These two stop the test on failure, because the lines below index the first gun.
      ASSERT_EQ(record.ppl.size(), 1u);
      ASSERT_EQ(record.guns.size(), 1u);
      const OnlinePeople& person = marauder.Person();
      EXPECT_EQ(person.id.size(), 8u);
      EXPECT_EQ(record.guns[0].own, person.id) << "he holds his own gun";
      EXPECT_GE(record.guns[0].hp, 60);
      EXPECT_LE(record.guns[0].hp, 100);
      EXPECT_LE(record.guns[0].lvl, maxGunLevel);
      for (const int stat : {person.st, person.hp, person.lv}) {
        EXPECT_GE(stat, 0);
        EXPECT_LE(stat, maxStat);
      }
      EXPECT_GE(record.blts, 10);
      EXPECT_LT(record.blts, day + 30);
      EXPECT_GE(record.fuel, 10);
      EXPECT_LT(record.fuel, day + 30);
      EXPECT_GE(record.meds, 0);
      EXPECT_LT(record.meds, day / 5 + 5);
      EXPECT_GE(person.skin, 0);
      EXPECT_LT(person.skin, 50);
      carriers += marauder.loot.has_value();
    }
    // One marauder in four should carry loot. With 400 draws the margin admits 72 to 128 carriers,
    // a little over three standard deviations, and the fixed seeds make each run count the same.
    EXPECT_NEAR(static_cast<float>(carriers) / kDraws, 0.25f, 0.07f);
  }
}

using CityFightersTest = CityYard;

TEST_F(CityFightersTest, AMemberWalksToTheZombieOnHisFloorAndKillsIt) {
  OnlineSurvCity& member = Member(GunType::AK47, -12);
  OnlineZombieCity& zombie = Zombie(-2, 200);
  // The zombie may be gone by the time the wait ends, so the wait asks the handle first and
  // follows it only while it still holds.
  Handle<OnlineZombieCity> handle = &zombie;
  RunFrames(2);
  member.CheckEnemies();
  EXPECT_TRUE(member.IsWalking()) << "he saw it along the floor";
  ASSERT_TRUE(RunUntil([&] { return !handle || handle->IsDead(); }));
  EXPECT_EQ(record.kill, 1);
  EXPECT_GT(OnlineHelpers::MakeFloat(record.ppl[0].exp), 0) << "the killer's experience";
  EXPECT_LT(record.blts, 1000);
}

// The body of the fallen stays where he fell, but nothing finds it any more, and what touched it lets go.
TEST_F(CityFightersTest, TheFallenAreOutOfTheFightAtOnce) {
  OnlineSurvCity& member = Member(GunType::Bat, -8);
  // A million health keeps the bat from ending the fight first, and the member has no medkits, so
  // the zombie beside him is sure to win.
  OnlineZombieCity& zombie = Zombie(-8.2f, 1e6f);
  zombie.damage = 1000;
  RunUntil([&] { return member.IsDead(); }, 10);
  ASSERT_TRUE(member.IsDead());
  EXPECT_TRUE(record.ppl.empty());
  EXPECT_EQ(record.lost, 1);
  RunFrames(2);
  EXPECT_FALSE(zombie.IsAttacking()) << "its bite ended with his life";
  EXPECT_EQ(LookAlongFloor(world.physics, {-14, member.Position().y}, kRaidLayer), nullptr);
  EXPECT_TRUE(world.physics.OverlapCircle(member.Position(), 1, kRaidLayer).empty());
}

TEST_F(CityFightersTest, NobodyIsHurtOnceTheTripIsDecided) {
  OnlineSurvCity& member = Member(GunType::AK47, -8);
  OnlineSurvCity& marauder = Marauder(-6, false);
  OnlineZombieCity& zombie = Zombie(-8.2f, 100);
  zombie.damage = 1000;
  // Set before the first frame, so that no blow can land earlier. The five seconds try the
  // fighters' own attacks, and the direct calls after them try damage from outside.
  arena.isOver = true;
  const float health = member.vitals.Health;
  RunSeconds(5);
  member.TakeDamage(1000);
  marauder.TakeDamage(1000);
  zombie.TakeDamage(1000, member.peopleID);
  EXPECT_FALSE(member.IsDead());
  EXPECT_FALSE(marauder.IsDead());
  EXPECT_FALSE(zombie.IsDead());
  EXPECT_EQ(member.vitals.Health, health);
  EXPECT_EQ(record.ppl.size(), 1u);
  EXPECT_EQ(record.kill, 0);
}

TEST_F(CityFightersTest, AMarauderFightsTheSquadAndHisDeathCountsNothing) {
  // A hundred medkits keep the member alive through the exchange, so the marauder is the one to
  // fall.
  OnlineSurvCity& member = Member(GunType::AK47, -12, 100);
  OnlineSurvCity& marauder = Marauder(-3, false);
  Handle<OnlineSurvCity> handle = &marauder;
  int deaths = 0;
  marauder.died = [&] { ++deaths; };
  RunFrames(2);
  member.CheckEnemies();
  ASSERT_TRUE(RunUntil([&] { return !handle || handle->IsDead(); }));
  EXPECT_EQ(deaths, 1);
  // The death is reported through the marauder's own callback, yet neither the squad's kill count
  // nor the shooter's experience moves.
  EXPECT_EQ(record.kill, 0);
  EXPECT_EQ(record.ppl[0].exp, "0.00");
  RunSeconds(OnlineSurvCity::kCorpseSeconds + 0.1f);
  EXPECT_FALSE(handle) << "a body without loot goes";
}

TEST_F(CityFightersTest, ACarriersBodyWaitsForItsLootToBeTaken) {
  OnlineSurvCity& marauder = Marauder(-3, true);
  Handle<OnlineSurvCity> handle = &marauder;
  RunFrames(1);
  // He dodges some blows, and his medkits save him from others.
  for (int i = 0; i < 1000 && !marauder.IsDead(); ++i) marauder.TakeDamage(1e6f);
  ASSERT_TRUE(marauder.IsDead());
  RunSeconds(10);
  ASSERT_TRUE(handle);
  EXPECT_TRUE(handle->HasLoot());
  // Taking the loot is what lets the body go: it is still there after ten seconds, but disappears
  // within the corpse time once emptied.
  handle->GetLoot();
  EXPECT_FALSE(handle->HasLoot());
  RunSeconds(OnlineSurvCity::kCorpseSeconds + 0.1f);
  EXPECT_FALSE(handle);
}

// An order given on the way to the stairs waits for the climb, and the one who opens tells it once, upstairs.
TEST_F(CityFightersTest, AClimbIsFinishedBeforeTheNextOrder) {
  OnlineSurvCity& member = Member(GunType::AK47, -10);
  const float upstairs = kFloorY[1] + kStandingHeight;
  int opened = 0;
  RunFrames(1);
  member.SetClimb(-9, upstairs);
  member.OpenOnArrival([&] { ++opened; });
  RunFrames(10);
  // This lies the opposite way from the stairs at -9. A member who obeyed at once would turn back,
  // and the checks for the upper floor and for x at exactly -9 would fail.
  member.SetDestination(-13);
  ASSERT_TRUE(RunUntil([&] { return !member.IsClimbing(); }, 10));
  EXPECT_NEAR(member.Position().y, upstairs, 0.05f);
  EXPECT_EQ(member.Position().x, -9) << "he went all the way to the stairs";
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(RunUntil([&] { return !member.IsWalking(); }, 10));
  EXPECT_EQ(member.Position().x, -13);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace dunmere
