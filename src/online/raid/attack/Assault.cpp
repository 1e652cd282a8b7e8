#include "online/raid/attack/Assault.h"

#include "data/rules/OnlineHelpers.h"
#include "engine/world/World.h"
#include "online/combat/Layers.h"
#include "online/combat/house/HouseLayout.h"
#include "online/items/ItemWidgets.h"
#include "online/raid/fighters/OnlineSurvRaid.h"
#include "online/raid/fighters/OnlineZombieRaid.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

using namespace ui;

constexpr float kCheckSeconds = 2;
/// At another player's base pen zombies go in first, and the survivors after them.
constexpr float kHoldBackSeconds = 15;
/// The squad gathers on the road, left of the house.
constexpr float kStartLeft = -15.5f;
constexpr float kStartRight = -12.5f;
constexpr float kStartHeight = 0.09f;
/// Where the view's right edge goes: the whole house, or the squad with the house's first rooms.
constexpr float kHouseViewRight = 9;
constexpr float kSquadViewRight = 2;
/// How far ahead of the squad's front the view reaches, and how much of the way there it goes each frame.
constexpr float kFollowLead = 6;
constexpr float kFollowShare = 0.05f;

}  // namespace

Assault::Assault(RaidContext& raid, AttackEnd& attackEnd, AssaultRules rules)
    : raid_(raid), attackEnd_(attackEnd), rules_(std::move(rules)), attackPanel_(raid) {
  attackPanel_.attackStart = [this](const std::set<int>& chosen) { AttackStart(chosen); };
}

void Assault::ShowHouse(const RaidTarget& target) {
  House* house = raid_.houses.Find(target);
  if (house == nullptr) return;
  current_ = target;
  house->SetActive(true);
  canAttack_ = true;
  alignView(kHouseViewRight);
  hideMap();
  bar_.Open();
}

void Assault::AttackOpen() {
  if (!rules_.mayAttack()) return;
  attackPanel_.AttackOpen(current_.isOnline);
}

void Assault::AttackStart(const std::set<int>& chosen) {
  World& world = raid_.arena.world;
  KVMRJSON& base = raid_.scene.kvmrjson;
  raid_.arena.isOver = false;
  attackEnd_.Begin(current_, Count(world.FindByTag(kEnemyTag)));
  delayesAttackers_.clear();
  const int people = Count(base.ppl);
  for (const int row : chosen) row < people ? SpawnSurvivor(row) : SpawnZombie(row - people);

  isAttack_ = true;
  canAttack_ = false;
  rules_.payAttack();
  timetocheck_ = world.time.Now() + kCheckSeconds;
  raid_.loadRes();
  alignView(kSquadViewRight);
  isFollowing_ = true;
  if (!current_.isOnline) return;
  if (Count(delayesAttackers_) < Count(chosen)) {
    delayed_ = raid_.scene.Run(DelayedAttack());
  } else {
    InstantAttack();
  }
}

void Assault::SpawnSurvivor(int index) {
  World& world = raid_.arena.world;
  KVMRJSON& base = raid_.scene.kvmrjson;
  Random& random = raid_.scene.random;
  SurvRaidSpawn spawn = rules_.squad;
  spawn.isOnline = current_.isOnline;
  spawn.sortingID = index;
  auto& survivor = world.Spawn<OnlineSurvRaid>(raid_.arena, base, base.ppl[index], spawn);
  const float y = kGroundY + kStandingHeight;
  survivor.position = {random.Range(kStartLeft, kStartRight), random.Range(y, y + kStartHeight)};
  if (current_.isOnline) {
    survivor.SetActive(false);
    delayesAttackers_.emplace_back(survivor);
  }
}

void Assault::SpawnZombie(int index) {
  World& world = raid_.arena.world;
  const OnlineZZ& zz = raid_.scene.kvmrjson.zmbs[index];
  Random& random = raid_.scene.random;
  auto& zombie = world.Spawn<OnlineZombieRaid>(
      raid_.arena,
      ZombieRaidSpawn{
          .isDefender = false, .depth = random.Range(2, 5), .skin = zz.skin, .lvl = zz.lvl, .zombieID = zz.id});
  const float y = kGroundY + kStandingHeight;
  zombie.position = {random.Range(kStartLeft, kStartRight), random.Range(y, y + kStartHeight)};
  zombie.zhealth = OnlineHelpers::MakeFloat(zz.hp);
  zombie.damage = zz.Damage();
}

Routine Assault::DelayedAttack() {
  isDelayed_ = true;
  co_await Seconds(kHoldBackSeconds);
  InstantAttack();
  isDelayed_ = false;
}

