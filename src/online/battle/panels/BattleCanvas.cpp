/*
 * Floats the cover markers, health bars and stance buttons over the field. Each frame OnUpdate
 * takes a snapshot with Now and calls Refresh only if it differs from the last one, so a change
 * that Layout should show has to be reflected in Shown. Places are not part of it: Pinned is given
 * a function for the position, which reads the fence or fighter through its handle.
 */
#include "online/battle/panels/BattleCanvas.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

/// Over a fighter's head.
constexpr Vec2 kAboveFighter{0, 1.05f};
/// A free cover's marker floats just over its top, where nobody stands, so that it never hides a fighter.
constexpr float kOverCover = 0.06f;
constexpr Vec2 kMarkerSize{80, 46};
constexpr float kMarkerPicture = 40;
/// The squad's stand-up and crouch buttons are low, so that they hide little of the rows behind.
constexpr Vec2 kStanceSize{80, 50};
constexpr float kStancePicture = 38;
/// The depth of a button's lip, which the picture stands over.
constexpr float kStanceLip = 7;
constexpr Vec2 kBarSize{110, 16};
// A share of full health: out of 100, 34 gives a rust bar and 40 a moss one.
constexpr float kLowHealth = 0.35f;

}  // namespace

BattleCanvas::Shown BattleCanvas::Now() const {
  Shown now{.isPlacing = isPlacing, .isFight = isFight};
  // Outside the placing all entries are false, so covers lost in the fight cause no rebuild.
  for (int id = 0; id < Count(lines_.Fences()); ++id) now.freeFences.push_back(isPlacing && lines_.IsFree(id));
  const auto add = [&now](const OnlineBattleSurv* fighter) {
    const bool isShown = fighter != nullptr && fighter->HasCanvas();
    // Whole points only: a fall from 57.8 to 57.2 changes nothing here. The second number is 0 for
    // hidden, 1 for crouching and 2 for standing, with 2 more in the fight, so one who stands and
    // fights gives 4.
    now.fighters.emplace_back(isShown ? static_cast<int>(fighter->vitals.Health) : -1,
                              isShown ? (fighter->IsSit() ? 1 : 2) + (fighter->IsFighting() ? 2 : 0) : 0);
  };
  for (const BattleLines::Member& member : lines_.Squad()) add(member.fighter.Get());
  for (const Handle<OnlineBattleSurv>& enemy : lines_.Enemies()) add(enemy.Get());
  return now;
}

void BattleCanvas::OnUpdate() {
  Shown now = Now();
  if (now != shown_) Refresh();
  shown_ = std::move(now);
}

Nodes BattleCanvas::Marker(int fenceID) const {
  // Copied, so that the function below holds a handle of its own and, once the fence is gone,
  // gives no position.
  const Handle<OnlineBattleFence> fence = lines_.Fences()[fenceID];
  return Pinned(
      camera_,
      [fence] {
        return fence ? std::optional(Vec2{fence->Position().x, fence->Bounds().max.y + kOverCover}) : std::nullopt;
      },
      Button("fenceSelector", Image("battle/marker", kMarkerPicture), [this, fenceID] { openSelector(fenceID); })
          .Plain()
          .Sized(kMarkerSize.x, kMarkerSize.y)
          .Animate(Bob));
}

Nodes BattleCanvas::Gauge(const Handle<OnlineBattleSurv>& fighter, bool isSquad) const {
  OnlineBattleSurv* shown = fighter.Get();
  if (shown == nullptr || !shown->HasCanvas()) return {};
  const float health = shown->vitals.Health;
  const float full = shown->vitals.MaxHealth();
  Nodes buttons;
  if (isSquad && isFight && shown->IsFighting()) {
    const Handle<OnlineBattleSurv> handle = fighter;
    const auto stance = [&handle](std::string name, std::string picture, void (OnlineBattleSurv::*order)()) {
      return Button(std::move(name), Image(std::move(picture), kStancePicture),
                    [handle, order] {
                      // The fighter may be gone between the layout of the button and the press.
                      if (handle) (handle.Get()->*order)();
                    })
          .Sized(kStanceSize.x, kStanceSize.y)
          .Pad(0, 0, 0, kStanceLip);
    };
    buttons.Add(shown->IsSit() ? stance("attackButton", "battle/stand", &OnlineBattleSurv::Attack).Danger()
                               : stance("defendButton", "battle/crouch", &OnlineBattleSurv::Defend).Primary());
  }
  const Vec2 over = kAboveFighter;
  return Pinned(
      camera_,
      [fighter, over] {
        // Asked again here, since he may fall or run after the bar was laid out.
        return fighter && fighter->HasCanvas() ? std::optional(fighter->Position() + over) : std::nullopt;
      },
      Column(std::move(buttons), Bar("hpSlider", std::max(health, 0.f), full)
                                     .Colored(health < kLowHealth * full ? kRust : kMoss)
                                     .Sized(kBarSize.x, kBarSize.y))
          .Align(kCentre)
          .Gap(6));
}

Nodes BattleCanvas::Layout() {
  Nodes all;
  if (isPlacing) {
    for (int id = 0; id < Count(lines_.Fences()); ++id) {
      // The index in the list is the cover's ID, the same that openSelector receives.
      if (lines_.IsFree(id)) all.Add(Marker(id));
    }
  }
  for (const BattleLines::Member& member : lines_.Squad()) all.Add(Gauge(member.fighter, true));
  for (const Handle<OnlineBattleSurv>& enemy : lines_.Enemies()) all.Add(Gauge(enemy, false));
  return Stack(all).Fill();
}

}  // namespace dunmere
