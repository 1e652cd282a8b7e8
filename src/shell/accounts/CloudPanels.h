#pragma once

#include "ui/Panel.h"

namespace dunmere {

/// Asks whether to copy to or from the games service's slots.
class CloudOfferPanel : public ui::Panel {
 public:
  struct Offer {
    std::string panelName;
    /// The buttons are named after this, with "Yes" and "No".
    std::string operation;
    std::string question;
    std::string yesCode;
    std::string noCode;
    std::string picture;
    /// Otherwise a fetch, which is offered to every new player: it greets, and stresses the fresh start.
    bool isUpload = false;
  };

  /// It closes itself before either answer.
  CloudOfferPanel(ui::Canvas& screen, Offer offer, ui::Action yes, ui::Action no)
      : Panel(screen, offer.panelName), offer_(std::move(offer)), yes_(std::move(yes)), no_(std::move(no)) {}

 protected:
  ui::Nodes Layout() override;

 private:
  void Answer(const ui::Action& answer);

  Offer offer_;
  ui::Action yes_;
  ui::Action no_;
};

/// Covers the menu during a copy or a fetch, and says how it went.
class CloudInfoPanel : public ui::Panel {
 public:
  explicit CloudInfoPanel(ui::Canvas& screen) : Panel(screen, "cloudInfoPanel", ui::Level::Busy) {}

  void CloudStarted(std::string message) { Show(std::move(message), State::Working); }
  /// Stays for a moment, and closes.
  void CloudEnded(std::string message, bool isSuccess);

 protected:
  ui::Nodes Layout() override;

 private:
  enum class State { Working, Succeeded, Failed };

  void Show(std::string message, State state);
  Routine CloseLater();

  std::string message_;
  State state_ = State::Working;
};

}  // namespace dunmere
