/*
 * Binds a scene's shared references from its carrier; `engine` and `canvas` must stay declared
 * before the members built from them.
 */
#include "online/scene/SceneFrame.h"

namespace dunmere {

SceneFrame::SceneFrame(Carrier& carrier)
    : carrier(carrier),
      engine(carrier.engine),
      canvas(carrier.canvas),
      tables(carrier.tables),
      random(engine.random),
      clock(carrier.host.clock),
      busy(canvas),
      warning_(canvas),
      lostConnection_(carrier),
      routines_(engine.time) {}

}  // namespace dunmere
