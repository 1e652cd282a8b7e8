/*
 * Builds the interface of a raid: the map of houses, the stock pills, the controls inside a room,
 * the results of a room and the question before going home. RaidMapPanel::Draw rolls a map once
 * into arrays, and Layout only reads them beside the raid's record, so laying the map out again
 * never changes it. Buttons that act on the raid call back into RaidOv, which owns the panels,
 * while the others just close their own panel. The map has to be drawn, and the room's results
 * handed to Show, before those two panels have anything real to lay out.
 */
#include "classic/raid/RaidPanels.h"

#include <fmt/core.h>

#include "classic/raid/RaidOv.h"
#include "classic/rules/ClassicGunRules.h"
#include "classic/rules/TeamRules.h"
#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

// The map stores indices into this list, and Draw takes its upper bound from the list's size, so a
// picture can be added here alone.
constexpr std::string_view kTrees[] = {"raid/trees/pine", "raid/trees/fir", "raid/trees/oak", "raid/trees/birch",
                                       "raid/trees/bush"};
// Side of a square cell. Pictures are asked for smaller than that: 102 for a tree, 88 for the
// cross, 78 for a house icon. Sizing each cell to the full 118 keeps the grid even.
constexpr float kCellSize = 118;
/// How hard a house is, in the game's own greens, ambers and rusts, light enough to read on the dark tiles.
constexpr Color kGreenHouse = Color::Hex(0x9ccc52);
constexpr Color kYellowHouse = Color::Hex(0xf3c14a);
constexpr Color kRedHouse = Color::Hex(0xe0583e);

/// The kind of house that the map shows, which names its icon and its picture.
std::string_view KindOf(HouseType type) {
  // A house of plain resources is shown as "unknown"; guns and survivors are announced on the map.
  switch (AwardOf(type)) {
    case HouseAward::Resources: return "unknown";
    case HouseAward::Gun: return "guns";
    case HouseAward::Survivor: return "people";
  }
  // An enum can hold a value outside its named cases; such a value gets the same look as
  // resources.
  return "unknown";
}

Color ColorOf(HouseType type) {
  switch (DifficultyOf(type)) {
    case Difficulty::Green: return kGreenHouse;
    case Difficulty::Yellow: return kYellowHouse;
    case Difficulty::Red: return kRedHouse;
  }
  return kGreenHouse;
}

/// A member of the team: the head, the name and the gun.
ui::Box MemberRow(const RaidOv& raid, const People& person) {
  const Tables& tables = raid.frame.tables;
  // Null when no gun has this person as its owner; the gun label then stays in the row with no
  // text.
  const Guns* gun = GunOf(raid.Record(), person.ID);
  // The same row as the home's survivors: "lvl" and the number together.
  const std::string gunText =
      gun ? fmt::format("{} {}{}", Tr(tables.gunsData[gun->Gun].gunName), Tr("lvl"), gun->Lvl) : "";
  return ui::Row(ui::Image(tables.peopleData[person.Head].head, 60).Trimmed(),
                 ui::Column(ui::Label("survname", Literal(person.Name.value_or(""))).Bold().OneLine().Typed(),
                            ui::Label("gun", gunText).Size(ui::kSmallText).OneLine())
                     .Gap(0)
                     .Grow())
      .Gap(10);
}

}  // namespace

// The fixed width keeps the pills equal however many digits the number has, so they don't shift as
// the stock changes.
ui::Box RaidCounter(std::string name, std::string icon, int count) {
  return ui::Row(ui::Image(std::move(icon), 56),
                 ui::Label(std::move(name), std::to_string(count)).Size(36).Bold().Centred().OneLine().Typed().Grow())
      .On(ui::Surface::Pill)
      .Pad(8, 3, 14, 3)
      .Gap(2)
      .Width(190);
}

ui::Box RaidAmount(std::string name, std::string icon, int count) {
  return ui::Row(ui::Image(std::move(icon), 48),
                 ui::Label(std::move(name), std::to_string(count)).Size(34).Bold().OneLine().Width(110))
      .Gap(6);
}

