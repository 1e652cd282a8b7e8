/*
 * Parses a base from JSON text and turns it into a failure if its day is below 1; parse errors
 * pass through unchanged.
 */
#include "apps/tools/restore/Restorable.h"

#include "data/records/RecordJson.h"

namespace dunmere {

bool IsRestorable(const KVMRJSON& base) { return base.day >= 1; }

Result<KVMRJSON> ReadRestorable(std::string_view json) {
  Result<KVMRJSON> base = FromJson<KVMRJSON>(json);
  if (base && !IsRestorable(*base)) return Failure("it holds no base: its day is not 1 or later");
  return base;
}

}  // namespace dunmere
