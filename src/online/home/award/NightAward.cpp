/*
 * Offers an award for watching a video at night and pays it once for a given day. The button opens
 * the question, the question starts the video, and payment comes later through the callback in
 * reward_, which draws the award, shows it and saves. IsOnOffer guards both the button and the
 * payment.
 */
#include "online/home/award/NightAward.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kSecondsBetweenShares = 0.08f;

}  // namespace

Nodes AwardAskPanel::Layout() {
  return Dialog(
      "nightaward", {},
      Row(Image("sorties/supplies", 220, 260).Named("awardCrate").Animate(Bob), Caption("nightawardask").Grow())
          .Gap(32),
      ButtonRow(Button("AwardNo", "no", [this] { Close(); }).Cancels(),
                Button("AwardYes", "yes", [this] { AwardYes(); }).Icon("ui/video").Primary()));
}

void AwardAskPanel::AwardYes() {
  Close();
  Ads& ads = scene_.carrier.ads;
  if (!ads.HaveReward()) return scene_.WarningOpen(Tr("nohaveads"));
  ads.ShowReward(true, false);
}

void AwardPanel::Show(std::vector<AwardRules::Share> award) {
  award_ = std::move(award);
  PlaySound("ui/reward");
  Open();
}

Nodes AwardPanel::Layout() {
  Nodes shares;
  float delay = 0;
  for (const auto& [item, amount] : award_) {
    const std::string name = "award" + std::string(NameOf(item));
    // The delay grows inside the argument of RiseIn, so each tile gets 0.08 more than the one
    // before it. A share of 0 still has its tile, on a different surface.
    shares.Add(Column(Image(ItemIcon(item), 96).At(kCentre), Number(name, amount).Size(kHeadingText).Centred())
                   .Gap(4)
                   .On(amount > 0 ? Surface::Card : Surface::Well)
                   .Grow()
                   .Named(name + "Tile")
                   .Animate(RiseIn(delay += kSecondsBetweenShares)));
  }
  return Dialog("nightaward", {}, Row(shares).Gap(12), Caption("nightawardgot").Note().Centred(),
                Button("AwardClose", "ok", [this] { Close(); }).Gain().Cancels().Width(360).At(kCentre))
      .Width(1240);
}

// The members ask_ and reward_ are built from scene_, so scene_ must stay declared before them.
NightAward::NightAward(HomeContext& home)
    : Panel(home.scene.canvas, "nightAward", Level::Hud),
      scene_(home.scene),
      buttons_(home.buttons),
      ask_(scene_),
      result_(canvas),
      reward_(scene_.carrier.ads.home.award, [this] { AwardResult(); }) {
  Open();
}

bool NightAward::IsOnOffer() const {
  // An empty paidNight_ differs from every day, so nothing counts as paid until AwardResult has
  // run.
  return buttons_.IsOpen() && !scene_.kvmrjson.isd && paidNight_ != scene_.kvmrjson.day;
}

Nodes NightAward::Layout() {
  if (!IsOnOffer()) return {};
  Box content = Column(Image("sorties/supplies", 110, 130).At(kCentre),
                       Caption("nightaward").Size(kSmallText).Outlined().Centred().OneLine());
  return Stack(Button("awardButton", content.Gap(0), [this] { ask_.Open(); }).Plain().Animate(Bob))
      .At(kLeft)
      .Pad(24, 0);
}

void NightAward::AwardResult() {
  // Checked again because the reward arrives some time after the press: a second one for the same
  // day pays nothing.
  if (!IsOnOffer()) return;
  paidNight_ = scene_.kvmrjson.day;
  result_.Show(AwardRules::PayAward(scene_.kvmrjson, scene_.random));
  scene_.SaveDataOffline();
}

}  // namespace dunmere
