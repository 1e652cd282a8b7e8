/*
 * Leads the player from the offer, through a rewarded video, to a panel showing what was gained.
 * The question and the result are separate panels: a yes only starts the video, and the payment
 * waits for the reward receiver's call. `isOffered_` joins the two halves, as a reward is paid
 * only while it is set.
 */
#include "classic/home/AwardPanels.h"

#include "core/Locale.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

constexpr float kSecondsBetweenShares = 0.08f;

}  // namespace

AwardPanels::AwardPanels(HomeDesk desk)
    : Panel(desk.home.frame.canvas, "awardPanel"),
      desk_(desk),
      ask_(canvas, [this] { AwardYes(); }),
      reward_(desk.home.frame.carrier.ads.ui, [this] { AwardResult(); }) {}

ui::Nodes AwardPanels::AskPanel::Layout() {
  return ui::Dialog("nightaward", {},
                    ui::Row(ui::Image("sorties/supplies", 220, 260).Named("awardCrate").Animate(ui::Bob),
                            ui::Caption("nightawardask").Grow())
                        .Gap(32),
                    ui::ButtonRow(ui::Button("AwardNo", "no", [this] { Close(); }).Cancels(),
                                  ui::Button("AwardYes", "yes", yes_).Icon("ui/video").Primary()));
}

// The offer stays set when no video is ready, so the player can ask again the same night.
void AwardPanels::AwardYes() {
  ask_.Close();
  Ads& ads = desk_.home.frame.carrier.ads;
  if (!ads.HaveReward()) return desk_.home.frame.WarningOpen(Tr("nohaveads"));
  ads.ShowReward(true, false);
}

void AwardPanels::AwardResult() {
  // A reward that comes after the offer was withdrawn or the home's game is over pays nothing.
  if (!isOffered_ || desk_.home.IsOver()) return;
  // Cleared before paying, so a second call for the same offer stops at the check above.
  isOffered_ = false;
  // Kept in the member because Layout reads the amounts from it, so it has to be set before Open.
  award_ = GiveAward(desk_.Record(), desk_.home.gamelvl, desk_.home.frame.random);
  desk_.Changed();
  PlaySound("ui/reward");
  Open();
}

ui::Nodes AwardPanels::Layout() {
  struct Share {
    const char* name;
    const char* icon;
    int amount;
  };
  const Share shares[] = {
      {"awardBullets", "icons/bullets", award_.bullets}, {"awardFood", "icons/food", award_.food},
      {"awardWater", "icons/water", award_.water},       {"awardWood", "icons/wood", award_.wood},
      {"awardStone", "icons/stone", award_.stone},       {"awardMetal", "icons/metal", award_.metal},
      {"awardMedkits", "icons/medkits", award_.medkits}};
  ui::Nodes tiles;
  // Raised before each use, so the tiles come in one after another at 0.08 s, 0.16 s and so on up
  // to 0.56 s for the seventh.
  float delay = 0;
  for (const Share& share : shares) {
    tiles.Add(ui::Column(ui::Image(share.icon, 84).At(ui::kCentre),
                         ui::Number(share.name, share.amount).Size(ui::kHeadingText).Centred())
                  .Gap(4)
                  .On(share.amount > 0 ? ui::Surface::Card : ui::Surface::Well)
                  .Grow()
                  .Animate(ui::RiseIn(delay += kSecondsBetweenShares)));
  }
  return ui::Dialog("nightaward", {}, ui::Row(tiles).Gap(10), ui::Caption("nightawardgot").Note().Centred(),
                    ui::Button("AwardClose", "ok", [this] { Close(); }).Gain().Cancels().Width(360).At(ui::kCentre))
      .Width(1400);
}

}  // namespace dunmere::classic
