/*
 * Keeps an animated figure for one index of `ppl`. The index is set before loading because the
 * load reads the person and gun through it, and `Update` and `Draw` need a figure, so `Show` or a
 * load must come first.
 */
#include "online/home/survivors/ShownSurvivor.h"

#include "online/home/survivors/SurvivorRules.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr float kSecondsToRaiseGun = 0.3f;

}  // namespace

void ShownSurvivor::Show(int person) {
  currentPeople_ = person;
  LoadPeopleData();
}

void ShownSurvivor::LoadPeopleData() {
  if (SurvivorRules::GrantTopLevelSpec(Person(), scene_.random)) scene_.SaveDataAll();

  figure_.emplace(scene_.engine.atlases, scene_.tables.peopleData[Person().skin], Specs());
  figure_->Aim(0);
  figure_->Advance(kSecondsToRaiseGun);
  bounds_ = Figure::kBounds;
  // Stretches the frame left to the raised gun's fire point.
  bounds_.min.x = std::min(bounds_.min.x, figure_->FirePoint().origin.x);
}

std::string ShownSurvivor::MarkedName() const { return "<color=#456A84>" + Literal(Person().name) + "</color>"; }

void ShownSurvivor::Draw(DrawList& list, const Rect& frame) const { figure_->Draw(list, ui::FitInto(bounds_, frame)); }

}  // namespace dunmere