ui::Box RaidStock(const KVMRXML& record, bool withHours) {
  ui::Nodes counters;
  // Without hours the pill is left out altogether, not shown as zero, and bullets come first.
  if (withHours) counters.Add(RaidCounter("timetext", "icons/clock", record.raidcurrenttime));
  counters.Add(RaidCounter("bulletstext", "icons/bullets", record.raidbullets));
  counters.Add(RaidCounter("medstext", "icons/medkits", record.raidmedkits));
  return ui::Row(std::move(counters)).Gap(10).Pad(24, 18, 0, 18).At(ui::kTopLeft);
}

ui::Box LostCard(int bullets, int medkits, const Report& people, const Report& guns) {
  return ui::Column(
             ui::Caption("raidlost").Bold(),
             ui::Row(RaidAmount("lbullets", "icons/bullets", bullets), RaidAmount("lmeds", "icons/medkits", medkits))
                 .Gap(12),
             ui::Label("lpeople", Worded(people)), ui::Label("lguns", Worded(guns)))
      .Gap(8)
      .On(ui::Surface::Card)
      .Pad(16);
}

// Runs while RaidOv is still being constructed, since the panel is one of its members. Only the
// inherited frame may be used here; the raid itself is just kept by reference for later.
RaidMapPanel::RaidMapPanel(RaidOv& raid) : Panel(raid.frame.canvas, "mapPanel", ui::Level::Hud), raid_(raid) {}

void RaidMapPanel::Draw(Random& random) {
  // One column per row: the cell in which that row's house stands.
  houses_ = DrawMap(random);
  for (int row = 0; row < kMapRows; ++row) {
    const auto r = static_cast<std::size_t>(row);
    types_[r] = DrawHouseType(random);
    crossed_[r] = false;
    // A tree is rolled for every cell, even the one that the house takes; Cell tests for the house
    // first, so that one is never shown.
    for (int& tree : trees_[r]) tree = random.Range(0, static_cast<int>(std::size(kTrees)));
  }
  // Comes last, when houses, types, crosses and trees all belong to the new map.
  Refresh();
}

void RaidMapPanel::InDaHouse(int row) {
  const auto r = static_cast<std::size_t>(row);
  // The button of a crossed house is disabled too, but this check is what keeps a repeated call
  // from entering the same house twice.
  if (crossed_[r]) return;
  // Crossed out even when no hours are left for it.
  crossed_[r] = true;
  Refresh();
  raid_.GoRaid(types_[r]);
}

ui::Nodes RaidMapPanel::Cell(int row, int column) {
  const auto r = static_cast<std::size_t>(row);
  // Each row has exactly one house, so any other column is a tree.
  if (column != houses_[r]) {
    return ui::Image(std::string(kTrees[trees_[r][static_cast<std::size_t>(column)]]), kCellSize - 16)
        .Sized(kCellSize, kCellSize);
  }
  const std::string_view kind = KindOf(types_[r]);
  // The cross replaces both the icon and its tint, so a visited house no longer shows its kind or
  // its difficulty.
  ui::Image icon = crossed_[r] ? ui::Image("raid/cross", kCellSize - 30).Named("crossIcon")
                               : ui::Image(fmt::format("classic/map/{}", kind), kCellSize - 40)
                                     .Tint(ColorOf(types_[r]))
                                     .Named(fmt::format("{}Icon", kind));
  // The row is captured by value because the handler runs long after this call has returned. It is
  // also part of the button's name, "house0" for the first row, which keeps the names distinct.
  return ui::Button(fmt::format("house{}", row), ui::Nodes(ui::Stack(std::move(icon))), [this, row] { InDaHouse(row); })
      .Face(ui::kSteel, ui::kLightPaper)
      .Enabled(!crossed_[r])
      .Sized(kCellSize, kCellSize);
}

