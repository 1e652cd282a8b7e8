#include "online/home/placement/PlacementPanel.h"

#include <algorithm>

#include "ui/Ui.h"

namespace dunmere {
namespace {

/// Leaves the top bar in view.
constexpr float kStreetRoom = 8;
constexpr Vec2 kHealthBarSize{76, 22};
constexpr float kLowHealth = 0.35f;
/// Clear of the cloth, in world units.
/// Left of the cloth: above it, the button would lie under the hint on a narrow screen.
constexpr Vec2 kBesideBanner{-1.45f, -0.4f};
constexpr float kViewMargin = 0.9f;
constexpr float kGlideStep = 0.6f;
/// The room a defence's bar and repair button take above it, on the canvas, with a little space around.
constexpr Vec2 kRepairRoom{kHealthBarSize.x + 8, ui::kSmallestControl + 6 + kHealthBarSize.y + 8};

}  // namespace

PlacementPanel::PlacementPanel(HomeContext& home)
    : Panel(home.scene.canvas, "repairPanel", ui::Level::Hud), home_(home), repairAsk_(home), banner_(home) {
  home.buttons.Connect("repairButton", {.open = [this] { OpenRepair(); }});
}

void PlacementPanel::OpenRepair() {
  home_.HideInterface(false);
  home_.garrison.EnableMove();
  Open();
}

void PlacementPanel::CloseRepair() {
  Close();
  home_.HideInterface(true);
  home_.garrison.DisableMove();
  home_.garrison.SnapshotPeople();
  home_.garrison.SnapshotFences();
  home_.scene.SaveDataOffline();
  home_.garrison.ReloadPeople();
  home_.garrison.ReloadFences();
}

void PlacementPanel::OnUpdate() {
  Camera& camera = home_.world.camera;
  const Rect area = home_.house.RoomCollider().Grown(kViewMargin);
  const float play = std::max(camera.Visible().Width() - area.Width(), 0.f) / 2;
  const float nearest = std::clamp(camera.position.x, area.Centre().x - play, area.Centre().x + play);
  camera.position.x = MoveTowards(camera.position.x, nearest, kGlideStep);
  // Dragging and repairing defences changes which of them show their bars.
  if (ShownFences() != shown_) Refresh();
}

std::vector<OnlineFence*> PlacementPanel::ShownFences() const {
  std::vector<OnlineFence*> all = home_.garrison.Fences();
  std::erase_if(all, [](const OnlineFence* fence) { return !fence->repairCanvas; });
  std::vector<OnlineFence*> worstFirst = all;
  std::ranges::stable_sort(worstFirst, {}, [](const OnlineFence* fence) { return fence->health / fence->MaxHealth(); });
  const Camera& camera = home_.world.camera;
  const float scale = canvas.Scale();
  std::vector<Vec2> taken;
  std::vector<const OnlineFence*> shown;
  for (const OnlineFence* fence : worstFirst) {
    const Vec2 at = camera.ToPixels(fence->CanvasAnchor()) / scale;
    const bool isCrowded = std::ranges::any_of(taken, [&](Vec2 other) {
      return std::abs(other.x - at.x) < kRepairRoom.x && std::abs(other.y - at.y) < kRepairRoom.y;
    });
    if (isCrowded) continue;
    taken.push_back(at);
    shown.push_back(fence);
  }
  // In the order of the defences, so that a button keeps its place among its like while others come and go.
  std::erase_if(all, [&](const OnlineFence* fence) { return std::ranges::find(shown, fence) == shown.end(); });
  return all;
}

ui::Nodes PlacementPanel::Layout() {
  ui::Nodes all;
  shown_ = ShownFences();
  for (OnlineFence* fence : shown_) all.Add(RepairCanvas(*fence));
  all.Add(BannerButton());
  // Along the street: at the top, the hint would hide the banner and the roof.
  all.Add(ui::Row(ui::Row(ui::Image("ui/hand", 48), ui::Caption("placehint")).On(ui::Surface::Pill).Pad(24, 8),
                  ui::Button("CloseRepair", "uidone", [this] { CloseRepair(); }).Icon("ui/check").Primary().Cancels())
              .Gap(24)
              .Pad(40, 0, 40, kStreetRoom)
              .At(ui::kBottom));
  return all;
}

ui::Nodes PlacementPanel::RepairCanvas(OnlineFence& fence) {
  const Handle<OnlineFence> handle(fence);
  const auto where = [handle] { return handle ? std::optional(handle->CanvasAnchor()) : std::nullopt; };
  return ui::Pinned(home_.world.camera, where,
                    ui::Column(ui::IconButton(
                                   "Repair", "icons/rprkits", [this, handle] { repairAsk_.RepairFence(handle); },
                                   ui::kSmallestControl)
                                   .Primary()
                                   .Visible(fence.NeedsRepair()),
                               ui::Bar("repairSlider", fence.health, fence.MaxHealth())
                                   .Colored(fence.health < kLowHealth * fence.MaxHealth() ? ui::kRust : ui::kMoss)
                                   .Sized(kHealthBarSize.x, kHealthBarSize.y))
                        .Align(ui::kCentre)
                        .Gap(6));
}

ui::Nodes PlacementPanel::BannerButton() {
  if (home_.scene.offlineMode || home_.scene.kvmrjson.bn == 0) return {};
  return ui::Pinned(
      home_.world.camera, [this] { return home_.house.buildings.BannerCentre() + kBesideBanner; },
      ui::IconButton("bannerButton", "ui/edit", [this] { banner_.OpenBannerEdit(); }));
}

}  // namespace dunmere
