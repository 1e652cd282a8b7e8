#pragma once

#include "core/Color.h"

namespace dunmere {

class Backdrop;

/// How a house is lit at this moment.
struct HouseLight {
  Color outdoors = kWhite;
  /// Outer walls, slabs and the yard, which get a little of the lamps' light.
  Color walls = kWhite;
  Color indoors = kWhite;
  /// 0 by day, 1 at night.
  float darkness = 0;

  /// Full day when there is no backdrop.
  static HouseLight Under(const Backdrop* backdrop);
};

}  // namespace dunmere
