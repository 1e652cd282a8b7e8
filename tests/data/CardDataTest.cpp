/*
 * Checks how CardData builds and judges decks, and what single cards may carry. Draws come from a
 * Random seeded with a constant, so loops can gather results in sets and compare the whole range
 * of outcomes, not one sample. The enemy deck is derived from a player deck that the test edits
 * first, and gun cards are held against the weapon rules in OnlineHelpers.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/GameData.h"

namespace dunmere {
namespace {

using Deck = std::vector<CardOptions>;

TEST(CardData, TheStarterDeckIsValidAndRepeatsNoFace) {
  Random random(1);
  Deck deck = CardData::DefaultCardsPack(random);
  ASSERT_EQ(deck.size(), 22u);
  std::set<int> faces;
  std::set<std::string> ids;
  for (int i = 0; i < 12; ++i) faces.insert(deck[i].sk);
  for (const CardOptions& card : deck) ids.insert(card.id);
  EXPECT_EQ(faces.size(), 12u);
  EXPECT_EQ(ids.size(), 22u);

  // A 23rd card of this type leaves the pack good, while the Survivor added after it does not, so
  // the check looks at card types and not at the plain size.
  deck.push_back({.tp = CardType::HalfSpec});
  EXPECT_TRUE(CardData::CardPackIsGood(deck));
  deck.push_back({.tp = CardType::Survivor});
  EXPECT_FALSE(CardData::CardPackIsGood(deck));
}

TEST(CardData, RandomCardsAreOfEveryKindButNone) {
  Random random(1);
  std::set<std::tuple<CardType, CardAbility, CardGun, CardDefend, CardSpec>> kinds;
  for (int i = 0; i < 5000; ++i) {
    const CardOptions card = CardData::GetRandomCard(RealTables().cardData, random);
    kinds.emplace(card.tp, card.ab, card.gn, card.df, card.sp);
  }
  // The counts are added, not multiplied: a random card varies in one respect at a time, giving 75
  // kinds in all.
  EXPECT_EQ(kinds.size(), 2u + 9 + 6 + 5 + 53);
}

TEST(CardData, TheEnemyDeckFollowsThePlayers) {
  using Levels = std::vector<int>;
  const std::pair<int, std::set<Levels>> cases[] = {
      {0, {Levels(6, 0)}},
      {1, {Levels(6, 0), {1, 0, 0, 0, 0, 0}}},
      {3000, {Levels(6, 100)}},
      {2'000'000'000, {Levels(6, 100)}},  // forged: its double would overflow
  };
  Random random(1);
  for (const auto& [playerLevels, expected] : cases) {
    Deck player = CardData::DefaultCardsPack(random);
    // Two armed cards for the player let the enemy have one to three, as the last expectation of
    // the loop body confirms.
    player[0].gn = player[1].gn = CardGun::AK47;
    player[6].lv = playerLevels;
    std::set<Levels> seen;
    std::set<int> armed;
    for (int i = 0; i < 40; ++i) {
      const Deck enemy = CardData::EnemyCardsPack(player, RealTables().cardData, random);
      ASSERT_TRUE(CardData::CardPackIsGood(enemy));
      Levels levels;
      for (const CardOptions& card : CardData::GetCardsByType(enemy, CardType::Zombie)) levels.push_back(card.lv);
      seen.insert(levels);
      armed.insert(22 - static_cast<int>(std::ranges::count(enemy, CardGun::None, &CardOptions::gn)));
      EXPECT_EQ(std::ranges::count(enemy, CardSpec::None, &CardOptions::sp), 22);
    }
    // Equality of sets demands that each listed outcome turns up within 40 decks and that no other
    // does. A player level of 1 may therefore raise the first zombie or none.
    EXPECT_EQ(seen, expected);
    EXPECT_THAT(armed, testing::ElementsAre(1, 2, 3));
  }
}

TEST(CardData, AbilitiesGoOnlyOnCardsThatCanUseThem) {
  const CardOptions cards[] = {
      {}, {.gn = CardGun::Katana}, {.gn = CardGun::AKS74Spetsnaz}, {.tp = CardType::Zombie}, {.tp = CardType::Defend}};
  using enum CardAbility;
  // Each string has one mark per entry of cards, in the same order: "--x--" allows Bullets on the
  // AKS74Spetsnaz card alone.
  for (const auto& [ability, expected] : {std::pair{Bullets, "--x--"},
                                          {Energy, "xx---"},
                                          {Medkit, "xxxx-"},
                                          {Armor, "xxxx-"},
                                          {Brains, "---x-"},
                                          {Repair, "----x"}}) {
    std::string allowed;
    for (const CardOptions& card : cards) allowed += CardData::CanAddAdditional(ability, card) ? 'x' : '-';
    EXPECT_EQ(allowed, expected) << NameOf(ability);
  }
}

TEST(CardData, GunCardsAreOfTheirWeaponsClass) {
  using namespace OnlineHelpers;
  for (const CardGun card : AllOf<CardGun>()) {
    if (card == CardGun::None) continue;
    const GunType gun = ParseEnum<GunType>(NameOf(card)).value();
    // A repair share of 0.4 from an AK47 marks the gun as its close kin, as M16 is; Dragunov, at
    // 0.25, falls below.
    const bool isAutomatic = GunRepairKoeff(gun, GunType::AK47) >= 0.4f;
    EXPECT_EQ(CardData::GunIsRifle(card), GunIsRifle(gun)) << NameOf(card);
    EXPECT_EQ(CardData::GunIsMelee(card), GunIsMelee(gun)) << NameOf(card);
    EXPECT_EQ(CardData::GunTargetsCount(CardType::Survivor, card), GunIsShotgun(gun) ? 3 : isAutomatic ? 2 : 1);
    EXPECT_EQ(CardData::GunTargetsCount(CardType::Zombie, card), 1);
  }
}

}  // namespace
}  // namespace dunmere
