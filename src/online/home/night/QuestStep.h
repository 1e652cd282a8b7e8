#pragma once

#include "core/Random.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

/// One night of the global quest: work on the vaccine, or the spread of the epidemic.
void QuestStep(KVMRJSON& base, Random& random);

}  // namespace dunmere
