#pragma once

#include <vector>

#include "core/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/world/Object.h"
#include "scenery/Sky.h"
#include "scenery/Strip.h"

namespace dunmere::classic {

/// How light it is when the team meets somebody on the way home: it left at dusk, the night deepens until half its
/// hours are gone, and towards its last hour the sky pales again. 0 at night, 1 by day.
float HourLight(int hoursGone, int raidLength);

/// Where a meeting happens: a cracked road across the wasteland under the sky of the hour, the dead city on the
/// horizon, a wreck and a sign by the road, and the strangers' fire in its drum.
class MeetingRoad : public Object {
 public:
  /// What the view keeps in sight however narrow the window: both groups and a little road beyond them.
  static constexpr float kLeftEdge = -4.6f;
  static constexpr float kRightEdge = 4.6f;
  /// The foot of the view, in the ditch before the road, and the least half-height of the view.
  static constexpr float kBottom = -5.25f;
  static constexpr float kHalfHeight = 3.7f;

  explicit MeetingRoad(World& world);

  /// Where the wreck, the sign and the drums stand this time.
  void Lay(Random& random);

  float daylight = 0.3f;
  /// The outdoors' light, worked out from `daylight`.
  SkyColors Colors() const { return SkyColors::At(daylight, 0); }
  /// In which the road and what stands by it are seen.
  Color light = kWhite;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  struct Prop {
    const Sprite* sprite = nullptr;
    Vec2 at;
    float scale = 1;
  };

  void DrawRoad(DrawList& list, const Rect& view) const;
  void DrawFire(DrawList& list) const;

  Sky sky_;
  Strip farCity_;
  Strip hills_;
  Strip weeds_;
  const Sprite& ground_;
  const Sprite& fire_;
  const Sprite& flame_;
  const Sprite& glow_;
  std::vector<Prop> props_;
  Vec2 fireAt_;
};

}  // namespace dunmere::classic
