#pragma once

#include <optional>
#include <set>

#include "online/items/ItemPopups.h"
#include "online/items/trade/OnlinePlusMinus.h"
#include "online/items/trade/Trade.h"

namespace dunmere {

struct TradeLook {
  /// The trader's faces are this with "_calm", "_glad" and "_cross".
  std::string look = "trade/trader";
  std::string title = "tradertitle";
};

/// The player's goods and a trader's side by side, and the trader, who weighs each offer and answers it.
class TradePanel : public ui::Panel {
 public:
  /// `stock` must outlive the panel.
  TradePanel(SceneContext& scene, ItemPopups& popups, OnlineTrader& stock, TradeLook look = {});

  void ChangeOpen();
  /// Glides down the trader's list, to show that there is more of it.
  void FirstTrade() { Run(ScrollHint()); }

  ui::Action onTraded;
  ui::Action onClosed;

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  ui::Nodes Side(bool isOur);
  ui::Nodes RowOf(OnlineTradeItem& row, bool isTraded);
  ui::Nodes StepButton(OnlineTradeItem& row, int direction);
  ui::Nodes Step10Button(OnlineTradeItem& row, int direction);
  ui::Nodes Counter();

  void CalculateChange();
  void MakeChange();
  void ChangeClose();
  Routine ScrollHint();
  /// Shows, for a moment, which rows a trade has just changed.
  Routine ShowTraded(std::set<std::pair<bool, Item>> traded);

  SceneContext& scene_;
  ItemPopups& popups_;
  OnlineTrader& stock_;
  TradeLook look_;
  Trade trade_;
  TradeBalance balance_;
  std::string answerCode_;
  std::optional<OnlinePlusMinus> held_;
  /// Of the scales, from -1 (the player's pan down) to 1.
  float tilt_ = 0;
  /// The sides and goods of the rows that the last trade changed, while they show it; and how many trades there have
  /// been, which names those rows anew each time so that they move again.
  std::set<std::pair<bool, Item>> traded_;
  int tradeCount_ = 0;
  RoutineHandle showingTraded_;
};

}  // namespace dunmere
