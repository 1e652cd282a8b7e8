/*
 * Shows the orders of the base record one page at a time, and passes the player's choices to
 * WantedRules. Orders are replaced when their time in wtm has passed, or when the reward of an ad
 * comes in; both ways end in WantedGenerate, which draws, returns to the first page and saves.
 * WantedComplete hands over a zombie, shows the award, has the pens refreshed and saves. The page
 * index wantedCurrent_ must be reset whenever the list of orders changes.
 */
#include "online/economy/wanted/WantedPanel.h"

#include "online/economy/Deadline.h"
#include "online/economy/wanted/OnlineWantedItem.h"
#include "online/economy/wanted/WantedRules.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

// Besides the reward callback given to reward_, nothing calls WantedRegenerate: new orders before
// their time come only through it.
WantedPanel::WantedPanel(SceneContext& scene, ItemPopups& popups, Action refreshPens)
    : Panel(scene.canvas, "wantedPanel"),
      scene_(scene),
      popups_(popups),
      refreshPens_(std::move(refreshPens)),
      wantedAskPanel_(scene.canvas, "wantedAskPanel"),
      reward_(scene.carrier.ads.home.wanted, [this] { WantedRegenerate(); }) {}

// Renewal comes before opening, so that expired orders are not the ones put on show.
void WantedPanel::OpenWanted() {
  RenewIfExpired();
  wantedCurrent_ = 0;
  Open();
}

void WantedPanel::RenewIfExpired() {
  if (HasPassed(scene_.kvmrjson.wtm, scene_.clock.Now())) WantedGenerate();
}

// The first page is chosen before the refresh, since the new list may be shorter than the old one.
void WantedPanel::WantedGenerate() {
  WantedRules::WantedGenerate(scene_.kvmrjson, scene_.clock.Now(), scene_.tables.names, scene_.random);
  wantedCurrent_ = 0;
  Refresh();
  scene_.SaveDataOffline();
}

void WantedPanel::WantedRegenerate() {
  Open();
  PlaySound("wanted/page");
  WantedGenerate();
}

// The rules change the record only when a penned zombie fits. Without an award there is nothing to
// show or save.
void WantedPanel::WantedComplete(int wantedID) {
  const std::optional<Goods> award =
      WantedRules::WantedComplete(scene_.kvmrjson, wantedID, scene_.tables.cardData, scene_.random);
  if (!award) return;
  // The order is gone from the list, so an index that stood on the last page would now be past the
  // end.
  wantedCurrent_ = 0;
  // The choice goes by what was really given, not by the poster: a promised scheme may have turned
  // into details, and then the plain message is shown.
  if (award->item == Item::Cards) {
    popups_.CardInfoOpen(award->card);
  } else if (award->item == Item::Scheme) {
    popups_.SchemeInfoOpen(award->gun.gun, false);
  } else {
    scene_.WarningOpen(Tr("owcomplete"));
  }
  // The zombie handed over has left the record, so the pens have to be drawn without it.
  refreshPens_();
  scene_.SaveDataAll();
}

void WantedPanel::WantedAsk() {
  wantedAskPanel_.Ask({.title = "owrenew",
                       .text = "owask",
                       .picture = "icons/wanted",
                       .yes = {"WantedAskYes", [this] { WantedAskYes(); }},
                       .no = {"WantedAskNo", {}},
                       .isDangerous = false});
}

// Showing the ad changes no orders here; they are replaced when reward_ is called.
void WantedPanel::WantedAskYes() {
  if (scene_.carrier.ads.HaveReward()) {
    scene_.carrier.ads.ShowReward(false, false);
  } else {
    scene_.WarningOpen(Tr("nohaveads"));
  }
}

Nodes WantedPanel::Layout() {
  const int count = Count(scene_.kvmrjson.wnt);
  // Pages count from 0 inside and from 1 on screen: index 2 of 5 orders reads "3/5".
  const std::string page = count == 0 ? "-/-" : std::to_string(wantedCurrent_ + 1) + "/" + std::to_string(count);
  // Used twice below, for the first text and for the live updates, so the two cannot differ.
  const auto countdown = [this] {
    return Tr("oworders") + " " + CountdownText(scene_.kvmrjson.wtm, scene_.clock.Now());
  };
  return Dialog(
             "owtitle", CloseButton("CloseWanted", [this] { Close(); }), Page(),
             Row(Arrow("WantedLeft", "ui/left", -1), Label("wantedPage", page).Heading().Centred().OneLine().Width(110),
                 Arrow("WantedRight", "ui/right", 1),
                 Label("wantedTimer", countdown()).Right().OneLine().Live(countdown).Grow(),
                 Button("WantedAsk", "owrenew", [this] { WantedAsk(); }).Icon("ui/video")))
      .Width(1320);
}

Nodes WantedPanel::Page() {
  const KVMRJSON& base = scene_.kvmrjson;
  // Holds for an empty list too, as 0 >= 0, and keeps the index below from running past the end.
  if (wantedCurrent_ >= Count(base.wnt)) {
    return Column(Image("icons/wanted", 220), Caption("owempty").Centred().Named("wantedEmpty"))
        .Centred()
        .On(Surface::Well)
        .Height(480);
  }
  return OnlineWantedItem(base.wnt[wantedCurrent_], base, scene_.tables, [this] { WantedComplete(wantedCurrent_); });
}

// At either end the arrow stays in place but leads to the current page, and clicks instead of
// turning paper. With 3 orders and index 2, the right arrow finds page 3 missing and keeps 2.
Nodes WantedPanel::Arrow(std::string name, std::string picture, int step) {
  const int page = wantedCurrent_ + step;
  const bool exists = page >= 0 && page < Count(scene_.kvmrjson.wnt);
  return IconButton(std::move(name), std::move(picture),
                    [this, page = exists ? page : wantedCurrent_] { wantedCurrent_ = page; })
      .Sound(exists ? "wanted/page" : "ui/click");
}

}  // namespace dunmere
