#pragma once

#include <array>
#include <optional>

#include "data/tables/Looks.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Atlases.h"
#include "engine/draw/DrawList.h"
#include "figures/Skeleton.h"

namespace dunmere {

enum class FigurePart { Arm1, Arm2, Leg1, Leg2, Head, Body, Gun, GunClip, Shadow, Count };

/// The cut-out rig that draws every person and zombie; `SurvivorFigure` and `ZombieFigure` give it its motions.
///
/// A plain value that needs no world: advance it each frame and draw it anywhere. Its own space is in world units with
/// y up, around its centre, facing left. A negative x scale turns it to the right; a panel flips y.
class Figure {
 public:
  static constexpr float kFeet = kGround * kDrawingUnit;
  /// Holds any standing figure with its hat, but not a long gun: for fitting one into a panel.
  static constexpr Rect kBounds{{-0.4f, kFeet - 0.06f}, {0.4f, 0.68f}};
  /// How many drawing orders an armed figure takes. An unarmed one takes only the first.
  static constexpr int kOrders = 3;

  /// Advance each new figure by a random second or so, or a crowd moves in step.
  void Advance(float seconds);
  void Draw(DrawList& list, const Transform& place, int order = 0) const;

  void Show(FigurePart part, bool isShown) { At(part).isShown = isShown; }
  void Tint(FigurePart part, Color color) { At(part).color = color; }
  /// The six parts of the body: black for the burnt.
  void TintBody(Color color);
  /// Multiplies all parts and the shadow; transparent hides the figure.
  Color tint = kWhite;

  /// A flinch, on top of whatever else it is doing.
  void Hit();
  bool IsDead() const { return isDead_; }

  /// Where the middle of the head and of the body are just now, for what is attached to them.
  Vec2 HeadPoint() const;
  Vec2 BodyPoint() const;
  /// Places it in `box` (pixels, y down) as a card shows it, from the chest up: the hat whole at the top, the head in
  /// the middle across, the waist on the box's bottom edge. What reaches past the box is for the caller to clip.
  Transform ChestUp(const Rect& box) const;
  /// The joints just now, in a pose's units.
  Skeleton Bones() const;

 protected:
  /// Clips that play at the same time and add up.
  enum Layer { kStance, kHold, kAction, kFlinch, kLayerCount };

  Figure(Atlases& atlases, const BodyParts& look);

  /// The dead start nothing new.
  void Play(Layer layer, const AnimationClip& clip, float fadeSeconds, float rate = 1);
  /// Like `Play`, but a clip that is already playing goes on, at the new rate.
  void Keep(Layer layer, const AnimationClip& clip, float fadeSeconds, float rate = 1);
  void FallDead(const AnimationClip& fall);

  void Arm(const Sprite& gun, const Sprite* clip, bool isBeforeHead);
  /// Turns arms and gun at once; they sink back once `seconds` pass without another call.
  void HoldAim(float degrees, float seconds);
  float AimAngle() const { return aim_; }
  /// What the hold layer goes back to when the aim is given up.
  void SetRest(const AnimationClip& hold) { rest_ = &hold; }
  Vec2 Muzzle() const;

 private:
  struct Piece {
    const Sprite* sprite = nullptr;
    Color color = kWhite;
    bool isShown = true;
  };

  Piece& At(FigurePart part) { return pieces_[static_cast<size_t>(part)]; }
  const Piece& At(FigurePart part) const { return pieces_[static_cast<size_t>(part)]; }
  Color ColorOf(FigurePart part) const;
  void DrawPiece(DrawList& list, FigurePart part, const Transform& place, int order) const;
  Transform ClipOnGun(float pump) const;

  std::array<Piece, static_cast<size_t>(FigurePart::Count)> pieces_;
  std::array<Animator, kLayerCount> layers_;
  std::array<float, kLayerCount> rates_{};
  const AnimationClip* rest_ = nullptr;
  std::optional<Vec2> foreGrip_;
  float aim_ = 0;
  float aimSecondsLeft_ = 0;
  bool isGunBeforeHead_ = false;
  bool isDead_ = false;
};

}  // namespace dunmere
