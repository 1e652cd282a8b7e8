/*
 * Prepares a raid in two panels that share one record through their desks. RaidPanel clears the
 * old team and plan when it opens, and its chooser writes the ticked people back to the record,
 * from which the team list is read. Bullets, medkits and hours stay in plan_ until RaidStart hands
 * them to the rules. A refusal there or in the chooser becomes a warning and leaves the panel
 * open.
 */
#include "classic/home/RaidPanels.h"

#include <fmt/core.h>

#include "classic/rules/ClassicGunRules.h"
#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

constexpr float kRepeatAfter = 0.5f;
constexpr int kLongStep = 10;

}  // namespace

// A person without a gun keeps the row's shape with an empty gun label.
ui::Box PersonRow(const HomeDesk& desk, const People& person) {
  const Guns* gun = GunOf(desk.Record(), person.ID);
  const std::string gunText =
      gun ? fmt::format("{} {} {}", Tr(desk.tables.gunsData[gun->Gun].gunName), Tr("lvl"), gun->Lvl) : "";
  return ui::Row(ui::Image(desk.tables.peopleData[person.Head].head, 72).Trimmed(),
                 ui::Column(ui::Label("gunowner", Literal(person.Name.value_or(""))).Bold().OneLine().Typed(),
                            ui::Label("gunname", gunText).Size(ui::kSmallText).OneLine())
                     .Gap(0)
                     .Grow())
      .Gap(12);
}

void RaidChoosePanel::RaidChooseOpen() {
  // Filled anew each time, so a second look shows each candidate once.
  ticked_.clear();
  // Ticks are matched to people by position alone, so ticked_ must follow the order of Candidates,
  // here and in Layout.
  for (const People* person : Candidates(desk_.Record())) ticked_.push_back(person->inRaid);
  Open();
}

// The ticks reach the record only here; closing the panel by its other button drops them.
void RaidChoosePanel::MakeRaidChoose() {
  if (const std::optional<std::string> refusal = ChooseTeam(desk_.Record(), ticked_)) {
    return desk_.home.frame.WarningOpen(fmt::format("{} {}", Tr("teamtoobig"), desk_.Record().actions));
  }
  Close();
}

ui::Nodes RaidChoosePanel::Layout() {
  const KVMRXML& record = desk_.Record();
  ui::Nodes rows;
  const std::vector<const People*> candidates = Candidates(record);
  // The candidates are read anew while the ticks date from the opening, so the loop stops at the
  // shorter of the two.
  for (std::size_t i = 0; i < candidates.size() && i < ticked_.size(); ++i) {
    rows.Add(ui::Button("survcheck", ui::Row(ui::TickBox(ticked_[i]), PersonRow(desk_, *candidates[i]).Grow()).Gap(12),
                        [this, i] { ticked_[i] = !ticked_[i]; })
                 .Face(ui::kLightPaper, ui::kInk)
                 .Pad(12, 6));
  }
  return ui::Dialog(
             "raidchoose", ui::CloseButton("RaidChooseClose", [this] { Close(); }),
             ui::Label("raidMaxPeople", fmt::format("{} {} {}", Tr("chooseupto"), record.actions, Tr("survivorscount")))
                 .Bold(),
             ui::Scroll("raidchooseContent", ui::Column(rows).Gap(8)).Height(560),
             ui::Button("MakeRaidChoose", "uidone", [this] { MakeRaidChoose(); }).Primary())
      .Width(900);
}

// Clears the team in the record itself, not just in the panel. Dropping held_ keeps a press from
// an earlier opening from stepping the new plan.
void RaidPanel::RaidOpen() {
  ClearTeam(desk_.Record());
  plan_ = {};
  held_.reset();
  Open();
}

void RaidPanel::RaidStart() {
  KVMRXML& record = desk_.Record();
  SceneFrame& frame = desk_.home.frame;
  if (const std::optional<RaidRefusal> refusal = StartRaid(record, plan_)) {
    // Too big a team is told as its chooser tells it, with the free hands.
    if (refusal->code == "brigadetoobig")
      return frame.WarningOpen(fmt::format("{} {}", Tr("teamtoobig"), record.actions));
    // Some refusals carry a number of hours, which is put after the translated text; the others
    // are told by their code alone.
    if (refusal->hours) return frame.WarningOpen(fmt::format("{} {}", Tr(refusal->code), *refusal->hours));
    return frame.WarningOpen(Tr(refusal->code));
  }
  desk_.Changed();
  // Both ways lead to the raid; a record with noads set goes there without the ads.
  if (record.noads) return frame.carrier.Open(LevelType::Raid);
  frame.carrier.OpenWithAds(LevelType::Raid);
}

