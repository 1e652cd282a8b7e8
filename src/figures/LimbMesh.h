#pragma once

#include <array>

#include "engine/draw/DrawList.h"
#include "figures/Skeleton.h"

namespace dunmere {

/// Bends the picture of a straight arm or leg. It is cut at each joint, and the gap on the outside of the bend is
/// filled by sweeping the cut row round, so that the outline stays whole.
class LimbMesh {
 public:
  /// `place` maps the limb's points to the list's coordinates.
  LimbMesh(const Sprite& sprite, const Transform& place, Color color);

  void DrawArm(DrawList& list, const Limb& arm, int order);
  void DrawLeg(DrawList& list, const Limb& leg, float toe, int order);

 private:
  static constexpr int kMaxCorners = 24;
  static constexpr int kMaxIndices = 42;

  void AddBones(const Limb& limb, float end);
  void AddSlice(Vec2 origin, Vec2 down, float originDepth, float from, float to);
  void AddJoint(Vec2 joint, float depth, Vec2 before, Vec2 after);
  int AddCorner(Vec2 position, float across, float depth);
  void AddTriangle(int a, int b, int c);
  void Submit(DrawList& list, int order) const;

  const Sprite& sprite_;
  const Transform& place_;
  Color color_;
  // The picture's edges: depth runs down from the pivot, and across runs forward.
  float top_;
  float bottom_;
  float front_;
  float back_;
  Vec2 pixelsPerUnit_;
  std::array<Corner, kMaxCorners> corners_;
  std::array<int, kMaxIndices> indices_;
  size_t cornerCount_ = 0;
  size_t indexCount_ = 0;
};

}  // namespace dunmere