ui::Nodes RaidMapPanel::Layout() {
  ui::Nodes cells;
  for (int row = 0; row < kMapRows; ++row) {
    // Cells go in row by row, kMapColumns to a row, to match the grid's column count below;
    // another order would put houses in the wrong places.
    for (int column = 0; column < kMapColumns; ++column) cells.Add(Cell(row, column));
  }
  ui::Nodes team;
  for (const People* person : Team(raid_.Record())) team.Add(MemberRow(raid_, *person));
  return ui::Nodes::Of(
      RaidStock(raid_.Record(), true),
      ui::Column(ui::Caption("classicmaptitle").Heading().Outlined().Centred().OneLine(),
                 ui::Grid(kMapColumns, std::move(cells)).Gap(8).Named("mapContent"))
          .Gap(10)
          .At(ui::kCentre),
      ui::Column(ui::Caption("raidteam").Bold(), ui::Scroll("content", ui::Column(team).Gap(8)).Height(520))
          .Gap(8)
          .On(ui::Surface::Card)
          .Pad(14)
          .Width(380)
          .At(ui::kLeft)
          .Shift(24, 40),
      ui::Button("GoHomeAsk", "raidgohome", [this] { raid_.GoHomeAsk(); })
          .Icon("icons/survivors")
          .Primary()
          .At(ui::kBottomRight)
          .Shift(-40, -40),
      raid_.PauseButton().At(ui::kTopRight).Shift(-30, 30));
}

FightPanel::FightPanel(RaidOv& raid) : Panel(raid.frame.canvas, "fightPanel", ui::Level::Hud), raid_(raid) {}

ui::Nodes FightPanel::Layout() {
  return ui::Nodes::Of(RaidStock(raid_.Record(), true),
                       ui::Row(raid_.SpeedButton(), raid_.PauseButton()).Gap(16).At(ui::kTopRight).Shift(-30, 30),
                       ui::Button("RunAway", "runaway", [this] { raid_.RunAway(); })
                           .Icon("ui/exit")
                           .At(ui::kBottomRight)
                           .Shift(-40, -40));
}

// Keeps its own copy of the result and sets both fields before opening, because Layout reads them
// and the caller's result may be gone by a later layout.
void RoomResultsPanel::Show(const RoomResult& result, bool cleared) {
  result_ = result;
  cleared_ = cleared;
  PlaySound(cleared ? "ui/reward" : "ui/warning");
  Open();
}

// The same two cards appear whether the room was cleared or left early; only the title differs,
// since a team that runs away may still have found and lost things.
ui::Nodes RoomResultsPanel::Layout() {
  const RoomLoot& found = result_.found;
  return ui::Dialog(
      cleared_ ? "roomcleared" : "roomleft", {},
      ui::Column(
          ui::Caption("raidfound").Bold(),
          ui::Row(RaidAmount("fbullets", "icons/bullets", found.bullets), RaidAmount("ffood", "icons/food", found.food),
                  RaidAmount("fwater", "icons/water", found.water), RaidAmount("fwood", "icons/wood", found.wood))
              .Gap(12),
          ui::Row(RaidAmount("fstone", "icons/stone", found.stone), RaidAmount("fmetal", "icons/metal", found.metal),
                  RaidAmount("fmeds", "icons/medkits", found.medkits))
              .Gap(12),
          ui::Label("fpeople", Worded(result_.foundPeople)).OneLine(),
          ui::Label("fguns", Worded(result_.foundGuns)).OneLine())
          .Gap(8)
          .On(ui::Surface::Card)
          .Pad(16),
      LostCard(result_.lostBullets, result_.lostMedkits, result_.lostPeople, result_.lostGuns),
      ui::Button("CloseRaidResults", "ok",
                 [this] {
                   PlaySound("ui/click");
                   Close();
                 })
          .Primary()
          .Cancels());
}

// Passes no level, so it takes the panel's default one, unlike the map and fight panels, which ask
// for Hud.
GoHomePanel::GoHomePanel(RaidOv& raid) : Panel(raid.frame.canvas, "quitPanel"), raid_(raid) {}

// The close button and "stay" both just close the question and leave the raid as it was. Only the
// primary button goes on to RaidOv::GoHome, and it doesn't close this panel itself.
ui::Nodes GoHomePanel::Layout() {
  return ui::Dialog(
      "raidgohome", ui::CloseButton("GoHomeNo", [this] { Close(); }), ui::Caption("gohomeask").Size(38).Centred(),
      ui::Row(ui::Button("GoHomeStay", "gohomestay", [this] { Close(); }).Cancels(),
              ui::Button("GoHome", "raidgohome", [this] { raid_.GoHome(); }).Icon("icons/survivors").Primary())
          .Gap(24)
          .Centred());
}

}  // namespace dunmere::classic
