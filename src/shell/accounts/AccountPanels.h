#pragma once

#include "data/tables/CountriesData.h"
#include "shell/accounts/AccountsFile.h"
#include "ui/Panel.h"

namespace dunmere {

/// What the registration panel's fields hold.
struct Registration {
  std::string login;
  std::string password;
  std::string nick;
  int country = 0;
};

class RegPanel : public ui::Panel {
 public:
  struct Actions {
    ui::Action RegUser;
    ui::Action CloseReg;
  };

  RegPanel(ui::Canvas& screen, const CountriesData& countriesData, Actions actions)
      : Panel(screen, "regPanel"), countriesData_(countriesData), actions_(std::move(actions)) {}

  /// With empty fields, or to ask for the password of an account that is known.
  void OpenFor(const OfflineUser* known);

  Registration form;
  /// What the country list shows on a new form: the player's own, as far as the system tells it.
  int firstCountry = 0;

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes Credentials();
  ui::Nodes Profile();

  const CountriesData& countriesData_;
  Actions actions_;
  bool asksForPassword_ = false;
};

class LoginPanel : public ui::Panel {
 public:
  struct Actions {
    ui::Action StartOnline;
    ui::Action OpenReg;
    ui::Action CloseOnline;
  };

  LoginPanel(ui::Canvas& screen, const CountriesData& countriesData, const AccountsFile& accounts, Actions actions)
      : Panel(screen, "loginPanel"), countriesData_(countriesData), accounts_(accounts), actions_(std::move(actions)) {}

  /// An index into the accounts.
  int chosen = 0;

 protected:
  ui::Nodes Layout() override;

 private:
  const CountriesData& countriesData_;
  const AccountsFile& accounts_;
  Actions actions_;
};

}  // namespace dunmere
