/*
 * Spawns battle fighters and covers in a test world and checks how they crouch, share damage,
 * shoot, punch, run away and blow up. The fixture holds one base record for each side and the
 * arena they fight in; a helper adds a person and his gun to a record and spawns the fighter for
 * him. The tests with fighters let a frame pass after spawning, give orders such as SetPosition,
 * Attack or Defend, and run game time until the expected state shows. Ammunition is set and read
 * back in the records themselves, which the fighters draw on while they fight.
 */
#include <map>
#include <set>

#include "online/battle/fighters/OnlineBattleFence.h"
#include "online/battle/fighters/OnlineBattleSurv.h"
#include "online/combat/Arena.h"
#include "support/GameData.h"
#include "support/WorldTest.h"

namespace dunmere {
namespace {

/// Counts what it takes for the fighter behind it.
struct Crate : Object, Cover {
  explicit Crate(World& world) : Object(world) {}
  // Both arguments are ignored: what counts is how often the cover is struck, not how hard.
  void TakeHit(float, float) override { ++hits; }
  int hits = 0;
};

class BattleFighterTest : public WorldTest {
 protected:
  // The ID comes from the number of people already on the side: the first is p0, the next p1. IDs
  // are thus unique within a side but repeat across the two, so a search by ID must start from the
  // right record. The gun carries its owner's ID. Whether he is an enemy is told by the record's
  // address, so a copy of the opponent's record would give a squad fighter.
  OnlineBattleSurv& Member(KVMRJSON& side, GunType gun, float x, int condition = 100) {
    const std::string id = "p" + std::to_string(side.ppl.size());
    side.guns.push_back({gun, id, condition, 0});
    const OnlinePeople& person = side.ppl.emplace_back(OnlinePeople{.skin = 0, .id = id, .exp = "0.00"});
    auto& fighter = world.Spawn<OnlineBattleSurv>(arena, side, person, &side == &opponent);
    fighter.position = {x, -3};
    return fighter;
  }

  // The limit is in game time. The condition is tried before each frame, so one that already holds
  // runs none, and once more after the loop, so that a change in the very last frame still counts.
  // Running out of time gives false.
  bool RunUntil(const std::function<bool()>& holds, float seconds = 30) {
    for (const float end = engine.time.Now() + seconds; !holds() && engine.time.Now() < end;) RunFrames(1);
    return holds();
  }

  KVMRJSON squad{.day = 5, .blts = 500, .bb = 300, .bm = 0};
  KVMRJSON opponent{.day = 5, .bb = 300, .bm = 0};
  // Must stay declared after the squad it is built from, as members are initialised in the order
  // of their declaration.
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
    // The record outlives each case, so both stocks are set anew, while its people and guns pile
    // up: the sixth member is p5. The flamethrower goes by fuel alone: 10 in bb without fuel keeps
    // him standing, 5 of fuel with an empty bb lets him crouch.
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
  // Each loop deals at most 1000 * 0.01 = 10 damage. A share measured over 1000 hits strays by up
  // to about 0.016 as a standard deviation, so the tolerance of 0.03 is narrow and relies on the
  // fixed seed.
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

