#include "online/battle/fighters/OnlineBattleSurv.h"
#include "online/combat/Arena.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

/// Counts what it takes for the fighter behind it.
struct Crate : Object, Cover {
  explicit Crate(World& world) : Object(world) {}
  void TakeHit(float, float) override { ++hits; }
  int hits = 0;
};

class BattleFighterTest : public WorldTest {
 protected:
  OnlineBattleSurv& Member(KVMRJSON& side, GunType gun, float x, int condition = 100) {
    const std::string id = "p" + std::to_string(side.ppl.size());
    side.guns.push_back({gun, id, condition, 0});
    const OnlinePeople& person = side.ppl.emplace_back(OnlinePeople{.skin = 0, .id = id, .exp = "0.00"});
    auto& fighter = world.Spawn<OnlineBattleSurv>(arena, side, person, &side == &opponent);
    fighter.position = {x, -3};
    return fighter;
  }

  bool RunUntil(const std::function<bool()>& holds, float seconds = 30) {
    for (const float end = engine.time.Now() + seconds; !holds() && engine.time.Now() < end;) RunFrames(1);
    return holds();
  }

  KVMRJSON squad{.day = 5, .blts = 500, .bb = 300, .bm = 0};
  KVMRJSON opponent{.day = 5, .bb = 300, .bm = 0};
  Arena arena{world, squad, RealTables()};
};

TEST_F(BattleFighterTest, AtHisCoverHeCrouchesOnlyIfHisWeaponCanFire) {
  const struct {
    const char* name;
    GunType gun;
    int bb;
    int fuel;
    int condition;
    bool sits;
  } cases[] = {
      {"rifle", GunType::AK47, 10, 0, 100, true},
      {"rifle without bullets", GunType::AK47, 0, 0, 100, false},
      {"broken rifle", GunType::AK47, 10, 0, -1, false},
      {"bat", GunType::Bat, 10, 0, 100, false},
      {"flamethrower without fuel", GunType::Flamethrower, 10, 0, 100, false},
      {"flamethrower", GunType::Flamethrower, 0, 5, 100, true},
  };
  for (const auto& [name, gun, bb, fuel, condition, sits] : cases) {
    SCOPED_TRACE(name);
    squad.bb = bb;
    squad.fuel = fuel;
    OnlineBattleSurv& member = Member(squad, gun, -9, condition);
    RunFrames(1);
    member.SetPosition(-6.5f, -3.6f);
    // The first order puts him on the cover's row at once, where he stood across.
    EXPECT_EQ(member.Position(), (Vec2{-9, -3.6f + OnlineBattleSurv::kAboveCover}));
    ASSERT_TRUE(RunUntil([&] { return member.OnPosition(); }, 2));
    EXPECT_EQ(member.Position(), (Vec2{-6.5f, -3.6f + OnlineBattleSurv::kAboveCover}));
    EXPECT_FALSE(member.IsWalking());
    EXPECT_EQ(member.IsSit(), sits);
    member.Destroy();
    RunFrames(1);
  }
}

// Tiny hits, so that none ends him, and the shares come from one seed.
TEST_F(BattleFighterTest, HisCoverTakesItsShareWhileHeCrouchesAndNotOnceItIsGone) {
  constexpr int kHits = 1000;
  OnlineBattleSurv& member = Member(squad, GunType::AK47, -9);
  auto& crate = world.Spawn<Crate>();
  RunFrames(1);
  member.TakeCover(&crate);
  member.SetPosition(-2, -3.6f);
  RunFrames(1);
  // Still on the way, and crouched from the start.
  ASSERT_TRUE(member.IsWalking());
  for (int i = 0; i < kHits; ++i) member.TakeBlow(0.01f, Blow::Shot);
  EXPECT_NEAR(static_cast<float>(crate.hits) / kHits, OnlineBattleSurv::kCoverShare, 0.03f);

  const int crouched = crate.hits;
  member.Attack();
  for (int i = 0; i < kHits; ++i) member.TakeBlow(0.01f, Blow::Shot);
  EXPECT_EQ(crate.hits, crouched);

  member.Defend();
  crate.Destroy();
  RunFrames(1);
  EXPECT_EQ(member.CoverTaken(), nullptr);
  const float health = member.vitals.Health;
  member.TakeBlow(1, Blow::Blast);
  EXPECT_EQ(member.vitals.Health, health - 1);
}

TEST_F(BattleFighterTest, FromAcrossTheFieldHeShootsOnTheBattleStockAndItsShortageMakesHimPunch) {
  OnlineBattleSurv& member = Member(squad, GunType::AK47, -40);
  OnlineBattleSurv& enemy = Member(opponent, GunType::AK47, 40);
  enemy.vitals.Health = 1e6f;
  RunFrames(1);
  member.Fight();
  member.Attack();
  ASSERT_TRUE(RunUntil([&] { return enemy.vitals.Health < 1e6f; }, 3)) << "out of reach at 80";
  EXPECT_LT(squad.bb, 300);
  EXPECT_EQ(squad.blts, 500);
  EXPECT_EQ(opponent.bb, 300) << "the opponent crouches and never stood up";

  squad.bb = 0;
  const float health = enemy.vitals.Health;
  RunSeconds(3);
  EXPECT_EQ(enemy.vitals.Health, health) << "a punch does not reach across the field";
}

TEST_F(BattleFighterTest, TheOpponentStandsAndCrouchesOnHisOwnAndOneWithAMeleeWeaponStaysUp) {
  OnlineBattleSurv& gunner = Member(opponent, GunType::AK47, 6);
  OnlineBattleSurv& brawler = Member(opponent, GunType::Machete, 8);
  RunFrames(1);
  for (OnlineBattleSurv* fighter : {&gunner, &brawler}) {
    fighter->SetPosition(fighter->Position().x, -3.6f);
    fighter->Fight();
  }
  ASSERT_TRUE(RunUntil([&] { return gunner.OnPosition() && brawler.OnPosition(); }, 2));
  EXPECT_TRUE(gunner.IsSit());
  EXPECT_FALSE(brawler.IsSit());
  ASSERT_TRUE(RunUntil([&] { return !gunner.IsSit(); }, 10.1f));
  ASSERT_TRUE(RunUntil([&] { return gunner.IsSit(); }, 10.1f));
  RunSeconds(30);
  EXPECT_FALSE(brawler.IsSit());
}

TEST_F(BattleFighterTest, RunningAwayTheSquadWalksOffTheFieldAndTheOpponentStaysPut) {
  OnlineBattleSurv& member = Member(squad, GunType::AK47, -6);
  OnlineBattleSurv& enemy = Member(opponent, GunType::AK47, 6);
  RunFrames(1);
  for (OnlineBattleSurv* fighter : {&member, &enemy}) {
    fighter->Fight();
    fighter->Runaway();
    EXPECT_FALSE(fighter->IsFighting());
  }
  ASSERT_TRUE(RunUntil([&] { return member.OnPosition(); }, 5));
  EXPECT_EQ(member.Position(), (Vec2{-20, -3}));
  EXPECT_EQ(enemy.Position(), (Vec2{6, -3}));
}

}  // namespace
}  // namespace dunmere
