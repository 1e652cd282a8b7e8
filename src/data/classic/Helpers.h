#pragma once

#include <string>

#include "core/Random.h"

/// The classic game's small shared rules.
namespace dunmere::Helpers {

/// A person's ID: 32 hexadecimal digits.
std::string GenerateUniqueID(Random& random);

/// A scene's `gamelvl`: 1 up to 128 kills in finished runs, then one more with each doubling.
int GameLevel(int totalkilled);

/// Called by the share buttons. There is nowhere to share to.
inline void ShareResult(int /*score*/) {}

}  // namespace dunmere::Helpers
