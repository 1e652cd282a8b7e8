#pragma once

#include "data/records/KVMRJSON.h"
#include "data/tables/GunsData.h"

namespace dunmere {

/// What would be left after the coming day. A negative balance is a shortfall.
struct Forecast {
  int balanceBullets = 0;
  int balanceFood = 0;
  int balanceWater = 0;

  bool IsShort() const { return balanceBullets < 0 || balanceFood < 0 || balanceWater < 0; }
  bool operator==(const Forecast&) const = default;
};

/// Judges by the wave that has just been fought.
Forecast ForecastDay(const KVMRJSON& base, const GunsData& gunsData);

}  // namespace dunmere
