/*
 * Shows the price of repairing one defence and, on a yes, takes it and repairs. The defence is
 * held by a handle that is tested at each use, as it may be gone while the question is open. Price
 * and payment both come from RepairRules.
 */
#include "online/home/placement/RepairAskPanel.h"

#include <fmt/core.h>

#include "core/Locale.h"
#include "online/combat/effects/CombatEffects.h"
#include "online/home/placement/RepairRules.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

void RepairAskPanel::RepairFence(Handle<OnlineFence> fence) {
  fence_ = fence;
  Open();
}

void RepairAskPanel::RepairYes() {
  Close();
  // The handle is tested first, then PayRepair works out the price again from the present health.
  // It has to run before Repair, which changes the health that the price rests on.
  if (!fence_ || !PayRepair(home_.scene.kvmrjson, fence_->fenceType, fence_->health)) return;
  fence_->Repair();
  home_.garrison.Effects().Microdust(fence_->Position());
  // The snapshot follows the repair and precedes the save, so that the save can include it.
  home_.garrison.SnapshotFences();
  home_.scene.SaveDataOffline();
}

ui::Nodes RepairAskPanel::Layout() {
  const KVMRJSON& base = home_.scene.kvmrjson;
  ui::Nodes question;
  bool isAffordable = false;
  // Without a defence the question stays empty and the yes button disabled.
  if (fence_) {
    const RepairQuote quote = QuoteRepair(base, fence_->fenceType, fence_->health);
    isAffordable = quote.isAffordable;
    const std::string text =
        fmt::format("{} {} {}{}", Tr("orepaircost"), quote.cost, Tr(quote.UnitCode()), Tr("orepairask"));
    question = ui::Row(ui::Column(ui::Image(PictureOf(fence_->fenceType), 180).Trimmed(),
                                  ui::Bar("repairHealth", fence_->health, fence_->MaxHealth()).Width(180))
                           .On(ui::Surface::Well),
                       ui::Column(ui::Label("repaircostText", text).Centred(),
                                  ItemCost("repairPrice", quote.item, quote.cost, base).Centred())
                           .Grow());
  }
  return ui::Dialog("orepairtitle", ui::Nodes(), question,
                    ui::ButtonRow(ui::Button("RepairNo", "no", [this] { Close(); }).Cancels(),
                                  ui::Button("repairyesButton", "yes", [this] { RepairYes(); })
                                      .Sound("ui/repair")
                                      .Primary()
                                      .Enabled(isAffordable)));
}

}  // namespace dunmere
