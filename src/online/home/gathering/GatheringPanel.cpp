/*
 * Draws the gathering places and lets the player move workers between them and the idle pool. One
 * panel serves as two windows: Layout shows the overview while currentLocation_ is null, and
 * otherwise the window of the place it points to. The buttons change that pointer or the record,
 * and the windows are built from both. The limits on moving workers come from WorkerRules, which
 * the plus and minus buttons use both for their enabled state and for the move itself.
 */
#include "online/home/gathering/GatheringPanel.h"

#include "core/Locale.h"
#include "core/Text.h"
#include "online/home/gathering/WorkerRules.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

namespace {

constexpr Vec2 kSmallPicture{320, 256};
constexpr Vec2 kLargePicture{600, 480};

ui::Box IconText(std::string icon, std::string name, std::string text) {
  return ui::Row(ui::Image(std::move(icon), kItemIconSize).Named(name + "Icon"),
                 ui::Label(name, std::move(text)).Bold().OneLine())
      .Gap(8);
}

/// "2/3": so many of so many. Nothing of nothing says what is missing in words, when the caption beside it does not.
std::string ShareText(int part, int whole, const char* noneCode = nullptr) {
  // Only 0 of 0 turns into words: no workers at 3 tools still reads "0/3", and without a noneCode
  // even 0 of 0 stays "0/0".
  if (part == 0 && whole == 0 && noneCode) return Tr(noneCode);
  return std::to_string(part) + "/" + std::to_string(whole);
}

ui::Box Fact(std::string code, ui::Box value) {
  return ui::Row(ui::Caption(std::move(code)).Grow(), value).On(ui::Surface::Card);
}

}  // namespace

GatheringPanel::GatheringPanel(HomeContext& home)
    : Panel(home.scene.canvas, "craftPanel"), home_(home), base_(home.scene.kvmrjson) {
  // The base's own button enters through OpenCraft, so the panel starts at the overview even if it
  // was closed while showing a place.
  home.buttons.Connect("craftButton", {.open = [this] { OpenCraft(); }});
}

void GatheringPanel::OpenCraft() {
  // Cleared before Open, since Layout chooses the window by this pointer.
  currentLocation_ = nullptr;
  Open();
}

void GatheringPanel::OpenAddNewWorkerAlt() {
  // This panel closes first, and then the people panel opens through its button's action, so the
  // two classes need not know each other.
  Close();
  home_.buttons.Press("peopleButton");
}

ui::Nodes GatheringPanel::Layout() {
  if (!currentLocation_) {
    return ui::Dialog("crfttitle", ui::CloseButton("CloseCraft", [this] { Close(); }), CraftWindow()).Width(1540);
  }
  // Closing a place leads back to the overview, not out of the panel.
  return ui::DialogOf(ui::Label("locationHeader", ToUpper(Tr(currentLocation_->headerCode))),
                      ui::CloseButton("CloseLocation", [this] { OpenCraft(); }), LocationWindow(*currentLocation_))
      .Width(1400);
}

ui::Box GatheringPanel::CraftWindow() {
  ui::Nodes places;
  // The loop variable must stay a reference: LocationButton keeps its address for the press, and
  // that has to be the table's entry, not a copy that ends with the loop.
  for (const Location& location : kGatheringPlaces) places.Add(LocationButton(location));
  return ui::Column(ui::Grid(Count(kGatheringPlaces), places),
                    ui::Row(IdleWorkers(), ui::Spacer(),
                            ui::Button("OpenAddNewWorkerAlt", "crftnew", [this] { OpenAddNewWorkerAlt(); })
                                .Icon("ui/plus")
                                .Primary()))
      .Gap(24)
      .Named("craftWindow");
}

ui::Button GatheringPanel::LocationButton(const Location& location) {
  // `location.place` is a pointer to a member, so one table entry can name the lake, the well or
  // another field of whichever record base_ refers to.
  const CraftPlace& place = base_.*location.place;
  return ui::Button(std::string("location") + location.name,
                    ui::Column(ui::Image(location.picture, kSmallPicture.x, kSmallPicture.y).At(ui::kCentre),
                               ui::Caption(location.headerCode).Heading().Centred().OneLine(),
                               ui::Row(ItemAmount("placeStock", location.yield, place.ttl), ui::Spacer(),
                                       IconText("icons/worker", "placeWorkers",
                                                ShareText(place.ppl, place.tls, "crftnotools"))))
                        .Gap(8),
                    [this, &location] { currentLocation_ = &location; })
      .Paper();
}

ui::Box GatheringPanel::IdleWorkers() const {
  // Idle workers out of all of them: 2 idle with 3 at the places reads "2/5". The words appear
  // only when the base has no workers whatsoever.
  return ui::Row(
      ui::Caption("crftidle").OneLine(),
      IconText("icons/worker", "workersCounter", ShareText(base_.wrkrs, TotalWorkers(base_), "crftnoworkers")));
}

ui::Box GatheringPanel::LocationWindow(const Location& location) {
  const CraftPlace& place = base_.*location.place;
  const std::string yieldIcon = ItemIcon(location.yield);
  // The tools row counts the free ones and the worker row below it the used ones: with 3 tools and
  // 2 workers they read "1/3" and "2/3".
  ui::Box facts = ui::Column(
      Fact("crftstock", IconText(yieldIcon, "locationResTotal", std::to_string(place.ttl))),
      Fact("crftlast", IconText(yieldIcon, "locationResLast", std::to_string(place.last))),
      Fact("crfttools", IconText(location.toolIcon, "locationTools", ShareText(place.tls - place.ppl, place.tls))),
      WorkerControls(location), IdleWorkers().Centred());
  return ui::Column(
             ui::Row(ui::Image(location.picture, kLargePicture.x, kLargePicture.y).Named("locationPic"), facts.Grow())
                 .Gap(32),
             ui::Caption("crfthint").Note().Centred())
      .Named("locationWindow");
}

ui::Box GatheringPanel::WorkerControls(const Location& location) {
  // The handlers capture this member pointer by value and look the place up in base_ at the press,
  // so they hold no reference to a local.
  CraftPlace KVMRJSON::* const field = location.place;
  const CraftPlace& place = base_.*field;
  return ui::Row(ui::Caption("crftworkers").Bold().Grow(),
                 ui::IconButton("locworkerButtonMinus", "ui/minus",
                                [this, field] { RemoveWorkerFromLocation(base_, base_.*field); })
                     .Enabled(CanRemoveWorker(place)),
                 ui::Label("locationWorkers", ShareText(place.ppl, place.tls)).Heading().OneLine().Centred().Width(140),
                 ui::IconButton("locworkerButtonPlus", "ui/plus",
                                [this, field] { AddWorkerToLocation(base_, base_.*field); })
                     .Gain()
                     .Enabled(CanAddWorker(base_, place)))
      .On(ui::Surface::Well);
}

}  // namespace dunmere
