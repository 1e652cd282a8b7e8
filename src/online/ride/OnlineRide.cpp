/*
 * Runs a driving outing as a scene, from drawing a road to settling its outcome. Constructing it
 * lays the scenery and hands the frame two callbacks: one prepares the plan and track, the other
 * opens the HUD and starts a routine that builds the road in stages and adds the car last. From
 * then on the update passes held input to the car, and the car's callbacks bring back its end, its
 * kills and its shakes. The plan, the track and the car handle start empty, so code that may run
 * early tests them first.
 */
#include "online/ride/OnlineRide.h"

#include "core/Random.h"
#include "engine/anim/Tween.h"
#include "online/ride/RideLayers.h"
#include "scenery/SkyColors.h"

namespace dunmere {
namespace {

// In frames. With the single frame before the road, the waits in Generate add up to 1 + 3 * 5 = 16
// before the car is enabled.
constexpr int kGenerationGap = 5;
constexpr float kFadeSeconds = 0.25f;

using Piece = StripPlan::Piece;
// Offsets run from -12.2 to 11.5, a span of 23.7 that fits the period of 26.2 given where the
// strip is spawned; widen that period if the span outgrows it.
constexpr Piece kFarCity[] = {{"city/block", -12.2f, 0.9f},       {"city/tower_spire", -10.6f, 0.85f},
                              {"city/flats", -9, -0.95f},         {"city/tower_holed", -7.3f, 1.05f},
                              {"city/crane", -3.1f, 0.95f},       {"city/tower_torn", -1.5f, 1.05f},
                              {"city/factory", 4.9f, 0.95f},      {"city/block", 8.8f, 1},
                              {"city/tower_leaning", 11.5f, 0.9f}};
constexpr Piece kWoods[] = {{"near/pines", -17.4f, 0.9f}, {"near/birch", -12.9f, 0.9f}, {"near/water_tower", -11.2f},
                            {"near/pines", -9.6f, -0.7f}, {"near/oak", -7.2f, 1},       {"near/cottage", -4.9f, 0.8f},
                            {"near/poles", 0.2f, 0.95f},  {"near/pines", 3.8f, 0.85f},  {"near/oak", 6.4f, -0.8f},
                            {"near/billboard", 9.4f, 1},  {"near/birch", 13.2f, 1.05f}, {"near/pines", 16.2f, 0.9f}};
constexpr Piece kHills[] = {{"near/hills"}};

}  // namespace

OnlineRide::OnlineRide(Carrier& carrier)
    // A burning car takes its driver with it: neither the way home nor the pause's quit saves him.
    : SceneSkeleton(carrier, {.savesOnQuit = [this] { return SavesOnQuit(context); },
                              .canQuit = [this] { return !IsBurning(); }}),
      backdrop_(world.Spawn<RideBackdrop>()),
      camera_(world.Spawn<RideCamera>()) {
  world.camera.position.x = kRideStartX + 3 * camera_.camOffset;
  camera_.Fit();
  const SkyColors colors = SkyColors::At(kRideDaylight, 0);
  world.Spawn<ParallaxRide>(StripPlan{.pieces = kFarCity, .period = 26.2f, .baseY = -3.7f}, 0.88f, colors.farCity);
  world.Spawn<ParallaxRide>(StripPlan{.pieces = kWoods, .period = 36, .baseY = -3.6f}, 0.6f, colors.woods);
  world.Spawn<ParallaxRide>(StripPlan{.pieces = kHills, .period = 10, .baseY = -3.9f}, 0.4f, colors.woods);

  frame_.settle = [this](bool isWin) { return Settle(isWin); };
  frame_.resultTitle = [](bool isWin) { return isWin ? "ridewon" : "ridelost"; };
  frame_.result.awardOK = [this] { GoHome(); };
  frame_.Start([this] { PrepareRide(); }, [this] { BeginRide(); });
}

void OnlineRide::PrepareRide() {
  plan_ = PayRoad(context.kvmrjson, context.random);
  // A road that cannot be driven tonight costs nothing, and the survivors stay at home.
  if (!plan_) return;
  startPosition_ = {plan_->startXpos, kRideFlatY};
  track_.emplace(world, *plan_, context.random);
  camera_.SetRoad(plan_->startXpos, plan_->finalXpos);
}

void OnlineRide::BeginRide() {
  if (!plan_ || context.kvmrjson.ppl.empty()) return GoHome();
  frame_.PlayMusic("music/raid");
  hud_.health = [this] { return car_.Get() ? std::max(car_.Get()->HealthBar(), 0.f) : 0.f; };
  // Straight-line distance from the start over the race distance: 50 along a race of 200 reads
  // 0.25, and rolling on past the finish stays at 1.
  hud_.progress = [this] {
    const CarController* car = car_.Get();
    if (!car) return 0.f;
    return std::min((car->Position() - startPosition_).Length() / plan_->RaceDistance(), 1.f);
  };
  hud_.areButtonsShown = [this] { return car_.Get() && car_.Get()->AreButtonsShown() && !frame_.end.HasEnded(); };
  hud_.canGoHome = [this] { return hud_.areButtonsShown() && !IsBurning(); };
  hud_.Open();
  Run(Generate());
}

Routine OnlineRide::Generate() {
  co_await Frames{1};
  track_->GenerateRoad();
  co_await Frames{kGenerationGap};
  track_->GenerateZombies(context.tables.zombieData, [this] { ZombieKill(); });
  co_await Frames{kGenerationGap};
  track_->GenerateBoxes();
  co_await Frames{kGenerationGap};
  EnableCar();
  // The block falls as the tween rises, so a quarter of the way through it is 0.75.
  co_await Tween(kFadeSeconds, Ease::Linear, [this](float t) { backdrop_.block = 1 - t; });
  backdrop_.block = 0;
}

void OnlineRide::EnableCar() {
  const KVMRJSON& base = context.kvmrjson;
  // An index into ppl, kept until Settle hands it to LoseDriver, so the list must keep its order
  // during the ride. BeginRide has already turned back an empty list.
  driverID_ = context.random.Range(0, static_cast<int>(base.ppl.size()));
  CarController& car = track_->EnableCar(context.tables.peopleData[base.ppl[driverID_].skin]);
  car.rideComlete = [this](bool isWin) { RideComlete(isWin); };
  car.doShake = [this](float intencity) { DoShake(intencity); };
  car_ = car;
  camera_.car = Handle<Object>(static_cast<Object&>(car));
}

bool OnlineRide::IsBurning() const {
  const CarController* car = car_.Get();
  return car && car->IsDead() && !frame_.end.HasEnded();
}

// Once the player is leaving, a late finish or explosion no longer counts.
void OnlineRide::RideComlete(bool isWin) {
  if (isLeaving_) return;
  frame_.end.End(isWin);
}

// Reads plan_ unchecked: a car exists only after BeginRide has found a plan, so an end reported by
// the car implies one.
Settlement OnlineRide::Settle(bool isWin) {
  KVMRJSON& base = context.kvmrjson;
  Settlement lines = isWin ? TakeWinnings(base, plan_->RaceDistance(), context.random) : LoseDriver(base, driverID_);
  lines.push_back(SettlementLine::Spent(Item::Fuel, plan_->lostFuel));
  return lines;
}

void OnlineRide::OnUpdate() {
  // The pedals come with the car, and go with its engine; the way home goes with the car's health.
  const std::pair shown{hud_.areButtonsShown(), hud_.canGoHome()};
  // Lays the HUD out again only on a change. Going from {true, true} to {true, false} also closes
  // a question left open.
  if (shown != shown_) {
    shown_ = shown;
    hud_.Refresh();
    if (!shown.second) homePanel_.Close();
  }
  if (CarController* car = car_.Get()) driver_.Drive(*car, hud_.Held());
}

void OnlineRide::GoHomeOpen() {
  homePanel_.Ask({.title = "ridegohome",
                  .text = "ridegohomeask",
                  .picture = "icons/raid",
                  .yes = {"GoHome", [this] { GoHome(); }},
                  .no = {"GoHomeNo", {}},
                  .isDangerous = false});
}

// Checks again on the answer, since the car may have caught fire while the question was open.
// After a loss HasEnded ends the burning state, so the result's button still gets through.
void OnlineRide::GoHome() {
  if (isLeaving_ || IsBurning() || context.engine.IsChangingScene()) return;
  isLeaving_ = true;
  frame_.GoHome();
}

}  // namespace dunmere
