/*
 * Declares the bounty board, which checks on opening and on every update whether its orders have
 * run out.
 */
#pragma once

#include "online/items/ItemPopups.h"
#include "online/scene/QuestionPanel.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The board of bounties, one poster at a time.
class WantedPanel : public ui::Panel {
 public:
  WantedPanel(SceneContext& scene, ItemPopups& popups, ui::Action refreshPens);

  void OpenWanted();
  void RenewIfExpired();

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override { RenewIfExpired(); }

 private:
  void WantedGenerate();
  void WantedRegenerate();
  void WantedComplete(int wantedID);
  void WantedAsk();
  void WantedAskYes();
  ui::Nodes Page();
  ui::Nodes Arrow(std::string name, std::string picture, int step);

  SceneContext& scene_;
  ItemPopups& popups_;
  // Called after a zombie was handed over, so that the owner can redraw the pens.
  ui::Action refreshPens_;
  QuestionPanel wantedAskPanel_;
  RewardReceiver reward_;
  // An index into wnt from 0; it goes back to 0 when orders are replaced or completed.
  int wantedCurrent_ = 0;
};

}  // namespace dunmere
