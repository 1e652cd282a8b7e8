/*
 * Replays a finished meal as a bar that fills and empties level by level. Show copies what it
 * needs from the state before the meal and starts the ZombieUpgrade routine, which steps the bar
 * and refreshes the layout. Nothing here writes to the record. Closing calls `onClose_`, with
 * which Pens reloads its figures.
 */
#include "online/home/pens/ZombieUpgradePanel.h"

#include "core/Locale.h"
#include "data/rules/OnlineHelpers.h"
#include "online/items/OnlineZombieItem.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr int kFramesAtFullBar = 2;
constexpr float kSwell = 0.25f;
constexpr float kSwellSeconds = 0.4f;
constexpr float kRaysDegreesPerSecond = 20;

}  // namespace

void ZombieUpgradePanel::Show(const Meal& meal) {
  skin_ = meal.before.skin;
  // The gain is counted in whole points, while the bar starts from the old experience with its
  // fraction. The remainder keeps that start below a full bar.
  bar_ = {.tExp = RoundToInt(meal.gain),
          .zLvl = meal.before.lvl,
          .value = std::fmod(OnlineHelpers::MakeFloat(meal.before.exp), float{kZombieLevelExp})};
  isComplete_ = false;
  // Hides the rays of an earlier meal until this one brings a level.
  levelledAt_.reset();
  Open();
  Run(ZombieUpgrade());
}

Routine ZombieUpgradePanel::ZombieUpgrade() {
  while (!bar_.IsDone()) {
    co_await Frames();
    bar_.Step();
    Refresh();
    // Tested after the step, so a bar filled by the very last point still gains its level.
    if (!bar_.IsFull()) continue;
    // Holds the full bar in view before LevelUp empties it.
    co_await Frames(kFramesAtFullBar);
    bar_.LevelUp();
    levelledAt_ = scene_.engine.time.RealNow();
    PlaySound("ui/levelup");
    Refresh();
  }
  isComplete_ = true;
}

void ZombieUpgradePanel::CloseZombieUpgrade() {
  Close();
  onClose_();
}

std::string ZombieUpgradePanel::LevelText() const {
  return ZombieLevelText(bar_.zLvl) + (bar_.zLvl >= kMaxZombieLevel ? " (" + Tr("maximum") + ")" : "");
}

ui::Box ZombieUpgradePanel::Portrait() const {
  const auto turn = [](float seconds) { return ui::Pose{.rotation = seconds * kRaysDegreesPerSecond}; };
  const auto swell = [this](float seconds) {
    ui::Pose pose = ui::Bob(seconds);
    // The head grows by 0.25 at the moment of a new level, by 0.125 after 0.2 seconds, and by
    // nothing from 0.4 on. The next level starts it again.
    if (levelledAt_)
      pose.scale += kSwell * (1 - Clamp01((scene_.engine.time.RealNow() - *levelledAt_) / kSwellSeconds));
    return pose;
  };
  return ui::Stack(
             ui::Image("effects/rays", 340)
                 .Tint(ui::kAmber)
                 .Named("zUpgrade")
                 .Animate(turn)
                 .Visible(levelledAt_.has_value()),
             ui::Image(scene_.tables.zombieData[skin_].head, 220).Trimmed().Named("zombieupgradeHead").Animate(swell))
      .Height(340);
}

ui::Nodes ZombieUpgradePanel::Layout() {
  return ui::Dialog("feedtitle", ui::Nodes(), Portrait(),
                    ui::Label("zombieupgradeLvl", LevelText()).Heading().Centred(),
                    ui::Row(ui::Bar("zombieupgradeSlider", bar_.value, kZombieLevelExp).Height(44).Grow(),
                            ui::Image("icons/experience", 56), ui::Number("zombieupgradeExp", bar_.tExp).Width(110)),
                    ui::Button("zombieupgradeComplete", "uidone", [this] { CloseZombieUpgrade(); })
                        .Primary()
                        .Cancels()
                        .Enabled(isComplete_))
      .Width(820);
}

}  // namespace dunmere
