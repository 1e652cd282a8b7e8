/*
 * Checks the rules that bring another player's record within limits before it serves as an
 * opponent, and those that pick, reward and generate opponents. Cleaning works in place and draws
 * on a seeded Random, so a test builds a record, cleans it and inspects the same object. Positions
 * and fence values are stored as text, which MakeFloat turns into numbers for the range checks.
 * The generator is checked over many bases drawn from one random sequence.
 */
#include <gtest/gtest.h>

#include "data/records/RecordJson.h"
#include "online/combat/house/HouseLayout.h"
#include "online/outing/HostileRecord.h"
#include "online/outing/opponents/OpponentRules.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using OnlineHelpers::MakeFloat;

KVMRJSON CleanedHostileRecord() {
  KVMRJSON base = OrFatal(FromJson<KVMRJSON>(HostileRecordJson()));
  Random random(3);
  CleanOpponent(base, random);
  return base;
}

TEST(CleanOpponent, AHostileRecordIsFitToBuildFightAndLoot) {
  const KVMRJSON base = CleanedHostileRecord();
  EXPECT_EQ(Count(base.ppl), kMostOpponentSurvivors);
  EXPECT_LE(Count(base.guns), kMostOpponentGuns);
  EXPECT_EQ(Count(base.fncs), kMostOpponentFences);
  EXPECT_EQ(base.gen, 2);
  // As long as the banner takes, and not cut inside a letter.
  EXPECT_EQ(base.bnt, std::string(29, 'W') + "\xd0\xaf");

  const Rect room = PlacingArea(base.rms);
  // The margins are factors on the left and right edges, so x is bounded separately while y keeps
  // the full height of the placing area. Survivors and fences share this bound.
  const Rect area{{room.min.x * kPlaceLeftMargin, room.min.y}, {room.max.x * kPlaceRightMargin, room.max.y}};
  for (const OnlinePeople& survivor : base.ppl) {
    SCOPED_TRACE(survivor.id);
    EXPECT_EQ(std::ranges::count(base.guns, survivor.id, &OnlineGuns::own), 1);
    EXPECT_TRUE(area.Contains(Vec2{MakeFloat(survivor.posx), MakeFloat(survivor.posy)}));
    EXPECT_LE(survivor.hp, kMaxStatPoints);
    EXPECT_GE(survivor.lv, 0);
  }
  for (const OnlineGuns& gun : base.guns) {
    SCOPED_TRACE(NameOf(gun.gun));
    // A condition of 0 fails here, as it is neither the broken mark nor within 1 to full.
    EXPECT_TRUE(gun.hp == kBrokenCondition || (gun.hp >= 1 && gun.hp <= kFullCondition));
    EXPECT_LE(gun.lvl, 10);
    EXPECT_TRUE(gun.InStorage() || base.FindSurvivor(gun.own));
  }
  for (const OnlineFences& fence : base.fncs) {
    SCOPED_TRACE(NameOf(fence.type));
    EXPECT_TRUE(InRange(fence.type));
    EXPECT_TRUE(area.Contains(Vec2{MakeFloat(fence.posx), MakeFloat(fence.posy)}));
    EXPECT_LE(MakeFloat(fence.hp), OnlineHelpers::GetMaxHealth(fence.type));
    EXPECT_GE(MakeFloat(fence.dmg), 0);
    EXPECT_LE(MakeFloat(fence.dmg), OnlineHelpers::GetFenceDamage(fence.type));
  }
}

TEST(CleanOpponent, KeepsWhatAFairBaseHasAndShowsAStoredZeroAsSomeCondition) {
  KVMRJSON base = LateGameBase();
  // The final comparison sees positions as text, so a valid "3.000" must come through exactly as
  // written, not reformatted.
  for (OnlinePeople& survivor : base.ppl) survivor.posx = "3.000";
  for (OnlineFences& fence : base.fncs) fence.posx = "-1.250";
  base.guns[0].hp = 0;
  base.guns[1].hp = kBrokenCondition;
  const KVMRJSON before = base;
  Random random(1);
  CleanOpponent(base, random);
  EXPECT_GE(base.guns[0].hp, 25);
  EXPECT_EQ(base.guns[1].hp, kBrokenCondition);
  // The raised condition is the one expected change, so it goes back to 0 before the whole record
  // is compared with its copy.
  base.guns[0].hp = 0;
  EXPECT_EQ(base, before);
}

