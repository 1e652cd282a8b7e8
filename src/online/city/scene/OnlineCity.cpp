#include "online/city/scene/OnlineCity.h"

#include "online/combat/Layers.h"

namespace dunmere {
namespace {

/// The whole building can be brought into view, its highest floors and its deepest basement too.
constexpr float kViewLeft = -15;
constexpr float kViewRight = 16;
constexpr OnlineSwipe::Heights kViewHeights{-17, 19};
/// Round the building, and the sky over its roof.
constexpr Vec2 kViewMargin{2.5f, 1.5f};
constexpr float kSkyAbove = 3;
/// The view starts at the street door, a little above it, and a little past the first room.
constexpr Vec2 kFirstView{-6, -1.2f};
constexpr float kFirstViewPastDoor = 1;

}  // namespace

OnlineCity::OnlineCity(Carrier& carrier)
    : SceneSkeleton(carrier, {.savesOnQuit = [this] { return SavesOnQuit(context); },
                              .quitQuestion = [] { return "cityquitask"; }}),
      sky_(world.Spawn<Backdrop>()),
      swipe_(world.Spawn<OnlineSwipe>()),
      frame_(*this, sky_, WeatherOptions{.thundersWithAnyRain = true}) {
  // Quitting ends the trip as leaving does, and goes no further than its result.
  pause.operations.quit = [this] { GoHomeYes(); };
  sky_.SetNight(true);
  sky_.hasForeground = false;
  swipe_.leftBound = kViewLeft;
  swipe_.rightBound = kViewRight;
  swipe_.heights = kViewHeights;
  world.camera.position = kFirstView;
  frame_.arena.doShake = [this](float intensity) { swipe_.DoShake(intensity); };
  frame_.settle = [this](bool isWin) { return Settle(isWin); };
  frame_.result.awardOK = [this] { frame_.GoHome(); };
  bar_.attackOpen = [this] { AttackOpen(); };
  bar_.goHomeAsk = [this] { GoHomeAsk(); };
  squadPanel_.attackStart = [this](const std::set<int>& chosen) { AttackStart(chosen); };
  frame_.Start([this] { PrepareCity(); },
               [this] {
                 frame_.PlayMusic("music/raid");
                 bar_.Open();
               });
}

void OnlineCity::PrepareCity() {
  trip_ = std::make_unique<CityTrip>(world, frame_.arena, context.random);
  tripView_ = trip_.get();
  trip_->lootFound = [this](const CityLoot& loot) {
    context.engine.audio.PlayOneShot("building/loot");
    lootPopup_.Show(loot);
    bar_.Refresh();
  };
  trip_->squadGone = [this] { frame_.end.End(false); };
  trip_->moved = [this](CityMove move, bool isDoorToEnemies) {
    const bool isStairs = move == CityMove::UpStairs || move == CityMove::DownStairs;
    if (isStairs || isDoorToEnemies) context.engine.audio.PlayOneShot(isStairs ? "building/stairs" : "building/door");
    // The view goes with the squad, so that it never walks off the screen into a room that nobody sees.
    if (const OnlineRoom* room = trip_->Current()) swipe_.Reveal(room->Area());
  };
  // The view keeps to this building, within what any building can need.
  const Rect bounds = trip_->building.Bounds();
  swipe_.leftBound = std::max(kViewLeft, bounds.min.x - kViewMargin.x);
  swipe_.rightBound = std::min(kViewRight, bounds.max.x + kViewMargin.x);
  swipe_.heights = OnlineSwipe::Heights{std::max(kViewHeights.bottom, bounds.min.y - kViewMargin.y),
                                        std::min(kViewHeights.top, bounds.max.y + kSkyAbove)};
  // The street door in sight whatever the window's shape: the building's left wall at the view's edge.
  swipe_.AlignRight(trip_->building.Entrance().Area().max.x + kFirstViewPastDoor);
  roomButtons_ = std::make_unique<CityRoomButtons>(context, world.camera, *trip_);
  roomButtons_->clicked = [this] { PlayClick(); };
  roomButtons_->Open();
}

void OnlineCity::OnUpdate() {
  if (trip_) trip_->Update();
}

void OnlineCity::AttackOpen() {
  if (!trip_ || trip_->HasStarted()) return;
  squadPanel_.AttackOpen();
}

void OnlineCity::AttackStart(const std::set<int>& chosen) {
  if (trip_ && trip_->AttackStart(chosen)) {
    context.engine.audio.PlayOneShot("building/door");
    bar_.Refresh();
  }
}

void OnlineCity::GoHomeAsk() {
  gohomePanel_.Ask({.title = "citygohome",
                    .text = trip_ && trip_->IsAttack() ? "citygohomeask" : "citygohomeempty",
                    .picture = "icons/survivors",
                    .yes = {"GoHomeYes", [this] { GoHomeYes(); }},
                    .no = {"GoHomeNo", {}},
                    .isDangerous = false});
}

void OnlineCity::GoHomeYes() {
  speed.DefaultSpeed();
  const bool isWin = trip_ && trip_->IsAttack() && trip_->PeopleCount() > 0;
  if (trip_) trip_->Stop();
  frame_.end.End(isWin);
}

Settlement OnlineCity::Settle(bool isWin) {
  speed.DefaultSpeed();
  bar_.isOver = true;
  bar_.Refresh();
  // The squad, alive or fallen, leaves the building with the result.
  for (Object* member : world.FindByTag(kSurvTag)) member->Destroy();
  if (!trip_ || !trip_->HasStarted()) return {};
  KVMRJSON& base = context.kvmrjson;
  Settlement lines = CountLosses(base, trip_->Losses(), DeadGuns::ToStorageWhileAnyLives);
  if (isWin) {
    const Settlement found = SettleCityFinds(base, trip_->LootList(), context.tables.cardData, context.random);
    lines.insert(lines.end(), found.begin(), found.end());
  }
  return lines;
}

}  // namespace dunmere
