#pragma once

#include "apps/tools/console/ConsoleScene.h"

namespace dunmere {

/// Reports, from an export of the database, the bases that hold more than any player could have earned.
class CheatersFinder : public ConsoleScene {
 public:
  explicit CheatersFinder(Carrier& carrier);

  void FindCheaters();

 protected:
  ui::Nodes Controls() override;
};

}  // namespace dunmere
