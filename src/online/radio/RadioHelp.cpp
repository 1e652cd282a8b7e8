/*
 * Shows the radio's help in one panel that is either a choice of guides or one page of the chosen
 * guide. The guide and the page number are the whole state: Show sets both and opens the panel,
 * NextHelp moves the page on, and Layout builds the dialog from them. Leaving a guide leads back
 * to the choice, and the panel closes from there.
 */
#include "online/radio/RadioHelp.h"

#include "fmt/format.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

// These counts must match the page texts, whose keys Layout builds from the guide and the page.
constexpr int kTunerPages = 3;
constexpr int kMessagesPages = 2;

}  // namespace

void RadioHelp::Show(Guide guide) {
  PlaySound("ui/click");
  guide_ = guide;
  helpStage = 0;
  Open();
}

void RadioHelp::CloseHelp() {
  PlaySound("ui/click");
  Close();
}

void RadioHelp::NextHelp() {
  // Past the last page the guide returns to the choice. Show then plays the click and resets the
  // page, so this leaves before playing a second one.
  if (++helpStage >= PageCount()) return CloseGuide();
  PlaySound("ui/click");
  Refresh();
}

int RadioHelp::PageCount() const { return guide_ == Guide::Tuner ? kTunerPages : kMessagesPages; }

Nodes RadioHelp::Layout() {
  if (guide_ == Guide::None) {
    return Dialog("rdohelp", CloseButton("CloseHelp", [this] { CloseHelp(); }), Caption("rdohelpintro").Centred(),
                  ButtonRow(
                      Button("OpenHelpMode1", "rdohelptuner", [this] { OpenHelpMode1(); }).Icon("icons/radio").Silent(),
                      Button("OpenHelpMode2", "rdohelpmessages", [this] { OpenHelpMode2(); }).Icon("ui/send").Silent()))
        .Width(900);
  }
  const bool isTuner = guide_ == Guide::Tuner;
  // Stages count from 0 and the text keys from 1: the tuner guide at stage 0 reads "rdohelp1_1",
  // the messages guide at stage 1 "rdohelp2_2".
  const std::string page = fmt::format("rdohelp{}_{}", isTuner ? 1 : 2, helpStage + 1);
  const bool isLast = helpStage + 1 >= PageCount();
  return Dialog(isTuner ? "rdohelptuner" : "rdohelpmessages",
                CloseButton(isTuner ? "CloseHelpMode1" : "CloseHelpMode2", [this] { CloseGuide(); }),
                Row(Image(isTuner ? "icons/radio" : "ui/send", 120),
                    Caption(page).Named(isTuner ? "helpMode1Stages" : "helpMode2Stages").Grow())
                    .Gap(24),
                Label("helpPage", fmt::format("{}/{}", helpStage + 1, PageCount())).Note().Centred(),
                ButtonRow(Button(isTuner ? "NextHelpMode1" : "NextHelpMode2", isLast ? "rdohelpdone" : "rdohelpnext",
                                 [this] { NextHelp(); })
                              .Primary()
                              .Silent()))
      .Width(900);
}

}  // namespace dunmere
