/*
 * Exercises the rules for managing a player's cards: sorting the deck, moving cards between `pack`
 * and `free`, trading three cards for one, merging zombies and fitting half cards to survivors.
 * The tests build a PlayerCards in memory, call a rule on it and compare the ids left in the two
 * lists, so the order within each list is part of what they check. For refusals they compare the
 * whole struct with a copy taken before the call, which shows that a refused call changes nothing.
 * Generators get fixed seeds, so each run sees the same cards.
 */
#include "cards/CardRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Random.h"
#include "data/records/Limits.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using namespace CardRules;
using ::testing::ElementsAre;

CardOptions Card(std::string id, CardType tp) { return {.id = std::move(id), .tp = tp}; }
// The parameters run sk, lv but the initialiser runs lv, sk, because designated initialisers must
// follow the order in which CardOptions declares its fields. Zombie("a", 7, 2) therefore has sk 7
// and lv 2.
CardOptions Zombie(std::string id, int sk, int lv) {
  return {.lv = lv, .sk = sk, .id = std::move(id), .tp = CardType::Zombie};
}
// With the same sk on every survivor, a test can write the expected result of an upgrade with this
// helper as well.
CardOptions Survivor(std::string id, CardSpec sp = CardSpec::None, CardGun gn = CardGun::None) {
  return {.sk = 7, .id = std::move(id), .tp = CardType::Survivor, .gn = gn, .sp = sp};
}

std::vector<std::string> Ids(const std::vector<CardOptions>& cards) {
  std::vector<std::string> ids;
  for (const CardOptions& card : cards) ids.push_back(card.id);
  return ids;
}

/// A valid deck whose ids are d0..d21, and `free` after it.
PlayerCards FullDeck(std::vector<CardOptions> free = {}) {
  // The ids are overwritten by position below, so a test can name a card such as d6 without
  // depending on the ids the generator gave.
  Random random(3);
  PlayerCards cards{.pack = CardData::DefaultCardsPack(random), .free = std::move(free)};
  for (int i = 0; i < kDeckSize; ++i) cards.pack[i].id = "d" + std::to_string(i);
  return cards;
}

TEST(CardRulesTest, ADeckIsSortedByTypeAndKeepsEachTypesOrder) {
  using enum CardType;
  const struct {
    std::vector<CardType> types;
    bool needsSorting;
  } cases[] = {
      {{}, false},
      {{Survivor, Survivor, Zombie, Defend, Additional}, false},
      {{Survivor, Zombie, Survivor}, true},
      {{Zombie, Defend}, true},                // no survivor first
      {{Survivor, Zombie, Additional}, true},  // a type skipped
      {{Survivor, HalfSpec, Zombie}, false},   // half cards are not looked at
  };
  for (const auto& [types, needsSorting] : cases) {
    std::vector<CardOptions> pack;
    for (const CardType type : types) pack.push_back(Card(std::to_string(pack.size()), type));
    EXPECT_EQ(CardPackNeedSorting(pack), needsSorting) << Count(types);
  }

  // Two survivors and two zombies are interleaved with other types, so the result shows that cards
  // of one type keep their relative order. The half card has no place in the type order and ends
  // up last.
  PlayerCards cards{.pack = {Card("a1", Additional), Card("h", HalfGun), Card("z1", Zombie), Card("s1", Survivor),
                             Card("z2", Zombie), Card("s2", Survivor), Card("d1", Defend)}};
  CardPackSorting(cards);
  EXPECT_THAT(Ids(cards.pack), ElementsAre("s1", "s2", "z1", "z2", "d1", "a1", "h"));
  EXPECT_FALSE(CardPackNeedSorting(cards.pack));
}

TEST(CardRulesTest, CardsMoveBetweenTheDeckAndTheFreeCards) {
  PlayerCards cards = FullDeck({Card("fz", CardType::Zombie), Card("fh", CardType::HalfSpec)});

  // A full deck takes a card only in place of another, which goes back to the free cards.
  EXPECT_FALSE(PutCardInPack(cards, "fz"));
  // d0 gives up its place and fz is appended at the back of the deck rather than put into d0's
  // slot. In `free`, fz leaves and d0 joins at the end, giving fh, d0.
  EXPECT_TRUE(PutCardInPack(cards, "fz", "d0"));
  EXPECT_EQ(cards.pack.back().id, "fz");
  EXPECT_THAT(Ids(cards.free), ElementsAre("fh", "d0"));
  // The swap succeeds although the resulting deck is not valid. The count is still kDeckSize, so
  // moving cards does not enforce what CardPackIsGood demands beyond size.
  EXPECT_FALSE(CardData::CardPackIsGood(cards.pack));

  // With one card out, the deck has room, so d0 can return without naming a card to replace.
  EXPECT_TRUE(RemoveCardFromPack(cards, "d1"));
  EXPECT_EQ(Count(cards.pack), kDeckSize - 1);
  EXPECT_TRUE(PutCardInPack(cards, "d0"));
  EXPECT_EQ(Count(cards.pack), kDeckSize);

  // Refused, with nothing changed: a half card, a card that is not free, a slot that holds no such card.
  const PlayerCards before = cards;
  EXPECT_FALSE(PutCardInPack(cards, "fh", "d2"));
  EXPECT_FALSE(PutCardInPack(cards, "d3", "d2"));
  // d1 has been free since its removal above, so it is the unknown slot that gets this call
  // refused.
  EXPECT_FALSE(PutCardInPack(cards, "d1", "nowhere"));
  EXPECT_FALSE(RemoveCardFromPack(cards, "fh"));
  EXPECT_EQ(cards, before);
}

