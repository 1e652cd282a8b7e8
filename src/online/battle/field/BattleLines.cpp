/*
 * Keeps both sides of the battlefield: their fighters, their covers, and who stands behind which.
 * Covers are made first, then the squad is sent to them by the player while the enemies are given
 * theirs at once. A cover's `isLocked` marks it as taken, so whoever assigns one locks it and sets
 * the fighter's cover, place and drawing order together. Fighters and covers are held by handles
 * that go empty when the object is gone, so they are checked before use.
 */
#include "online/battle/field/BattleLines.h"

#include "online/battle/rules/BattleRules.h"
#include "online/combat/DrawOrder.h"

namespace dunmere {
namespace {

/// Where fighters come in, a little above the rows.
constexpr float kSpawnLow = -3.92f;
constexpr float kSpawnHigh = -3.83f;
/// A cover stands this far ahead of the place of the one behind it, and a little lower, in front of his feet.
constexpr Vec2 kCoverAhead{0.5f, -0.3f};
constexpr Vec2 kCoverHalfSize{0, 0.4f};
/// From the back row, the fighters of each row and then its covers lie over all that is behind them.
constexpr float kRowHeight = 0.55f;
// One order more than a fighter needs, for the cover in front of him.
constexpr int kRowOrders = Figure::kOrders + 1;
// The last cover point has to lie in the back row, as rows are counted down from it.
constexpr float kBackRowY = BattleLines::kCoverPoints.back().y;

/// The row of a place on the field, from 0 at the back.
int RowOf(float y) { return std::clamp(static_cast<int>(std::lround((kBackRowY - y) / kRowHeight)), 0, 2); }
// With rows 0.55 apart, a place 0.55 below the back row is row 1 and starts above everything in
// row 0, covers included.
int FighterOrder(float y) { return kSurvivorOrder + RowOf(y) * kRowOrders; }
int CoverOrder(float y) { return FighterOrder(y) + Figure::kOrders; }

// The squad's layout is used as it stands, and the enemy's is its mirror image across x = 0.
float Side(bool isEnemy) { return isEnemy ? -1.f : 1.f; }

/// Where the one who takes a cover stands.
Vec2 StandPoint(const OnlineBattleFence& fence, bool isEnemy) {
  // Takes off the offset that `MakeFences` added, with the same sign for the side, so both must
  // change together.
  const Vec2 foot = fence.Foot();
  return {foot.x - Side(isEnemy) * kCoverAhead.x, foot.y - kCoverAhead.y};
}

}  // namespace

float BattleLines::SpawnY(Random& random) { return random.Range(kSpawnLow, kSpawnHigh); }

void BattleLines::LoadFences() {
  fences_ = MakeFences(false);
  enemyFences_ = MakeFences(true);
}

std::vector<Handle<OnlineBattleFence>> BattleLines::MakeFences(bool isEnemy) {
  std::vector<Vec2> points(kCoverPoints.begin(), kCoverPoints.end());
  // Shuffling and then taking the first few picks random points with no point used twice. It
  // relies on the drawn count being no more than the number of points.
  random_.Shuffle(points);
  std::vector<Handle<OnlineBattleFence>> fences;
  const int count = DrawCoverCount(random_);
  for (int i = 0; i < count; ++i) {
    const Vec2 place{points[i].x * Side(isEnemy), points[i].y};
    auto& fence = arena_.world.Spawn<OnlineBattleFence>(arena_, random_.Range(0, OnlineBattleFence::kLooks));
    fence.position = place + Vec2{Side(isEnemy) * kCoverAhead.x, kCoverAhead.y} + kCoverHalfSize;
    fence.order = CoverOrder(place.y);
    fence.isMirrored = isEnemy;
    fence.onLost = [this, isEnemy](OnlineBattleFence& lost) { Lost(lost, isEnemy); };
    fences.emplace_back(fence);
  }
  return fences;
}

// Only people marked with `btl` 1 come along. For a member without a gun, `gun` is a mere filler,
// and `hasGun` tells the two cases apart.
void BattleLines::SpawnSquad(KVMRJSON& base) {
  squad_.clear();
  for (const OnlinePeople& person : base.ppl) {
    if (person.btl != 1) continue;
    auto& fighter = arena_.world.Spawn<OnlineBattleSurv>(arena_, base, person, false);
    fighter.position = {-random_.Range(kSpawnNear, kSpawnFar), SpawnY(random_)};
    const OnlineGuns* gun = base.FindGunOf(person.id);
    squad_.push_back({.fighter = fighter,
                      .peopleID = person.id,
                      .skin = person.skin,
                      .gun = gun ? gun->gun : GunType::AK47,
                      .hasGun = gun != nullptr});
  }
}

void BattleLines::PlaceEnemies(KVMRJSON& opponent) {
  // The enemy covers may be reordered freely, but `fences_` may not: the player's choice refers to
  // it by index.
  random_.Shuffle(enemyFences_);
  enemies_.clear();
  for (int i = 0; i < Count(opponent.ppl); ++i) {
    auto& fighter = arena_.world.Spawn<OnlineBattleSurv>(arena_, opponent, opponent.ppl[i], true);
    fighter.position = {random_.Range(kSpawnNear, kSpawnFar), SpawnY(random_)};
    enemies_.emplace_back(fighter);
    OnlineBattleFence* fence = i < Count(enemyFences_) ? enemyFences_[i].Get() : nullptr;
    // With three covers, the fourth fighter stands at the mirrored back point and the fifth one
    // unit to the left of it.
    if (fence == nullptr) {
      // More fighters than covers: the last ones stand in the back row and fight from there.
      fighter.SetPosition(-kCoverPoints.back().x - static_cast<float>(i - Count(enemyFences_)), kBackRowY);
      fighter.DrawAt(FighterOrder(kBackRowY));
      continue;
    }
    fence->isLocked = true;
    fighter.TakeCover(fence);
    const Vec2 stand = StandPoint(*fence, true);
    fighter.SetPosition(stand.x, stand.y);
    fighter.DrawAt(FighterOrder(stand.y));
  }
}

// Takes the first enemy cover that still stands, is not taken and does not burn. On false nothing
// has changed, and the caller decides what the fighter does without one.
bool BattleLines::TakeFreeCover(OnlineBattleSurv& fighter) {
  for (const Handle<OnlineBattleFence>& handle : enemyFences_) {
    OnlineBattleFence* fence = handle.Get();
    if (fence == nullptr || fence->isLocked || fence->IsBurning()) continue;
    fence->isLocked = true;
    fighter.TakeCover(fence);
    const Vec2 stand = StandPoint(*fence, true);
    fighter.SetPosition(stand.x, stand.y);
    fighter.DrawAt(FighterOrder(stand.y));
    return true;
  }
  return false;
}

void BattleLines::Lost(OnlineBattleFence& fence, bool isEnemy) {
  // The squad is never told: whoever has lost his cover stays as he is until the player moves him.
  if (!isEnemy) return;
  // Finds the owner by the cover he holds, so it also reaches an enemy who is still on his way
  // there. `alert` has to be set before any cover can be lost.
  for (const Handle<OnlineBattleSurv>& enemy : enemies_) {
    if (enemy && !enemy->IsDead() && enemy->CoverTaken() == &fence) alert(*enemy);
  }
}

// Null when he has no cover, or one that is not a fence.
OnlineBattleFence* BattleLines::FenceOf(const OnlineBattleSurv& fighter) const {
  return dynamic_cast<OnlineBattleFence*>(fighter.CoverTaken());
}

bool BattleLines::IsFree(int fenceID) const {
  if (fenceID < 0 || fenceID >= Count(fences_)) return false;
  const OnlineBattleFence* fence = fences_[fenceID].Get();
  return fence != nullptr && !fence->isLocked && !fence->IsBurning();
}

// Everything is checked before anything changes, so a refused choice leaves the member where he
// was. His own present cover is refused too, because it is locked.
bool BattleLines::SelectPosition(std::string_view peopleID, int fenceID) {
  const auto member = std::ranges::find(squad_, peopleID, &Member::peopleID);
  if (member == squad_.end() || !IsFree(fenceID)) return false;
  OnlineBattleSurv* fighter = member->fighter.Get();
  if (fighter == nullptr || fighter->IsDead()) return false;
  // The old cover becomes free for the rest of the squad.
  if (OnlineBattleFence* old = FenceOf(*fighter)) old->isLocked = false;
  OnlineBattleFence& fence = *fences_[fenceID];
  fence.isLocked = true;
  fighter->TakeCover(&fence);
  const Vec2 stand = StandPoint(fence, false);
  fighter->SetPosition(stand.x, stand.y);
  fighter->DrawAt(FighterOrder(stand.y));
  return true;
}

// The dead and the gone do not hold up the start, and an empty squad counts as covered.
bool BattleLines::IsSquadCovered() const {
  return std::ranges::all_of(squad_, [this](const Member& member) {
    const OnlineBattleSurv* fighter = member.fighter.Get();
    return fighter == nullptr || fighter->IsDead() || FenceOf(*fighter) != nullptr;
  });
}

// True at once when there are no enemies, so a wait on it ends.
bool BattleLines::EnemiesOnPosition() const {
  return std::ranges::all_of(
      enemies_, [](const Handle<OnlineBattleSurv>& enemy) { return !enemy || enemy->IsDead() || enemy->OnPosition(); });
}

void BattleLines::Fight() {
  for (const Member& member : squad_) {
    if (member.fighter) member.fighter->Fight();
  }
  for (const Handle<OnlineBattleSurv>& enemy : enemies_) {
    if (enemy) enemy->Fight();
  }
}

void BattleLines::Runaway() {
  for (const Member& member : squad_) {
    if (member.fighter && !member.fighter->IsDead()) member.fighter->Runaway();
  }
}

// The cover is read from the fighter, so this has to be called while his body is still in the
// world.
void BattleLines::FreeCoverOf(std::string_view peopleID) {
  const auto member = std::ranges::find(squad_, peopleID, &Member::peopleID);
  if (member == squad_.end() || !member->fighter) return;
  if (OnlineBattleFence* fence = FenceOf(*member->fighter)) fence->isLocked = false;
}

}  // namespace dunmere
