#include "online/home/hud/MachineButtons.h"

#include "ui/Ui.h"

namespace dunmere {

MachineButtons::MachineButtons(SceneContext& scene, const Camera& camera, HomeGarrison& garrison)
    : Panel(scene.canvas, "machineButtons", ui::Level::World), scene_(scene), camera_(camera), garrison_(garrison) {}

void MachineButtons::OnUpdate() {
  Waiting now{.hasBullets = scene_.kvmrjson.blts > 0, .generator = garrison_.Generator().canvas};
  for (const OnlineFence* fence : garrison_.Fences()) {
    if (fence->ReloadCanvas()) now.turrets.push_back(fence->Id());
  }
  if (std::exchange(shown_, now) != now) Refresh();
}

ui::Nodes MachineButtons::Layout() {
  ui::Nodes buttons;
  for (OnlineFence* fence : garrison_.Fences()) {
    if (fence->ReloadCanvas()) buttons.Add(ReloadButton(fence));
  }
  OnlineGenerator& generator = garrison_.Generator();
  if (generator.canvas) {
    buttons.Add(ui::Pinned(
        camera_, [&generator] { return generator.CanvasAnchor(); },
        ui::IconButton("GeneratorStart", "ui/refresh", [&generator] { generator.GeneratorStart(); })
            .Primary()
            .Animate(ui::Bob)));
  }
  return ui::Stack(buttons).Fill();
}

ui::Nodes MachineButtons::ReloadButton(Handle<OnlineFence> turret) const {
  const auto reload = [turret] {
    if (turret) turret->TurretReload();
  };
  return ui::Pinned(
      camera_, [turret] { return turret ? std::optional(turret->CanvasAnchor()) : std::nullopt; },
      ui::IconButton("TurretReload", "icons/clip", reload)
          .Primary()
          .Enabled(turret && turret->CanTurretReload())
          .Animate(ui::Bob));
}

}  // namespace dunmere
