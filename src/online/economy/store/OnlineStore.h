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
  /// Grants and saves one purchase after another, and completes each once its grant is saved. After a failed save of
  /// the local file it tries again later; after a lost connection it leaves the rest to a later visit.
  Routine GrantPurchases();

  SceneContext& scene_;
};

}  // namespace dunmere
