#pragma once

#include "online/home/HomeContext.h"

namespace dunmere {

/// Edits the words on the banner.
class BannerPanel : public ui::Panel {
 public:
  explicit BannerPanel(HomeContext& home) : Panel(home.scene.canvas, "bannerPanel"), home_(home) {}

  void OpenBannerEdit();

 protected:
  ui::Nodes Layout() override;

 private:
  void CloseBannerEdit();

  HomeContext& home_;
  std::string typed_;
};

}  // namespace dunmere
