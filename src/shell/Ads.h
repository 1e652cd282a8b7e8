#pragma once

#include <functional>

#include "engine/world/Handle.h"
#include "platform/ads/AdNetwork.h"

namespace dunmere {

class Settings;

/// Takes the reward of a finished video for as long as it lives. Make it a member of the feature that offers one:
///
///     RewardReceiver reward_{ads.home.award, [this] { AwardResult(); }};
class RewardReceiver : public Tracked {
 public:
  RewardReceiver(Handle<RewardReceiver>& registration, std::function<void()> give) : give_(std::move(give)) {
    registration = this;
  }
  RewardReceiver(const RewardReceiver&) = delete;
  RewardReceiver& operator=(const RewardReceiver&) = delete;

  void Give() const { give_(); }

 private:
  std::function<void()> give_;
};

/// Counts the run's scene changes for the interstitials, and hands a finished rewarded video to the scene.
class Ads {
 public:
  static constexpr int kChangesPerInterstitial = 10;

  /// Starts the network, which must outlive it.
  Ads(AdNetwork& network, const Settings& settings);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  /// Counts a scene change. True on every tenth, even if no interstitial was loaded.
  bool ShowAds();
  /// An offer asks this first, and warns with "nohaveads" when there is none.
  bool HaveReward() const { return network_.IsLoaded(AdType::RewardedVideo); }
  /// The reward comes later, and only if the video is watched to the end. The flags choose among those of `home`.
  bool ShowReward(bool award, bool looter);
  bool IsShowing() const { return network_.IsShowing(); }
  void GiveReward();
  /// The menu's consent has changed. Our own cards have no use for it.
  void UpdateGDPR() {}

  Handle<RewardReceiver> ui;    ///< The classic home's award.
  Handle<RewardReceiver> raid;  ///< The reload of the raid's map.
  struct {
    Handle<RewardReceiver> award;   ///< For `ShowReward(true, false)`.
    Handle<RewardReceiver> looter;  ///< For `ShowReward(false, true)`.
    Handle<RewardReceiver> wanted;  ///< For `ShowReward(false, false)`.
  } home;

 private:
  AdNetwork& network_;
  bool isAward_ = false;
  bool isLooter_ = false;
  int adsCounter_ = 0;
};

}  // namespace dunmere
