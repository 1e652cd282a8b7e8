/*
 * Edits a player's collection, which is a deck and a list of free cards, by finding cards by id
 * and moving, spending or replacing them. Each edit makes its checks first, on the untouched
 * collection or on a copy, and only then takes cards out, so a refusal leaves everything as it
 * was. The zombie merge and the survivor upgrade build their result with the same functions that
 * give the preview, so both agree. Lookups return pointers and iterators into the lists, which do
 * not outlive a change to the list, so values needed later are copied first.
 */
#include "cards/CardRules.h"

#include <algorithm>
#include <utility>

#include "core/Math.h"
#include "data/records/Limits.h"

namespace dunmere::CardRules {
namespace {

using Cards = std::vector<CardOptions>;

// The lower bound matters as well, since a stored type may be negative.
bool IsDeckType(CardType type) { return ToIndex(type) >= 0 && ToIndex(type) <= ToIndex(CardType::Additional); }

/// Survivors 0 to additional cards 3; anything else after them.
int SortKey(const CardOptions& card) {
  return IsDeckType(card.tp) ? ToIndex(card.tp) : ToIndex(CardType::Additional) + 1;
}

Cards::iterator Find(Cards& cards, std::string_view id) { return std::ranges::find(cards, id, &CardOptions::id); }

// Null when absent, unlike the overload for a list that may change, which returns end().
const CardOptions* Find(const Cards& cards, std::string_view id) {
  const auto found = std::ranges::find(cards, id, &CardOptions::id);
  return found == cards.end() ? nullptr : &*found;
}

/// From the deck when it is there, else from the free cards.
const CardOptions* FindAnywhere(const PlayerCards& cards, std::string_view id) {
  const CardOptions* card = Find(cards.pack, id);
  return card ? card : Find(cards.free, id);
}

/// Takes the card out of the deck, or else out of the free cards; true when it was in the deck.
bool TakeAnywhere(PlayerCards& cards, std::string_view id) {
  // Looks in the same order as FindAnywhere, so the card taken is the one that was found. When
  // neither list holds the id, the erase below would get end(), so check first.
  if (const auto card = Find(cards.pack, id); card != cards.pack.end()) {
    cards.pack.erase(card);
    return true;
  }
  cards.free.erase(Find(cards.free, id));
  return false;
}

/// Needs the card to be there.
void TakeFree(PlayerCards& cards, std::string_view id) { cards.free.erase(Find(cards.free, id)); }

/// The card replaces cards that came from the deck: it joins the deck while there is room.
void PutBack(PlayerCards& cards, CardOptions card, bool fromDeck) {
  (fromDeck && Count(cards.pack) < kDeckSize ? cards.pack : cards.free).push_back(std::move(card));
}

bool IsMergeable(const CardOptions* first, const CardOptions* second) {
  // Null stands for a card that was not found and makes no pair.
  return first && second && first->tp == CardType::Zombie && second->tp == CardType::Zombie &&
         first->sk == second->sk && first->lv == second->lv;
}

/// Both cards of the pair, which may share an id; none once either is gone.
std::optional<std::pair<CardOptions, CardOptions>> PairOf(const PlayerCards& cards, const ZombiePair& pair) {
  // The first card is taken out of a copy before the second is sought. With one card "a", the pair
  // "a" and "a" finds nothing the second time; with two such cards it finds the other.
  PlayerCards rest = cards;
  const CardOptions* first = FindAnywhere(rest, pair.first);
  if (!first) return std::nullopt;
  // Copied, because taking the card out ends the pointer's life.
  const CardOptions firstCard = *first;
  TakeAnywhere(rest, pair.first);
  const CardOptions* second = FindAnywhere(rest, pair.second);
  if (!IsMergeable(&firstCard, second)) return std::nullopt;
  return std::pair{firstCard, *second};
}

const CardOptions* FreeHalf(const PlayerCards& cards, std::string_view id, CardType type) {
  // An empty id means an empty slot, so it must not match a card whose own id is empty.
  if (id.empty()) return nullptr;
  const CardOptions* half = Find(cards.free, id);
  return half && half->tp == type ? half : nullptr;
}

const CardOptions* UpgradedSurvivor(const PlayerCards& cards, const SurvivorUpgrade& upgrade) {
  const CardOptions* survivor = upgrade.survivor.empty() ? nullptr : FindAnywhere(cards, upgrade.survivor);
  return survivor && survivor->tp == CardType::Survivor ? survivor : nullptr;
}

/// The half cards that the survivor takes, null for an empty or refused slot.
std::pair<const CardOptions*, const CardOptions*> TakenHalves(const PlayerCards& cards, const SurvivorUpgrade& upgrade,
                                                              const CardOptions& survivor) {
  // The two slots are judged apart: a refused specialisation does not stop the gun.
  const CardOptions* spec = FreeHalf(cards, upgrade.halfSpec, CardType::HalfSpec);
  const CardOptions* gun = FreeHalf(cards, upgrade.halfGun, CardType::HalfGun);
  return {spec && CanTakeHalfCard(survivor, *spec) ? spec : nullptr,
          gun && CanTakeHalfCard(survivor, *gun) ? gun : nullptr};
}

}  // namespace

bool CardPackNeedSorting(std::span<const CardOptions> pack) {
  // Types may repeat or go up by one. A deck of types 0, 0, 1, 2 is in order; 0, 2 needs sorting
  // because it skips 1, and so does any deck that starts with 1.
  int last = ToIndex(CardType::Survivor) - 1;  // so that the first must be a survivor
  for (const CardOptions& card : pack) {
    // Sorting cannot give these cards a place among the four types, so they do not ask for it.
    if (!IsDeckType(card.tp)) continue;
    const int type = ToIndex(card.tp);
    if (type != last && type != last + 1) return true;
    last = type;
  }
  return false;
}

void CardPackSorting(PlayerCards& cards) { std::ranges::stable_sort(cards.pack, {}, SortKey); }

bool RemoveCardFromPack(PlayerCards& cards, std::string_view id) {
  const auto card = Find(cards.pack, id);
  if (card == cards.pack.end()) return false;
  // The moved card leaves an empty shell in the deck, which the erase then removes.
  cards.free.push_back(std::move(*card));
  cards.pack.erase(card);
  return true;
}

bool PutCardInPack(PlayerCards& cards, std::string_view freeId, std::string_view replacedId) {
  const auto card = Find(cards.free, freeId);
  if (card == cards.free.end() || !IsDeckType(card->tp)) return false;
  // A full deck is no obstacle to a replacement, since one card leaves as one joins.
  if (replacedId.empty() ? Count(cards.pack) >= kDeckSize : !Find(std::as_const(cards.pack), replacedId)) return false;

  // Lifted out first: RemoveCardFromPack adds to the free cards, which could leave the iterator
  // dangling.
  CardOptions joining = std::move(*card);
  cards.free.erase(card);
  if (!replacedId.empty()) RemoveCardFromPack(cards, replacedId);
  // The new card goes to the end, not into the replaced card's position; sorting is a separate
  // step.
  cards.pack.push_back(std::move(joining));
  return true;
}

std::optional<CardOptions> MakeChange(PlayerCards& cards, std::span<const std::string> ids, const CardData& cardData,
                                      Random& random) {
  if (Count(ids) != kCardsPerChange) return std::nullopt;
  // The cards are taken from a copy, one by one, so a missing third id leaves the first two in
  // place, and an id named twice needs two cards.
  Cards free = cards.free;
  for (const std::string& id : ids) {
    const auto card = Find(free, id);
    if (card == free.end()) return std::nullopt;
    free.erase(card);
  }
  cards.free = std::move(free);
  cards.free.push_back(CardData::GetRandomCard(cardData, random));
  // Returned as a copy, so the caller's card does not depend on the list.
  return cards.free.back();
}

std::vector<ZombiePair> UPZ_LoadZombiePairs(const PlayerCards& cards) {
  Cards zombies = CardData::GetCardsByType(cards.pack, CardType::Zombie);
  std::ranges::copy(CardData::GetCardsByType(cards.free, CardType::Zombie), std::back_inserter(zombies));
  std::vector<ZombiePair> pairs;
  for (std::size_t i = 0; i < zombies.size(); ++i) {
    // Starting after i gives each pair once and never pairs a card with itself.
    for (std::size_t j = i + 1; j < zombies.size(); ++j) {
      if (IsMergeable(&zombies[i], &zombies[j])) pairs.push_back({zombies[i].id, zombies[j].id});
    }
  }
  return pairs;
}

std::optional<CardOptions> MergedZombie(const PlayerCards& cards, const ZombiePair& pair, std::string id) {
  const auto both = PairOf(cards, pair);
  if (!both) return std::nullopt;
  // Held to the records' bound, so that merging the strongest cards cannot overflow.
  const int level = std::min(std::max(both->second.lv, 0), kMaxCardLevel - 1) + 1;
  // A pair at level 0 gives 1, a negative level counts as 0 and also gives 1, and a pair at
  // kMaxCardLevel stays there.
  return CardOptions{.lv = level, .sk = both->second.sk, .id = std::move(id), .tp = CardType::Zombie};
}

std::optional<CardOptions> MakeUpgradeZombie(PlayerCards& cards, const ZombiePair& pair, std::string id) {
  // Proves that both cards exist, which the two takes below rely on.
  std::optional<CardOptions> merged = MergedZombie(cards, pair, std::move(id));
  if (!merged) return std::nullopt;
  const bool firstFromDeck = TakeAnywhere(cards, pair.first);
  const bool secondFromDeck = TakeAnywhere(cards, pair.second);
  // One card from the deck is enough. The pair has already left, so a deck of legal size that gave
  // a card has room.
  PutBack(cards, *merged, firstFromDeck || secondFromDeck);
  return merged;
}

bool CanTakeHalfCard(const CardOptions& survivor, const CardOptions& half) {
  if (survivor.tp != CardType::Survivor) return false;
  if (half.tp == CardType::HalfSpec) return survivor.sp == CardSpec::None;
  return half.tp == CardType::HalfGun && survivor.gn == CardGun::None;
}

std::optional<CardOptions> UPS_UpdateFinalCard(const PlayerCards& cards, const SurvivorUpgrade& upgrade,
                                               std::string id) {
  const CardOptions* survivor = UpgradedSurvivor(cards, upgrade);
  if (!survivor) return std::nullopt;
  const auto [spec, gun] = TakenHalves(cards, upgrade, *survivor);
  // A slot without an accepted half keeps what the survivor already has.
  return CardOptions{.sk = survivor->sk,
                     .id = std::move(id),
                     .tp = CardType::Survivor,
                     .gn = gun ? gun->gn : survivor->gn,
                     .sp = spec ? spec->sp : survivor->sp};
}

bool CanUpgradeSurvivor(const PlayerCards& cards, const SurvivorUpgrade& upgrade) {
  const CardOptions* survivor = UpgradedSurvivor(cards, upgrade);
  if (!survivor) return false;
  const auto [spec, gun] = TakenHalves(cards, upgrade, *survivor);
  // Without a half card the preview would still show a survivor, but there would be nothing to pay
  // for.
  return spec || gun;
}

std::optional<CardOptions> MakeUpgradeSurvivor(PlayerCards& cards, const SurvivorUpgrade& upgrade, std::string id) {
  if (!CanUpgradeSurvivor(cards, upgrade)) return std::nullopt;
  CardOptions upgraded = *UPS_UpdateFinalCard(cards, upgrade, std::move(id));
  const auto [spec, gun] = TakenHalves(cards, upgrade, *UpgradedSurvivor(cards, upgrade));
  // Ids are copied because the halves point into the free cards, and the erases below shift those.
  // An empty string safely means no half, as a half with an empty id is never accepted.
  const std::string specId = spec ? spec->id : "";
  const std::string gunId = gun ? gun->id : "";
  // Tells where the survivor was, which decides where the upgraded one goes.
  const bool fromDeck = TakeAnywhere(cards, upgrade.survivor);
  if (!specId.empty()) TakeFree(cards, specId);
  if (!gunId.empty()) TakeFree(cards, gunId);
  PutBack(cards, upgraded, fromDeck);
  return upgraded;
}

}  // namespace dunmere::CardRules
