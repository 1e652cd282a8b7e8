/*
 * Draws the controls of a city trip: the choice of the squad, the bar, the buttons over the
 * current room and the note of what was picked up. The chosen rows leave through attackStart,
 * while the room's buttons call CityTrip directly. The bar and the note change when their owner
 * calls Refresh() or Show(); the room's buttons instead compare a snapshot of the trip on each
 * update and rebuild themselves when it differs.
 */
#include "online/city/scene/CityPanels.h"

#include "online/items/Goods.h"
#include "online/items/ItemWidgets.h"
#include "online/items/OnlineRaidItem.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kLootSeconds = 2.4f;
/// How high over the floor's line a body's sign stands, and how far from the other buttons, in world units.
constexpr float kBodySignHeight = 0.1f;
constexpr float kButtonRoom = 0.95f;

Nodes Counter(std::string name, std::string icon, int value) {
  return Row(Image(std::move(icon), 60), Label(std::move(name), std::to_string(value)).Size(38).Bold().OneLine())
      .On(Surface::Pill)
      .Pad(8, 3, 16, 3)
      .Gap(2);
}

/// The nearest place beside `wanted`, along its floor, that keeps clear of the buttons already placed.
Vec2 Clear(Vec2 wanted, const std::vector<Vec2>& taken) {
  // Nearest places come first, the right one before the left. With a button at x 2.5 on the same
  // height and 2.0 wanted, 2.0 and 2.95 are both closer than 0.95 to it, so the sign goes to 1.05.
  for (const float step : {0.f, 1.f, -1.f, 2.f, -2.f, 3.f, -3.f}) {
    const Vec2 at = wanted + Vec2{step * kButtonRoom, 0};
    // Being far enough apart on one axis is enough; two buttons collide only when they are close
    // on both.
    const auto isClear = [at](Vec2 other) {
      return std::abs(other.x - at.x) >= kButtonRoom || std::abs(other.y - at.y) >= kButtonRoom;
    };
    if (std::ranges::all_of(taken, isClear)) return at;
  }
  // With all seven places taken the sign overlaps another button, so that the loot can still be
  // reached.
  return wanted;
}

// A gun is described by its type, condition and level, and its count is ignored; everything else
// goes by type and count.
Goods GoodsOf(const CityLoot& loot) {
  return loot.type == Item::Gun ? Goods::OfGun(loot.guntype, loot.gunhp, loot.gunlvl)
                                : Goods::Of(loot.type, loot.count);
}

}  // namespace

void CitySquadPanel::AttackOpen() {
  chosen_.clear();
  Open();
}

bool CitySquadPanel::HasGun(int row) const { return CityTrip::CanSend(scene_.kvmrjson, row); }

// Adds to the ticks already made, and passes over the rows that Layout() disables, since both ask
// HasGun().
void CitySquadPanel::AttackTakeAll() {
  for (int row = 0; row < Count(scene_.kvmrjson.ppl); ++row) {
    if (HasGun(row)) chosen_.insert(row);
  }
}

void CitySquadPanel::AttackStart() {
  if (chosen_.empty()) return;
  // A copy, so that what the handler receives does not depend on chosen_, which the next
  // AttackOpen() clears.
  const std::set<int> chosen = chosen_;
  Close();
  attackStart(chosen);
}

// A tick is kept as the row's index in `ppl`, so chosen_ has meaning only while the order of `ppl`
// stays the same.
Nodes CitySquadPanel::Layout() {
  const KVMRJSON& base = scene_.kvmrjson;
  Nodes rows;
  for (int row = 0; row < Count(base.ppl); ++row) {
    rows.Add(OnlineRaidItem::Of(base.ppl[row], base, scene_.tables)
                 .Row(chosen_.contains(row),
                      [this, row](bool isOn) {
                        if (isOn) {
                          chosen_.insert(row);
                        } else {
                          chosen_.erase(row);
                        }
                      })
                 .Enabled(HasGun(row)));
  }
  return Dialog("citysquadtitle", CloseButton("AttackClose", [this] { Close(); }), Caption("citysquadhint").Centred(),
                Scroll("attackContent", Grid(2, std::move(rows)).Gap(10)).Height(560),
                ButtonRow(Button("AttackTakeAll", "attacktakeall", [this] { AttackTakeAll(); }),
                          Button("AttackStart", "cityattackstart", [this] { AttackStart(); })
                              .Danger()
                              .Enabled(!chosen_.empty())))
      .Width(1700);
}

