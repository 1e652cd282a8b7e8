/*
 * Turns the record's survivors, defences and generator into figures in the arena's world, and
 * writes positions and defences back. It keeps no list of figures: each operation searches the
 * world afresh, so figures removed or killed in between drop out by themselves. The generator is
 * the exception, spawned once and then shown or hidden.
 */
#include "online/home/actors/HomeGarrison.h"

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr float kRoadStartX = -20.5f;
constexpr float kRoadNearY = -3.92f;
constexpr float kRoadFarY = -3.83f;

/// Hidden at once, so that no search later in the frame finds it.
void Remove(Object* object) {
  object->SetActive(false);
  object->Destroy();
}

}  // namespace

HomeGarrison::HomeGarrison(Arena& arena) : arena_(arena), generator_(arena.world.Spawn<OnlineGenerator>(arena)) {
  generator_.SetActive(false);
}

// Adds without removing, so a second call would double everyone; ReloadPeople clears the living
// first.
void HomeGarrison::LoadPeople() {
  for (const OnlinePeople& person : arena_.kvmrjson.ppl) AddPerson(person);
}

OnlineSurv& HomeGarrison::AddPerson(const OnlinePeople& person) {
  auto& surv = arena_.world.Spawn<OnlineSurv>(arena_, person, survivorStyle);
  surv.position = {OnlineHelpers::MakeFloat(person.posx), OnlineHelpers::MakeFloat(person.posy)};
  return surv;
}

// The new figures stand where the record says. Positions changed since the last SnapshotPeople are
// lost unless it is called first.
void HomeGarrison::ReloadPeople() {
  std::ranges::for_each(Survs(), Remove);
  LoadPeople();
}

void HomeGarrison::LoadFences() {
  for (const OnlineFences& stored : arena_.kvmrjson.fncs) AddFence(stored);
}

OnlineFence& HomeGarrison::AddFence(const OnlineFences& stored) {
  const FenceOwner owner{.kvmrjson = arena_.kvmrjson, .generator = generator_};
  return arena_.world.Spawn<OnlineFence>(arena_, owner, stored);
}

void HomeGarrison::ReloadFences() {
  std::ranges::for_each(Fences(), Remove);
  LoadFences();
}

void HomeGarrison::LoadGenerator() {
  // A `gen` of 0 hides the generator, 1 shows it, and 2 shows it upgraded.
  generator_.SetActive(arena_.kvmrjson.gen > 0);
  if (arena_.kvmrjson.gen == 2) generator_.Upgrade();
}

std::vector<OnlineSurv*> HomeGarrison::Survs() const {
  std::vector<OnlineSurv*> survs = arena_.world.FindAll<OnlineSurv>();
  std::erase_if(survs, std::mem_fn(&OnlineSurv::IsDead));
  return survs;
}

std::vector<OnlineFence*> HomeGarrison::Fences() const {
  std::vector<OnlineFence*> fences;
  // The cast is unchecked, so kFenceTag must be carried by OnlineFence objects alone.
  for (Object* object : arena_.world.FindByTag(kFenceTag)) fences.push_back(static_cast<OnlineFence*>(object));
  return fences;
}

void HomeGarrison::StartFight() {
  const std::vector<OnlineSurv*> survs = Survs();
  // With nobody alive the fight is over as it begins.
  arena_.isOver = survs.empty();
  for (OnlineSurv* surv : survs) surv->StartFight();
}

void HomeGarrison::EndFight() {
  for (OnlineSurv* surv : Survs()) surv->EndFight();
  for (OnlineFence* fence : Fences()) fence->StartPosition();
}

OnlineZombie& HomeGarrison::SpawnZombie(ZombieType ztype, float zhealth, float damage) {
  const float y = arena_.world.engine.random.Range(kRoadNearY, kRoadFarY);
  // The nearer a zombie walks to the viewer, the later it is drawn.
  const int row = RoundToInt(Lerp(6.f, 3.f, (y - kRoadNearY) / (kRoadFarY - kRoadNearY)));
  auto& zombie = arena_.world.Spawn<OnlineZombie>(arena_, ztype, row);
  zombie.position = {kRoadStartX, y};
  zombie.zhealth = zhealth;
  zombie.damage = damage;
  return zombie;
}

bool HomeGarrison::HasZombies() const { return !arena_.world.FindByTag(kEnemyTag).empty(); }

void HomeGarrison::EnableMove() { SetMoveMode(true); }

void HomeGarrison::DisableMove() { SetMoveMode(false); }

void HomeGarrison::SetMoveMode(bool isOn) {
  for (OnlineSurv* surv : Survs()) isOn ? surv->EnableMove() : surv->DisableMove();
  for (OnlineFence* fence : Fences()) {
    isOn ? fence->EnableMove() : fence->DisableMove();
    isOn ? fence->EnableRepair() : fence->DisableRepair();
  }
  // The view is locked while figures can be dragged, and freed when the mode ends.
  arena_.enableSwipe(!isOn);
}

void HomeGarrison::SnapshotPeople() {
  for (const OnlineSurv* surv : Survs()) {
    // Matched by ID rather than by order, since the dead are missing from Survs. A survivor
    // without an entry is skipped, and entries without a living figure keep their old position.
    if (OnlinePeople* person = arena_.kvmrjson.FindSurvivor(surv->peopleID)) {
      // Stored as text with three decimals, which AddPerson turns back into numbers: -3.87654
      // becomes -3.877.
      person->posx = FormatFixed(surv->Position().x, 3);
      person->posy = FormatFixed(surv->Position().y, 3);
    }
  }
}

void HomeGarrison::SnapshotFences() {
  // The list is replaced as a whole, so a defence that no longer stands leaves the record. Called
  // before LoadFences, this would empty it.
  arena_.kvmrjson.fncs.clear();
  for (const OnlineFence* fence : Fences()) arena_.kvmrjson.fncs.push_back(fence->Snapshot());
}

}  // namespace dunmere
