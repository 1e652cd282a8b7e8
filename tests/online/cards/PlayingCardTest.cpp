/*
 * Loads cards from the real tables to check that the type decides where a card's numbers come
 * from, and that a value without a row is read as row zero.
 */
#include "online/cards/PlayingCard.h"

#include <gtest/gtest.h>

#include "support/GameData.h"

namespace dunmere {
namespace {

PlayingCard Load(CardType type, int value) {
  // The same value goes into every field, so whichever one the type looks at, it leads to row
  // `value`.
  return PlayingCard::LoadCard({value, value, "", type, static_cast<CardAbility>(value), static_cast<CardGun>(value),
                                static_cast<CardDefend>(value), static_cast<CardSpec>(value)},
                               RealTables().cardData);
}

TEST(PlayingCardTest, TakesItsNumbersFromItsType) {
  const int gunDamage = RealTables().cardData.gunCards[4].damage;
  EXPECT_EQ(Load(CardType::HalfGun, 4).dm, gunDamage);
  EXPECT_EQ(Load(CardType::Survivor, 4).dm, gunDamage + 1);
  const PlayingCard zombie = Load(CardType::Zombie, 4);
  EXPECT_EQ(std::pair(zombie.dm, zombie.hl), std::pair(15, 15));
  // Titles count from one, so row 4 is #5.
  EXPECT_TRUE(zombie.title.ends_with(" #5"));
}

TEST(PlayingCardTest, ReadsAValueWithoutARowAsRowZero) {
  for (const CardType type : AllOf<CardType>()) {
    for (const int forged : {-1, 54, 1 << 30}) {
      EXPECT_EQ(Load(type, forged).icon, Load(type, 0).icon);
      EXPECT_EQ(Load(type, forged).title, Load(type, 0).title);
    }
  }
}

}  // namespace
}  // namespace dunmere
