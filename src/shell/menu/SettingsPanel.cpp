/*
 * Lets the player change the volumes and the language, and leads on to the consent and clear-data
 * panels. A language takes effect as soon as it is picked, but is stored only in CloseSettings,
 * together with the volumes. Until then chosenLanguage_ holds the picked position, which each new
 * layout reads back through LanguagePosition.
 */
#include "shell/menu/SettingsPanel.h"

#include "ui/Ui.h"

namespace dunmere {
namespace {

struct Language {
  Locale::Lang lang;
  const char* ownName;
  const char* flag;
};

/// In the list's order, which is not that of `Lang`.
constexpr std::array<Language, 7> kLanguages = {{
    {Locale::Lang::EN, "English", "flags/GB"},
    {Locale::Lang::RU, "Русский", "flags/RU"},
    {Locale::Lang::DE, "Deutsch", "flags/DE"},
    {Locale::Lang::FR, "Français", "flags/FR"},
    {Locale::Lang::IT, "Italiano", "flags/IT"},
    {Locale::Lang::ES, "Español", "flags/ES"},
    {Locale::Lang::PT, "Português", "flags/PT"},
}};

// Keeps the order of kLanguages, because the dropdown's position is used as an index into that
// table.
std::vector<ui::Choice> LanguageChoices() {
  std::vector<ui::Choice> choices;
  for (const Language& language : kLanguages) choices.push_back({language.ownName, language.flag});
  return choices;
}

}  // namespace

SettingsPanel::SettingsPanel(MenuContext& menu)
    : Panel(menu.carrier.canvas, "settingsPanel"),
      volumes(menu.carrier.engine.audio, menu.carrier.preferences),
      preferences_(menu.carrier.preferences),
      clearPanel_(menu, *this),
      gdprPanel_(menu) {}

ui::Nodes SettingsPanel::Layout() {
  ui::Dropdown languages("langDrop", "menulanguage", LanguageChoices(), LanguagePosition(), [this](int position) {
    // Every panel on screen, this one too, is laid out again in the new language at once.
    chosenLanguage_ = position;
    // Comes after chosenLanguage_ is set, since the new layout it causes asks LanguagePosition
    // what to show.
    Locale::ReloadLang(kLanguages.at(position).lang);
  });
  return ui::Dialog(
      "menusettings", ui::CloseButton("CloseSettings", [this] { CloseSettings(); }),
      ui::Column(volumes.Sliders(), ui::Row(ui::Image("ui/globe", 56),
                                            ui::Caption("menulanguage").Bold().OneLine().Width(200), languages.Grow()))
          .On(ui::Surface::Well)
          .Pad(28),
      ui::ButtonRow(
          ui::Button("OpenGDPR", "menuconsent", [this] { gdprPanel_.OpenGDPR(); }).Icon("ui/lock"),
          ui::Button("OpenClearData", "menuclear", [this] { OpenClearData(); }).Icon("ui/trash").Danger().Destroys()));
}

// The player's pick goes before the language in use. With no pick and German in use, the result is
// 2. The language in use must be in the table, as callers index it with the result.
int SettingsPanel::LanguagePosition() const {
  const auto current = std::ranges::find(kLanguages, Locale::currentLanguage, &Language::lang) - kLanguages.begin();
  return chosenLanguage_.value_or(static_cast<int>(current));
}

// Does not go through CloseSettings, so nothing is stored here and a picked language stays in
// chosenLanguage_.
void SettingsPanel::OpenClearData() {
  Close();
  clearPanel_.Open();
}

void SettingsPanel::CloseSettings() {
  Close();
  // Read before the reset below, which would lose the pick. After it, the next opening follows the
  // language in use again.
  const Locale::Lang lang = kLanguages.at(LanguagePosition()).lang;
  chosenLanguage_.reset();
  preferences_.SetString("Lang", std::string(Locale::CodeOf(lang)));
  Locale::ReloadLang(lang);
  volumes.Store();
}

}  // namespace dunmere
