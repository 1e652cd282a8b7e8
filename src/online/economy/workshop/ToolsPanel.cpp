/*
 * Offers the workshop's two tools side by side and opens the panel of the one that is clicked. It
 * owns both of those panels, and the record decides which entry can be used.
 */
#include "online/economy/workshop/ToolsPanel.h"

#include "online/scene/SceneContext.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

// An entry that is not built stays visible but disabled, so its hint can still tell the player
// why.
Button Entry(std::string name, std::string picture, std::string title, std::string hint, bool isBuilt, Action open) {
  Box content = Column(Image(std::move(picture), 400, 260).At(kCentre), Caption(std::move(title)).Heading().Centred(),
                       Caption(std::move(hint)).Size(kSmallText + 2).Centred());
  return Button(std::move(name), content.Gap(8), std::move(open)).Paper().Enabled(isBuilt).Grow();
}

}  // namespace

ToolsPanel::ToolsPanel(SceneContext& scene, ItemPopups& popups)
    : Panel(scene.canvas, "toolsPanel"), scene_(scene), repair_(scene), stanok_(scene, popups) {}

bool ToolsPanel::CheckTools() const { return CanRepairGuns(scene_.kvmrjson) || CanMakeGuns(scene_.kvmrjson); }

Nodes ToolsPanel::Layout() {
  // Each flag picks both the hint and the enabled state, so the two cannot disagree. For the
  // workbench a `tls` of 1 is not enough; it takes 2.
  const bool canRepair = CanRepairGuns(scene_.kvmrjson);
  const bool canMake = CanMakeGuns(scene_.kvmrjson);
  return Dialog("workshoptitle", CloseButton("CloseTools", [this] { Close(); }),
                Row(Entry("verstakButton", "house/built/verstak2", "grtitle", canRepair ? "grhint" : "grunbuilt",
                          canRepair, [this] { repair_.OpenGunRepair(); }),
                    Entry("stanokButton", "house/built/stanok", "stnktitle", canMake ? "stnkhint" : "stnkunbuilt",
                          canMake, [this] { stanok_.OpenStanok(); }))
                    .Stretch())
      .Width(1200);
}

}  // namespace dunmere
