#pragma once

#include <functional>
#include <string>

#include "data/records/KVMRJSON.h"
#include "data/records/OnlineMarket.h"
#include "ui/widgets/Box.h"

namespace dunmere {

struct GunsData;

/// The picture of a market item: the weapon's for a gun, none for a name outside the market's.
std::string GetItemIcon(const std::string& name, GunType gun, const GunsData& gunsData);
/// The goods text: the count of a resource, or a gun's name, level and condition.
std::string GetItemCount(const std::string& name, int count, GunType gun, int hp, int level);

/// A lot in the list of those on sale. The purchase marks `lot` bought, whatever comes of it.
struct OnlineMarketItem {
  std::string lotID;
  OnlineMarket lot;
  bool isHidden = false;  ///< By the only-can-buy filter.

  /// Whether its buy button is enabled: the lot is not bought, as far as this player knows, and can be paid for.
  bool Recheck(const KVMRJSON& base) const;
};

/// One of the player's own lots.
struct OnlineMarketMyItem {
  std::string lotID;
  OnlineMarket lot;
};

/// One side of a lot in a row: a caption over the goods' picture and text, which are called `iconName` and `countName`.
ui::Box LotSide(std::string iconName, std::string countName, const std::string& caption, bool isGun, std::string icon,
                std::string count);

/// The market's ten items as cards to tick, five to a row, called `name`; each card is called by its item's name.
/// `selected` is an item name, or "" for none.
ui::Box ItemToggles(std::string name, const std::string& selected,
                    const std::function<void(const std::string&)>& onChoose);

}  // namespace dunmere
