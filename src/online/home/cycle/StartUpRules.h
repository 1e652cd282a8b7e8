#pragma once

#include "core/Random.h"
#include "data/records/KVMRJSON.h"

namespace dunmere {

/// Undoes what an outing left in the record, and fills in what it lacks, before the base is drawn from it.
void RepairBase(KVMRJSON& base, Random& random);

/// Draws tonight's three roads: a short, a middling and a long one.
void GenerateRide(KVMRJSON& base, Random& random);

}  // namespace dunmere
