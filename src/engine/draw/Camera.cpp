/*
 * Sizes a camera's view to span a scene's width or height, then shifts it to the chosen edges.
 */
#include "engine/draw/Camera.h"

namespace dunmere {

void MatchScreen::Apply(Camera& cam) const {
  const Vec2 screen = cam.ScreenSize();
  const float aspect = screen.y / screen.x;
  const float unitsPerPixel = aspect <= kWideAspect ? sceneWidth / screen.x : sceneHeight / screen.y;
  const float desiredHalfHeight = unitsPerPixel * 0.5f * screen.y;
  cam.orthographicSize = desiredHalfHeight;

  // A 10 by 10 scene on 1600 by 900 pixels leaves 4.375 units of height unseen.
  const Vec2 unseen = Vec2{sceneWidth, sceneHeight} - screen * unitsPerPixel;
  if (alignLeft) cam.position.x = unseen.x * -0.5f;
  if (alignRight) cam.position.x = unseen.x * 0.5f;
  if (alignTop) cam.position.y = unseen.y * 0.5f;
  if (alignBottom) cam.position.y = freezeBottom + cam.orthographicSize;
}

}  // namespace dunmere
