#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/records/CardOptions.h"

// Titles and descriptions are text codes.

namespace dunmere {

class Random;

struct DefendCards {
  std::string title;
  CardDefend type = CardDefend::None;
  std::string icon;
  int damage = 0;
  int health = 0;

  DUNMERE_FIELDS(title, type, icon, damage, health)
};

struct AdditionalCards {
  std::string title;
  CardAbility type = CardAbility::None;
  std::string icon;
  std::string desc;

  DUNMERE_FIELDS(title, type, icon, desc)
};

struct GunCards {
  std::string title;
  CardGun type = CardGun::None;
  std::string icon;
  std::string shoot;
  int damage = 0;  ///< A survivor who holds it hits for one more.

  DUNMERE_FIELDS(title, type, icon, shoot, damage)
};

struct SpecCards {
  std::string title;
  CardSpec type = CardSpec::None;
  std::string desc;

  DUNMERE_FIELDS(title, type, desc)
};

/// The cards' pictures, sounds and numbers, and the rules of decks. Row i of a list describes value i.
struct CardData {
  /// A deck holds this many survivors, as many zombies and as many defences.
  static constexpr int kFightersPerType = 6;
  static constexpr int kAdditionalsPerDeck = 4;

  /// The starter deck.
  static std::vector<CardOptions> DefaultCardsPack(Random& random);
  static CardOptions GetRandomCard(const CardData& carddata, Random& random);
  /// A deck about as strong as the player's.
  static std::vector<CardOptions> EnemyCardsPack(std::span<const CardOptions> playerCards, const CardData& carddata,
                                                 Random& random);

  static bool CardPackIsGood(std::span<const CardOptions> cardpack);
  /// Copies: a card is changed by finding its id in the list that holds it.
  static std::vector<CardOptions> GetCardsByType(std::span<const CardOptions> cardpack, CardType selectedType);

  static bool CanAddAdditional(CardAbility someAbility, const CardOptions& someCard);
  /// How many cards one attack hits.
  static int GunTargetsCount(CardType someType, CardGun someGun);
  static bool GunIsRifle(CardGun someGun);
  /// Bare hands count as melee.
  static bool GunIsMelee(CardGun someGun);

  std::vector<std::string> survivorCards;
  std::vector<std::string> zombieCards;
  std::vector<DefendCards> defendCards;
  std::vector<AdditionalCards> additionalCards;
  std::vector<GunCards> gunCards;  ///< Row 0 is bare hands.
  std::vector<SpecCards> specCards;

  std::vector<std::string> zombieAttacks;
  std::vector<std::string> bodyHits;
  std::string survHit;
  std::string woodHit;
  std::string metalHit;
  std::string metallightHit;
  std::string stoneHit;
  std::string shockHit;
  std::string fireHit;
  std::string boomHit;
  std::string cardDieClip;
  std::string eatClip;
  std::string drinkClip;
  std::string reloadClip;

  DUNMERE_FIELDS(survivorCards, zombieCards, defendCards, additionalCards, gunCards, specCards, zombieAttacks, bodyHits,
                 survHit, woodHit, metalHit, metallightHit, stoneHit, shockHit, fireHit, boomHit, cardDieClip, eatClip,
                 drinkClip, reloadClip)
};

}  // namespace dunmere