void Assault::InstantAttack() {
  for (const Handle<Object>& attacker : delayesAttackers_) {
    if (Object* held = attacker.Get()) held->SetActive(true);
  }
  delayesAttackers_.clear();
}

void Assault::RemoveHeldBack() {
  for (const Handle<Object>& attacker : delayesAttackers_) {
    if (Object* held = attacker.Get()) held->Destroy();
  }
  delayesAttackers_.clear();
}

void Assault::FollowSquad() {
  World& world = raid_.arena.world;
  if (world.pointer.isHeld) isFollowing_ = false;
  if (!isFollowing_) return;
  std::optional<float> front;
  for (const Object* attacker : world.FindByTag(kSurvTag))
    front = std::max(front.value_or(-1e9f), attacker->Position().x);
  const float right = world.camera.Visible().max.x;
  if (front && *front + kFollowLead > right) alignView(Lerp(right, *front + kFollowLead, kFollowShare));
}

void Assault::Update() {
  if (isAttack_) FollowSquad();
  if (!isAttack_ || isDelayed_) return;
  World& world = raid_.arena.world;
  if (world.time.Now() < timetocheck_) return;
  timetocheck_ = world.time.Now() + kCheckSeconds;
  // The lab has nothing but its building to go back to: its bar stays, with the way home.
  if (world.FindByTag(kSurvTag).empty()) {
    isAttack_ = false;
    if (!rules_.isOnlyAssault) bar_.Close();
    return attackEnd_.End(false);
  }
  if (world.FindByTag(kEnemyTag).empty()) {
    isAttack_ = false;
    if (!rules_.isOnlyAssault) bar_.Close();
    if (current_.isOnline) return attackEnd_.OpenAwardGun();
    attackEnd_.End(true);
  }
}

void Assault::Runaway() {
  // Only the attack's own routine stops: the weather goes on.
  delayed_.Stop();
  isDelayed_ = false;
  RemoveHeldBack();
  // The lab has nothing but its building to go back to: its bar stays, and without a fight the way out leads home. A
  // save that fails then leaves the building and its way home in view.
  if (!rules_.isOnlyAssault) bar_.Close();
  if (isAttack_) {
    isAttack_ = false;
    return attackEnd_.End(false);
  }
  raid_.skeleton.speed.DefaultSpeed();
  if (rules_.isOnlyAssault) return showMap();
  if (House* house = raid_.houses.Find(current_)) house->SetActive(false);
  showMap();
}

Nodes Assault::HouseBar::OnlineInfo() const {
  const Opponent* opponent = assault_.raid_.houses.OpponentOf(assault_.current_);
  if (opponent == nullptr) return {};
  const auto& countries = assault_.raid_.scene.tables.countriesData.countrydata;
  const int country = opponent->user.cntr;
  const bool isKnown = country >= 0 && country < Count(countries);
  const std::string line =
      Literal(opponent->user.nick) + " (" + (isKnown ? Tr(countries[country].NameCode()) : "") + ")";
  return Row(Image(isKnown ? countries[country].flag : "", 66, 44).Named("onlineFlag"),
             Label("onlineInfo", line).Bold().OneLine().Typed())
      .On(Surface::Pill)
      .Pad(14, 6);
}

Nodes Assault::HouseBar::Layout() {
  const KVMRJSON& base = assault_.raid_.scene.kvmrjson;
  SceneSkeleton& skeleton = assault_.raid_.skeleton;
  // Once the lab's one assault is over, the same button only leads home.
  const bool isOnly = assault_.rules_.isOnlyAssault;
  const bool isOver = isOnly && !assault_.canAttack_ && !assault_.isAttack_;
  return Nodes::Of(
      Row(StockPill("bulletsText", "icons/bullets", base.blts), StockPill("medkitsText", "icons/medkits", base.meds),
          isOnly ? Nodes{} : StockPill("raidtimeText", "icons/moon", base.rdtm), OnlineInfo())
          .Gap(10)
          .Pad(24, 18)
          .At(kTopLeft),
      Row(skeleton.SpeedButton(), skeleton.PauseButton()).Gap(12).Pad(0, 18, 24, 0).At(kTopRight),
      Row(Button("Runaway", isOver ? "raidgohome" : "raidrunaway", [this] { assault_.Runaway(); }).Icon("ui/back"),
          Button("attackButton", "raidattack", [this] { assault_.AttackOpen(); })
              .Icon("icons/damage")
              .Danger()
              .Enabled(assault_.canAttack_)
              .Visible(!assault_.isAttack_ || isOnly))
          .Gap(16)
          .Pad(0, 0, 40, 12)
          .At(kBottomRight));
}

}  // namespace dunmere
