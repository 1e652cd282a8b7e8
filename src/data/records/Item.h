#pragma once

#include <string>

#include "data/records/Enums.h"

namespace dunmere {

/// What can be traded, offered or awarded. Records name an item by its enumerator (`NameOf`, `ParseEnum`).
DUNMERE_ENUM(Item, Bullets, Food, Water, Wood, Stone, Metal, Medkits, Fuel, Details, Rprkits, Tickets, Cards, Scheme,
             Gun)

/// The picture's name, such as "icons/bullets". A particular weapon has its own in the weapon table.
inline std::string ItemIcon(Item item) {
  std::string name(NameOf(item));
  if (!name.empty()) name[0] += 'a' - 'A';
  return "icons/" + name;
}

}  // namespace dunmere
