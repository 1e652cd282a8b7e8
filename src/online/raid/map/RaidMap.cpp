/*
 * Makes a raid's map and turns a click on it into the right callback. GenerateMap draws the
 * events, builds their houses, fetches the opponents and only then lets LayOut give each event a
 * row, a cell and an id. That id is the link to the rest of the raid: Target turns it into the
 * house to look up in RaidHouses, and DisableEvent finds the button again by it after the visit.
 * The panel is drawn from `events_`, `trees_` and `treePoses_`, which run in parallel with one
 * entry for each row.
 */
#include "online/raid/map/RaidMap.h"

#include <map>

#include "online/outing/opponents/OpponentLoader.h"
#include "online/scene/Ratings.h"
#include "ui/RandomMapTree.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

using namespace ui;

constexpr std::string_view kTrees[] = {"raid/trees/pine", "raid/trees/fir", "raid/trees/oak", "raid/trees/birch",
                                       "raid/trees/bush"};
constexpr float kCellSize = 132;
// Half a gap is 5. A tree of 111 leaves 10.5 free on each side of its cell of 132, so a shift of
// 15 takes it 4.5 over the edge, just inside that half.
constexpr float kCellGap = 10;
/// A tree at its largest (1.11) and moved its furthest (15) still keeps to its own cell and half of the gaps around
/// it, so it never covers a house button nor leaves the grid.
constexpr float kTreeSize = 100;

struct EventLook {
  std::string_view name;
  std::string_view picture;
};

EventLook LookOf(RaidEvent event) {
  switch (event) {
    case RaidEvent::Destroyed: return {"destroyedHouse", "raid/events/destroyed"};
    case RaidEvent::Base: return {"baseHouse", "raid/events/base"};
    case RaidEvent::Catch: return {"catchHouse", "raid/events/catch"};
    case RaidEvent::Trader: return {"traderHouse", "raid/events/trader"};
    case RaidEvent::Gunsmith: return {"gunsmithHouse", "raid/events/gunsmith"};
    case RaidEvent::Military: return {"militaryHouse", "raid/events/military"};
    case RaidEvent::People: return {"peopleHouse", "raid/events/people"};
    case RaidEvent::Craft: return {"craftHouse", "raid/events/craft"};
    case RaidEvent::Cards: return {"cardsHouse", "raid/events/cards"};
    case RaidEvent::CardsCup: break;
  }
  return {"cupHouse", "raid/events/cup"};
}

/// The fixed ids of the events that a map holds at most once; the others count their own kind.
int FixedID(RaidEvent event) {
  // The trader and the gunsmith fall to the default and share id 0 with the military house. That
  // causes no mix-up, because DisableEvent compares the event as well, or looks at fights only.
  switch (event) {
    case RaidEvent::Military: return 0;
    case RaidEvent::Craft: return 100;
    case RaidEvent::Cards: return 200;
    case RaidEvent::CardsCup: return 300;
    default: return 0;
  }
}

}  // namespace

bool OnlineRaidHouse::IsFight() const {
  return event == RaidEvent::Destroyed || event == RaidEvent::Base || event == RaidEvent::Military ||
         event == RaidEvent::People;
}

bool OnlineRaidHouse::IsOpen() const {
  // The trader and the gunsmith serve again and again; the others are done once.
  if (event == RaidEvent::Trader || event == RaidEvent::Gunsmith) return true;
  return !isDone;
}

RaidTarget OnlineRaidHouse::Target() const {
  // A base gets the kind Destroyed too, so base 0 and ruin 0 differ only in `isOnline`. Events
  // that are no fights would also come out as a ruin, which is why callers check IsFight first.
  const RaidHouseKind kind = event == RaidEvent::Military ? RaidHouseKind::Military
                             : event == RaidEvent::People ? RaidHouseKind::People
                                                          : RaidHouseKind::Destroyed;
  return {.kind = kind, .isOnline = event == RaidEvent::Base, .houseID = houseID};
}

RaidMap::RaidMap(RaidContext& raid)
    : Panel(raid.scene.canvas, "mapPanel", Level::Hud),
      raid_(raid),
      treeRandom_(Random(raid.scene.engine.decoration).Next()) {}

