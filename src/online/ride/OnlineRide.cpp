#include "online/ride/OnlineRide.h"

#include "core/Random.h"
#include "data/rules/OnlineHelpers.h"
#include "engine/anim/Tween.h"
#include "online/ride/OnlineZombieRide.h"
#include "online/ride/RideLayers.h"
#include "online/ride/RideThings.h"
#include "scenery/SkyColors.h"

namespace dunmere {
namespace {

/// The view: the road's hills in its lower third, sky above them.
constexpr float kCameraY = -1.7f;
constexpr float kViewHalfHeight = 4.2f;
/// The car waits just past the left wall.
constexpr float kCarStartGap = 2.2f;
constexpr float kCarLift = 0.9f;
/// Inside the house, this far before its end wall.
constexpr float kFinishBeforeWall = 5;
constexpr float kZombieLift = 0.4f;
constexpr float kBoxLift = 1;
constexpr int kGenerationGap = 5;
constexpr float kFadeSeconds = 0.25f;

using Piece = StripPlan::Piece;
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
constexpr std::string_view kBoxes[] = {"ride/crate", "ride/crate_long", "ride/barrel"};

}  // namespace

OnlineRide::OnlineRide(Carrier& carrier)
    : SceneSkeleton(carrier, {.savesOnQuit = [this] { return SavesOnQuit(context); }}),
      backdrop_(world.Spawn<RideBackdrop>()),
      camera_(world.Spawn<RideCamera>()) {
  world.camera.position = {kRideStartX + 3 * camera_.camOffset, kCameraY};
  world.camera.orthographicSize = kViewHalfHeight;
  const SkyColors colors = SkyColors::At(kRideDaylight, 0);
  world.Spawn<ParallaxRide>(StripPlan{.pieces = kFarCity, .period = 26.2f, .baseY = -3.7f}, 0.88f, colors.farCity);
  world.Spawn<ParallaxRide>(StripPlan{.pieces = kWoods, .period = 36, .baseY = -3.6f}, 0.6f, colors.woods);
  world.Spawn<ParallaxRide>(StripPlan{.pieces = kHills, .period = 10, .baseY = -3.9f}, 0.4f, colors.woods);

  frame_.settle = [this](bool isWin) { return Settle(isWin); };
  frame_.result.awardOK = [this] { GoHome(); };
  frame_.Start([this] { PrepareRide(); }, [this] { BeginRide(); });
}

void OnlineRide::PrepareRide() {
  plan_ = PayRoad(context.kvmrjson, context.random);
  // A road that cannot be driven tonight costs nothing, and the survivors stay at home.
  if (!plan_) return;
  startPosition_ = {plan_->startXpos, kRideFlatY};
  camera_.SetRoad(plan_->startXpos, plan_->finalXpos);
}

void OnlineRide::BeginRide() {
  if (!plan_ || context.kvmrjson.ppl.empty()) return GoHome();
  frame_.PlayMusic("music/raid");
  hud_.health = [this] { return car_.Get() ? std::max(car_.Get()->carHP, 0.f) / 100 : 0.f; };
  hud_.progress = [this] {
    const CarController* car = car_.Get();
    if (!car) return 0.f;
    return std::min((car->Position() - startPosition_).Length() / plan_->RaceDistance(), 1.f);
  };
  hud_.areButtonsShown = [this] { return car_.Get() && car_.Get()->AreButtonsShown() && !frame_.end.HasEnded(); };
  hud_.Open();
  Run(Generate());
}

Routine OnlineRide::Generate() {
  co_await Frames{1};
  GenerateRoad();
  co_await Frames{kGenerationGap};
  GenerateZombies();
  co_await Frames{kGenerationGap};
  GenerateBoxes();
  co_await Frames{kGenerationGap};
  EnableCar();
  co_await Tween(kFadeSeconds, Ease::Linear, [this](float t) { backdrop_.block = 1 - t; });
  backdrop_.block = 0;
}

void OnlineRide::GenerateRoad() {
  Random& random = context.random;
  points_ = dunmere::GenerateRoad(*plan_, random);
  road_ = world.Spawn<RideRoad>(points_);
  world.Spawn<RideWall>().position = {plan_->startXpos, 0};
  world.Spawn<RideWall>().position = {plan_->finalXpos, 0};
  RideHouse& house = world.Spawn<RideHouse>(DrawRideHouse(random));
  house.position = {plan_->finalXpos, kRideFlatY};
  RideFinish& finish = world.Spawn<RideFinish>();
  finish.SetParent(&house);
  finish.position = {-kFinishBeforeWall, 0};
}

void OnlineRide::GenerateZombies() {
  Random& random = context.random;
  const int count = static_cast<int>(points_.size());
  const float stepX = StepX(*plan_);
  for (const int point : ZombiePoints(count, plan_->zCount, random)) {
    const Vec2 at = points_[point].position + Vec2{0, kZombieLift};
    const Vec2 previous = (points_[point - 1].position - at).Normalized();
    const Vec2 next = (points_[point + 1].position - at).Normalized();
    const int skin = random.Range(0, 50);
    auto& zombie = world.Spawn<OnlineZombieRide>(context.tables.zombieData[skin], plan_->startXpos + 4 * stepX,
                                                 plan_->finalXpos - 4 * stepX);
    // Upright on the slope that it stands on.
    const float a = OnlineHelpers::Angle({0, 1}, previous);
    const float b = OnlineHelpers::Angle(previous, next);
    zombie.rotation = a + b / 2 + (b > 0 ? 180.f : 0.f);
    zombie.position = {at.x, road_.Get()->HeightAt(at.x) - Figure::kFeet};
    zombie.onKilled = [this] { ZombieKill(); };
  }
}

void OnlineRide::GenerateBoxes() {
  Random& random = context.random;
  for (const BoxPlace& place : BoxPlaces(static_cast<int>(points_.size()), plan_->boxesCount, random)) {
    RideBox& box = world.Spawn<RideBox>(random.Pick(kBoxes));
    box.position = points_[place.point].position + Vec2{0, kBoxLift};
    box.rotation = place.degrees;
    box.scale = {place.isMirrored ? -1.f : 1.f, 1};
  }
}

void OnlineRide::EnableCar() {
  const KVMRJSON& base = context.kvmrjson;
  driverID_ = context.random.Range(0, static_cast<int>(base.ppl.size()));
  CarController& car = world.Spawn<CarController>(context.tables.peopleData[base.ppl[driverID_].skin]);
  const float x = plan_->startXpos + kCarStartGap;
  car.PlaceAt({x, road_.Get()->HeightAt(x) + kCarLift});
  car.rideComlete = [this](bool isWin) { RideComlete(isWin); };
  car.doShake = [this](float intencity) { DoShake(intencity); };
  car_ = car;
  camera_.car = Handle<Object>(static_cast<Object&>(car));
}

void OnlineRide::RideComlete(bool isWin) {
  if (isLeaving_) return;
  frame_.end.End(isWin);
}

Settlement OnlineRide::Settle(bool isWin) {
  KVMRJSON& base = context.kvmrjson;
  Settlement lines = isWin ? TakeWinnings(base, plan_->RaceDistance(), context.random) : LoseDriver(base, driverID_);
  lines.push_back(SettlementLine::Spent(Item::Fuel, plan_->lostFuel));
  return lines;
}

void OnlineRide::OnUpdate() {
  // The pedals come with the car, and go with its engine.
  if (const bool isShown = hud_.areButtonsShown(); isShown != areButtonsShown_) {
    areButtonsShown_ = isShown;
    hud_.Refresh();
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

void OnlineRide::GoHome() {
  if (isLeaving_ || context.engine.IsChangingScene()) return;
  isLeaving_ = true;
  frame_.GoHome();
}

}  // namespace dunmere
