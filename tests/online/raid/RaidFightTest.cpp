/*
 * Fights whole raids and single duels in a test world, with the player's record and, at another
 * player's base, the opponent's record beside it. A test opens a house or shows a base, adds
 * zombies and attackers, runs frames until something happens and then reads the records. Several
 * tests hold one side still, unarmed or too tough to die, so that only the behaviour under test
 * can change the result.
 */
#include "RaidYard.h"
#include "data/records/RecordJson.h"
#include "online/economy/workshop/WorkshopRules.h"
#include "online/outing/HostileRecord.h"
#include "online/raid/result/LootRules.h"

namespace dunmere {
namespace {

class RaidFightTest : public RaidYard {
 protected:
  /// Whether the zombies that stand still far away hear an attacker's first shots.
  bool FarZombiesWake(bool isOnline) {
    OpenHouse(1);
    // A target that neither moves nor dies soon, so that the attacker has something to shoot at
    // near him.
    HouseZombie(-9, 0, kTough).MoveSpeed = 0;
    std::vector<OnlineZombieRaid*> far;
    for (int i = 0; i < 6; ++i) far.push_back(&HouseZombie(7 + 0.1f * static_cast<float>(i), 0, kTough));
    RunFrames(1);
    // After the first frame only the zombies that chose to stand are of interest; the others are
    // dropped from the list.
    std::erase_if(far, [](const OnlineZombieRaid* zombie) { return !zombie->IsStanding(); });
    // With an empty list none_of would be true and the zombies would seem to have woken.
    EXPECT_FALSE(far.empty());
    Attacker(GunType::Makarov, -12, isOnline);
    RunSeconds(3);
    // Proves that shots were fired, without which zombies that stay standing would mean nothing.
    EXPECT_LT(player.blts, 5000);
    return std::ranges::none_of(far, &OnlineZombieRaid::IsStanding);
  }
};

TEST_F(RaidFightTest, ASquadClearsAHouseOfAllKindsOfZombiesAndTheFightEndsByItself) {
  OpenHouse(4);
  for (const GunType gun : {GunType::AK47, GunType::Ithaca, GunType::Bat, GunType::Flamethrower}) Attacker(gun);
  const ZombieType kinds[] = {ZombieType::Normal, ZombieType::Toxic, ZombieType::Speedy, ZombieType::Skeleton};
  // Makes three zombies of each of the four kinds.
  for (int i = 0; i < 12; ++i) HouseZombie(1.f + static_cast<float>(i % 6), i % 2, 150, kinds[i % 4]);

  ASSERT_TRUE(RunUntil([&] { return IsDecided(); }, 600));
  EXPECT_FALSE(HasSide(kEnemyTag));
  EXPECT_EQ(player.kill, 12);
  EXPECT_EQ(player.t1p, 12);
  // Everyone is either still on the record or among the lost, and nobody is in both.
  EXPECT_EQ(Count(player.ppl) + Count(lostPeople), 4);
  EXPECT_EQ(player.lost, Count(lostPeople));
  EXPECT_LT(player.blts, 5000);
  EXPECT_LT(player.fuel, 100);
}

TEST_F(RaidFightTest, AtAnotherPlayersBaseEachSideSpendsAndLosesFromItsOwnRecord) {
  Random random(11);
  Opponent opponent{.userID = "rival", .kvmrjson = LateGameBase()};
  KVMRJSON& theirs = opponent.kvmrjson;
  theirs.rms = 2;
  theirs.gen = 1;
  theirs.ppl.resize(3);
  theirs.fncs = {{"300.0", "20.0", FenceType::Turret, "2.000", "-4.300"},
                 {"500.0", "0.0", FenceType::WoodWall, "-3.000", "-4.300"}};
  CleanOpponent(theirs, random);
  // Copied after the cleaning, so that what the cleaning mended is not taken for an effect of the
  // fight.
  const KVMRJSON before = theirs;
  ShowBase(opponent);

  int zombiesLost = 0;
  arena.zombieLost = [&](const OnlineZZ&) { ++zombiesLost; };
  for (int i = 0; i < 6; ++i) PenZombie(-14 + static_cast<float>(i) * 0.3f, 20);
  RunSeconds(15);
  for (const GunType gun : {GunType::M16, GunType::Remington}) Attacker(gun, -14, true);

  ASSERT_TRUE(RunUntil([&] { return IsDecided(); }, 600));
  // Of the three defenders, those still on the record and those newly lost must add up to three.
  // Only the rise in the losses counts, since the record may bring older ones.
  EXPECT_EQ(Count(theirs.ppl) + theirs.lost - before.lost, 3);
  EXPECT_EQ(theirs.t4p - before.t4p, theirs.lost - before.lost);
  EXPECT_LT(theirs.blts, before.blts);
  // Each penned zombie that falls also leaves the player's record.
  EXPECT_EQ(Count(player.zmbs), 6 - zombiesLost);
  // Unlike the zombies of a house, what falls at another player's base adds nothing to his kills.
  EXPECT_EQ(player.kill, 0);
  EXPECT_EQ(player.lost, Count(lostPeople));
}

TEST_F(RaidFightTest, AHostileBaseIsBuiltFoughtAndLootedWithNoBadValueInThePlayersSave) {
  Random random(2);
  Opponent opponent{.userID = "cheat",
                    .user = OrFatal(FromJson<OnlineUser>(HostileProfileJson())),
                    .kvmrjson = OrFatal(FromJson<KVMRJSON>(HostileRecordJson()))};
  CleanOpponent(opponent.kvmrjson, random);
  CleanProfile(opponent.user);
  const KVMRJSON& theirs = opponent.kvmrjson;
  // Counted before the fight, because those who fall leave the record.
  const int defenders = Count(theirs.ppl) + Count(theirs.fncs);
  ShowBase(opponent);
  for (int i = 0; i < 8; ++i) PenZombie(-14, 100);
  for (const GunType gun : {GunType::M16, GunType::Remington, GunType::Flamethrower}) Attacker(gun, -14, true);
  // One below the limit, so that looted bullets would carry the counter past it if nothing held
  // it.
  player.blts = kMaxCounter - 1;
  player.rms = kMaxRooms;
  EXPECT_TRUE(RunUntil([&] { return IsDecided(); }, 900));

  // Whichever gun the player picks, and picks that are none.
  for (int index = -1; index <= Count(theirs.guns); ++index) {
    TakeLoot(player, {.isBase = true, .opponent = &theirs, .awardgunIndex = index, .totalEnemies = defenders},
             RealTables(), random);
  }
  EXPECT_EQ(Count(player.guns), 3 + Count(theirs.guns));
  for (const OnlineGuns& gun : player.guns) {
    EXPECT_TRUE(gun.hp == kBrokenCondition || (gun.hp > 0 && gun.hp <= kFullCondition)) << gun.hp;
    EXPECT_THAT(gun.lvl, testing::AllOf(testing::Ge(0), testing::Le(kTopUpgradeLevel)));
  }
  // The entry check, which every record passes on its way in, finds nothing to mend.
  EXPECT_EQ(ToJson(OrFatal(FromJson<KVMRJSON>(ToJson(player)))), ToJson(player));
}

TEST_F(RaidFightTest, ADefenderStepsTowardsAnAttackerOutOfHisReachUntilHeHasHimInIt) {
  Opponent opponent{.kvmrjson = {.blts = 100, .meds = 100, .rms = 1}};
  // Tough enough to outlast the rifle's first shot on his way.
  opponent.kvmrjson.ppl = {{.id = "d", .posx = "6.000", .posy = "-3.795", .hp = 5, .lv = 10}};
  opponent.kvmrjson.guns = {{GunType::Makarov, "d", 100, 0}};
  ShowBase(opponent);
  OnlineSurvRaid& attacker = Attacker(GunType::Dragunov, -14, true);
  RunFrames(1);
  auto* defender = world.FindAll<OnlineSurvRaid>()[0];
  ASSERT_TRUE(defender->isDefender);
  // Without this difference in reach the defender could fire from where he stands and the test
  // would show nothing.
  ASSERT_GT(attacker.weapon.rayDistance, defender->weapon.rayDistance);

  // Only the defender draws on this record, so the first bullet missing from it marks the moment
  // he has the attacker in reach.
  ASSERT_TRUE(RunUntil([&] { return opponent.kvmrjson.blts < 100; }, 60));
  EXPECT_LT(defender->Position().x, 6);
  // The distance is taken between the two positions, hence the allowance of one body's width.
  EXPECT_LE(std::abs(defender->Position().x - attacker.Position().x),
            defender->weapon.rayDistance + Combatant::kSize.x);
}

TEST_F(RaidFightTest, EachBaseHasAGeneratorOfItsOwnThatPowersItsTurretsExactlyWhenBuilt) {
  for (const int gen : {0, 1}) {
    SCOPED_TRACE(gen);
    Opponent opponent{.kvmrjson = {.blts = 100, .gen = gen, .rms = 1}};
    opponent.kvmrjson.fncs = {{"300.0", "20.0", FenceType::Turret, "3.000", "-4.300"}};
    House& base = ShowBase(opponent);
    OnlineZombieRaid& zombie = PenZombie(1.8f, 1);
    // Tough and still, so that it stays in front of the turret for the whole five seconds.
    zombie.zhealth = kTough;
    zombie.MoveSpeed = 0;
    RunSeconds(5);
    EXPECT_EQ(zombie.zhealth < kTough, gen > 0);
    EXPECT_EQ(opponent.kvmrjson.blts < 100, gen > 0);
    // The base and the zombie go, and a frame runs, before the next round, so that an old turret
    // cannot hit the new zombie.
    base.Destroy();
    zombie.Destroy();
    RunFrames(1);
  }
}

TEST_F(RaidFightTest, ADefencesHitNeverHeadshotsInARaidButCanInTheLab) {
  OpenHouse(1);
  const struct {
    bool isLab;
    std::string_view killerID;
    bool canHeadshot;
  } cases[] = {{false, kFenceKiller, false}, {true, kFenceKiller, true}, {false, "a0", true}};
  for (const auto& [isLab, killerID, canHeadshot] : cases) {
    SCOPED_TRACE(testing::Message() << isLab << killerID);
    auto& zombie = world.Spawn<OnlineZombieRaid>(arena, ZombieRaidSpawn{.isLab = isLab});
    zombie.zhealth = kTough;
    RunFrames(1);
    // A hit of 1 wears down far too little of this health to kill, so a death here can only be a
    // headshot. Up to 500 tries make one all but certain where it is possible.
    for (int i = 0; i < 500 && !zombie.IsDead(); ++i) zombie.TakeDamage(1, killerID);
    EXPECT_EQ(zombie.IsDead(), canHeadshot);
    zombie.Destroy();
    RunFrames(1);
  }
}

TEST_F(RaidFightTest, AToxicZombieKeepsSpittingAtItsTargetWhereverHeGoes) {
  OpenHouse(1);
  // Without bullets he cannot shoot the zombie dead, and its damage of 1 keeps him alive for the
  // many spits to come.
  player.blts = 0;
  OnlineZombieRaid& zombie = HouseZombie(-6, 0, kTough, ZombieType::Toxic);
  zombie.damage = 1;
  OnlineSurvRaid& surv = Attacker(GunType::Makarov, -10.5f);
  ASSERT_TRUE(RunUntil([&] { return surv.vitals.Health < surv.vitals.MaxHealth(); }, 10));

  // Kept far beyond a spit's reach.
  std::vector<float> spits;
  for (float health = surv.vitals.Health; engine.time.Now() < 30; RunFrames(1)) {
    // Put back every frame, so that neither his own steps nor the zombie's can decide whether he
    // is hit.
    surv.position = {6, kFloorY[0] + kStandingHeight};
    // The exchange stores the new health and returns the old one, so each drop is noted once, in
    // the frame it happens.
    if (surv.vitals.Health < std::exchange(health, surv.vitals.Health)) spits.push_back(engine.time.Now());
  }
  ASSERT_GE(spits.size(), 6u);
  for (std::size_t i = 1; i < spits.size(); ++i) {
    // Spits come 1.5 to 3.5 seconds apart; the extra frame is there because hits are only noticed
    // once a frame.
    EXPECT_THAT(spits[i] - spits[i - 1], testing::AllOf(testing::Ge(1.5f), testing::Le(3.5f + Time::kFrameSeconds)));
  }
}

TEST_F(RaidFightTest, ShotsWakeStandingZombiesInAHouse) { EXPECT_TRUE(FarZombiesWake(false)); }

TEST_F(RaidFightTest, ShotsWakeNobodyAtAnotherPlayersBase) { EXPECT_FALSE(FarZombiesWake(true)); }

TEST_F(RaidFightTest, ASlabBeyondTheTargetBlocksNoShot) {
  OpenHouse(4);
  // A little above him, so that the line of fire goes on into the slab overhead.
  OnlineZombieRaid& zombie = HouseZombie(2.5f, 0, kTough);
  zombie.position.y += 0.5f;
  zombie.MoveSpeed = 0;
  Attacker(GunType::Makarov, 0);
  EXPECT_TRUE(RunUntil([&] { return zombie.zhealth < kTough; }, 5));
}

TEST_F(RaidFightTest, WithoutBulletsHePunchesAtMostTwiceASecond) {
  OpenHouse(1);
  player.blts = 0;
  // Stands a tenth of a unit from the attacker, within reach of his fists, and does no damage, so
  // that the punches go on undisturbed.
  OnlineZombieRaid& zombie = HouseZombie(-13.9f, 0, kTough);
  zombie.MoveSpeed = 0;
  zombie.damage = 0;
  Attacker(GunType::AK47, -14);
  std::vector<float> punches;
  // Ends at 20 punches or after 60 seconds, whichever comes first; the count below tells the two
  // apart.
  for (float health = kTough; punches.size() < 20 && engine.time.Now() < 60; RunFrames(1)) {
    if (zombie.zhealth < std::exchange(health, zombie.zhealth)) punches.push_back(engine.time.Now());
  }
  ASSERT_EQ(punches.size(), 20u);
  // The small allowance is for rounding in the summed frame times.
  for (std::size_t i = 1; i < punches.size(); ++i) EXPECT_GE(punches[i] - punches[i - 1], 0.5f - 1e-3f);
}

TEST_F(RaidFightTest, MedkitsCanComeTooLateOnTheFirstDay) {
  OpenHouse(1);
  player.day = 1;
  // Far more medkits than the 200 people need, so nobody is lost because they ran out.
  player.meds = 1000;
  std::vector<OnlineSurvRaid*> squad;
  for (int i = 0; i < 200; ++i) squad.push_back(&Attacker(GunType::Makarov, -14 + 0.01f * static_cast<float>(i)));
  RunFrames(1);
  for (OnlineSurvRaid* surv : squad) surv->TakeDamage(1000);
  // Some must be lost but fewer than 30 of the 200, that is, less than 15 in a hundred.
  EXPECT_THAT(Count(lostPeople), testing::AllOf(testing::Gt(0), testing::Lt(30)));
  // Each person saved costs one medkit and each one lost costs none: with 10 lost, 190 are used
  // and 810 remain.
  EXPECT_EQ(player.meds, 1000 - (200 - Count(lostPeople)));
}

TEST_F(RaidFightTest, WithNobodyToFightAnAttackerWalksToTheFarEndAndStops) {
  OpenHouse(1);
  OnlineSurvRaid& surv = Attacker(GunType::AK47);
  // Gives him a frame to set off, so that the wait below does not end before he has started.
  RunFrames(1);
  ASSERT_TRUE(RunUntil([&] { return !surv.IsWalking(); }, 60));
  EXPECT_NEAR(surv.Position().x, Route::kFarEndX, 1e-4);
}

TEST_F(RaidFightTest, TheLabGivesNoSpecialisation) {
  for (const bool isLab : {false, true}) {
    player.ppl.push_back({.id = "s", .spec = PeopleSpec::Sniper});
    player.guns = {{GunType::Dragunov, "s", 100, 0}};
    auto& surv = world.Spawn<OnlineSurvRaid>(arena, player, player.ppl.back(), SurvRaidSpawn{.isLab = isLab});
    // A sniper with this rifle does 1.2 times the table's damage in a raid and just the table's
    // damage in the lab.
    EXPECT_FLOAT_EQ(surv.weapon.stats.damage, RealTables().gunsData[GunType::Dragunov].damage * (isLab ? 1 : 1.2f));
    player.ppl.clear();
  }
}

}  // namespace
}  // namespace dunmere