TEST(CardRulesTest, AnExchangeTakesThreeFreeCardsForOneRandomCard) {
  PlayerCards cards =
      FullDeck({Survivor("s1"), Survivor("s2"), Card("g", CardType::HalfGun), Card("k", CardType::Defend)});
  const PlayerCards before = cards;
  Random random(5);

  // Each list breaks one condition: two ids instead of three, an id that is in the deck, and one
  // free card named twice.
  const std::vector<std::string> tooFew = {"s1", "g"};
  const std::vector<std::string> notFree = {"s1", "g", "d0"};
  const std::vector<std::string> twice = {"s1", "s1", "g"};
  for (const auto& ids : {tooFew, notFree, twice}) {
    EXPECT_FALSE(MakeChange(cards, ids, RealTables().cardData, random));
    EXPECT_EQ(cards, before);
  }

  // A half card counts towards the three, though the deck would not accept it. The new card joins
  // the end of `free` behind k, the one card not given away.
  const std::vector<std::string> ids = {"s1", "s2", "g"};
  const std::optional<CardOptions> card = MakeChange(cards, ids, RealTables().cardData, random);
  ASSERT_TRUE(card);
  EXPECT_EQ(Count(card->id), kShortIdLength);
  EXPECT_THAT(Ids(cards.free), ElementsAre("k", card->id));
  EXPECT_EQ(cards.pack, before.pack);
}

TEST(CardRulesTest, EveryTwoEqualZombiesArePaired) {
  // Zombies pair when both sk and lv match, wherever they lie: b differs in lv and c in sk. The
  // three equal ones, p, a and d, give three pairs, with the deck's card first.
  const PlayerCards cards{.pack = {Zombie("p", 7, 2), Card("s", CardType::Survivor)},
                          .free = {Zombie("a", 7, 2), Zombie("b", 7, 3), Zombie("c", 8, 2), Zombie("d", 7, 2)}};
  EXPECT_THAT(UPZ_LoadZombiePairs(cards),
              ElementsAre(ZombiePair{"p", "a"}, ZombiePair{"p", "d"}, ZombiePair{"a", "d"}));
  EXPECT_TRUE(UPZ_LoadZombiePairs({.free = {Zombie("a", 1, 0), Zombie("b", 2, 0)}}).empty());
}

TEST(CardRulesTest, AMergedZombieIsOneLevelUpAndStaysInTheDeckWhenItCameFromThere) {
  // Both sources are used up and the new card goes to the back of one list: the deck if at least
  // one source was there, otherwise `free`. In the first case c is not part of the pair and stays.
  const struct {
    const char* name;
    PlayerCards cards;
    std::vector<std::string> pack;
    std::vector<std::string> free;
  } cases[] = {
      {"three free", {.free = {Zombie("a", 7, 2), Zombie("b", 7, 2), Zombie("c", 7, 2)}}, {}, {"c", "new"}},
      {"one from the deck",
       {.pack = {Zombie("a", 7, 2), Survivor("s")}, .free = {Zombie("b", 7, 2)}},
       {"s", "new"},
       {}},
      {"both from the deck", {.pack = {Zombie("a", 7, 2), Zombie("b", 7, 2)}}, {"new"}, {}},
  };
  for (const auto& [name, start, pack, free] : cases) {
    PlayerCards cards = start;
    const std::optional<CardOptions> merged = MakeUpgradeZombie(cards, {"a", "b"}, "new");
    ASSERT_TRUE(merged) << name;
    // Two zombies of lv 2 give one of lv 3, and sk carries over unchanged.
    EXPECT_EQ(*merged, Zombie("new", 7, 3)) << name;
    EXPECT_EQ(Ids(cards.pack), pack) << name;
    EXPECT_EQ(Ids(cards.free), free) << name;
  }

  // A full deck that loses two zombies keeps the merged one, and is no longer valid.
  PlayerCards full = FullDeck();
  // A merge needs equal sk and lv. This line evens out sk, so the test relies on the default deck
  // holding zombies of the same lv at positions 6 and 7. Two cards out and one in leave kDeckSize
  // - 1.
  full.pack[6].sk = full.pack[7].sk;
  ASSERT_TRUE(MakeUpgradeZombie(full, {"d6", "d7"}, "new"));
  EXPECT_EQ(Count(full.pack), kDeckSize - 1);
  EXPECT_EQ(full.pack.back().id, "new");
  EXPECT_FALSE(CardData::CardPackIsGood(full.pack));
}

