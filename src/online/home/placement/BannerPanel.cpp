/*
 * Edits a copy of the banner's words and puts it into the record on closing. Submitting the input
 * and pressing the button take the same path, so both keep the text.
 */
#include "online/home/placement/BannerPanel.h"

#include "ui/Ui.h"

namespace dunmere {

void BannerPanel::OpenBannerEdit() {
  typed_ = home_.scene.kvmrjson.bnt;
  Open();
}

void BannerPanel::CloseBannerEdit() {
  home_.scene.kvmrjson.bnt = typed_;
  // The house reads the record, so the new words must be in it first.
  home_.house.Load(home_.scene.kvmrjson);
  Close();
}

ui::Nodes BannerPanel::Layout() {
  return ui::Dialog("oban", ui::Nodes(), ui::Caption("bannerhint").Centred(),
                    ui::TextInput("bannerInput", typed_, [this](std::string text) { typed_ = std::move(text); })
                        .Limit(kBannerLength)
                        .OnSubmit([this] { CloseBannerEdit(); })
                        .Focused(),
                    ui::Button("CloseBannerEdit", "uidone", [this] { CloseBannerEdit(); }).Primary().Cancels());
}

}  // namespace dunmere
