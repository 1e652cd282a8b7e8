#pragma once

#include "classic/home/HomeDesk.h"
#include "classic/rules/HomeRules.h"
#include "shell/Ads.h"

namespace dunmere::classic {

/// The night's supply drop for a watched video: the offer, and what it brought. Its button shows from nightfall
/// until the drop is paid or the day comes.
class AwardPanels : public ui::Panel {
 public:
  explicit AwardPanels(HomeDesk desk);

  bool IsOnOffer() const { return isOffered_; }
  /// At nightfall. A scene that opens at night offers none until the next.
  void Offer() { isOffered_ = true; }
  void Withdraw() { isOffered_ = false; }
  void AwardOpen() { ask_.Open(); }

 protected:
  ui::Nodes Layout() override;

 private:
  class AskPanel : public ui::Panel {
   public:
    AskPanel(ui::Canvas& canvas, ui::Action yes) : Panel(canvas, "awardaskPanel"), yes_(std::move(yes)) {}

   protected:
    ui::Nodes Layout() override;

   private:
    ui::Action yes_;
  };

  void AwardYes();
  void AwardResult();

  HomeDesk desk_;
  Award award_;
  bool isOffered_ = false;
  AskPanel ask_;
  RewardReceiver reward_;
};

}  // namespace dunmere::classic