// Only the sign of direction counts. The stock is passed on just for adding, as taking away needs
// no upper bound.
void RaidPanel::Step(int& reserved, int stock, int direction, int step) {
  reserved = direction > 0 ? ReserveMore(reserved, stock, step) : ReserveLess(reserved, step);
}

void RaidPanel::OnUpdate() {
  // The start time is not moved on after a step, so once half a second has passed each update
  // steps again. A button pressed at 10.0 gives one at once, then tens from 10.5 until it is let
  // go.
  if (!held_ || desk_.home.frame.engine.time.Now() < held_->since + kRepeatAfter) return;
  Step(*held_->reserved, held_->stock, held_->direction, kLongStep);
  Refresh();
}

// The reference must be to a field that outlives the row, since the button handlers and held_ keep
// hold of it. The fields of plan_ serve, because RaidOpen assigns to plan_ in place and their
// addresses stay the same. The stock is copied, so it is the figure from when the row was built.
ui::Box RaidPanel::StockRow(const std::string& name, std::string icon, int& reserved, int stock) {
  const auto stepper = [this, &reserved, stock](const std::string& button, int direction) {
    const auto onHold = [this, &reserved, stock, direction](bool isDown) {
      if (!isDown) return held_.reset();
      // Recorded on the press, with one slot for all four buttons: a new press replaces the one
      // before it.
      held_ = Held{&reserved, stock, direction, desk_.home.frame.engine.time.Now()};
      PlaySound("ui/click");
      Step(reserved, stock, direction, 1);
    };
    return ui::IconButton(button, direction > 0 ? "ui/plus" : "ui/minus", {}, ui::kSmallestControl)
        .Face(direction > 0 ? ui::kMoss : ui::kSteel, ui::kLightPaper)
        .Silent()
        .Held(onHold);
  };
  return ui::Row(ui::Image(std::move(icon), 60), stepper(name + "Minus", -1),
                 ui::Label("raid" + name, std::to_string(reserved)).Size(44).Bold().Centred().OneLine().Width(140),
                 stepper(name + "Plus", 1), ui::Label(name + "Stock", fmt::format("/ {}", stock)).Note().OneLine())
      .Gap(12);
}

ui::Nodes RaidPanel::Layout() {
  const KVMRXML& record = desk_.Record();
  ui::Nodes team;
  for (const People* person : Team(record)) team.Add(PersonRow(desk_, *person));
  if (team.IsEmpty()) team.Add(ui::Caption("brigadeno").Note().Centred().Named("brigadeno"));
  std::vector<ui::Tab> lengths;
  for (const int hours : kRaidLengths) {
    // The hours make both the tab's name and its text code: 2 gives raidH2 and raidhours2.
    lengths.push_back({.name = fmt::format("raidH{}", hours), .code = fmt::format("raidhours{}", hours)});
  }
  // The toggle works with positions, so the hours are turned into their place in kRaidLengths here
  // and back into hours by its callback. The tabs must therefore keep that array's order.
  const int chosen = static_cast<int>(std::ranges::find(kRaidLengths, plan_.hours) - kRaidLengths.begin());
  return ui::Dialog(
             "baseraid", ui::CloseButton("RaidClose", [this] { Close(); }),
             ui::Row(
                 ui::Column(ui::Caption("raidteam").Bold(),
                            ui::Scroll("raidContent", ui::Column(team).Gap(8)).Height(300),
                            ui::Button("RaidChooseOpen", "raidchoose", [this] { choose_.RaidChooseOpen(); })
                                .Icon("icons/survivors"))
                     .Gap(10)
                     .On(ui::Surface::Card)
                     .Pad(16)
                     .Grow(),
                 ui::Column(
                     StockRow("Bullets", "icons/bullets", plan_.bullets, record.bullets),
                     StockRow("Medkits", "icons/medkits", plan_.medkits, record.medkits),
                     ui::ToggleGroup(lengths, chosen,
                                     [this](int i) { plan_.hours = kRaidLengths[static_cast<std::size_t>(i)]; }),
                     ui::Label("raidHoursLeft", fmt::format("{} {}", Tr("raidhoursleft"), record.raidmaxtime)).Note())
                     .Gap(16)
                     .On(ui::Surface::Card)
                     .Pad(16))
                 .Gap(16)
                 .Stretch(),
             ui::Button("RaidStart", "raidstart", [this] { RaidStart(); }).Icon("icons/raid").Primary())
      .Width(1500);
}

}  // namespace dunmere::classic
