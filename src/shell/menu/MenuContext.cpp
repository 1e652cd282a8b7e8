/*
 * Loads both offline records when built, and gives the panels one place for save warnings, links
 * and the way to a base.
 */
#include "shell/menu/MenuContext.h"

#include "core/Locale.h"

namespace dunmere {

MenuContext::MenuContext(Carrier& carrier)
    : carrier(carrier),
      isNotGameOver(!std::exchange(carrier.hasShownMenu, true)),
      xml(carrier.host.dataFolder, carrier.settings),
      json(carrier.host.dataFolder, carrier.settings, carrier.tables.names, carrier.host.clock, carrier.engine.random),
      warningPanel_(carrier.canvas, "WarningOK") {
  // Loading waits for the body, since a warning needs warningPanel_, the last member built.
  CheckLoaded(xml.Load());
  CheckLoaded(json.LoadScore());
}

void MenuContext::CheckLoaded(LoadOutcome outcome) {
  // An empty code means that there is nothing to warn of.
  if (const std::string_view code = WarningCode(outcome); !code.empty()) WarningOpen(Tr(code));
}

bool MenuContext::CheckSaved(const Result<>& saved) {
  // A save fails after a load that did, whose warning says more.
  if (!saved && !warningPanel_.IsOpen()) WarningOpen(Tr(kSaveFailedCode));
  return saved.has_value();
}

void MenuContext::OpenLink(std::string_view settingName) {
  const Result<> opened = carrier.platform.links.Open(carrier.settings.Text(settingName));
  if (!opened) WarningOpen(opened.error());
}

void MenuContext::OpenBase(LevelType level) {
  if (xml.kvmrxml.noads) carrier.loader.SetNoAds();
  carrier.Open(level);
}

}  // namespace dunmere
