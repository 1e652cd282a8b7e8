#pragma once

#include "classic/home/HomeTurn.h"
#include "ui/widgets/Box.h"

namespace dunmere::classic {

/// What the home's night panels work on: the record with its save, the fighters that show it, and the counters.
struct HomeDesk {
  HomeRecord& home;
  HomeTurn& turn;
  const Tables& tables;
  /// Shows a change of the stock.
  ui::Action loadRes;

  KVMRXML& Record() const { return home.record; }
  /// Saves the change just made, and shows it.
  void Changed() const {
    home.Save();
    loadRes();
  }
};

/// A price or a stock: its icon and its number, red while the home holds less.
ui::Box StockPill(std::string name, std::string icon, int amount, bool isShort = false);

}  // namespace dunmere::classic
