#pragma once

#include <functional>
#include <optional>

#include "classic/fighters/ClassicLayers.h"
#include "classic/fighters/ClassicWeapon.h"
#include "engine/world/Object.h"

namespace dunmere::classic {

/// The player's character on his post: a marksman who aims at the first zombie in reach, well to his left.
class ClassicPlayer : public Object, public Lit {
 public:
  /// Zombies closer than this to his left, or to his right, are out of his aim.
  static constexpr float kBlindSpot = 1;

  ClassicPlayer(World& world, KVMRXML& record);

  void Enable(const BodyParts& look, const GunSpecs& gun, int lvl);
  /// Gun and head at rest.
  void StartPosition();

  const ClassicWeapon& Weapon() const { return weapon_; }

  bool isFight = false;
  Layers enemies = kEnemyLayer;
  int order = 0;
  std::function<void()> onStock;

 protected:
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  Transform Place() const { return Transform::At(Position()); }
  Vec2 Muzzle() const { return Place() * figure_->FirePoint().origin; }
  bool IsInSight(Vec2 muzzle, Vec2 zombie) const;

  KVMRXML& record_;
  AudioSource sound_;
  std::optional<SurvivorFigure> figure_;
  ClassicWeapon weapon_;
};

}  // namespace dunmere::classic