Nodes CityBar::Layout() {
  const KVMRJSON& base = skeleton_.context.kvmrjson;
  // trip_ is a reference to the owner's pointer, which is still null when the bar is built and is
  // filled in later. Until then the attack button is visible but disabled; once the trip has
  // started or is over, it is hidden.
  const bool hasStarted = trip_ && trip_->HasStarted();
  return Nodes::Of(Row(Counter("bulletsText", "icons/bullets", base.blts),
                       Counter("medkitsText", "icons/medkits", base.meds), Counter("fuelText", "icons/fuel", base.fuel))
                       .Gap(10)
                       .Pad(24, 18)
                       .At(kTopLeft),
                   Row(skeleton_.SpeedButton(), skeleton_.PauseButton()).Gap(12).Pad(0, 18, 24, 0).At(kTopRight),
                   Row(Button("GoHomeAsk", "citygohome", [this] { goHomeAsk(); }).Icon("ui/back").Visible(!isOver),
                       Button("attackButton", "cityattack", [this] { attackOpen(); })
                           .Icon("icons/damage")
                           .Danger()
                           .Enabled(trip_ != nullptr)
                           .Visible(!hasStarted && !isOver))
                       .Gap(16)
                       .Pad(0, 0, 40, 12)
                       .At(kBottomRight));
}

// The camera and the trip are kept by reference, so both must outlive the panel.
CityRoomButtons::CityRoomButtons(SceneContext& scene, const Camera& camera, CityTrip& trip)
    : Panel(scene.canvas, "roomButtons", Level::World), camera_(camera), trip_(trip) {}

// Takes the snapshot in stages. Without a room or an attack it stays empty; during an attack it
// lists the bodies; the room and its piles are added only when the trip is ready. A null `room`
// therefore tells Layout() to leave out the moves and the piles, while the bodies keep their
// buttons. Bodies are held by id, so that comparing with an old snapshot never touches a fighter
// who is gone.
CityRoomButtons::Shown CityRoomButtons::Now() const {
  Shown now;
  OnlineRoom* room = trip_.Current();
  if (!room || !trip_.IsAttack()) return now;
  for (OnlineSurvCity* body : room->LootedBodies()) now.bodies.push_back(body->Id());
  if (!trip_.IsReady()) return now;
  now.room = room;
  for (int spot = 0; spot < OnlineRoom::kLootSpots; ++spot) now.loot[spot] = room->HasLoot(spot);
  return now;
}

void CityRoomButtons::OnUpdate() {
  // The exchange stores the new snapshot and returns the old one, and the comparison reads shown_
  // only after that. A body's position is no part of it, so a sign stays where the last layout put
  // it until something else changes.
  if (std::exchange(shown_, Now()) != shown_) Refresh();
}

Nodes CityRoomButtons::MoveButton(CityMove move, std::string name, std::string picture, Vec2 at) {
  return Pinned(
      camera_, [at] { return std::optional(at); },
      IconButton(std::move(name), std::move(picture),
                 [this, move] {
                   clicked();
                   trip_.Move(move);
                 })
          .Primary()
          .Animate(Bob));
}

