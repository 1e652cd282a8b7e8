/*
 * Turns a limb's joints into textured triangles: a slice of the picture for each straight stretch,
 * and a fan on the outside of each bend. Corners and indices pile up in fixed arrays and go to the
 * draw list in one call. The counts are not reset, so a mesh serves for one limb.
 */
#include "figures/LimbMesh.h"

namespace dunmere {
namespace {

/// Slices reach this far past their cut, so that no crack shows between them.
constexpr float kOverlap = 0.2f;

// The cosines of the bends from which a joint needs filling, with two and with four triangles.
constexpr float kSlightBend = 0.9998f;
constexpr float kWideBend = 0.8f;
constexpr float kSharpBend = 0.25f;

// For a limb hanging straight down, {0, -1}, this gives {1, 0}.
constexpr Vec2 Forward(Vec2 down) { return {-down.y, down.x}; }
Vec2 Between(Vec2 a, Vec2 b) { return (a + b).Normalized(); }

}  // namespace

// The sprite and the transform are kept by reference and must outlive the mesh. `pixelsPerUnit_`
// is worked out from the four edges, so it must stay declared after them.
LimbMesh::LimbMesh(const Sprite& sprite, const Transform& place, Color color)
    : sprite_(sprite),
      place_(place),
      color_(color),
      top_(-sprite.quad.max.y / kDrawingUnit),
      bottom_(-sprite.quad.min.y / kDrawingUnit),
      front_(-sprite.quad.min.x / kDrawingUnit),
      back_(-sprite.quad.max.x / kDrawingUnit),
      pixelsPerUnit_{sprite.source.Width() / (front_ - back_), sprite.source.Height() / (bottom_ - top_)} {}

void LimbMesh::DrawArm(DrawList& list, const Limb& arm, int order) {
  AddBones(arm, bottom_);
  Submit(list, order);
}

// The foot turns by `toe` alone, whatever the shin does. A leg with two sharp bends fills the
// arrays exactly: 3 slices and 2 fans take 12 + 12 corners and 18 + 24 indices, so one more piece
// needs larger arrays.
void LimbMesh::DrawLeg(DrawList& list, const Limb& leg, float toe, int order) {
  constexpr float kAnkle = 2 * kBoneLength;
  const Vec2 down = Transform::At({}, toe) * Vec2{0, -1};
  AddJoint(leg.end, kAnkle, (leg.end - leg.joint) / kBoneLength, down);
  AddBones(leg, kAnkle + kOverlap);
  AddSlice(leg.end, down, kAnkle, kAnkle - kOverlap, bottom_);
  Submit(list, order);
}

void LimbMesh::AddBones(const Limb& limb, float end) {
  // Each bone is exactly `kBoneLength` long, so dividing by it gives a unit vector.
  const Vec2 upper = (limb.joint - limb.root) / kBoneLength;
  const Vec2 lower = (limb.end - limb.joint) / kBoneLength;
  AddJoint(limb.joint, kBoneLength, upper, lower);
  AddSlice(limb.root, upper, 0, top_, kBoneLength + kOverlap);
  AddSlice(limb.joint, lower, kBoneLength, kBoneLength - kOverlap, end);
}

void LimbMesh::AddSlice(Vec2 origin, Vec2 down, float originDepth, float from, float to) {
  const auto corner = [&](float across, float depth) {
    return AddCorner(origin + down * (depth - originDepth) + Forward(down) * across, across, depth);
  };
  const int a = corner(front_, from);
  const int b = corner(back_, from);
  const int c = corner(back_, to);
  const int d = corner(front_, to);
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void LimbMesh::AddJoint(Vec2 joint, float depth, Vec2 before, Vec2 after) {
  const float straightness = before.Dot(after);
  if (straightness > kSlightBend) return;
  // A limb that bends forward opens at its back, as an elbow does; a knee opens at the front.
  const float outside = Forward(before).Dot(after) > 0 ? back_ : front_;
  const int centre = AddCorner(joint, 0, depth);
  AddCorner(joint + Forward(before) * outside, outside, depth);
  const auto sweepTo = [&](Vec2 down) {
    // `rim - 1` is the previous rim corner, so no other corner may be added between two sweeps.
    const int rim = AddCorner(joint + Forward(down) * outside, outside, depth);
    AddTriangle(centre, rim - 1, rim);
  };
  if (straightness < kWideBend) {
    const Vec2 middle = Between(before, after);
    if (straightness < kSharpBend) sweepTo(Between(before, middle));
    sweepTo(middle);
    if (straightness < kSharpBend) sweepTo(Between(middle, after));
  }
  sweepTo(after);
}

int LimbMesh::AddCorner(Vec2 position, float across, float depth) {
  // `across` grows forward but the picture faces left, so its front edge is at the left of the
  // source.
  const Vec2 source = sprite_.source.min + Vec2{front_ - across, depth - top_} * pixelsPerUnit_;
  corners_[cornerCount_] = {place_ * position, color_, source};
  return static_cast<int>(cornerCount_++);
}

void LimbMesh::AddTriangle(int a, int b, int c) {
  indices_[indexCount_] = a;
  indices_[indexCount_ + 1] = b;
  indices_[indexCount_ + 2] = c;
  indexCount_ += 3;
}

void LimbMesh::Submit(DrawList& list, int order) const {
  list.AddTriangles(sprite_.page, {corners_.data(), cornerCount_}, {indices_.data(), indexCount_}, order);
}

}  // namespace dunmere
