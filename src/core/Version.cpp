/*
 * Fixes the version text at compile time from the DUNMERE_VERSION macro.
 */
#include "core/Version.h"

namespace dunmere {

const char* const kVersion = DUNMERE_VERSION;

}  // namespace dunmere