// The order of placing matters: moves and piles take their fixed places first, and the bodies'
// signs then give way to them and to each other through Clear().
Nodes CityRoomButtons::Layout() {
  Nodes buttons;
  OnlineRoom* room = trip_.Current();
  if (!room) return Stack(buttons).Fill();
  // Where the buttons stand: the stairs' above them, the doors' by them, the piles' on them.
  std::vector<Vec2> taken;
  if (shown_.room) {
    const float y = room->StandY();
    const struct {
      bool isThere;
      CityMove move;
      const char* name;
      const char* picture;
      Vec2 at;
    } moves[] = {
        {room->topRoom != nullptr, CityMove::UpStairs, "UpStairs", "ui/up", {room->UpStairsX(), y + 1.45f}},
        {room->bottomRoom != nullptr, CityMove::DownStairs, "DownStairs", "ui/down", {room->DownStairsX(), y + 0.8f}},
        {room->leftRoom != nullptr, CityMove::DoorLeft, "DoorLeft", "ui/left", {room->LeftDoorX(), y + 0.6f}},
        {room->rightRoom != nullptr, CityMove::DoorRight, "DoorRight", "ui/right", {room->RightDoorX(), y + 0.6f}},
    };
    for (const auto& [isThere, move, name, picture, at] : moves) {
      // A missing neighbour leaves no entry in `taken` either, so a body's sign may use that
      // place.
      if (!isThere) continue;
      buttons.Add(MoveButton(move, name, picture, at));
      taken.push_back(at);
    }
    for (int spot = 0; spot < OnlineRoom::kLootSpots; ++spot) {
      if (!shown_.loot[spot]) continue;
      const Vec2 at = room->LootAnchor(spot);
      taken.push_back(at);
      buttons.Add(Pinned(
          camera_, [at] { return std::optional(at); }, IconButton("GetLoot", "icons/lootbox", [this, spot] {
                                                         clicked();
                                                         trip_.TakeLoot(spot);
                                                       }).Animate(Pulse)));
    }
  }
  for (OnlineSurvCity* body : room->LootedBodies()) {
    const Vec2 at = Clear({body->Position().x, room->StandY() + kBodySignHeight}, taken);
    taken.push_back(at);
    // The button can outlast the body, which is destroyed some time after its loot is taken. The
    // handle then turns empty: the pin gives no place, and a click takes nothing.
    Handle<OnlineSurvCity> held = body;
    buttons.Add(Pinned(
        camera_, [held, at] { return held ? std::optional(at) : std::nullopt; },
        IconButton("MarauderLoot", "icons/lootbox",
                   [this, held] {
                     clicked();
                     if (held) trip_.TakeMarauderLoot(*held.Get());
                   })
            .Primary()
            .Animate(Pulse)));
  }
  return Stack(buttons).Fill();
}

// The loot is stored before Refresh(), because Layout() reads it from loot_. The old timer is
// stopped so that each find gets its full time: a second one 2 seconds after the first would
// otherwise vanish after 0.4 seconds.
void CityLootPopup::Show(const CityLoot& loot) {
  loot_ = loot;
  Refresh();
  Open();
  linger_.Stop();
  linger_ = Run(Linger());
}

Routine CityLootPopup::Linger() {
  co_await Seconds{kLootSeconds};
  Close();
}

Nodes CityLootPopup::Layout() {
  const Goods goods = GoodsOf(loot_);
  // Which weapon a blueprint is for is drawn when the squad is out.
  const std::string title = loot_.type == Item::Scheme  ? Tr("gunscheme")
                            : loot_.type == Item::Cards ? Tr("cardname")
                                                        : TitleOf(goods);
  // Guns, cards and blueprints show their title alone. Any other loot adds its amount, so a count
  // of 3 ends the text with " +3".
  const bool isCounted = loot_.type != Item::Gun && loot_.type != Item::Cards && loot_.type != Item::Scheme;
  const std::string text = isCounted ? title + " +" + std::to_string(loot_.count) : title;
  return Row(Image(IconOf(goods, scene_.tables.gunsData), 72).Named("lootIcon"),
             Label("lootCount", text).Size(38).Bold().OneLine().Typed())
      .On(Surface::Pill)
      .Pad(20, 8)
      .Gap(12)
      .Animate(PopIn)
      .At(kTop)
      .Shift(0, 130);
}

}  // namespace dunmere
