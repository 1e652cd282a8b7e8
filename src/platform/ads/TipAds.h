#pragma once

#include "platform/ads/AdNetwork.h"
#include "ui/Panel.h"

namespace dunmere {

/// Shows a card with a game tip in place of an ad. The rewarded one must stay up for a few seconds.
class TipAds : public AdNetwork, private ui::Panel {
 public:
  static constexpr int kRewardSeconds = 5;

  explicit TipAds(ui::Canvas& screen) : Panel(screen, "adPanel", ui::Level::Platform) {}

  void Initialize(std::string_view appKey) override;
  bool IsLoaded(AdType /*type*/) const override { return isInitialized_ && !IsOpen(); }
  void Show(AdType type) override;
  bool IsShowing() const override { return IsOpen(); }

 private:
  ui::Nodes Layout() override;
  void OnUpdate() override;
  float Dimming() const override { return 0.85f; }

  ui::Nodes Tip() const;
  ui::Nodes Countdown() const;

  bool isInitialized_ = false;
  AdType type_ = AdType::Interstitial;
  int tip_ = 0;
  /// Frames, as they go on while the game is paused and ignore its speed.
  int framesLeft_ = 0;
};

}  // namespace dunmere
