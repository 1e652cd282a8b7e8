#pragma once

#include <string_view>

#include "engine/draw/DrawList.h"
#include "engine/draw/Fonts.h"

namespace dunmere {

/// One line with no markup, centred in a box of the world and made smaller until it fits.
void DrawBannerText(DrawList& list, Fonts& fonts, std::string_view text, const Rect& box, Color color, int order);

}  // namespace dunmere
