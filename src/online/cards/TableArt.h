#pragma once

#include "ui/widgets/Box.h"
#include "ui/widgets/Image.h"

namespace dunmere {

inline constexpr Color kChipRed = Color::Hex(0xb5452f);
inline constexpr Color kChipBlue = Color::Hex(0x456a84);

/// The felt and the lamp's pool of light on it, in its wooden rail on the table's wood; all but the wood shaken by a
/// mine, `shake` far in the direction `jitter`. Each fills the table.
ui::Nodes Table(float shake, Vec2 jitter);
/// The same without the wood: the felt and its rail alone, filling what holds them.
ui::Nodes Felt(float shake = 0, Vec2 jitter = {});
/// A card lying face down, turned a little.
ui::Box Back(float spin);
/// A pile, or a cemetery: its top back with the count beside it.
ui::Box Pile(std::string name, int count, bool isCemetery, float height);
/// A side's chips. The last of them is on its way off the table while `fall` runs from 0 to 1: it shakes, then it is
/// flung aside and drops.
ui::Box Chips(bool isEnemy, int chips, float fall);

}  // namespace dunmere