  // Sent back to defending first, so that the full damage below is owed to the lost cover and not
  // to his standing up.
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
  // Enough to outlast the test, yet small enough for a float to show a hit: near a million its
  // steps are 0.0625.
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

// A gun that cannot fire keeps him up on arrival, but not for good: only a melee weapon does.
TEST_F(BattleFighterTest, TheOpponentStandsAndCrouchesOnHisOwnAndOneWithAMeleeWeaponStaysUp) {
  OnlineBattleSurv& gunner = Member(opponent, GunType::AK47, 6);
  OnlineBattleSurv& brawler = Member(opponent, GunType::Machete, 8);
  OnlineBattleSurv& broken = Member(opponent, GunType::AK47, 10, kBrokenCondition);
  RunFrames(1);
  for (OnlineBattleSurv* fighter : {&gunner, &brawler, &broken}) {
    // He keeps his x and changes only the row, from -3 to -3.6, so arrival comes soon.
    fighter->SetPosition(fighter->Position().x, -3.6f);
    fighter->Fight();
  }
  ASSERT_TRUE(RunUntil([&] { return gunner.OnPosition() && brawler.OnPosition() && broken.OnPosition(); }, 2));
  EXPECT_TRUE(gunner.IsSit());
  EXPECT_FALSE(brawler.IsSit());
  EXPECT_FALSE(broken.IsSit());
  // Each change of stance must come within about ten seconds. These waits run one after another,
  // each starting from where the last one stopped.
  ASSERT_TRUE(RunUntil([&] { return !gunner.IsSit(); }, 10.1f));
  ASSERT_TRUE(RunUntil([&] { return gunner.IsSit(); }, 10.1f));
  ASSERT_TRUE(RunUntil([&] { return broken.IsSit(); }, 10.1f));
  ASSERT_TRUE(RunUntil([&] { return !broken.IsSit(); }, 10.1f));
  RunSeconds(30);
  EXPECT_FALSE(brawler.IsSit());
}

// The one he aims at stands in front; the other, right above him, is out of his sight and nearer.
TEST_F(BattleFighterTest, APunchThatReachesNobodyWalksUpToTheOneItWasMeantFor) {
  // The broken rifle leaves him only his fists. The decoy is about 4 away, half a step aside and 4
  // up; the one he aims at is 12 away on his own row.
  OnlineBattleSurv& member = Member(squad, GunType::AK47, -6, kBrokenCondition);
  Member(opponent, GunType::AK47, -5.5f).position = {-5.5f, 1};
  OnlineBattleSurv& aimedAt = Member(opponent, GunType::AK47, 6);
  RunFrames(1);
  member.Fight();
  member.Attack();
  ASSERT_TRUE(RunUntil([&] { return member.IsWalking(); }, 2));
  RunSeconds(2);
  // Going for the decoy would have left him near -5.5, so only the walk to the far one takes him
  // past 0.
  EXPECT_GT(member.Position().x, 0) << "he went for the one above him";
  ASSERT_TRUE(RunUntil([&] { return aimedAt.vitals.Health < aimedAt.vitals.MaxHealth(); }, 5));
}

// Every firearm reaches across the field; the flamethrower's jet is drawn as long as a battle's flame.
TEST_F(BattleFighterTest, TheFlamethrowerReachesAsFarAsAnyGunAndItsJetIsTwelveLong) {
  squad.fuel = 20;
  OnlineBattleSurv& member = Member(squad, GunType::Flamethrower, -40);
  OnlineBattleSurv& enemy = Member(opponent, GunType::AK47, 40);
  enemy.vitals.Health = 1e6f;
  RunFrames(1);
  // The enemy stands 80 away and is still hit below, so this distance does not limit the reach.
  EXPECT_EQ(member.weapon.stats.distance, 12);
  member.Fight();
  member.Attack();
  ASSERT_TRUE(RunUntil([&] { return enemy.vitals.Health < 1e6f; }, 3)) << "out of reach at 80";
  EXPECT_LT(squad.fuel, 20);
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

TEST(BattleCoverLooks, EveryFourthIsMetalAndTheLastTenAreExplosiveMetal) {
  const struct {
    int look;
    bool isWood;
    bool isBoom;
  } cases[] = {{0, false, false}, {1, true, false},  {3, true, false},  {4, false, false}, {16, false, false},
               {17, true, false}, {18, true, false}, {19, false, true}, {24, false, true}, {28, false, true}};
  // Up to 18, multiples of four are metal, neither wood nor explosive, and the rest are wood. From
  // 19 on all listed looks are explosive, even 24 and 28, which the rule of four would make plain
  // metal.
  for (const auto& [look, isWood, isBoom] : cases) {
    EXPECT_EQ(OnlineBattleFence::IsWood(look), isWood) << look;
    EXPECT_EQ(OnlineBattleFence::IsBoom(look), isBoom) << look;
  }
}

TEST_F(BattleFighterTest, EachMaterialShowsThreeDesignsEachWithItsWornTwin) {
  std::map<std::string, std::set<std::string_view>> designs;
  for (int look = 0; look < OnlineBattleFence::kLooks; ++look) {
    const std::string_view picture = OnlineBattleFence::PictureOf(look);
    const char* material = OnlineBattleFence::IsBoom(look)   ? "boom"
                           : OnlineBattleFence::IsWood(look) ? "wood"
                                                             : "metal";
    // The sets drop repeated pictures, so their sizes count designs. They hold views, not copies,
    // so the text behind PictureOf must outlive the loop.
    designs[material].insert(picture);
    EXPECT_TRUE(engine.atlases.Has(std::string(picture))) << look;
    EXPECT_TRUE(engine.atlases.Has(std::string(picture) + "_damaged")) << look;
  }
  for (const auto& [material, pictures] : designs) EXPECT_EQ(pictures.size(), 3u) << material;
  std::set<std::string_view> all;
  for (const auto& [material, pictures] : designs) all.insert(pictures.begin(), pictures.end());
  // Three materials with three designs make 9; a shared one would merge here and leave fewer.
  EXPECT_EQ(all.size(), 9u) << "a design is shared by two materials";
}

TEST_F(BattleFighterTest, ABrokenCoverIsGoneAtOnceAndLostToHimWhoseCoverItWas) {
  OnlineBattleSurv& member = Member(squad, GunType::AK47, -6);
  auto& cover = world.Spawn<OnlineBattleFence>(arena, 1);
  cover.position = {-6, -3.2f};
  int lost = 0;
  cover.onLost = [&](OnlineBattleFence&) { ++lost; };
  member.TakeCover(&cover);
  RunFrames(1);
  cover.TakeHit(999, -6);
  EXPECT_EQ(cover.hp, 1);
  cover.TakeHit(1, -6);
  RunFrames(1);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(member.CoverTaken(), nullptr);
}

// Through a blast nobody dodges, not even at the top of his dodge.
TEST_F(BattleFighterTest, AnExplosiveCoverBurnsForSecondsAndItsBlastStrikesThoseNearItOnBothSides) {
  OnlineBattleSurv& behind = Member(squad, GunType::AK47, -6);
  OnlineBattleSurv& enemy = Member(opponent, GunType::AK47, -4.7f);
  OnlineBattleSurv& far = Member(squad, GunType::AK47, -8.5f);
  for (OnlineBattleSurv* fighter : {&behind, &enemy, &far}) {
    // The record is chosen by side because p0 is both the man behind the cover and the enemy.
    OnlinePeople& person = *(fighter->isEnemy ? opponent : squad).FindSurvivor(fighter->peopleID);
    person.lv = 10;
    // The fighter's vitals are read again from the changed person, so that the new level counts.
    fighter->vitals.ReadStats(person);
  }
  auto& cover = world.Spawn<OnlineBattleFence>(arena, 20);
  cover.position = {-6, -3.2f};
  int lost = 0;
  cover.onLost = [&](OnlineBattleFence&) { ++lost; };
  behind.TakeCover(&cover);
  RunFrames(1);
  const float health = behind.vitals.Health;
  cover.TakeHit(OnlineBattleFence::kMaxHp, -6);
  RunFrames(1);
  ASSERT_TRUE(cover.IsBurning());
  // Burning, it still takes its share of what is aimed at him, to no further harm.
  for (int i = 0; i < 100; ++i) behind.TakeBlow(0.01f, Blow::Shot);
  // The hundred blows make 1 damage in all, so a loss under 0.2 means that fewer than 20 got
  // through.
  EXPECT_GT(behind.vitals.Health, health - 0.2f);

  RunSeconds(3.7f);
  EXPECT_TRUE(cover.IsBurning());
  // Asked of the fighter, as the cover itself may be gone by then. With the 3.7 seconds before,
  // the fire may last about 5.6 at most.
  ASSERT_TRUE(RunUntil([&] { return behind.CoverTaken() == nullptr; }, 1.9f));
  EXPECT_EQ(lost, 1);
  // Only a bound, since the small shots may have scratched him already. The other two were not
  // shot at, so theirs are exact: the enemy, 1.3 to the side, takes the full blast and the man 2.5
  // away none.
  EXPECT_LE(behind.vitals.Health, health - OnlineBattleFence::kBlastDamage + 0.5f);
  EXPECT_EQ(enemy.vitals.Health, enemy.vitals.MaxHealth() - OnlineBattleFence::kBlastDamage);
  EXPECT_EQ(far.vitals.Health, far.vitals.MaxHealth());
}

}  // namespace
}  // namespace dunmere
