/*
 * Lays out a help page from the codes and picture given at construction, with a button that closes
 * it.
 */
#include "online/economy/workshop/GuidePanel.h"

#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

Nodes GuidePanel::Layout() {
  return Dialog(page_.title, CloseButton(page_.closeName, [this] { Close(); }),
                Stack(Image(page_.picture, 420, 240)).On(Surface::Well), Caption(page_.text))
      .Width(1200);
}

}  // namespace dunmere
