/*
 * Moves workers one at a time between the idle pool and a place, so the total stays the same: 2
 * idle and 1 at the lake become 1 and 2.
 */
#include "online/home/gathering/WorkerRules.h"

namespace dunmere {

int TotalWorkers(const KVMRJSON& base) {
  return base.wrkrs + base.lake.ppl + base.well.ppl + base.frst.ppl + base.mine.ppl;
}

bool CanAddWorker(const KVMRJSON& base, const CraftPlace& place) { return base.wrkrs > 0 && place.ppl < place.tls; }

void AddWorkerToLocation(KVMRJSON& base, CraftPlace& place) {
  if (!CanAddWorker(base, place)) return;
  --base.wrkrs;
  ++place.ppl;
}

void RemoveWorkerFromLocation(KVMRJSON& base, CraftPlace& place) {
  if (!CanRemoveWorker(place)) return;
  --place.ppl;
  ++base.wrkrs;
}

}  // namespace dunmere
