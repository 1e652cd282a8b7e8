#pragma once

#include "online/combat/house/HousePainter.h"

namespace dunmere {

/// The rooms with their lamps and lift shafts, and the walls, slabs and roofs around them.
void DrawHouse(const HousePainter& painter, const House& house);

/// A lift's two leaves. `opening` goes from 0, shut, to 1.
void DrawLiftLeaves(const HousePainter& painter, Vec2 threshold, float opening);

}  // namespace dunmere
