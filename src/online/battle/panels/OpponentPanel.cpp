/*
 * Shows the bases on offer as a row of tappable slots and reports the tapped one by its place in
 * the caller's list. The panel keeps only a pointer to that list, so the list must stay alive and
 * in the same order for as long as the panel may lay itself out or take a tap.
 */
#include "online/battle/panels/OpponentPanel.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kFlagWidth = 132;
constexpr float kFlagHeight = 88;
constexpr float kHeadSize = 64;
// Three slots and the two gaps of 24 between them take 3 × 430 + 48 = 1338, within the dialog's
// 1480.
constexpr float kSlotWidth = 430;

}  // namespace

void OpponentPanel::ShowOpponents(const std::vector<Opponent>* opponents) {
  opponents_ = opponents;
  Open();
}

Nodes OpponentPanel::Slot(int index) const {
  const Opponent& opponent = opponents_->at(index);
  const Tables& tables = scene_.tables;
  const auto& countries = tables.countriesData.countrydata;
  const int country = opponent.user.cntr;
  // A country code outside the table gets the offline picture instead of an index past the table's
  // end.
  const bool isKnown = country >= 0 && country < Count(countries);
  Nodes heads;
  for (const OnlinePeople& person : opponent.kvmrjson.ppl) {
    const bool isKnownLook = person.skin >= 0 && person.skin < Count(tables.peopleData.looks);
    heads.Add(Image(isKnownLook ? tables.peopleData[person.skin].head : "ui/user", kHeadSize).Trimmed());
  }
  return Button(
             "ChooseOpponent",
             Column(
                 Image(isKnown ? countries[country].flag : "icons/offline", kFlagWidth, kFlagHeight).Named("oppoFlags"),
                 Label("oppoNames", Literal(opponent.user.nick)).Size(38).Bold().OneLine().Centred(),
                 Row(heads).Gap(2).Centred(),
                 Row(Image("icons/survivors", 52),
                     Label("oppoPeoples", std::to_string(opponent.kvmrjson.ppl.size())).Size(40).Bold().OneLine())
                     .Gap(6)
                     .Centred())
                 .Align(kCentre)
                 .Gap(10),
             [this, index] { chooseOpponent(index); })
      .Paper()
      .Width(kSlotWidth)
      .Animate(RiseIn(0.1f * static_cast<float>(index)));
}

Nodes OpponentPanel::Layout() {
  Nodes slots;
  // Until a list has been given, the dialog is laid out with no slots.
  const int count = opponents_ ? Count(*opponents_) : 0;
  for (int index = 0; index < count; ++index) slots.Add(Slot(index));
  return Dialog("obchoose", {}, Caption("obchoosehint").Centred(), Row(slots).Gap(24).Centred()).Width(1480);
}

}  // namespace dunmere
