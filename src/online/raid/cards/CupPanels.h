#pragma once

#include "online/raid/cards/CardsCup.h"
#include "ui/Panel.h"

namespace dunmere {

/// The cup's stake: a slider of details, and what one, two and three wins would pay.
class CupStakePanel : public ui::Panel {
 public:
  struct Actions {
    std::function<void(float)> changeDeposit;
    ui::Action start;
    ui::Action close;
  };

  CupStakePanel(ui::Canvas& canvas, const CardsCup& cup, const KVMRJSON& base, Actions actions);

 protected:
  ui::Nodes Layout() override;

 private:
  const CardsCup& cup_;
  const KVMRJSON& base_;
  Actions actions_;
};

/// Between two matches of a cup: the wins so far and the payout they have secured.
class CupNextPanel : public ui::Panel {
 public:
  CupNextPanel(ui::Canvas& canvas, const CardsCup& cup, ui::Action nextRound);

 protected:
  ui::Nodes Layout() override;

 private:
  const CardsCup& cup_;
  ui::Action nextRound_;
};

/// The end of a cup: its wins and what it pays.
class CupCompletePanel : public ui::Panel {
 public:
  CupCompletePanel(ui::Canvas& canvas, const CardsCup& cup, ui::Action resultsClose);

 protected:
  ui::Nodes Layout() override;

 private:
  const CardsCup& cup_;
  ui::Action resultsClose_;
};

}  // namespace dunmere
