#pragma once

#include <string_view>

namespace dunmere {

enum class Building { Room, Pen, Generator, Generator2, Verstak, Verstak2, Stanok, Car, Safe, Banner, Antenna };

/// The sprite that shows it on a card.
std::string_view PictureOf(Building building);

}  // namespace dunmere
