/*
 * Builds the starter deck, single random cards and enemy decks, and answers the rule questions
 * about what a deck holds, which extras fit a card and how many targets a gun hits. Nothing here
 * keeps state: the card tables and the generator come in as arguments, and each new card passes
 * through WithId for its own id. Kinds are drawn from the tables, whose row numbers follow the
 * enumerations.
 */
#include "data/cards/CardData.h"

#include <algorithm>
#include <numeric>

#include "data/records/Limits.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

using Deck = std::vector<CardOptions>;

constexpr int kFighters = CardData::kFightersPerType;
constexpr int kAutomaticTargets = 2;
constexpr int kShotgunTargets = 3;
constexpr int kMaxEnemyZombieLevel = 100;
constexpr float kAnyDefenceChance = 0.05f;

CardOptions WithId(CardOptions card, Random& random) {
  card.id = OnlineHelpers::GenerateShortID(random);
  return card;
}

int RandomLook(Random& random) { return random.Range(0, kLookCount); }

/// Any but None.
template <class Row>
auto RandomKind(const std::vector<Row>& rows, Random& random) {
  // Row 0 is None, so the draw starts at 1. A table needs at least two rows: with one, Range(1, 1)
  // gives 1, which is past its end.
  return rows[random.Range(1, Count(rows))].type;
}

/// From half of the player's up to twice as much.
int DrawBudget(int players, Random& random) { return random.Range(players / 2, 2 * players); }

// One time in twenty the kind is any at all. Otherwise half the draws copy the player's kind, and
// the rest split evenly, so Koster and WoodWall each get a little under a quarter beyond what is
// copied.
CardDefend EnemyDefence(CardDefend players, const CardData& data, Random& random) {
  if (random.Chance(kAnyDefenceChance)) return RandomKind(data.defendCards, random);
  if (random.Chance(0.5f)) return players;
  return random.Chance(0.5f) ? CardDefend::Koster : CardDefend::WoodWall;
}

bool IsPistol(CardGun gun) {
  using enum CardGun;
  return gun == DE || gun == Glock || gun == Makarov || gun == Colt || gun == SigSauer || gun == HKUSP;
}

bool IsShotgun(CardGun gun) { return gun == CardGun::Ithaca || gun == CardGun::Mossberg || gun == CardGun::Winchester; }

}  // namespace

Deck CardData::DefaultCardsPack(Random& random) {
  std::array<int, kLookCount> looks;
  std::iota(looks.begin(), looks.end(), 0);
  // Each place draws from the looks not yet placed, so no two of the twelve fighters share one.
  // This needs kLookCount to be at least twelve.
  for (int i = 0; i < kLookCount; ++i) std::swap(looks[i], looks[random.Range(i, kLookCount)]);

  Deck deck;
  for (int i = 0; i < 2 * kFighters; ++i) {
    deck.push_back(WithId({.sk = looks[i], .tp = i < kFighters ? CardType::Survivor : CardType::Zombie}, random));
  }
  for (int i = 0; i < kFighters; ++i) {
    const CardDefend kind = i < kFighters / 2 ? CardDefend::Koster : CardDefend::WoodWall;
    deck.push_back(WithId({.tp = CardType::Defend, .df = kind}, random));
  }
  using enum CardAbility;
  // The four kinds match kAdditionalsPerDeck; with another number the starter deck would fail
  // CardPackIsGood.
  for (const CardAbility ability : {Bullets, Medkit, Repair, Brains}) {
    deck.push_back(WithId({.tp = CardType::Additional, .ab = ability}, random));
  }
  return deck;
}

CardOptions CardData::GetRandomCard(const CardData& carddata, Random& random) {
  // The cast needs the card types to count up from 0 without gaps. Only the field that belongs to
  // the drawn type is set below; the others keep their defaults.
  CardOptions card{.tp = static_cast<CardType>(random.Range(0, kEnumCount<CardType>))};
  switch (card.tp) {
    case CardType::Survivor:
    case CardType::Zombie: card.sk = RandomLook(random); break;
    case CardType::Defend: card.df = RandomKind(carddata.defendCards, random); break;
    case CardType::Additional: card.ab = RandomKind(carddata.additionalCards, random); break;
    case CardType::HalfSpec: card.sp = RandomKind(carddata.specCards, random); break;
    case CardType::HalfGun: card.gn = RandomKind(carddata.gunCards, random); break;
  }
  return WithId(card, random);
}