TEST(CleanProfile, ANickIsAsLongAsOneCanTypeAndKeepsWhatWasTyped) {
  OnlineUser user{.nick = "<color=red>" + std::string(30, 'x')};
  CleanProfile(user);
  // The tag counts as typed letters: its 11 characters and 9 of the 30 x make up the limit of 20.
  EXPECT_EQ(user.nick, "<color=red>" + std::string(9, 'x'));
}

TEST(RaidableProfiles, ThePlayersOwnIsSkipped) {
  const std::vector<Keyed<OnlineUser>> sampled{{"a", {.nick = "A"}}, {"me", {.nick = "Me"}}, {"b", {.nick = "B"}}};
  const std::vector<Keyed<OnlineUser>> raidable = RaidableProfiles(sampled, "me");
  ASSERT_EQ(Count(raidable), 2);
  EXPECT_EQ(raidable[0].key, "a");
  EXPECT_EQ(raidable[1].key, "b");
}

TEST(AwardGun, TakesNoValueThatThePlayersOwnGunsCannotHave) {
  const struct {
    OnlineGuns theirs;
    OnlineGuns award;
  } cases[] = {
      {{GunType::AK47, "p1", 80, 2}, {GunType::AK47, "", 80, 2}},
      {{GunType::Bat, "", kBrokenCondition, 0}, {GunType::Bat, "", kBrokenCondition, 0}},
      {{GunType::M16, "p1", 5000, 99}, {GunType::M16, "", 100, 10}},
      {{static_cast<GunType>(200), "p1", -7, -3}, {GunType::Makarov, "", kBrokenCondition, 0}},
  };
  // The award drops the owner. Condition 5000 and level 99 come down to 100 and 10, while -7
  // becomes the broken mark, -3 becomes level 0 and the unknown type 200 becomes a Makarov.
  for (const auto& [theirs, award] : cases) EXPECT_EQ(AwardGun(theirs), award);
}

TEST(GenerateOpponent, ABaseOfOneRoomHasOneOfEachOnTheGround) {
  Random random(5);
  // Counts one-room bases only; larger ones go through the general checks and are then skipped, so
  // the loop runs until 100 small ones have come up.
  for (int made = 0; made < 100;) {
    const Opponent opponent = GenerateOpponent(RealTables().names, random);
    const KVMRJSON& base = opponent.kvmrjson;
    EXPECT_TRUE(opponent.IsGenerated());
    EXPECT_FALSE(opponent.user.nick.empty());
    // One room allows 1 survivor, three rooms allow 5; fences have the same limit.
    EXPECT_LE(Count(base.ppl), 2 * base.rms - 1);
    EXPECT_LE(Count(base.fncs), 2 * base.rms - 1);
    ASSERT_EQ(base.guns.size(), base.ppl.size());
    for (const OnlinePeople& survivor : base.ppl) EXPECT_TRUE(base.FindGunOf(survivor.id));
    const bool isPowered = std::ranges::any_of(base.fncs, [](const OnlineFences& fence) {
      return fence.type == FenceType::ElectroWall || fence.type == FenceType::Turret;
    });
    if (isPowered) EXPECT_EQ(base.gen, 1);
    if (base.rms != 1) continue;
    ++made;
    ASSERT_EQ(Count(base.ppl), 1);
    ASSERT_EQ(Count(base.fncs), 1);
    EXPECT_EQ(base.ppl[0].posy, "-3.795");
    EXPECT_EQ(base.fncs[0].posy, "-3.795");
  }
}

}  // namespace
}  // namespace dunmere
