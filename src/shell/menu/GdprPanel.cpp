/*
 * Edits two yes-or-no preferences through working copies. OpenGDPR reads them, the toggles change
 * only the copies, and CloseGDPR writes both back, saves and then tells the ads service.
 */
#include "shell/menu/GdprPanel.h"

#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr const char* kGdprKey = "gdpr";
constexpr const char* kCoppaKey = "coppa";

}  // namespace

// The copies must be read before Open, since Layout takes the toggles' state from them. Only a
// stored 1 counts as on.
void GdprPanel::OpenGDPR() {
  gdpr_ = menu_.carrier.preferences.GetInt(kGdprKey) == 1;
  coppa_ = menu_.carrier.preferences.GetInt(kCoppaKey) == 1;
  Open();
}

ui::Nodes GdprPanel::Layout() {
  return ui::Dialog(
             "menuconsent", {}, ui::Caption("menuconsentinfo"),
             ui::Column(ui::Toggle("gdprToggle", "menugdpr", gdpr_, [this](bool isOn) { gdpr_ = isOn; }),
                        ui::Toggle("coppaToggle", "menucoppa", coppa_, [this](bool isOn) { coppa_ = isOn; }))
                 .On(ui::Surface::Well),
             ui::ButtonRow(
                 ui::Button("Privacy", "menupolicy", [this] { menu_.OpenLink("PrivacyPolicyLink"); }).Silent().Leaves(),
                 ui::Button("CloseGDPR", "uidone", [this] { CloseGDPR(); }).Primary().Cancels()))
      .Width(1100);
}

void GdprPanel::CloseGDPR() {
  Preferences& preferences = menu_.carrier.preferences;
  preferences.SetInt(kGdprKey, gdpr_ ? 1 : 0);
  preferences.SetInt(kCoppaKey, coppa_ ? 1 : 0);
  preferences.Save();
  // UpdateGDPR is given no values, so the new ones are stored first.
  menu_.carrier.ads.UpdateGDPR();
  Close();
}

}  // namespace dunmere
