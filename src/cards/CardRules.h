#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/CardData.h"

// The collection's edits: the deck editor, the exchange, the zombie merge and the survivor upgrade. Each refuses,
// changing nothing, when the cards it names are not where they should be, so that a stale screen cannot lose a card.

namespace dunmere {

class Random;

namespace CardRules {

/// Survivors first, then zombies, defences and additional cards, as the deck editor shows them.
bool CardPackNeedSorting(std::span<const CardOptions> pack);
/// Each type keeps its order. A half card, which has no place in a deck, stays at the end rather than be lost.
void CardPackSorting(PlayerCards& cards);

/// The deck card goes to the end of the free cards.
bool RemoveCardFromPack(PlayerCards& cards, std::string_view id);
/// The free card joins the deck, into an empty slot when `replacedId` is empty, else in place of that deck card,
/// which goes back to the free cards. Half cards and a full deck are refused.
bool PutCardInPack(PlayerCards& cards, std::string_view freeId, std::string_view replacedId = {});

inline constexpr int kCardsPerChange = 3;
/// Three free cards for one random card, which joins the free cards and is returned. A card named twice is taken
/// twice only when two free cards bear that id.
std::optional<CardOptions> MakeChange(PlayerCards& cards, std::span<const std::string> ids, const CardData& cardData,
                                      Random& random);

/// Two zombie cards of one picture and one level, by id; the second lends its picture to the merged card.
struct ZombiePair {
  std::string first;
  std::string second;

  bool operator==(const ZombiePair&) const = default;
};

/// Every pair among the deck's zombies, then the free ones: three equal cards make three pairs.
std::vector<ZombiePair> UPZ_LoadZombiePairs(const PlayerCards& cards);
/// The merged card that the pair would give, under the id it will keep; none once the pair is gone.
std::optional<CardOptions> MergedZombie(const PlayerCards& cards, const ZombiePair& pair, std::string id);
/// The merged card stays in the deck when a card of the pair came from it and there is room, else it is free.
std::optional<CardOptions> MakeUpgradeZombie(PlayerCards& cards, const ZombiePair& pair, std::string id);

/// A survivor, by id, and the half cards that it is to take, by id; an empty id is an empty slot.
struct SurvivorUpgrade {
  std::string survivor;
  std::string halfSpec;
  std::string halfGun;
};

/// A survivor takes a specialisation or a gun only while he has none.
bool CanTakeHalfCard(const CardOptions& survivor, const CardOptions& half);
/// The upgraded survivor under the id it will keep; none while the survivor's slot is empty or stale. A half card
/// that he cannot take counts as an empty slot.
std::optional<CardOptions> UPS_UpdateFinalCard(const PlayerCards& cards, const SurvivorUpgrade& upgrade,
                                               std::string id);
/// Whether the upgrade changes anything: a survivor and at least one half card that he takes.
bool CanUpgradeSurvivor(const PlayerCards& cards, const SurvivorUpgrade& upgrade);
/// Spends the half cards. The survivor stays in the deck when he came from it.
std::optional<CardOptions> MakeUpgradeSurvivor(PlayerCards& cards, const SurvivorUpgrade& upgrade, std::string id);

}  // namespace CardRules
}  // namespace dunmere
