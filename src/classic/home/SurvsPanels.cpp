/*
 * Lists the people at the home with their guns and lets one of them take another gun. SurvsPanel
 * passes a person's ID to GunsChangePanel, which keeps it while open and offers the record's guns
 * by index. The swap itself is left to the rules. Both lists are built from the record in Layout,
 * so neither panel holds a copy that could grow stale.
 */
#include "classic/home/SurvsPanels.h"

#include <fmt/core.h>

#include "classic/rules/ClassicGunRules.h"
#include "classic/rules/TeamRules.h"
#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

constexpr std::string_view kInStorage = "---";

}  // namespace

void GunsChangePanel::SurvChangeGunOpen(std::string survID) {
  // Set before Open, because Layout asks CanSwapGun about this person for each row.
  survID_ = std::move(survID);
  Open();
}

// A gun with no owner and a gun whose owner is not among the candidates both read as storage. An
// owner without a name gives an empty text instead.
std::string GunsChangePanel::OwnerName(const Guns& gun) const {
  if (gun.Owner.empty()) return std::string(kInStorage);
  for (const People* person : Candidates(desk_.Record())) {
    if (person->ID == gun.Owner) return person->Name.value_or("");
  }
  return std::string(kInStorage);
}

void GunsChangePanel::SurvChangeGun(int index) {
  // A refused swap changes nothing here: no reload, and the panel stays open for another choice.
  if (!SwapGun(desk_.Record(), survID_, index)) return;
  desk_.Changed();
  // The gun may come from another person's hands, and either side may be the player, so both the
  // player and the people are reloaded.
  desk_.turn.ReloadPlayer();
  desk_.turn.ReloadPeople();
  Close();
}

ui::Nodes GunsChangePanel::Layout() {
  const KVMRXML& record = desk_.Record();
  ui::Nodes rows;
  // The index is the gun's place in record.guns, not a row number among the allowed ones. Guns
  // that can't be taken are therefore listed too, with their button disabled.
  for (int i = 0; i < Count(record.guns); ++i) {
    const Guns& gun = record.guns[static_cast<std::size_t>(i)];
    const GunSpecs& row = desk_.tables.gunsData[gun.Gun];
    rows.Add(ui::Row(ui::Image(row.icon, 150, 75),
                     ui::Column(ui::Label("gunname", Tr(row.gunName)).Bold().OneLine(),
                                ui::Label("gunlvl", fmt::format("{} {}", Tr("lvl"), gun.Lvl)).Size(ui::kSmallText))
                         .Gap(0)
                         .Grow(),
                     ui::Label("gunowner", Literal(OwnerName(gun))).OneLine().Typed().Width(340),
                     ui::Button("cgbutton", "gunstake", [this, i] { SurvChangeGun(i); })
                         .Primary()
                         .Enabled(CanSwapGun(record, survID_, i)))
                 .Gap(14)
                 .On(ui::Surface::Card)
                 .Pad(12, 6));
  }
  return ui::Dialog("gunschange", ui::CloseButton("SurvChangeGunClose", [this] { Close(); }),
                    ui::Scroll("gunschangeContent", ui::Column(rows).Gap(8)).Height(640))
      .Width(1200);
}

ui::Nodes SurvsPanel::Layout() {
  const KVMRXML& record = desk_.Record();
  ui::Nodes rows;
  for (const People* person : Candidates(record)) {
    const Guns* gun = GunOf(record, person->ID);
    // As the home always wrote it: "lvl" and the number together.
    const std::string gunText =
        gun ? fmt::format("{} {}{}", Tr(desk_.tables.gunsData[gun->Gun].gunName), Tr("lvl"), gun->Lvl) : "";
    // The button keeps a copy of the ID, not the pointer, so it does not depend on the person's
    // place in memory when it is pressed later.
    rows.Add(ui::Row(ui::Image(desk_.tables.peopleData[person->Head].head, 88).Trimmed().Named("headicon"),
                     ui::Column(ui::Label("survname", Literal(person->Name.value_or(""))).Bold().OneLine().Typed(),
                                ui::Label("gun", gunText).Size(ui::kSmallText).OneLine())
                         .Gap(0)
                         .Grow(),
                     ui::Button("ChangeGun", "gunschange", [this, id = person->ID] { change_.SurvChangeGunOpen(id); })
                         .Icon("icons/gun"))
                 .Gap(14)
                 .On(ui::Surface::Card)
                 .Pad(12, 6));
  }
  return ui::Dialog("basepeople", ui::CloseButton("SurvsClose", [this] { Close(); }),
                    ui::Scroll("survContent", ui::Column(rows).Gap(8)).Height(700))
      .Width(1100);
}

}  // namespace dunmere::classic
