/*
 * Lays two covers side by side, each a button that swaps this panel for its book. The books are
 * members of the panel because the buttons' handlers keep references to them after Layout has
 * returned.
 */
#include "shell/menu/help/HelpChoosePanel.h"

#include "ui/Ui.h"

namespace dunmere {
namespace {

const Tableau kHomeCover{.isNight = true,
                         .props = {{"house/rooms/command", {-2.2f, 0}}, {"house/frame/slab", {-2.2f, 1.56f}}},
                         .people = {{3, GunType::AK47, {-0.8f, 0}}, {17, GunType::Colt, {0.9f, 0}}}};
const Tableau kTreeCover{.props = {{"menu/treehouse", {0.3f, 0}}}, .people = {{0, GunType::Mosin, {-0.4f, 1}}}};

}  // namespace

HelpChoosePanel::HelpChoosePanel(Carrier& carrier)
    : Panel(carrier.canvas, "helpChoosePanel"),
      homeBook_(carrier, "Home", HelpHomePages()),
      treeBook_(carrier, "Tree", HelpTreePages()),
      homeCover_(carrier, kHomeCover),
      treeCover_(carrier, kTreeCover) {}

ui::Nodes HelpChoosePanel::Layout() {
  return ui::Dialog("menuhelp", ui::CloseButton("CloseHelp", [this] { Close(); }),
                    ui::Row(Cover("OpenHelpHome", "menuhomebook", homeCover_, homeBook_),
                            Cover("OpenHelpTree", "menutreebook", treeCover_, treeBook_))
                        .Stretch()
                        .Gap(24))
      .Width(1300);
}

// `code` names two texts: itself for the heading and, with "info" after it, the line below, so
// "menutreebook" also needs "menutreebookinfo".
ui::Button HelpChoosePanel::Cover(std::string name, const std::string& code, const Diorama& picture, HelpBook& book) {
  ui::Box face = ui::Column(picture.Picture().Height(380), ui::UpperCaption(code).Heading().Centred().OneLine(),
                            ui::Caption(code + "info").Centred());
  const auto open = [this, &book] {
    // The chooser closes first, so that it is not left open beneath the book.
    Close();
    book.OpenAtStart();
  };
  return ui::Button(std::move(name), face.Gap(10).Pad(0, 12).Fill(), open).Paper().Grow();
}

void HelpChoosePanel::OnUpdate() {
  homeCover_.Advance();
  treeCover_.Advance();
}

}  // namespace dunmere