// A coroutine that suspends only online. Each way out runs `tutorialCheck` once, and the wait
// overlay is released before a lost connection is reported.
Routine RaidMap::GenerateMap(bool getRating) {
  SceneContext& scene = raid_.scene;
  Random& random = scene.random;
  const std::vector<RaidEvent> list = DrawEventList(scene.kvmrjson.day, random);
  const int bases = CountEvents(list, RaidEvent::Base);
  // Without a trader on the map no stock is drawn, and `traderItems` is left as it was.
  if (CountEvents(list, RaidEvent::Trader) > 0) {
    raid_.traderItems = RaidTraderStock(scene.kvmrjson, scene.offlineMode, scene.tables.cardData, random);
  }
  // The old houses have to go first: LayOut numbers the events of each kind from 0, and these
  // numbers must match the places of the houses generated below.
  raid_.houses.ClearHouses();
  for (const auto& [event, kind] :
       {std::pair{RaidEvent::Destroyed, RaidHouseKind::Destroyed},
        std::pair{RaidEvent::Military, RaidHouseKind::Military}, std::pair{RaidEvent::People, RaidHouseKind::People}}) {
    for (int i = 0; i < CountEvents(list, event); ++i) raid_.houses.Generate(kind, random);
  }

  OpponentLoader loader(scene.carrier.cloud, scene.tables.names, random);
  ui::BusyOverlay::Wait waiting;
  if (scene.offlineMode) {
    loader.Generate(bases);
    raid_.houses.SetOpponents(std::move(loader.opponents));
  } else if (bases > 0) {
    waiting = scene.busy.WaitStart();
    co_await loader.LoadOnline(bases);
    // This leaves before LayOut and Open, so the new event list never reaches the panel.
    if (loader.error) {
      waiting.reset();
      scene.LostConnectionOpen(*loader.error);
      co_return raid_.tutorialCheck();
    }
    raid_.houses.SetOpponents(std::move(loader.opponents));
  }

  // LayOut reads each base's country and survivors from the opponents, so it has to come after
  // SetOpponents.
  LayOut(list);
  Open();
  // The map is already open while the profile loads. If that fails, the map stays open and
  // `myData` keeps its earlier value.
  if (!scene.offlineMode && getRating) {
    Ratings ratings(scene.carrier.cloud);
    co_await ratings.ReadMine();
    if (ratings.HasFailed()) {
      waiting.reset();
      scene.LostConnectionOpen(ratings.Error());
      co_return raid_.tutorialCheck();
    }
    if (ratings.HasProfile()) raid_.myData = ratings.Mine();
  }
  waiting.reset();
  raid_.tutorialCheck();
}

void RaidMap::LayOut(const std::vector<RaidEvent>& list) {
  Random& random = raid_.scene.random;
  events_.clear();
  trees_.clear();
  std::map<RaidEvent, int> counted;
  for (const RaidEvent event : list) {
    OnlineRaidHouse& button = events_.emplace_back();
    button.event = event;
    button.cell = random.Range(0, kMapColumns);
    auto& row = trees_.emplace_back();
    for (int column = 0; column < kMapColumns; ++column) {
      // The event's own column keeps the 0 it was created with; Cell draws the button there and
      // never reads it.
      if (column != button.cell) row[column] = random.Range(0, Count(kTrees));
    }
    const int index = counted[event]++;
    const bool isCounted = event == RaidEvent::Destroyed || event == RaidEvent::Base || event == RaidEvent::Catch ||
                           event == RaidEvent::People;
    // The id must be set before Target is used below. The third ruin gets 2, the three catches get
    // 10, 11 and 12, and a gathering place gets 100.
    button.houseID = !isCounted ? FixedID(event) : event == RaidEvent::Catch ? 10 + index : index;
    if (event != RaidEvent::Base) continue;
    if (const Opponent* opponent = raid_.houses.OpponentOf(button.Target())) {
      button.country = opponent->user.cntr;
      button.people = Count(opponent->kvmrjson.ppl);
    }
  }
  // Cell reads a pose for each tree, so the poses must match the rows before Refresh builds the
  // panel again.
  treePoses_.assign(trees_.size(), {});
  for (auto& row : treePoses_) RandomMapTree(row, treeRandom_);
  Refresh();
}

// Without the IsFight test a trader, whose Target reads as ruin 0, could be taken for that ruin.
// When nothing matches, no event is marked.
void RaidMap::DisableEvent(const RaidTarget& target) {
  const auto found = std::ranges::find_if(
      events_, [&](const OnlineRaidHouse& event) { return event.IsFight() && event.Target() == target; });
  if (found != events_.end()) found->isDone = true;
  Refresh();
}

