/*
 * Builds two account dialogs: one picks a remembered account to play with, the other takes a new
 * account's details or a known account's password. What the player types or picks goes straight
 * into `form` or `chosen`, for the panel's owner to read when an action runs. Submitting a text
 * field runs the same action as the registration button.
 */
#include "shell/accounts/AccountPanels.h"

#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr int kLoginLength = 40;
constexpr int kPasswordLength = 64;

ui::Box Field(std::string picture, std::string code, ui::Nodes input) {
  return ui::Column(ui::Row(ui::Image(std::move(picture), 36).Inked(ui::kSlate), ui::Caption(std::move(code)).Bold()),
                    std::move(input))
      .Gap(8);
}

// `text` is held by reference and written at each change, so it has to outlive the widget. The
// callers pass members of `form`, which OpenFor overwrites in place.
ui::TextInput Input(std::string name, std::string& text, ui::Action submit) {
  return ui::TextInput(std::move(name), text, [&text](std::string typed) { text = std::move(typed); })
      .OnSubmit(std::move(submit))
      .Height(ui::kControlHeight);
}

ui::Box Intro(std::string picture, std::string code) {
  return ui::Row(ui::Image(std::move(picture), 120).Named("accountPicture").Animate(ui::Bob),
                 ui::Label("accountInfoText", Tr(code)).Grow())
      .On(ui::Surface::Well)
      .Gap(28);
}

}  // namespace

// The whole form is replaced, so a password typed on an earlier visit is gone. The focus goes to
// the first field that still needs filling.
void RegPanel::OpenFor(const OfflineUser* known) {
  asksForPassword_ = known != nullptr;
  form = known ? Registration{known->login, "", known->nick, known->country} : Registration{.country = firstCountry};
  Open();
  canvas.Focus(Find(asksForPassword_ ? "passField" : "loginField"));
}

ui::Nodes RegPanel::Layout() {
  return ui::Dialog(
             asksForPassword_ ? "accsignin" : "accnew", ui::CloseButton("CloseReg", actions_.CloseReg),
             Intro("icons/survivors", asksForPassword_ ? "accpassagain" : "accnewinfo"),
             ui::Grid(2, Credentials(), Profile()).Gap(24),
             ui::Button("RegUser", asksForPassword_ ? "uinext" : "accregister", actions_.RegUser).Primary().Width(560))
      .Width(1300);
}

ui::Nodes RegPanel::Credentials() {
  return ui::Nodes::Of(
      Field("ui/user", "acclogin",
            Input("loginField", form.login, actions_.RegUser).Limit(kLoginLength).Placeholder("accloginhint")),
      Field("ui/lock", "accpass",
            Input("passField", form.password, actions_.RegUser)
                .Limit(kPasswordLength)
                .Placeholder("accpasshint")
                .Masked()));
}

ui::Nodes RegPanel::Profile() {
  // One entry per country in the table's order, so the position picked in the list is the country
  // number.
  std::vector<ui::Choice> countries;
  for (const CountryData& country : countriesData_.countrydata)
    countries.push_back({Tr(country.NameCode()), country.flag});
  return ui::Nodes::Of(
      Field("ui/edit", "accnick", Input("nickField", form.nick, actions_.RegUser).Placeholder("accnickhint")),
      Field("ui/globe", "acccountry",
            ui::Dropdown("countryDrop", "acccountry", std::move(countries), form.country,
                         [this](int country) { form.country = country; })));
}

ui::Nodes LoginPanel::Layout() {
  std::vector<ui::Choice> users;
  // No account may be skipped here, since `chosen` counts positions in Users(). An unknown country
  // can't index the table, so its account is listed without a flag.
  for (const OfflineUser& user : accounts_.Users()) {
    users.push_back({Literal(user.nick), IsCountry(user.country) ? countriesData_[user.country].flag : ""});
  }
  // Read before `users` is moved into the dropdown. Without accounts `chosen` would point at
  // nothing, so the play button is disabled.
  const bool hasUsers = !users.empty();
  return ui::Dialog(
             "accsignin", ui::CloseButton("CloseOnline", actions_.CloseOnline), Intro("icons/radio", "accsignininfo"),
             Field("ui/user", "accaccount",
                   ui::Dropdown("loginDrop", "accaccount", std::move(users), chosen, [this](int i) { chosen = i; })),
             ui::ButtonRow(ui::Button("OpenReg", "accnew", actions_.OpenReg).Icon("ui/plus"),
                           ui::Button("StartOnline", "accplay", actions_.StartOnline)
                               .Icon("ui/play")
                               .Primary()
                               .Enabled(hasUsers)))
      .Width(1060);
}

}  // namespace dunmere
