/*
 * Turns the forecast into a choice. OraculCheck either opens the dialog or goes straight on to the
 * next day; in the dialog OraculYes leads there too, while staying only closes the panel.
 */
#include "online/home/cycle/OraculPanel.h"

#include "ui/Ui.h"

namespace dunmere {
namespace {

// Makes the card for one kind of goods. The balance is negated for display, so -12 reads 12, and a
// balance of 0 or more hides the card.
ui::Box Shortfall(const std::string& name, Item item, std::string label, int balance) {
  return ui::Column(ui::Image(ItemIcon(item), 110).At(ui::kCentre),
                    ui::Number(name + "Count", -balance).Size(56).Centred().Inked(ui::kRust),
                    ui::Caption(std::move(label)).Note().Centred().OneLine())
      .Gap(2)
      .On(ui::Surface::Card)
      .Width(250)
      .Named(name)
      .Animate(ui::PopIn)
      .Visible(balance < 0);
}

}  // namespace

void OraculPanel::OraculCheck() {
  // Must come before Open, because Layout reads the balances from forecast_. Each check judges the
  // record afresh, so goods gained after staying count.
  forecast_ = ForecastDay(scene_.kvmrjson, scene_.tables.gunsData);
  forecast_.IsShort() ? Open() : nextDay_();
}

void OraculPanel::OraculYes() {
  Close();
  nextDay_();
}

ui::Nodes OraculPanel::Layout() {
  return ui::Dialog("oracultitle", {}, ui::Caption("oraculshort").Size(38).Centred(),
                    ui::Row(Shortfall("oraculBullets", Item::Bullets, "eventbullets", forecast_.balanceBullets),
                            Shortfall("oraculFood", Item::Food, "eventfood", forecast_.balanceFood),
                            Shortfall("oraculWater", Item::Water, "eventwater", forecast_.balanceWater))
                        .Centred()
                        .On(ui::Surface::Well),
                    ui::Caption("oraculhint").Note().Centred(),
                    ui::ButtonRow(ui::Button("OraculNo", "oraculstay", [this] { Close(); }).Cancels(),
                                  ui::Button("OraculYes", "oraculgo", [this] { OraculYes(); }).Primary()));
}

}  // namespace dunmere
