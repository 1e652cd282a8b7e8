/*
 * Checks how BaseValues turns a card's type, level, gun or defence into `dm` and `hl`. Expected
 * gun and defence numbers are read from the same tables the function receives, so the tests follow
 * changes to that data.
 */
#include "cards/CardValues.h"

#include <gtest/gtest.h>

#include "data/records/Limits.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

const CardData& Data() { return RealTables().cardData; }

TEST(CardValuesTest, EachTypeTakesItsNumbersFromItsRow) {
  const GunCards& ak = Data().gunCards[ToIndex(CardGun::AK47)];
  const DefendCards& wall = Data().defendCards[ToIndex(CardDefend::StoneWall)];
  // A survivor adds 1 to the gun's damage and has 3 health; without a gun, row 0 applies. A zombie
  // gets 3 * (lv + 1) for both numbers, so lv 9 gives 30.
  const struct {
    CardOptions card;
    CardValues values;
  } cases[] = {
      {{.tp = CardType::Survivor}, {.dm = Data().gunCards[0].damage + 1, .hl = 3}},
      {{.tp = CardType::Survivor, .gn = CardGun::AK47}, {.dm = ak.damage + 1, .hl = 3}},
      {{.tp = CardType::HalfGun, .gn = CardGun::AK47}, {.dm = ak.damage}},
      {{.lv = 0, .sk = 4, .tp = CardType::Zombie}, {.dm = 3, .hl = 3}},
      {{.lv = 9, .tp = CardType::Zombie}, {.dm = 30, .hl = 30}},
      {{.tp = CardType::Defend, .df = CardDefend::StoneWall}, {.dm = wall.damage, .hl = wall.health}},
      {{.tp = CardType::Additional, .ab = CardAbility::Medkit}, {}},
      {{.tp = CardType::HalfSpec, .sp = CardSpec::Medic}, {}},
  };
  for (const auto& [card, values] : cases) EXPECT_EQ(BaseValues(card, Data()), values) << NameOf(card.tp);
}

TEST(CardValuesTest, AForgedCardReadsAsRowZeroAndCannotOverflow) {
  const CardValues bareHands = BaseValues({.tp = CardType::Survivor}, Data());
  for (const int forged : {-1, 54, 1 << 30}) {
    EXPECT_EQ(BaseValues({.tp = CardType::Survivor, .gn = static_cast<CardGun>(forged)}, Data()), bareHands);
    EXPECT_EQ(BaseValues({.tp = CardType::Defend, .df = static_cast<CardDefend>(forged)}, Data()),
              BaseValues({.tp = CardType::Defend}, Data()));
    EXPECT_EQ(BaseValues({.tp = static_cast<CardType>(forged)}, Data()), bareHands);
  }
  // The level is limited before multiplying, since 3 * 2,000,000,001 would not fit in a 32-bit
  // int. A negative level counts as 0, which gives 3.
  const CardValues top = BaseValues({.lv = 2'000'000'000, .tp = CardType::Zombie}, Data());
  EXPECT_EQ(top.hl, 3 * (kMaxCardLevel + 1));
  EXPECT_EQ(BaseValues({.lv = -5, .tp = CardType::Zombie}, Data()).hl, 3);
}

}  // namespace
}  // namespace dunmere
