/*
 * Tells one night event in a dialog: Show keeps the outcome and opens the panel, and Layout builds
 * the heads, the picture and the report from what was kept.
 */
#include "classic/home/NightNotes.h"

#include "ui/Ui.h"

namespace dunmere::classic {
namespace {

/// Events below this are the lucky ones: finds, windfalls, a night of hard work.
constexpr int kFirstMishap = 6;

}  // namespace

void EventPanel::Show(EventOutcome event) {
  // Stored before the sound and Open, since both the choice of sound and Layout read event_; the
  // parameter is spent by the move.
  event_ = std::move(event);
  PlaySound(event_.event < kFirstMishap ? "ui/reward" : "ui/warning");
  Open();
}

ui::Nodes EventPanel::Layout() {
  const bool isLucky = event_.event < kFirstMishap;
  ui::Nodes figures;
  for (const Concerned& person : event_.people) {
    figures.Add(person.died ? FallenHead(tables_, person.head) : NoticeHead(tables_, person.head));
  }
  // A gun goes before stock, so at most one picture follows the heads.
  if (event_.gun) {
    figures.Add(
        ui::Image(tables_.gunsData[*event_.gun].icon, 260, 150).Trimmed().Named("eventPicture").Animate(ui::Bob));
  } else if (!event_.stock.empty()) {
    figures.Add(ui::Image("icons/" + event_.stock, 150).Trimmed().Named("eventPicture").Animate(ui::Bob));
  }
  return ui::Dialog(isLucky ? "eventlucky" : "eventunlucky", {},
                    NightVignette(isLucky ? "cycle/camp" : "cycle/mishap", std::move(figures)),
                    ui::Label("eventInfo", Worded(event_.report)).Size(38).Centred().Typed(),
                    ui::Button("EventClose", "ok", [this] { Close(); }).Primary().Cancels());
}

}  // namespace dunmere::classic
