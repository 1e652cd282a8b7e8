/*
 * Shows the daily boxes as a row of slots and lets the player claim the one that is due. The
 * record's `dld` splits the row into taken, current and locked slots. Whether the current one is
 * due is settled once, on opening, and a claim passes through RewardRules to the loot panel.
 */
#include "online/economy/rewards/DailyPanel.h"

#include "online/economy/Deadline.h"
#include "online/economy/rewards/RewardRules.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr Color kDueInk{0.083f, 0.491f, 0, 1};
constexpr Color kCurrentPaper = Color::Hex(0xf6d68c);
constexpr float kStatusHeight = 64;

}  // namespace

bool DailyPanel::IsDue() const { return HasPassed(scene_.kvmrjson.dltm, scene_.clock.Now()); }

void DailyPanel::OpenDaily() {
  // Slots and status texts read this stored answer, so they agree with each other for as long as
  // the panel is open. It has to be set before Open, which shows the panel.
  wasDueWhenOpened_ = IsDue();
  Open();
}

void DailyPanel::GetDaily() {
  // The rules check the deadline again and change the record, so an early claim ends here with
  // nothing given. The stars returned are those of the slot just claimed.
  const std::optional<int> stars = RewardRules::GetDaily(scene_.kvmrjson, scene_.clock.Now());
  if (!stars) return;
  Close();
  loot_.GetLootBox(*stars);
}

Nodes DailyPanel::Layout() {
  Nodes slots;
  for (int slot = 0; slot < kDailyRewardCount; ++slot) slots.Add(Slot(slot));
  return Dialog("dailytitle", CloseButton("CloseDaily", [this] { Close(); }), Grid(kDailyRewardCount, slots),
                Caption("dailyhint").Note().Centred())
      .Width(1560);
}

Nodes DailyPanel::Slot(int slot) {
  // Slots below `next` are taken and those above it locked. With `dld` at 2, slots 0 and 1 show
  // the opened base, slot 2 is highlighted, and 3 and 4 wait. After the fifth claim `dld` returns
  // to 0 and the whole row looks closed again.
  const int next = scene_.kvmrjson.dld;
  const bool isDue = slot == next && wasDueWhenOpened_;
  const int stars = RewardRules::DailyStars(slot);
  const std::string finish = std::to_string(stars);
  Image box = Image((slot < next ? "rewards/base" : "rewards/box") + finish, 230, slot < next ? 110 : 166).At(kBottom);
  if (slot < next) box.Tint(kWhite.Faded(0.55f));
  if (isDue) box.Named("dailyBox").Animate(Bob);
  return Column(Label(Tr("dailyslot", {std::to_string(slot + 1)})).Heading().Centred().OneLine(),
                Stack(box, Image(stars > 0 ? "rewards/stars" + finish : "", 150, 60).At(kTop)).Height(230),
                Stack(Status(slot)).Height(kStatusHeight),
                Button("dailyGetButtons", "rewardtake", [this] { GetDaily(); }).Primary().Enabled(isDue))
      .On(slot < next ? Surface::Well : Surface::Card, slot == next ? std::optional(kCurrentPaper) : std::nullopt)
      .Named("dailySlot")
      .Animate(RiseIn(0.06f * static_cast<float>(slot)));
}

Nodes DailyPanel::Status(int slot) const {
  if (slot < scene_.kvmrjson.dld) return Image("ui/check", kStatusHeight).Tint(kMoss).Named("dailyAccepts");
  if (slot > scene_.kvmrjson.dld) return Image("ui/lock", kStatusHeight).Tint(kFadedInk).Named("dailyLocks");
  if (wasDueWhenOpened_) return Label("dailyTimeCounters", Tr("complete") + "!").Heading().OneLine().Inked(kDueInk);
  // The same function gives the first text and the live updates, so the label reads the current
  // time whenever it is refreshed.
  const auto countdown = [this] { return CountdownText(scene_.kvmrjson.dltm, scene_.clock.Now()); };
  return Label("dailyTimeCounters", countdown()).Heading().Centred().OneLine().Live(countdown).Width(220);
}

}  // namespace dunmere
