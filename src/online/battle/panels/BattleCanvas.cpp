#include "online/battle/panels/BattleCanvas.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

/// Over a fighter's head, and over a cover's top.
constexpr Vec2 kAboveFighter{0, 1.05f};
/// A cover's marker lies on its face.
constexpr Vec2 kOnCover{0, 0.42f};
constexpr Vec2 kBarSize{110, 16};
constexpr float kLowHealth = 0.35f;

}  // namespace

BattleCanvas::Shown BattleCanvas::Now() const {
  Shown now{.isPlacing = isPlacing, .isFight = isFight};
  for (int id = 0; id < Count(lines_.Fences()); ++id) now.freeFences.push_back(isPlacing && lines_.IsFree(id));
  const auto add = [&now](const OnlineBattleSurv* fighter) {
    const bool isLive = fighter != nullptr && !fighter->IsDead();
    now.fighters.emplace_back(isLive ? static_cast<int>(fighter->vitals.Health) : -1,
                              isLive ? (fighter->IsSit() ? 1 : 2) + (fighter->IsFighting() ? 2 : 0) : 0);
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
  const Handle<OnlineBattleFence> fence = lines_.Fences()[fenceID];
  return Pinned(
      camera_, [fence] { return fence ? std::optional(fence->Foot() + kOnCover) : std::nullopt; },
      IconButton(
          "fenceSelector", "battle/marker", [this, fenceID] { openSelector(fenceID); }, kSmallestControl)
          .Primary()
          .Animate(Bob));
}

Nodes BattleCanvas::Gauge(const Handle<OnlineBattleSurv>& fighter, bool isSquad) const {
  OnlineBattleSurv* shown = fighter.Get();
  if (shown == nullptr || shown->IsDead()) return {};
  const float health = shown->vitals.Health;
  const float full = shown->vitals.MaxHealth();
  Nodes buttons;
  if (isSquad && isFight && shown->IsFighting()) {
    const Handle<OnlineBattleSurv> handle = fighter;
    buttons.Add(shown->IsSit() ? IconButton(
                                     "attackButton", "battle/stand",
                                     [handle] {
                                       if (handle) handle->Attack();
                                     },
                                     kSmallestControl)
                                     .Danger()
                               : IconButton(
                                     "defendButton", "battle/crouch",
                                     [handle] {
                                       if (handle) handle->Defend();
                                     },
                                     kSmallestControl)
                                     .Primary());
  }
  const Vec2 over = kAboveFighter;
  return Pinned(
      camera_,
      [fighter, over] {
        return fighter && !fighter->IsDead() ? std::optional(fighter->Position() + over) : std::nullopt;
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
      if (lines_.IsFree(id)) all.Add(Marker(id));
    }
  }
  for (const BattleLines::Member& member : lines_.Squad()) all.Add(Gauge(member.fighter, true));
  for (const Handle<OnlineBattleSurv>& enemy : lines_.Enemies()) all.Add(Gauge(enemy, false));
  return Stack(all).Fill();
}

}  // namespace dunmere
