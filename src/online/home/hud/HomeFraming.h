#pragma once

#include "core/Geometry.h"

namespace dunmere {

/// What the home view has to show, and what of the window it may use.
struct HomeSight {
  /// In world units: the street, the house with what stands on its roof, and the yard before it.
  Rect world;
  /// The share of the window's height that the interface covers from the top.
  float coveredShare = 0;
  /// The window's width over its height.
  float aspect = 16.f / 9;
};

/// Where the home camera looks from.
struct HomeFrame {
  float halfHeight = 0;
  float centreY = 0;
  /// The view's right edge, when it is at home.
  float right = 0;
};

/// The part of the world that the view keeps in sight for a house of so many rooms, with the leftmost defence or
/// survivor at `leftmost`.
Rect HomeSightOf(int rooms, float leftmost);

/// The closest view that shows all of `sight.world` below the interface, the street along the window's bottom edge.
HomeFrame FrameHome(const HomeSight& sight);

}  // namespace dunmere
