#pragma once

#include "data/records/OnlineMarket.h"
#include "engine/routine/Routines.h"
#include "online/economy/market/MarketTrades.h"
#include "online/items/Goods.h"
#include "ui/Panel.h"

namespace dunmere {

class SceneContext;

/// Puts a lot on the market in four steps: what is wanted, how much of it, what is offered, how much of that.
class MarketAddLotPanel : public ui::Panel {
 public:
  /// It comes from `sellPanel`, and leaves for `marketPanel` once the lot is made.
  MarketAddLotPanel(SceneContext& scene, ui::Panel& marketPanel, ui::Panel& sellPanel);

  void OpenMarketAddLot();

 protected:
  ui::Nodes Layout() override;

 private:
  enum class Chooser { Type, Count, Gun, WantedGun };

  void MarketAddLot();
  void CloseMarketAddLot();
  void ToStageZero();
  void ChooseWanted();
  void SetWanted();
  void ChooseOffered();
  void SetOffered();
  void MarketChooseCount(float value);
  void MarketChooseGun(int position) { gunPosition_ = position; }
  void MarketChoosewGun(int position) { wgunPosition_ = position; }
  void MarketChoosewGunLvl(float value);
  void MarketChoosewGunHP(float value);
  Routine MarketAddLotProcess(OnlineMarket lot);

  /// How much of the ticked kind the base holds: guns in storage, or the counter.
  int Held() const;
  std::string LevelText() const;
  std::string ConditionText() const;

  ui::Nodes TypeChooser();
  ui::Nodes CountChooser();
  ui::Nodes GunChooser();
  ui::Nodes WantedGunChooser();
  ui::Nodes Summary();

  SceneContext& scene_;
  MarketTrades trades_;
  ui::Panel& marketPanel_;
  ui::Panel& sellPanel_;

  OnlineMarket marketLot_;
  int addlotstage_ = 0;
  Chooser chooser_ = Chooser::Type;
  std::string ticked_ = "Bullets";
  int count_ = 1;
  int countMin_ = 1;
  int countMax_ = 1;
  /// Shown for an offered resource.
  std::optional<int> exchangeCount_;
  std::vector<OnlineGuns> freeGuns_;
  int gunPosition_ = 0;
  int wgunPosition_ = 0;
  int wgunLevel_ = 0;
  int wgunHp_ = 100;
};

}  // namespace dunmere
