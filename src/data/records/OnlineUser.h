#pragma once

#include <string>

#include "data/records/Fields.h"

namespace dunmere {

/// A player's public profile.
struct OnlineUser {
  std::string nick;
  int cntr = 0;      ///< A row of the country table.
  std::string indx;  ///< A random key from 0 to 1 with 2 decimals, by which opponents are drawn.
  int sc = 0;        ///< Rating.

  void Sanitize();

  DUNMERE_FIELDS(nick, cntr, indx, sc)
  bool operator==(const OnlineUser&) const = default;
};

}  // namespace dunmere
