#pragma once

#include <string_view>

#include "core/Result.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

/// A base that may stand in for a player's: an object of the base's fields whose `day` is 1 or later. An empty
/// object, or a blank record, would wipe the base it replaced.
Result<KVMRJSON> ReadRestorable(std::string_view json);
bool IsRestorable(const KVMRJSON& base);

}  // namespace dunmere
