#pragma once

#include "online/home/HomeContext.h"
#include "online/home/award/AwardRules.h"
#include "shell/Ads.h"

namespace dunmere {

/// The offer of a video for the award.
class AwardAskPanel : public ui::Panel {
 public:
  explicit AwardAskPanel(SceneContext& scene) : Panel(scene.canvas, "awardaskPanel"), scene_(scene) {}

 protected:
  ui::Nodes Layout() override;

 private:
  void AwardYes();

  SceneContext& scene_;
};

/// What the award has brought.
class AwardPanel : public ui::Panel {
 public:
  explicit AwardPanel(ui::Canvas& canvas) : Panel(canvas, "awardPanel") {}

  void Show(std::vector<AwardRules::Share> award);

 protected:
  ui::Nodes Layout() override;

 private:
  std::vector<AwardRules::Share> award_;
};

/// The button of the night's award. It comes and goes with the base buttons, until the award is paid.
class NightAward : public ui::Panel {
 public:
  explicit NightAward(HomeContext& home);

 protected:
  ui::Nodes Layout() override;

 private:
  bool IsOnOffer() const;
  void AwardResult();

  SceneContext& scene_;
  const BaseButtons& buttons_;
  std::optional<int> paidNight_;
  AwardAskPanel ask_;
  AwardPanel result_;
  RewardReceiver reward_;
};

}  // namespace dunmere
