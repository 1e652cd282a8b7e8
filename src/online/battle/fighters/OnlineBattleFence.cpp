/*
 * Takes a cover from its first hit to its end, with the hit points deciding the way. TakeHit
 * lowers them and, once they run out, wood and plain metal go through Break in the same call,
 * while an explosive look starts the Explosion routine and stays on the field until its fuse ends.
 * Both ways call onLost once and finish with Destroy.
 */
#include "online/battle/fighters/OnlineBattleFence.h"

#include "engine/draw/DrawList.h"
#include "online/combat/DrawOrder.h"
#include "online/combat/effects/CombatEffects.h"

namespace dunmere {
namespace {

constexpr Vec2 kSize{0.9f, 0.8f};
constexpr float kShortestFuse = 3.75f;
constexpr float kLongestFuse = 5.51f;
/// Below this share of its hit points it shows its wounds.
constexpr float kDamagedShare = 0.5f;
constexpr int kChips = 3;
constexpr int kWreck = 28;

}  // namespace

std::string_view OnlineBattleFence::PictureOf(int look) {
  if (IsBoom(look)) return "battle/barrel";
  return IsWood(look) ? "battle/crate" : "battle/plate";
}

// Below 19, looks 0, 4, 8, 12 and 16 are metal and the rest wood, so 5 is a crate and 8 a plate.
bool OnlineBattleFence::IsWood(int look) { return look >= kLooks || (look < kFirstExplosive && look % 4 != 0); }

OnlineBattleFence::OnlineBattleFence(World& world, Arena& arena, int look)
    : Target(world, arena, {.motion = Motion::Static, .layer = kBlockLayer, .size = kSize}),
      look(look),
      isBoom(IsBoom(look)),
      isWood(IsWood(look)),
      sprite_(world.engine.atlases.Get(std::string(PictureOf(look)))),
      damagedSprite_(world.engine.atlases.Get(std::string(PictureOf(look)) + "_damaged")) {}

void OnlineBattleFence::TakeHit(float damageHit, float x) {
  // A burning cover has no hit points left but is not dead yet, so without the first test each
  // further hit would start another explosion.
  if (hp <= 0 || dead_) return;
  hp -= damageHit;
  // The splinters fly away from the fighter behind it.
  const float away = x >= Position().x ? -1.f : 1.f;
  const Vec2 at = Position() + Vec2{world.engine.decoration.Range(-kSize.x, kSize.x) / 2, 0};
  arena_.effects.Emit(isWood ? Effect::WoodChips : Effect::Spark, Transform::At(at, away > 0 ? 0.f : 180.f), kChips);
  PlaySound(isWood ? "defence/hit_wood" : "defence/hit_metal");
  if (hp > 0) return;
  if (isBoom) {
    Run(Explosion());
  } else {
    Break();
  }
}

void OnlineBattleFence::Break() {
  // Set before onLost, so that a listener asking IsBurning already gets false.
  dead_ = true;
  onLost(*this);
  arena_.effects.Microdust(Foot());
  arena_.effects.Emit(Effect::Dust, Position(), 8);
  arena_.effects.Emit(isWood ? Effect::WoodChips : Effect::Spark, Position(), kWreck);
  PlaySound(isWood ? "defence/break_wood" : "defence/break_metal");
  Destroy();
}

Routine OnlineBattleFence::Explosion() {
  // Half the time the one behind it sees the fire and leaves at once; else the blast tells him.
  const bool isToldAtOnce = Dice().Value() > 0.5f;
  if (isToldAtOnce) onLost(*this);
  co_await Seconds(Dice().Range(kShortestFuse, kLongestFuse));
  // Ends IsBurning, and with it the flames of OnUpdate.
  dead_ = true;
  arena_.effects.Explosion(Foot());
  PlaySound("defence/mine_blast");
  arena_.doShake(world.engine.decoration.Range(0.11f, 0.21f));
  // Both sides are hit, whoever set it off; covers lie on the block layer, so one blast does not
  // set off the next.
  for (Object* object : world.physics.OverlapCircle(Position(), kBlastRadius, kEnemyLayer | kRaidLayer)) {
    if (Target* target = Target::Of(object)) target->TakeBlow(kBlastDamage, Blow::Blast);
  }
  if (!isToldAtOnce) onLost(*this);
  Destroy();
}

void OnlineBattleFence::OnDraw(DrawList& list) const {
  list.Add(hp < kMaxHp * kDamagedShare ? damagedSprite_ : sprite_,
           Transform::At(Foot(), 0, {isMirrored ? -1.f : 1.f, 1}), kWhite, order);
}

void OnlineBattleFence::OnUpdate() {
  if (IsBurning()) arena_.effects.Burn(Foot() + Vec2{0, 0.5f});
}

}  // namespace dunmere
