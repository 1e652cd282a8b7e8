#pragma once

#include "online/home/actors/HomeGarrison.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The buttons over a turret that waits for a clip, and over a generator that has stalled.
class MachineButtons : public ui::Panel {
 public:
  MachineButtons(SceneContext& scene, const Camera& camera, HomeGarrison& garrison);

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  struct Waiting {
    /// By id.
    std::vector<std::uint64_t> turrets;
    bool hasBullets = false;
    bool generator = false;

    bool operator==(const Waiting&) const = default;
  };

  ui::Nodes ReloadButton(Handle<OnlineFence> turret) const;

  SceneContext& scene_;
  const Camera& camera_;
  HomeGarrison& garrison_;
  Waiting shown_;
};

}  // namespace dunmere
