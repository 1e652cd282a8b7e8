/*
 * Lays out a slot for each squad member and redraws the row when somebody dies or gains or loses a
 * cover. Each update takes a fresh snapshot of those two facts and asks for a new layout only when
 * it differs from the last one. The slots read the battle lines themselves, not the snapshot.
 */
#include "online/battle/panels/SquadSelector.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kHeadSize = 120;
constexpr float kMarkSize = 52;
constexpr float kSlotWidth = 220;

}  // namespace

Nodes SquadSelector::Slot(const BattleLines::Member& member) const {
  const Tables& tables = scene_.tables;
  const OnlineBattleSurv* fighter = member.fighter.Get();
  // A handle that leads to no fighter counts as a death, so the member keeps his slot, tinted and
  // disabled.
  const bool isDead = fighter == nullptr || fighter->IsDead();
  // Death is tested first, since the fighter is dereferenced here and may be null.
  const bool hasCover = !isDead && lines_.FenceOf(*fighter) != nullptr;
  Image head = Image(tables.peopleData[member.skin].head, kHeadSize).Trimmed();
  if (isDead) head.Tint(kDarkPaper);
  return Button("selectorButtons",
                Stack(Column(std::move(head).Named("peopleIcons"),
                             Image(member.hasGun ? tables.gunsData[member.gun].icon : "icons/damage", 150, 66)
                                 .Named("gunIcons"))
                          .Align(kCentre)
                          .Gap(6),
                      Image("battle/shield", kMarkSize).Named("shields").At(kTopRight).Visible(hasCover),
                      Image("icons/skull", kMarkSize).Named("selectorDeads").At(kTopLeft).Visible(isDead)),
                [this, id = member.peopleID] { selectPosition(id); })
      .Paper()
      .Enabled(!isDead)
      .Width(kSlotWidth);
}

Nodes SquadSelector::Layout() {
  Nodes slots;
  for (const BattleLines::Member& member : lines_.Squad()) slots.Add(Slot(member));
  return Dialog("obselect", CloseButton("CloseSelector", [this] { closeSelector(); }),
                Caption("obselecthint").Centred(), Row(slots).Gap(16).Centred())
      .Width(1400);
}

std::vector<std::pair<bool, bool>> SquadSelector::State() const {
  std::vector<std::pair<bool, bool>> state;
  for (const BattleLines::Member& member : lines_.Squad()) {
    const OnlineBattleSurv* fighter = member.fighter.Get();
    const bool isDead = fighter == nullptr || fighter->IsDead();
    // Both tests must match those in `Slot`, or a change that it draws would bring no redraw.
    state.emplace_back(isDead, !isDead && lines_.FenceOf(*fighter) != nullptr);
  }
  return state;
}

void SquadSelector::OnUpdate() {
  // A member may die, or lose his cover, while the player chooses.
  std::vector<std::pair<bool, bool>> now = State();
  // `shown_` starts empty, so the first update with a squad refreshes once.
  if (now != shown_) Refresh();
  shown_ = std::move(now);
}

}  // namespace dunmere