TEST(CardRulesTest, AStaleOrForgedPairIsRefused) {
  const PlayerCards start{.free = {Zombie("a", 7, 2), Zombie("b", 7, 3), Zombie("top", 1, kMaxCardLevel),
                                   Zombie("top2", 1, kMaxCardLevel), Zombie("same", 4, 0), Zombie("same", 4, 0)}};
  // The pairs fail in turn because the levels differ, because one id is not there, and because a
  // single card cannot be merged with itself.
  for (const ZombiePair& pair : {ZombiePair{"a", "b"}, ZombiePair{"a", "gone"}, ZombiePair{"a", "a"}}) {
    PlayerCards cards = start;
    EXPECT_FALSE(MakeUpgradeZombie(cards, pair, "new")) << pair.first << pair.second;
    EXPECT_EQ(cards, start);
  }
  // The strongest cards stay within the records' bound; two cards that share an id are still two.
  PlayerCards cards = start;
  EXPECT_EQ(MakeUpgradeZombie(cards, {"top", "top2"}, "new")->lv, kMaxCardLevel);
  // Here two separate entries carry the id, unlike {"a", "a"} above, so there are two cards to use
  // up and lv goes from 0 to 1.
  EXPECT_EQ(MakeUpgradeZombie(cards, {"same", "same"}, "new2")->lv, 1);
  EXPECT_THAT(Ids(cards.free), ElementsAre("a", "b", "new", "new2"));
}

TEST(CardRulesTest, ASurvivorTakesTheHalfCardsHeHasNoneOf) {
  const PlayerCards start{.pack = {Survivor("deck"), Survivor("sniper", CardSpec::Sniper),
                                   Survivor("full", CardSpec::Medic, CardGun::AK47)},
                          .free = {Survivor("free", CardSpec::Strong),
                                   {.id = "spec", .tp = CardType::HalfSpec, .sp = CardSpec::Shuler},
                                   {.id = "gun", .tp = CardType::HalfGun, .gn = CardGun::Winchester}}};
  // A half card is used only where the survivor has none of that kind. `sniper` keeps Sniper and
  // takes just the gun, while `full` has both and is refused.
  const struct {
    SurvivorUpgrade upgrade;
    std::optional<CardOptions> result;
  } cases[] = {
      {{"deck", "spec", "gun"}, Survivor("new", CardSpec::Shuler, CardGun::Winchester)},
      {{"sniper", "spec", "gun"}, Survivor("new", CardSpec::Sniper, CardGun::Winchester)},
      {{"free", "", "gun"}, Survivor("new", CardSpec::Strong, CardGun::Winchester)},
      {{"full", "spec", "gun"}, std::nullopt},
      {{"deck", "", ""}, std::nullopt},
      {{"deck", "gun", "spec"}, std::nullopt},  // each slot takes its own kind
      {{"", "spec", ""}, std::nullopt},
      {{"spec", "spec", ""}, std::nullopt},
  };
  for (const auto& [upgrade, result] : cases) {
    PlayerCards cards = start;
    EXPECT_EQ(MakeUpgradeSurvivor(cards, upgrade, "new"), result) << upgrade.survivor;
    if (!result) EXPECT_EQ(cards, start) << upgrade.survivor;
  }

  // The preview shows the survivor as he stands while nothing fits, and the upgrade keeps him in the deck.
  EXPECT_EQ(UPS_UpdateFinalCard(start, {"full", "spec", ""}, "new"), Survivor("new", CardSpec::Medic, CardGun::AK47));
  PlayerCards cards = start;
  ASSERT_TRUE(MakeUpgradeSurvivor(cards, {"deck", "", "gun"}, "new"));
  // The upgraded survivor moves to the back of the deck under his new id. The gun card is used up,
  // and the spec card, which was not named, stays free.
  EXPECT_THAT(Ids(cards.pack), ElementsAre("sniper", "full", "new"));
  EXPECT_THAT(Ids(cards.free), ElementsAre("free", "spec"));
}

}  // namespace
}  // namespace dunmere
