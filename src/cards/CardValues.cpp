#include "cards/CardValues.h"

#include <algorithm>

#include "cards/CardRows.h"
#include "data/records/Limits.h"

namespace dunmere {
namespace {

constexpr int kSurvivorHealth = 3;
constexpr int kZombiePowerPerLevel = 3;

}  // namespace

int ShownLevel(const CardOptions& card) { return std::clamp(card.lv, 0, kMaxCardLevel) + 1; }

CardValues BaseValues(const CardOptions& card, const CardData& cardData) {
  switch (card.tp) {
    // A survivor hits for one more than his gun; bare hands are row 0.
    case CardType::Survivor: return {.dm = RowOf(cardData.gunCards, card.gn).damage + 1, .hl = kSurvivorHealth};
    case CardType::Zombie: {
      const int power = kZombiePowerPerLevel * ShownLevel(card);
      return {.dm = power, .hl = power};
    }
    case CardType::Defend: {
      const DefendCards& row = RowOf(cardData.defendCards, card.df);
      return {.dm = row.damage, .hl = row.health};
    }
    case CardType::HalfGun: return {.dm = RowOf(cardData.gunCards, card.gn).damage};
    case CardType::Additional:
    case CardType::HalfSpec: return {};
  }
  // A forged type reads as the first one, as the view shows it.
  return BaseValues({.lv = card.lv, .sk = card.sk, .tp = CardType::Survivor, .gn = card.gn}, cardData);
}

}  // namespace dunmere
