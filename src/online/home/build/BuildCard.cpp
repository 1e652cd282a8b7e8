/*
 * Holds the fixed table of what can be built, with the price, text codes and counter of each card.
 * Quoting and building read their numbers from it, and the build panel shows the cards in its
 * order. The table is a static local, made on the first call, so pointers and references to its
 * cards stay valid while the game runs.
 */
#include "online/home/build/BuildCard.h"

#include <algorithm>

namespace dunmere {

// A cost lists item, amount, refund and rise: a room's stone starts at 40 and rises by 8, so with
// two rooms standing the next costs 56. Two cards may share a counter as stages of one thing.
// Generator is done when gen reaches 1, and Generator2, with stagesBelow = 1, when it reaches 2.
std::span<const BuildCard> BuildCard::All() {
  using enum Item;
  using enum FenceType;
  using enum Building;
  using enum Supply;
  using Base = KVMRJSON;
  // Names the third field of a cost; where the table leaves it out, nothing is given back.
  constexpr bool kRefunded = true;
  // clang-format off
  static const BuildCard kCards[] = {
      {Provoloka,   "provoloka",   "oprovoloka",   {{Wood, 8, kRefunded}, {Metal, 12, kRefunded}}},
      {WoodWall,    "woodwall",    "owoodwall",    {{Wood, 36, kRefunded}, {Metal, 4, kRefunded}}},
      {Koster,      "koster",      "okoster",      {{Wood, 12, kRefunded}, {Stone, 2, kRefunded}}},
      {Mina,        "mina",        "omina",        {{Bullets, 20, kRefunded}, {Metal, 20, kRefunded}}},
      {StoneWall,   "stonewall",   "ostonewall",   {{Stone, 36, kRefunded}, {Metal, 4, kRefunded}}},
      {MetalWall,   "metalwall",   "ometalwall",   {{Metal, 36, kRefunded}, {Wood, 4, kRefunded}}},
      {ZhbWall,     "zhbwall",     "ozhbwall",     {{Metal, 36, kRefunded}, {Stone, 36, kRefunded}}},
      {ElectroWall, "electrowall", "oelectrowall", {{Wood, 8, kRefunded}, {Metal, 18, kRefunded}}},
      {FenceType::Turret, "turret", "oturret",     {{Details, 2}, {Metal, 30, kRefunded}}},

      {Room,       "room",      "oroom",      {{Stone, 40, kRefunded, 8}, {Metal, 20, kRefunded, 4}}, {&Base::rms, kMaxRooms}},
      {Pen,        "zagon",     "ozagon",     {{Wood, 6, kRefunded}, {Metal, 30, kRefunded}}, {&Base::zgn, kMaxPens}},
      {Generator,  "generator", "ogenerator", {{Wood, 6, kRefunded}, {Metal, 18, kRefunded}}, {&Base::gen}},
      {Generator2, "gen2",      "ogen2",      {{Details, 12}}, {.counter = &Base::gen, .stagesBelow = 1}},
      {Verstak,    "verstak",   "tools",      {{Wood, 6, kRefunded}, {Metal, 14, kRefunded}}, {&Base::tls}},
      {Verstak2,   "verstak2",  "tools2",     {{Details, 8}}, {.counter = &Base::tls, .stagesBelow = 1}},
      {Stanok,     "stanok",    "gunstanok",  {{Details, 18}}, {&Base::stnk}},
      {Car,        "car",       "ocar",       {{Details, 24}}, {&Base::car}},
      {Safe,       "safe",      "osafe",      {{Details, 36}}, {&Base::safe}},
      {Banner,     "banner",    "oban",       {{Wood, 10, kRefunded}}, {&Base::bn}},
      {Antenna,    "antenna",   "rdobuild",   {{Details, 2, !kRefunded, 2}, {Metal, 4, !kRefunded, 4}}, {&Base::ant, kMaxAntennas}},

      {Trap,       "trap",       "trap",        {{Food, 2}, {Metal, 4}}, {&Base::trp, kMaxTraps}},
      {Filter,     "filter",     "filter",      {{Wood, 2}, {Metal, 3}}, {&Base::fltr, kMaxTraps}},
      {Bullets50,  "bullets50",  "obullets50",  {{Wood, 6}, {Metal, 25}}},
      {Bullets100, "bullets100", "obullets100", {{Wood, 10}, {Metal, 50}}},
      {Dart,       "dart",       "odrotitle",   {{Details, 4}, {Medkits, 16, kRefunded}}, {&Base::dro, kMaxDartUpgrades}},
  };
  // clang-format on
  return kCards;
}

// The result of the search is dereferenced unchecked, so `what` must have a card in the table.
// Variants of different types never compare equal, even when their enumerators have the same
// number.
const BuildCard& BuildCard::Of(Buildable what) { return *std::ranges::find(All(), what, &BuildCard::what); }

}  // namespace dunmere
