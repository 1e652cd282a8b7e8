/*
 * Runs single battles on small hand-built tables and checks the events they record and the cards
 * they leave. Each test puts cards down, adjusts their damage, health or turns through `At`, calls
 * `Fight` once, then reads the outcome through `All`, `Hits`, `HitCards` and `IndexOf`. A card is
 * known throughout by its index in its side's `cards`, which is also what the events carry. Many
 * tests clear the enemy's turns, so that the player's attacks can be counted without an answer
 * from enemy units.
 */
#include "cards/Battle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Random.h"
#include "support/GameData.h"

namespace dunmere {
namespace {

using enum MatchEventType;
using enum Who;
using Abilities = std::array<CardAbility, 2>;

const CardData& Data() { return RealTables().cardData; }

CardOptions Survivor(CardGun gn = CardGun::None, CardSpec sp = CardSpec::None) {
  return {.tp = CardType::Survivor, .gn = gn, .sp = sp};
}
CardOptions Zombie(int lv = 0) { return {.lv = lv, .tp = CardType::Zombie}; }
CardOptions Defence(CardDefend df) { return {.tp = CardType::Defend, .df = df}; }

/// Cards put straight onto the table, the units played in the order they are put.
struct Table {
  // `cards` lists what was put down, while `units` and `defences` hold the copies on the table
  // that take damage. `turns` holds indexes into `cards`.
  Side player;
  Side enemy;
  std::vector<MatchEvent> events;
  // Fixed seeds make each fight repeatable; a test that wants other rolls replaces `random` before
  // `Fight`.
  Random random{1};
  Random decoration{1};

  Side& Of(Who who) { return who == Player ? player : enemy; }

  // Returns the card's number on its side, counted over units and defences together: two walls and
  // then a zombie are 0, 1 and 2. A defence gets no turn of its own.
  int Put(Who who, const CardOptions& card, Abilities abils = {}) {
    Side& side = Of(who);
    side.cards.push_back(card);
    const int index = Count(side.cards) - 1;
    TableCard onTable = OnTable(side, index, Data());
    onTable.abils = abils;
    if (card.tp == CardType::Defend) {
      side.defences.push_back(onTable);
    } else {
      side.units.push_back(onTable);
      side.turns.push_back(index);
    }
    return index;
  }
  // Searches by card number, since a place in the line is not the same thing once both lines are
  // in use. The reference points into a vector, so another `Put` on that side may invalidate it. A
  // card that has left the table throws; use `OnTheTable` to ask whether it is there.
  TableCard& At(Who who, int card) {
    for (auto* line : {&Of(who).units, &Of(who).defences}) {
      for (TableCard& onTable : *line) {
        if (onTable.card == card) return onTable;
      }
    }
    throw std::out_of_range("not on the table");
  }
  bool OnTheTable(Who who, int card) {
    for (auto* line : {&Of(who).units, &Of(who).defences}) {
      if (std::ranges::count(*line, card, &TableCard::card)) return true;
    }
    return false;
  }
  // Appends to `events` and changes both sides in place, so the checks that follow see the table
  // as the battle left it.
  void Fight(Who first = Player) {
    Battle(player, enemy, Data(), random, decoration, events).GAME_BattleProcess(first);
  }

