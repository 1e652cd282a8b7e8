#pragma once

#include "engine/draw/Layer.h"
#include "engine/world/Object.h"
#include "scenery/Landscape.h"
#include "scenery/Sky.h"

namespace dunmere {

/// The camera's height at which the road lies just above the view's lower edge.
inline constexpr float kOutdoorCameraY = -0.4f;
/// The outdoor view's half-height, for which the sky is laid out.
inline constexpr float kOutdoorHalfHeight = 5;

/// The outdoors. It fills the view wherever the camera goes along the road, and starts by day.
class Backdrop : public Object {
 public:
  explicit Backdrop(World& world);

  /// 0 at night, 0.5 at dusk, 1 by day.
  float daylight = 1;
  /// 0 under a clear sky, 1 in the rain.
  float overcast = 0;
  /// From the moment that night begins to fall until day begins to break.
  bool isNight = false;
  bool hasMoon = true;
  /// The sky and the distance keep much of their size on the screen, however near the camera comes. For views whose
  /// road stays where it is on the screen.
  bool hasDepth = false;
  /// A view taller than the outdoor one shows the sky and the distance larger, grown about the road, rather than more
  /// empty sky. For views whose width is fixed by what they must show along the road.
  bool growsTall = false;
  /// The weeds and rubble that stand between the viewer and the road. A view that goes below the ground leaves them
  /// out, as they would stand in the earth.
  bool hasForeground = true;

  /// Fade from the present light. Await them: what follows a nightfall is the scene's business.
  Routine DaySky() { return Fade(false); }
  Routine NightSky() { return Fade(true); }
  /// With no fade.
  void SetNight(bool night);

  /// Lightning, for that many real seconds, so that it ends in a pause too.
  void Flash(float seconds);

  SkyColors Colors() const;

 protected:
  void OnDraw(DrawList& list) const override;

 private:
  /// The sky is drawn anew at a third of the frame rate while the view rests.
  static constexpr int kFramesPerDrawing = 3;

  Routine Fade(bool toNight);
  bool IsFlashing() const;

  Sky sky_;
  Landscape landscape_;
  /// The sky and the land behind the road, whose clouds, fog and smoke drift by a pixel or two a frame.
  mutable SlowLayer behind_{kFramesPerDrawing};
  float flashUntil_ = 0;
  float flashAcross_ = 0;
};

}  // namespace dunmere
