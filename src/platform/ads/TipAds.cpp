/*
 * Plays the part of an ad network with a panel of game tips. `Initialize` makes ads available,
 * `Show` picks the next tip and opens the card, and `OnUpdate` counts a rewarded one down. The
 * close button only closes, so the reward comes from the countdown alone.
 */
#include "platform/ads/TipAds.h"

#include <array>

#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr int kRewardFrames = TipAds::kRewardSeconds * Time::kFramesPerSecond;

struct GameTip {
  const char* code;
  const char* picture;
};

constexpr std::array<GameTip, 8> kTips = {{{"tipwave", "icons/zombie"},
                                           {"tipupkeep", "icons/food"},
                                           {"tipclover", "icons/clover"},
                                           {"tiprepair", "icons/repair"},
                                           {"tipguns", "icons/gunrepair"},
                                           {"tipworkers", "icons/worker"},
                                           {"tiptrader", "icons/trader"},
                                           {"tiplevels", "icons/experience"}}};

}  // namespace

void TipAds::Initialize(std::string_view /*appKey*/) {
  isInitialized_ = true;
  // Uses the decoration generator and not `engine.random`, which the game's rules draw from.
  tip_ = canvas.engine.decoration.Range(0, Count(kTips));
  // Called last, so that a handler may already show an ad.
  if (onInitialized) onInitialized();
}

void TipAds::Show(AdType type) {
  if (!IsLoaded(type)) return;
  type_ = type;
  // Steps on before showing, so two cards in a row never have the same tip. After index 7 comes 0.
  tip_ = (tip_ + 1) % Count(kTips);
  framesLeft_ = kRewardFrames;
  Open();
}

void TipAds::OnUpdate() {
  // An interstitial returns before the decrement and stays until the player closes it.
  if (type_ != AdType::RewardedVideo || --framesLeft_ > 0) return;
  // Closed before the callback, because `IsLoaded` is false while the card is open and a handler
  // could not show another.
  Close();
  if (onRewardedVideoFinished) onRewardedVideoFinished();
}

ui::Nodes TipAds::Layout() {
  const auto close = [this] { Close(); };
  const bool isRewarded = type_ == AdType::RewardedVideo;
  return ui::Dialog("adtitle", ui::CloseButton("adCloseButton", close), Tip(),
                    isRewarded ? Countdown() : ui::Button("adContinueButton", "uigotit", close).Primary())
      .Width(1200)
      .Animate(ui::RiseIn());
}

ui::Nodes TipAds::Tip() const {
  return ui::Row(ui::Stack(ui::Image(kTips[tip_].picture, 240).Named("adPicture").Animate(ui::Bob))
                     .On(ui::Surface::Well)
                     .Sized(340, 340),
                 ui::Label("adText", Tr(kTips[tip_].code)).Size(ui::kHeadingText).Grow())
      .Gap(36);
}

ui::Nodes TipAds::Countdown() const {
  const auto text = [this] {
    // Rounds up: a single frame left still reads 1, and the full time reads 5.
    const int seconds = (framesLeft_ + Time::kFramesPerSecond - 1) / Time::kFramesPerSecond;
    return Tr("adcountdown", {std::to_string(seconds)});
  };
  // Runs from 0 to 1; the cast keeps the division from being a whole-number one.
  const auto watched = [this] { return 1 - static_cast<float>(framesLeft_) / kRewardFrames; };
  return ui::Column(ui::Label("adCountdownText", text()).Live(text).Bold().Centred(),
                    ui::Bar("adBar", watched()).Live(watched).Colored(ui::kAmber),
                    ui::Caption("adstay").Note().Centred());
}

}  // namespace dunmere
