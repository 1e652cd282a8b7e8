#pragma once

namespace dunmere {

/// The game's version: a decimal number, which the server's minimum is compared with.
extern const char* const kVersion;

}  // namespace dunmere
