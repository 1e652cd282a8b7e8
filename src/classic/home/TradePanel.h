#pragma once

#include "classic/home/HomeDesk.h"
#include "classic/rules/TradeRules.h"

namespace dunmere::classic {

/// The night's trade: a count of one stock, or a gun from storage, for another stock, one action each.
class TradePanel : public ui::Panel {
 public:
  explicit TradePanel(HomeDesk desk) : Panel(desk.home.frame.canvas, "changePanel"), desk_(desk) {}

  /// Starts from the first of each list.
  void ChangeOpen();

 protected:
  ui::Nodes Layout() override;

 private:
  /// The offer as chosen, or none while guns are offered and none lies in storage.
  std::optional<TradeOffer> Offer() const;
  ui::Nodes CountDrop();
  void ChangeOnChange(int give);
  void MakeChange();

  HomeDesk desk_;
  int give_ = 0;
  int which_ = 0;
  int want_ = 0;
};

}  // namespace dunmere::classic
