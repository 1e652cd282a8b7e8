#pragma once

#include "engine/draw/DrawList.h"

namespace dunmere {

// Plain-coloured shapes with smooth edges at any size.

/// The corners go round the shape in either direction.
void AddConvex(DrawList& list, std::span<const Vec2> corners, Color color, int order = 0);
/// From `atMin` at the rectangle's lowest y to `atMax` at its highest.
void AddRoundedRect(DrawList& list, const Rect& rect, float radius, Color atMin, Color atMax, int order = 0);
inline void AddRoundedRect(DrawList& list, const Rect& rect, float radius, Color color, int order = 0) {
  AddRoundedRect(list, rect, radius, color, color, order);
}
/// A band `width` wide outside the rectangle, that goes from `inner` to `outer`: an outline, a shadow or a glow.
void AddRoundedRim(DrawList& list, const Rect& rect, float radius, float width, Color inner, Color outer,
                   int order = 0);
void AddCircle(DrawList& list, Vec2 centre, float radius, Color color, int order = 0);
void AddLine(DrawList& list, Vec2 from, Vec2 to, float width, Color color, int order = 0);

}  // namespace dunmere