// Measures the player's deck by its armed survivors, its specialists and its zombies' levels,
// draws a budget from each figure, and spends the budgets while dealing the new cards.
Deck CardData::EnemyCardsPack(std::span<const CardOptions> playerCards, const CardData& carddata, Random& random) {
  int guns = 0;
  int specs = 0;
  int levels = 0;
  for (const CardOptions& card : playerCards) {
    guns += card.tp == CardType::Survivor && card.gn != CardGun::None;
    specs += card.tp == CardType::Survivor && card.sp != CardSpec::None;
    // Held to the records' bound, so that no sum of a forged deck can overflow.
    if (card.tp == CardType::Zombie) levels += std::clamp(card.lv, 0, kMaxCardLevel);
  }
  // A count of 4 draws from Range(2, 8), so 2 to 7, and a count of 0 stays 0: a player without
  // guns meets no armed survivors.
  for (int* budget : {&guns, &specs, &levels}) *budget = DrawBudget(*budget, random);

  Deck deck;
  for (int i = 0; i < kFighters; ++i) {
    CardOptions card{.tp = CardType::Survivor};
    // The budgets are spent from the first survivor on, so the same ones tend to get both a
    // speciality and a gun. What exceeds six is lost: a budget of 9 arms all six.
    if (i < specs) card.sp = RandomKind(carddata.specCards, random);
    if (i < guns) card.gn = RandomKind(carddata.gunCards, random);
    card.sk = RandomLook(random);
    deck.push_back(WithId(card, random));
  }
  for (int i = 0; i < kFighters; ++i) {
    // Each zombie takes a sixth of what is left, so the levels fall along the row: 60 gives 10, 8,
    // 7, 5, 5 and 4. The lower bound of 1 lets a small budget be spent: 3 gives 1, 1, 1 and then
    // zeros.
    const int level = levels > 0 ? std::clamp(levels / kFighters, 1, kMaxEnemyZombieLevel) : 0;
    levels -= level;
    deck.push_back(WithId({.lv = level, .sk = RandomLook(random), .tp = CardType::Zombie}, random));
  }
  // One defence is dealt for each of the player's, so the result has six only if the player's deck
  // has.
  for (const CardOptions& players : GetCardsByType(playerCards, CardType::Defend)) {
    deck.push_back(WithId({.tp = CardType::Defend, .df = EnemyDefence(players.df, carddata, random)}, random));
  }
  for (int i = 0; i < kAdditionalsPerDeck; ++i) {
    deck.push_back(WithId({.tp = CardType::Additional, .ab = RandomKind(carddata.additionalCards, random)}, random));
  }
  return deck;
}

// The four counts must match exactly. The half cards are not counted, so they do not change the
// answer.
bool CardData::CardPackIsGood(std::span<const CardOptions> cardpack) {
  const auto count = [&](CardType type) { return std::ranges::count(cardpack, type, &CardOptions::tp); };
  return count(CardType::Survivor) == kFighters && count(CardType::Zombie) == kFighters &&
         count(CardType::Defend) == kFighters && count(CardType::Additional) == kAdditionalsPerDeck;
}

Deck CardData::GetCardsByType(std::span<const CardOptions> cardpack, CardType selectedType) {
  Deck cards;
  for (const CardOptions& card : cardpack) {
    if (card.tp == selectedType) cards.push_back(card);
  }
  return cards;
}

// Bullets and Energy divide the survivors between them: bare hands count as melee, so an unarmed
// survivor takes Energy and not Bullets.
bool CardData::CanAddAdditional(CardAbility someAbility, const CardOptions& someCard) {
  const bool isSurvivor = someCard.tp == CardType::Survivor;
  const bool isZombie = someCard.tp == CardType::Zombie;
  switch (someAbility) {
    case CardAbility::Bullets: return isSurvivor && !GunIsMelee(someCard.gn);
    case CardAbility::Energy: return isSurvivor && GunIsMelee(someCard.gn);
    case CardAbility::Medkit:
    case CardAbility::Armor: return isSurvivor || isZombie;
    case CardAbility::Brains: return isZombie;
    case CardAbility::Repair: return someCard.tp == CardType::Defend;
    case CardAbility::None: break;
  }
  // None fits every card.
  return true;
}

int CardData::GunTargetsCount(CardType someType, CardGun someGun) {
  if (someType == CardType::Zombie || !InRange(someGun)) return 1;
  if (IsPistol(someGun) || GunIsRifle(someGun) || GunIsMelee(someGun)) return 1;
  // Automatics are whatever is left over, so a new gun hits two targets unless it is added to one
  // of the lists.
  return IsShotgun(someGun) ? kShotgunTargets : kAutomaticTargets;
}

bool CardData::GunIsRifle(CardGun someGun) {
  using enum CardGun;
  constexpr CardGun kRifles[] = {Dragunov,         M21,         Remington,   Mosin,  Tokarev,
                                 BarretM82,        GalilSniper, HKG36Sniper, HKPSG1, RomakPSL,
                                 SpringfieldM1903, VSSVintorez, XM21};
  return std::ranges::count(kRifles, someGun) > 0;
}

// Relies on the order of CardGun: the melee weapons must stay together from Bat to Wrench, with no
// firearm between them.
bool CardData::GunIsMelee(CardGun someGun) {
  return someGun == CardGun::None || (someGun >= CardGun::Bat && someGun <= CardGun::Wrench);
}

}  // namespace dunmere
