/*
 * The network's word of a finished video does not say who asked for it. `ShowReward` therefore
 * stores its flags, and `GiveReward` reads them later to find the receiver.
 */
#include "shell/Ads.h"

#include "core/Settings.h"

namespace dunmere {

Ads::Ads(AdNetwork& network, const Settings& settings) : network_(network) {
  // Set before `Initialize`, so that the callback is in place however soon the network answers.
  network_.onInitialized = [this] { network_.onRewardedVideoFinished = [this] { GiveReward(); }; };
  network_.Initialize(settings.Text("AdsAppKey"));
}

bool Ads::ShowAds() {
  const bool isTurn = ++adsCounter_ % kChangesPerInterstitial == 0;
  if (isTurn && network_.IsLoaded(AdType::Interstitial)) network_.Show(AdType::Interstitial);
  return isTurn;
}

bool Ads::ShowReward(bool award, bool looter) {
  isAward_ = award;
  isLooter_ = looter;
  network_.Show(AdType::RewardedVideo);
  return true;
}

void Ads::GiveReward() {
  const Handle<RewardReceiver>& atHome = isAward_ ? home.award : isLooter_ ? home.looter : home.wanted;
  // A living `ui` receiver goes first, then `raid`, then the home's; with none alive, nothing is
  // given.
  if (const Handle<RewardReceiver>& receiver = ui ? ui : raid ? raid : atHome) receiver->Give();
}

}  // namespace dunmere
