/*
 * Declares the panel for a lottery win, and the tool icon path that the wheel uses too. Show keeps
 * the win, Layout puts the matching Body in a dialog, and its button reports back to the owner
 * through onClosed_.
 */
#pragma once

#include "online/cards/CardEffects.h"
#include "online/economy/lottery/LotteryRules.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

std::string ToolIcon(Tool tool);

/// Shows what the wheel gave.
class LotteryWinPanel : public ui::Panel {
 public:
  LotteryWinPanel(SceneContext& scene, ui::Action onClosed)
      : Panel(scene.canvas, "lotteryWinPanel"), scene_(scene), onClosed_(std::move(onClosed)) {}

  void Show(LotteryWin win);

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override { cardEffects_.Update(); }

 private:
  ui::Nodes Body(Blank blank) const;
  ui::Nodes Body(Tool tool) const;
  ui::Nodes Body(const Goods& goods) const;
  void CloseLotteryWin();

  SceneContext& scene_;
  ui::Action onClosed_;
  // Holds a Blank until Show is first called.
  LotteryWin win_;
  /// A card that was won flashes gold.
  CardEffects cardEffects_{scene_.engine.time, scene_.engine.atlases.Get("cardview/back")};
};

}  // namespace dunmere
