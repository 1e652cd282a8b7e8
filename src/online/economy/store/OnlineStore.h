#pragma once

#include "ui/Panel.h"

namespace dunmere {

class SceneContext;

/// The shop at the base. It also grants what has been bought, whenever that was.
class OnlineStore : public ui::Panel {
 public:
  explicit OnlineStore(SceneContext& scene);

  /// Once the scene has its record.
  void InitializeStore();

 protected:
  ui::Nodes Layout() override;

 private:
  /// Grants and saves one purchase after another. It gives up at a failed save, and leaves the rest to a later scene.
  Routine GrantPurchases();

  SceneContext& scene_;
};

}  // namespace dunmere