  std::vector<MatchEvent> All(MatchEventType type, Who who) const {
    std::vector<MatchEvent> found;
    for (const MatchEvent& event : events) {
      if (event.type == type && event.who == who) found.push_back(event);
    }
    return found;
  }
  /// Damage each hit on `who` dealt, in order.
  std::vector<int> Hits(Who who) const {
    std::vector<int> hits;
    for (const MatchEvent& event : All(Hit, who)) hits.push_back(event.value);
    return hits;
  }
  std::vector<int> HitCards(Who who) const {
    std::vector<int> cards;
    for (const MatchEvent& event : All(Hit, who)) cards.push_back(event.card);
    return cards;
  }
  int IndexOf(MatchEventType type, Who who, int card) const {
    for (int i = 0; i < Count(events); ++i) {
      if (events[i].type == type && events[i].who == who && events[i].card == card) return i;
    }
    // No such event, which the test over many seeds reads as "not buried".
    return -1;
  }
};

constexpr int kTough = 200;  ///< A zombie's level that no test kills: 603 health.

TEST(BattleTest, UnitsAreHitOnlyWhenTheDefencesAreFewerThanTheTargets) {
  // A shotgun against two walls hits each once, then a unit.
  Table table;
  table.Put(Player, Survivor(CardGun::Winchester));
  const int wall1 = table.Put(Enemy, Defence(CardDefend::ZhbWall));
  const int wall2 = table.Put(Enemy, Defence(CardDefend::ZhbWall));
  const int zombie = table.Put(Enemy, Zombie(kTough));
  // The tough zombie would otherwise strike the gunman as well.
  table.enemy.turns.clear();
  table.Fight();
  EXPECT_THAT(table.HitCards(Enemy), testing::ElementsAre(wall1, wall2, zombie));
  EXPECT_THAT(table.Hits(Enemy), testing::ElementsAre(4, 4, 4));  // (11 + 1) / 3

  // Against three, three picks among them.
  Table walls;
  walls.Put(Player, Survivor(CardGun::Winchester));
  for (int i = 0; i < 3; ++i) walls.Put(Enemy, Defence(CardDefend::ZhbWall));
  walls.Put(Enemy, Zombie(kTough));
  walls.enemy.turns.clear();
  walls.Fight();
  EXPECT_EQ(walls.Hits(Enemy).size(), 3u);
  // The walls are cards 0 to 2 and the zombie is 3. The picks are random and may repeat, so just
  // their number and range are fixed.
  for (const int card : walls.HitCards(Enemy)) EXPECT_LT(card, 3);
}

TEST(BattleTest, DamageIsSplitByTheGunsTargetsWithinOneToAHundred) {
  // Each hit is a whole division raised to at least 1 and cut to 100. The Winchester's three
  // targets turn 5 into 1 each, and 2 into 0, raised to 1; the Glock's 300 becomes 100; the AK47's
  // 8 becomes two hits of 4.
  const struct {
    CardOptions attacker;
    int damage;
    std::vector<int> hits;
  } cases[] = {
      {Survivor(CardGun::Winchester), 5, {1, 1, 1}},
      {Survivor(CardGun::Winchester), 2, {1, 1, 1}},
      {Survivor(CardGun::Glock), 300, {100}},
      {Survivor(CardGun::AK47), 8, {4, 4}},  // two shots at the one card there is
      {Zombie(), 7, {7}},
  };
  for (const auto& [attacker, damage, hits] : cases) {
    Table table;
    // Overrides the damage taken from the card tables, so these cases don't move when the game's
    // numbers do.
    table.At(Player, table.Put(Player, attacker)).dm = damage;
    table.Put(Enemy, Zombie(kTough));
    table.enemy.turns.clear();
    table.Fight();
    EXPECT_EQ(table.Hits(Enemy), hits) << NameOf(attacker.gn) << " " << damage;
  }
}

TEST(BattleTest, SpecialistsAddDamageOrHealBeforeTheyAttack) {
  // A fresh table for each attacker, so no damage or used-up ability carries over. `at(0)` throws
  // if nothing was hit.
  const auto hitOf = [](const CardOptions& attacker) {
    Table table;
    table.Put(Player, attacker);
    table.Put(Enemy, Zombie(kTough));
    table.enemy.turns.clear();
    table.Fight();
    return table.Hits(Enemy).at(0);
  };
  const GunCards& rows = Data().gunCards[0];
  // The 1 is added for a survivor without a specialty too, as in the shotgun test's 11 + 1. The 3
  // comes just when the weapon suits the specialty: a Dragunov for the sniper, a Katana or no gun
  // for the strong one.
  const struct {
    CardOptions attacker;
    int hit;
  } cases[] = {
      {Survivor(CardGun::Dragunov, CardSpec::Sniper), Data().gunCards[ToIndex(CardGun::Dragunov)].damage + 1 + 3},
      {Survivor(CardGun::Glock, CardSpec::Sniper), Data().gunCards[ToIndex(CardGun::Glock)].damage + 1},
      {Survivor(CardGun::None, CardSpec::Strong), rows.damage + 1 + 3},
      {Survivor(CardGun::Katana, CardSpec::Strong), Data().gunCards[ToIndex(CardGun::Katana)].damage + 1 + 3},
      {Survivor(CardGun::Dragunov, CardSpec::Strong), Data().gunCards[ToIndex(CardGun::Dragunov)].damage + 1},
  };
  for (const auto& [attacker, hit] : cases) EXPECT_EQ(hitOf(attacker), hit) << NameOf(attacker.gn);

  // A medic heals the first hurt unit of his line, himself included; a mechanic the first hurt defence.
  Table table;
  const int hurt = table.Put(Player, Zombie(3));
  const int medic = table.Put(Player, Survivor(CardGun::None, CardSpec::Medic));
  const int wall = table.Put(Player, Defence(CardDefend::StoneWall));
  const int mechanic = table.Put(Player, Survivor(CardGun::None, CardSpec::Mechanic));
  // Gives turns to the two healers alone, so the hurt zombie stands by without attacking.
  table.player.turns = {medic, mechanic};
  table.At(Player, hurt).hl = 1;
  table.At(Player, wall).hl = 2;
  table.Put(Enemy, Zombie(kTough));
  table.enemy.turns.clear();
  table.Fight();
  // Healing goes all the way back to the base health, from 1 here and from 2 for the wall.
  EXPECT_EQ(table.At(Player, hurt).hl, table.At(Player, hurt).baseHealth);
  EXPECT_EQ(table.At(Player, wall).hl, table.At(Player, wall).baseHealth);
  EXPECT_EQ(table.All(Heal, Player).size(), 2u);
  // The healing shows once the medic has risen, before his blow.
  EXPECT_LT(table.IndexOf(Rise, Player, medic), table.IndexOf(Heal, Player, hurt));
  EXPECT_LT(table.IndexOf(Heal, Player, hurt), table.IndexOf(Attack, Player, medic));
}

TEST(BattleTest, AbilitiesGiveExtraAttacksAndSaveCardsOnce) {
  using enum CardAbility;
  // An ability adds one attack when it suits its bearer: bullets for the Glock, energy for the
  // Katana, brains for the zombie. Two of a kind add up, so the Glock with two bullets attacks 1 +
  // 2 times, while bullets on a Katana do nothing.
  const struct {
    CardOptions attacker;
    Abilities abils;
    int attacks;
  } cases[] = {
      {Survivor(CardGun::Glock), {Bullets, Bullets}, 3},
      {Survivor(CardGun::Katana), {Bullets, None}, 1},
      {Survivor(CardGun::Katana), {Bullets, Energy}, 2},
      {Survivor(CardGun::Glock), {Energy, None}, 1},
      {Zombie(), {Brains, None}, 2},
  };
  for (const auto& [attacker, abils, attacks] : cases) {
    Table table;
    table.Put(Player, attacker, abils);
    table.Put(Enemy, Zombie(kTough));
    table.enemy.turns.clear();
    table.Fight();
    EXPECT_EQ(table.All(Attack, Player).size(), static_cast<std::size_t>(attacks)) << NameOf(attacker.gn);
  }

  // Armour takes the next hit, a strike-back too; a medkit brings a card back once.
  Table table;
  const int armoured = table.Put(Player, Survivor(CardGun::Glock), {Armor, None});
  const int fire = table.Put(Enemy, Defence(CardDefend::Koster));
  table.Fight();
  // Health is still the full 3 although the fire struck back; the armour was spent in its place.
  EXPECT_EQ(table.At(Player, armoured).hl, 3);
  EXPECT_EQ(table.At(Player, armoured).abils[0], None);
  EXPECT_EQ(table.All(StrikeBack, Enemy).size(), 1u);
  EXPECT_FALSE(table.OnTheTable(Enemy, fire));

  Table healed;
  const int saved = healed.Put(Enemy, Zombie(), {Medkit, None});
  // Two attacks of 50: the first uses up the medkit, the second kills for good.
  healed.At(Player, healed.Put(Player, Survivor(CardGun::Glock), {Bullets, None})).dm = 50;
  healed.enemy.turns.clear();
  healed.Fight();
  // The blow that the medkit undoes is recorded as a heal and not as a death, hence one of each.
  EXPECT_EQ(healed.All(Heal, Enemy).size(), 1u);
  EXPECT_EQ(healed.All(Die, Enemy).size(), 1u);
  EXPECT_FALSE(healed.OnTheTable(Enemy, saved));
}

TEST(BattleTest, SomeDefencesStrikeBack) {
  const struct {
    CardDefend defence;
    bool strikesBack;
  } cases[] = {
      {CardDefend::Mina, true},       {CardDefend::Provoloka, true},  {CardDefend::ElectroWall, true},
      {CardDefend::Koster, true},     {CardDefend::Turret, true},     {CardDefend::WoodWall, false},
      {CardDefend::StoneWall, false}, {CardDefend::MetalWall, false}, {CardDefend::ZhbWall, false},
  };
  for (const auto& [defence, strikesBack] : cases) {
    Table table;
    // Tough enough to outlive any strike-back, so its hits can be read afterwards.
    const int attacker = table.Put(Player, Zombie(kTough));
    const int struck = table.Put(Enemy, Defence(defence));
    table.Fight();
    const std::vector<MatchEvent> back = table.All(StrikeBack, Enemy);
    ASSERT_EQ(back.size(), strikesBack ? 1u : 0u) << NameOf(defence);
    if (!strikesBack) continue;
    // Once, for the defence's own damage, whatever the show.
    const int damage = std::max(1, Data().defendCards[ToIndex(defence)].damage);
    // The lower bound matches the rule that a hit deals at least 1, for a defence whose row has no
    // damage.
    EXPECT_THAT(table.Hits(Player), testing::ElementsAre(damage)) << NameOf(defence);
    EXPECT_EQ(back[0].other, attacker);
    EXPECT_EQ(back[0].seconds > 0, defence == CardDefend::Mina) << "only a mine shakes the table";
    // Read from `cards` by number, because `At` would throw if the turret has fallen. `Defence`
    // names no gun, so this one was given to the card later.
    if (defence == CardDefend::Turret) EXPECT_EQ(table.enemy.cards[struck].gn, CardGun::AK47);
  }
}

TEST(BattleTest, ACardAtZeroTakesHitsForNothingAndOneBelowGivesWay) {
  // Three shots at the one zombie, the first leaving it at exactly 0.
  Table zero;
  // 9 over three shots is 3 each, exactly the zombie's health at level 0.
  zero.At(Player, zero.Put(Player, Survivor(CardGun::Winchester))).dm = 9;
  const int zombie = zero.Put(Enemy, Zombie());
  zero.Fight();
  // The two later shots still find the zombie but leave no hit in the record, and it dies once.
  EXPECT_THAT(zero.Hits(Enemy), testing::ElementsAre(3));
  EXPECT_EQ(zero.All(Die, Enemy).size(), 1u);
  EXPECT_FALSE(zero.OnTheTable(Enemy, zombie));

  // A wall, then the zombie twice: the zombie below 0 gives its second shot to the wall while it stands.
  const struct {
    CardDefend wall;
    // Card numbers, not damage: 0 is the wall and 1 the zombie.
    std::vector<int> hits;
  } cases[] = {{CardDefend::StoneWall, {0, 1, 0}}, {CardDefend::WoodWall, {0, 1}}};
  for (const auto& [wall, hits] : cases) {
    Table table;
    // 12 over three shots is 4 each, which takes the zombie from 3 to -1. The stone wall outlasts
    // its first 4 and takes the third shot too; the wooden one is down by then, so that shot is
    // lost.
    table.At(Player, table.Put(Player, Survivor(CardGun::Winchester))).dm = 12;
    table.Put(Enemy, Defence(wall));
    table.Put(Enemy, Zombie());
    table.enemy.turns.clear();
    table.Fight();
    EXPECT_EQ(table.HitCards(Enemy), hits) << NameOf(wall);
    // Just the wooden wall has to be gone; the stone one may stand or fall.
    EXPECT_TRUE(table.enemy.defences.empty() || wall == CardDefend::StoneWall);
  }
}

TEST(BattleTest, TheDeadLeaveTheirLineBeforeTheNextAttack) {
  // A unit killed before its turn loses it to the next one played, whichever the shots found.
  int killedFirst = 0;
  // The Glock picks one of the two zombies at random, so several seeds are needed to see the weak
  // one shot.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Table table;
    table.random = Random(seed);
    table.At(Player, table.Put(Player, Survivor(CardGun::Glock))).dm = 50;
    const int weak = table.Put(Enemy, Zombie());
    const int tough = table.Put(Enemy, Zombie(kTough));
    table.Fight();
    const std::vector<MatchEvent> attacks = table.All(Attack, Enemy);
    ASSERT_FALSE(attacks.empty());
    // The tough one was hit instead, and this seed shows nothing about a lost turn.
    if (table.IndexOf(Bury, Enemy, weak) < 0) continue;
    ++killedFirst;
    EXPECT_LT(table.IndexOf(Bury, Enemy, weak), table.IndexOf(Attack, Enemy, tough));
    for (const MatchEvent& attack : attacks) EXPECT_EQ(attack.card, tough);
  }
  // Without this the test would pass even if no seed had ever killed the weak zombie.
  EXPECT_GT(killedFirst, 0);

