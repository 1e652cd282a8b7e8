#pragma once

#include "online/home/build/BuildCard.h"
#include "ui/widgets/Box.h"

namespace dunmere {

inline constexpr float kBuildCardWidth = 400;

/// A card of the build panel: its picture, what it does, its price and its button.
ui::Box BuildCardView(const KVMRJSON& base, const BuildCard& card, ui::Action build);

}  // namespace dunmere