void RaidMap::DisableEvent(RaidEvent event, int houseID) {
  const auto found = std::ranges::find_if(
      events_, [&](const OnlineRaidHouse& button) { return button.event == event && button.houseID == houseID; });
  if (found != events_.end()) found->isDone = true;
  Refresh();
}

void RaidMap::InDaHouse(const OnlineRaidHouse& event) const {
  if (event.IsFight()) return showHouse(event.Target());
  if (event.event == RaidEvent::Trader) return openTrade();
  if (event.event == RaidEvent::Gunsmith) return openGunner();
  if (event.event == RaidEvent::Catch) return openCatch(event.houseID);
  if (event.event == RaidEvent::Craft) return openCraft(event.houseID);
  if (event.event == RaidEvent::Cards) return openCards(event.houseID);
  if (event.event == RaidEvent::CardsCup) return openCardsCup(event.houseID);
}

Nodes RaidMap::EventButton(const OnlineRaidHouse& event) const {
  const EventLook look = LookOf(event.event);
  // The index only numbers the button's name, and -1 leaves the number out. The catch with id 11
  // becomes "catchHouse1", while the military house is plain "militaryHouse".
  const int index =
      event.event == RaidEvent::Destroyed || event.event == RaidEvent::Base || event.event == RaidEvent::People
          ? event.houseID
      : event.event == RaidEvent::Catch ? event.houseID - 10
                                        : -1;
  const std::string name = std::string(look.name) + (index >= 0 ? std::to_string(index) : "");
  Box picture = Stack(Image(std::string(look.picture), kCellSize - 12).Named("icon"));
  // A beaten base keeps its picture, flag and count and gains a mark, where other finished events
  // have their picture replaced by the cross. The range check keeps an unknown country from
  // indexing outside the list.
  if (event.event == RaidEvent::Base) {
    const auto& countries = raid_.scene.tables.countriesData.countrydata;
    const std::string flag =
        event.country >= 0 && event.country < Count(countries) ? countries[event.country].flag : std::string();
    picture = Stack(Image(std::string(look.picture), kCellSize - 12).Named("icon"),
                    Image(flag, 44, 30).Named("flag").At(kTopLeft),
                    Label("people", std::to_string(event.people)).Bold().Outlined().OneLine().At(kBottomRight),
                    Image("raid/events/beaten", 64).Named("beaten").Visible(event.isDone));
  } else if (event.isDone) {
    picture = Stack(Image("raid/cross", kCellSize - 12).Named("icon"));
  }
  const bool isOpen = event.IsOpen();
  // The event is captured by value because LayOut clears `events_`, which would leave a reference
  // in an older button dangling.
  return Button(name, Nodes(std::move(picture)), [this, event] { InDaHouse(event); })
      .Plain()
      .Enabled(isOpen)
      .Sized(kCellSize, kCellSize);
}

// Row and event share one index, so the order drawn by DrawEventList is the order from top to
// bottom.
Nodes RaidMap::Cell(int row, int column) const {
  const OnlineRaidHouse& event = events_[row];
  if (column == event.cell) return EventButton(event);
  const Pose& pose = treePoses_[row][column];
  return Stack(Image(std::string(kTrees[trees_[row][column]]), kTreeSize * pose.scale)
                   .At(kCentre)
                   .Shift(pose.offset.x, pose.offset.y))
      .Sized(kCellSize, kCellSize);
}

Nodes RaidMap::Layout() {
  Nodes cells;
  for (int row = 0; row < Count(events_); ++row) {
    for (int column = 0; column < kMapColumns; ++column) cells.Add(Cell(row, column));
  }
  return Stack(Image("raid/map", 1920, 1080).Fill(),
               Column(Label("mapTitle", Tr("raidmaptitle")).Heading().Centred().OneLine(),
                      Grid(kMapColumns, std::move(cells)).Gap(kCellGap).Named("mapContent"))
                   .Gap(12)
                   .At(kCentre),
               Column(Button("GoHomeAsk", "raidgohome", [this] { goHomeAsk(); }).Icon("icons/survivors"),
                      Button("ReloadMap", "raidreload", [this] { reloadMap(); }).Icon("icons/raid"))
                   .Gap(16)
                   .Pad(0, 0, 40, 40)
                   .At(kBottomRight),
               raid_.skeleton.PauseButton().At(kTopRight).Shift(-30, 30));
}

}  // namespace dunmere