  // The extra attack of the one who killed finds nothing left to hit.
  Table extra;
  extra.At(Player, extra.Put(Player, Survivor(CardGun::Glock), {CardAbility::Bullets, CardAbility::None})).dm = 50;
  extra.Put(Enemy, Zombie());
  extra.Fight();
  const std::vector<MatchEvent> shots = extra.All(Attack, Player);
  ASSERT_EQ(shots.size(), 2u);
  // The second attack is still recorded, with a value of 0 and no hit to go with it.
  EXPECT_EQ(shots[1].value, 0);
  EXPECT_EQ(extra.Hits(Enemy).size(), 1u);

  // One killed by a strike-back lands the rest of its shots and uses up its extra attack without making it.
  Table mine;
  const int gunman = mine.Put(Player, Survivor(CardGun::Winchester), {CardAbility::Bullets, CardAbility::None});
  mine.Put(Enemy, Defence(CardDefend::Mina));
  mine.Put(Enemy, Zombie(kTough));
  mine.enemy.turns.clear();
  mine.Fight();
  // The mine, and two more shots after its strike-back has already doomed the gunman.
  EXPECT_EQ(mine.Hits(Enemy).size(), 3u);
  // The ability is spent, yet the attack count below stays at one.
  EXPECT_EQ(mine.All(Ability, Player).size(), 1u);
  EXPECT_EQ(mine.All(Attack, Player).size(), 1u);
  EXPECT_FALSE(mine.OnTheTable(Player, gunman));
}

TEST(BattleTest, WithNoUnitsTheBattleIsOverAtOnce) {
  Table table;
  table.Put(Player, Defence(CardDefend::Mina));
  table.Put(Enemy, Defence(CardDefend::Turret));
  // Defences take no turns, so whoever is named first, nothing is recorded.
  table.Fight(Enemy);
  EXPECT_TRUE(table.events.empty());
}

}  // namespace
}  // namespace dunmere
