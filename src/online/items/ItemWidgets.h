#pragma once

#include <string>

#include "online/items/Goods.h"
#include "online/items/GunText.h"
#include "ui/widgets/Box.h"

namespace dunmere {

inline constexpr float kItemIconSize = 52;

/// An item's picture with a text beside it, which is called `name` and turns red when `isShort`.
ui::Box ItemAmount(std::string name, Item item, std::string amount, bool isShort = false, float size = kItemIconSize);
ui::Box ItemAmount(std::string name, Item item, int amount, bool isShort = false, float size = kItemIconSize);

/// A counter of an outing's bar, over the world: the stock's picture and how much of it there is, called `name`.
ui::Box StockPill(std::string name, std::string icon, int value);

/// A price, marked when the base holds less.
ui::Box ItemCost(std::string name, Item item, int amount, const KVMRJSON& base);

/// A weapon's picture on a bench, or on a sheet of blue paper. Give it a size; the picture is called `name`.
ui::Box GunDisplay(std::string name, std::string icon, bool isScheme = false, float iconWidth = 440);

/// A gun's numbers, one below another, called `prefix` + "Range", "Rate", "Clip" and "Damage".
ui::Box GunStatsList(const std::string& prefix, const GunStats& stats);

}  // namespace dunmere
