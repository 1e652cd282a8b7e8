#include "classic/home/NightNotes.h"

#include "core/Locale.h"
#include "core/Text.h"
#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

/// Events below this are the lucky ones: finds, windfalls, a night of hard work.
constexpr int kFirstMishap = 6;

}  // namespace

std::string Worded(const Report& report) {
  std::string text;
  for (const ReportPiece& piece : report) text += piece.code ? Tr(piece.text) : piece.text;
  return text;
}

void EventPanel::Show(EventOutcome event) {
  event_ = std::move(event);
  PlaySound(event_.event < kFirstMishap ? "ui/reward" : "ui/warning");
  Open();
}

ui::Nodes EventPanel::Layout() {
  const bool isLucky = event_.event < kFirstMishap;
  return ui::Dialog(isLucky ? "eventlucky" : "eventunlucky", {},
                    NightVignette(isLucky ? "cycle/camp" : "cycle/mishap", {}),
                    ui::Label("eventInfo", Worded(event_.report)).Size(38).Centred().Typed(),
                    ui::Button("EventClose", "ok", [this] { Close(); }).Primary().Cancels());
}

}  // namespace dunmere::classic
