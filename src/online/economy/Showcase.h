#pragma once

#include "engine/draw/Atlases.h"
#include "ui/widgets/Box.h"

// What makes a prize look like one.
namespace dunmere {

/// A sprite on the canvas, with its pivot at `position`. At a `zoom` of 1 it is as large as it was drawn.
inline Transform OnCanvas(Vec2 position, float zoom = 1, float degrees = 0) {
  constexpr float kPixelsPerUnit = 100;
  return Transform::At(position, degrees, Vec2{zoom, -zoom} * kPixelsPerUnit);
}

/// Two sheaves of light that turn against each other.
void DrawRays(DrawList& list, Atlases& atlases, Vec2 centre, float radius, float seconds);

/// A dark stage on which `prize` springs into view before turning rays.
ui::Box Showcase(Engine& engine, ui::Nodes prize, float height);

}  // namespace dunmere
