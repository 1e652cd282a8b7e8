#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dunmere {

/// Where the scripted card player sits down.
enum class CardTableKind {
  /// The practice match of the home's card panel, against the starter deck.
  Training,
  /// A raid's card house: one match against a deck made on the player's.
  House,
  /// The raid's cup: up to three such matches, until one is not won.
  Cup,
};

struct CardsResult {
  int won = 0;
  int played = 0;
  /// How each match ended, in order: W, L or D.
  std::string outcomes;
};

/// Plays at that table from a base with the starter deck, each match dealt from a seed drawn from `seed`.
CardsResult PlayCardTable(CardTableKind kind, std::uint64_t seed, const std::filesystem::path& dataFolder);

}  // namespace dunmere
