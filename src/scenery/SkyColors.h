#pragma once

#include "core/Color.h"

namespace dunmere {

/// The colours of everything outdoors at one moment.
struct SkyColors {
  Color zenith;
  Color sky;
  Color horizon;
  Color clouds;
  Color farCity;
  Color city;
  Color woods;
  Color mist;
  /// Multiplies whatever has colours of its own and stands in the open.
  Color ambient;
  Color foreground;

  /// `daylight` goes from 0 at night through dusk to 1 by day, and `overcast` from 0 to 1 as the rain sets in.
  static SkyColors At(float daylight, float overcast);
  /// The same moment in a flash of lightning.
  SkyColors Flashed() const;
};

}  // namespace dunmere
