#pragma once

#include "data/records/KVMRJSON.h"

namespace dunmere {

/// The idle ones and those at every place.
int TotalWorkers(const KVMRJSON& base);

/// Each needs an idle worker and a free tool. `place` is one of the base's own.
bool CanAddWorker(const KVMRJSON& base, const CraftPlace& place);
inline bool CanRemoveWorker(const CraftPlace& place) { return place.ppl > 0; }

/// These do nothing where they cannot.
void AddWorkerToLocation(KVMRJSON& base, CraftPlace& place);
void RemoveWorkerFromLocation(KVMRJSON& base, CraftPlace& place);

}  // namespace dunmere
