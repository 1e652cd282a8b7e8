/*
 * Checks the lottery's rules on a bare record and then the wheel that shows the result. A stake is
 * paid, DrawSlots fills the slots according to it, the wheel stops at one of them, and Pay puts
 * the prize into the record. Each stage is tested alone, with Random seeded with 1.
 */
#include <gtest/gtest.h>

#include <set>

#include "online/economy/lottery/OnlineLotterySpin.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using namespace LotteryRules;

TEST(Lottery, TheStakeSetsTheBlanksAndTheGunsLevels) {
  const struct {
    int stake;
    int mostBlanks;
    // A gun's level travels in its slot's count, so these are the counts seen on gun slots.
    std::set<int> gunLevels;
  } cases[] = {{1, 2, {0}}, {3, 1, {1, 2}}, {5, 0, {1, 2, 3}}};
  KVMRJSON base;
  // With each scheme already at the top there is none left to win, so no slot may offer one.
  base.schm.assign(kGunCount, kTopScheme);
  Random random(1);
  for (const auto& expected : cases) {
    int mostBlanks = 0;
    std::set<int> gunLevels;
    // A hundred draws give the rarer gun levels and the largest number of blanks time to turn up,
    // as both are compared exactly.
    for (int i = 0; i < 100; ++i) {
      int blanks = 0;
      for (const OnlineLotteryItem& slot : DrawSlots(expected.stake, base, random)) {
        blanks += std::holds_alternative<Blank>(slot.prize);
        const Item* item = std::get_if<Item>(&slot.prize);
        if (item && *item == Item::Gun) gunLevels.insert(slot.count);
        EXPECT_FALSE(item && *item == Item::Scheme);
      }
      mostBlanks = std::max(mostBlanks, blanks);
    }
    EXPECT_EQ(mostBlanks, expected.mostBlanks);
    EXPECT_EQ(gunLevels, expected.gunLevels);
  }
}

TEST(Lottery, AStakeIsPaidOnlyInFull) {
  const struct {
    int held;
    int stake;
    bool isPaid;
    int left;
  } cases[] = {{5, 5, true, 0}, {7, 3, true, 4}, {2, 3, false, 2}, {0, 1, false, 0}};
  for (const auto& c : cases) {
    KVMRJSON base;
    base.tic = c.held;
    EXPECT_EQ(CanPayStake(base, c.stake), c.isPaid) << c.held << " for " << c.stake;
    // A stake that can't be met is refused whole: two tickets against a stake of 3 stay two.
    EXPECT_EQ(PayStake(base, c.stake), c.isPaid) << c.held << " for " << c.stake;
    EXPECT_EQ(base.tic, c.left) << c.held << " for " << c.stake;
  }
}

TEST(Lottery, ToolsGoToTheirPlacesAndASchemeToAFreeSlot) {
  Random random(1);
  for (const auto& [tool, place] : {std::pair{Tool::Rod, &KVMRJSON::lake},
                                    {Tool::Saw, &KVMRJSON::frst},
                                    {Tool::Bucket, &KVMRJSON::well},
                                    {Tool::Pick, &KVMRJSON::mine}}) {
    KVMRJSON base;
    // No count is given, and a tool still arrives as one.
    Pay(base, {tool}, RealTables().cardData, random);
    EXPECT_EQ((base.*place).tls, 1);
  }
  KVMRJSON base;
  base.schm.assign(kGunCount, kTopScheme);
  // Slot 7 is the only one without a scheme, so the prize has just one place to go, and it starts
  // there at '0'.
  base.schm[7] = kNoScheme;
  Pay(base, {Item::Scheme, 1}, RealTables().cardData, random);
  EXPECT_EQ(base.schm[7], '0');
}

TEST(LotteryWheel, StopsAfterAnySwipeAndFavoursNoSlot) {
  Random random(1);
  // The cases cover a touch without movement, a swipe that took no time, where distance over time
  // would divide by zero, and a very fast one. Each must still set the wheel turning.
  for (const auto& [distance, seconds] : {std::pair{0.f, 0.f}, {500.f, 0.f}, {9000.f, 0.03f}}) {
    std::array<int, kSlotCount> wins{};
    for (int i = 0; i < 1000; ++i) {
      OnlineLotterySpin spin;
      spin.TakeSpin(SpinSpeed(distance, seconds, random));
      ASSERT_TRUE(spin.IsSpin());
      for (int frame = 0; frame < 400; ++frame) spin.Step();
      ASSERT_FALSE(spin.IsSpin());
      const int slot = spin.SlotAtPointer();
      // Adding the slot's own offset to the wheel's turn gives how far its middle is from the
      // pointer, and remainder folds that into -180 to 180.
      const float fromTop =
          std::remainder(spin.Degrees() + OnlineLotterySpin::kSlotDegrees * static_cast<float>(slot), 360.f);
      // The winning slot's middle is at most half a slot away, with a little room for float error
      // at the border.
      ASSERT_LE(std::abs(fromTop), OnlineLotterySpin::kSlotDegrees / 2 + 0.01f);
      ++wins.at(slot);
    }
    EXPECT_GT(std::ranges::min(wins), 60);
  }
}

}  // namespace
}  // namespace dunmere
