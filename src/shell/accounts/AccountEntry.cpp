/*
 * Leads the player from the menu into the online or offline game, by way of login, registration
 * and offers to save to the cloud or restore from it. `OpenOnline` and `StartOffline` are the
 * entries, and a restore calls its entry again so that the choice is made afresh from the files.
 * Flags limit each restore offer to one showing, which keeps that return from going round in
 * circles. The cloud work runs in coroutines that stop at the first failed request, after `Failed`
 * has shown its message.
 */
#include "shell/accounts/AccountEntry.h"

#include "core/Locale.h"
#include "core/NumberText.h"
#include "core/Version.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

using Offer = CloudOfferPanel::Offer;

const Offer kSaveOffer{"cloudAskSavePanel", "CloudSave", "clasksave", "clbackup", "cllater", "ui/cloud_up", true};
const Offer kAccsOffer{"cloudAskLoadAccsPanel", "CloudAccsLoad", "claskaccs", "clrestore", "accnew", "ui/cloud_down"};
const Offer kBaseOffer{"cloudAskLoadKVMRPanel", "CloudKVMRLoad", "claskbase", "clrestore", "clnewbase",
                       "ui/cloud_down"};

/// The code of the warning about the first empty field; none when all are filled in.
std::string_view FirstGap(const Registration& form) {
  if (form.login.empty()) return "onologin";
  if (form.password.empty()) return "onopass";
  if (form.nick.empty()) return "ononick";
  return {};
}

// The drawn number is kept as text with two decimals, so 0.5 becomes "0.50".
OnlineUser NewProfile(const Registration& form, Random& random) {
  return {.nick = form.nick, .cntr = form.country, .indx = FormatFixed(random.Value(), 2)};
}

}  // namespace

// Declining a restore leads on as well: to registration for the accounts, since the offer now
// counts as made, and into the offline base for the other. Putting off the backup is noted in the
// carrier, and so outlasts this scene.
AccountEntry::AccountEntry(MenuContext& menu, ui::Panel& modePanel)
    : menu_(menu),
      modePanel_(modePanel),
      loginPanel_(carrier_.canvas, carrier_.tables.countriesData, accounts_,
                  {.StartOnline = [this] { StartOnline(); },
                   .OpenReg = [this] { OpenReg(); },
                   .CloseOnline = [this] { BackToModes(loginPanel_); }}),
      regPanel_(carrier_.canvas, carrier_.tables.countriesData,
                {.RegUser = [this] { RegUser(); }, .CloseReg = [this] { BackToModes(regPanel_); }}),
      cloudAskSavePanel_(
          carrier_.canvas, kSaveOffer, [this] { CloudSaveYes(); }, [this] { carrier_.backupOffer.isPutOff = true; }),
      cloudAskLoadAccsPanel_(
          carrier_.canvas, kAccsOffer, [this] { CloudAccsLoadYes(); }, [this] { OpenOnline(); }),
      cloudAskLoadKVMRPanel_(carrier_.canvas, kBaseOffer, [this] { CloudKVMRLoadYes(); }, [this] { StartOffline(); }) {
  regPanel_.firstCountry = carrier_.tables.countriesData.Of(carrier_.host.systemLanguage);
}

// Warnings return before the mode panel is touched, so it stays as it was.
void AccountEntry::OpenOnline() {
  if (!carrier_.cloud.IsInitialized()) carrier_.cloud.Initialize();
  if (const std::string notice = carrier_.cloud.TakeNotice(); !notice.empty()) return menu_.WarningOpen(Tr(notice));
  if (accounts_.Load() == LoadOutcome::Unreadable) return menu_.WarningOpen(Tr("accunreadable"));
  // Read before the panel is closed, since `BackToModes` needs to know whether to open it again.
  cameFromModes_ = modePanel_.IsOpen();
  modePanel_.Close();
  if (!accounts_.Users().empty()) return OpenLogin();
  // `exchange` returns the old flag and sets it: the first pass gets false and goes on to the
  // offer, later ones get true and register. It is reached only when signed in, so a player who
  // signs in later can still be asked.
  if (!IsSignedIn() || std::exchange(cloudAccsAsked_, true)) return OpenReg();
  cloudAskLoadAccsPanel_.Open();
}

void AccountEntry::StartOffline() {
  // An existing base file is never put up for replacement here. After a restore the flag is
  // already set, so the game opens whether or not a file arrived.
  if (baseFile_.Exists() || !IsSignedIn() || std::exchange(cloudKVMRAsked_, true)) {
    menu_.PlayClick();
    menu_.OpenBase(LevelType::OfflineHome);
  } else {
    cloudAskLoadKVMRPanel_.Open();
  }
}

void AccountEntry::OfferCloudSave() {
  if (!IsSignedIn() || !(accounts_.file.Exists() || baseFile_.Exists())) return;
  const BackupOffer& offer = carrier_.backupOffer;
  // `copied` is empty until a backup has been made, and an empty optional equals no print, so the
  // first offer is not held back.
  if (offer.isPutOff || offer.copied == FilesPrint()) return;
  cloudAskSavePanel_.Open();
}

void AccountEntry::CloudSaveYes() {
  // The print is taken before the copy starts. If the files change while it runs, the prints
  // differ and the offer can come again.
  copy_.SaveToCloud([this, print = FilesPrint()] { carrier_.backupOffer.copied = print; });
}

// A missing or unreadable file counts as empty text. The zero character marks where one file ends,
// so that "ab" with "c" differs from "a" with "bc". The hash is only compared within one run.
std::size_t AccountEntry::FilesPrint() const {
  const auto text = [](const SaveFile& file) { return file.Exists() ? file.ReadText().value_or("") : std::string(); };
  return std::hash<std::string>{}(text(accounts_.file) + '\0' + text(baseFile_));
}

void AccountEntry::CloudAccsLoadYes() {
  // Restores the panel's state first, because `OpenOnline` reads it again to set `cameFromModes_`.
  modePanel_.SetOpen(cameFromModes_);
  copy_.LoadFromCloud(CloudCopy::Slot::Accounts, [this] { OpenOnline(); });
}

void AccountEntry::CloudKVMRLoadYes() {
  copy_.LoadFromCloud(CloudCopy::Slot::Base, [this] { StartOffline(); });
}

void AccountEntry::OpenLogin(int chosen) {
  loginPanel_.chosen = chosen;
  loginPanel_.Open();
}

// `known` is an account already in the list whose password could not be found.
void AccountEntry::OpenReg(const OfflineUser* known) {
  loginPanel_.Close();
  regPanel_.OpenFor(known);
}

void AccountEntry::BackToModes(ui::Panel& panel) {
  panel.Close();
  modePanel_.SetOpen(cameFromModes_);
}

void AccountEntry::RegUser() {
  if (const std::string_view gap = FirstGap(regPanel_.form); !gap.empty()) return menu_.WarningOpen(Tr(gap));
  routines_.Run(RegUserWait(regPanel_.form));
}

// Takes the form by value, as the panel's own may change while the requests are under way.
Routine AccountEntry::RegUserWait(Registration form) {
  // Held to the end of the coroutine, so that every early return ends the waiting too.
  const auto waiting = busy_.WaitStart();
  CloudClient& cloud = carrier_.cloud;
  Random& random = carrier_.engine.random;

  if (Failed(co_await cloud.CreateUser(EmailOf(form.login), form.password))) co_return;
  cloud.LogOut();
  if (Failed(co_await cloud.LoginUser(EmailOf(form.login), form.password))) co_return;

  const CloudRequest profile = co_await cloud.CheckUserData();
  if (Failed(profile)) co_return;
  // Created only where there is none, so a profile that is already there is left as it is. The
  // base below is treated the same way.
  if (!profile->snapshot.Exists() && Failed(co_await cloud.CreateUserData(NewProfile(form, random)))) co_return;

  const CloudRequest base = co_await cloud.CheckKVMRData();
  if (Failed(base)) co_return;
  if (!base->snapshot.Exists()) {
    if (Failed(co_await cloud.CreateKVMRData(OnlineHelpers::CreateEmptyKVMR(carrier_.tables.names, random)))) co_return;
  }

  // Registration leaves no session open; `LoginUserWait` logs in again when the player starts.
  cloud.LogOut();
  // Comes after all the cloud steps, so a failure in one of them adds nothing to the local list.
  if (accounts_.Add({.nick = form.nick, .login = form.login, .country = form.country}, form.password)) {
    regPanel_.Close();
    carrier_.engine.audio.PlayOneShot("ui/reward");
    // The new account comes last, and is the one the player means to play.
    OpenLogin(Count(accounts_.Users()) - 1);
  } else {
    menu_.WarningOpen(Tr("accunsaved"));
  }
}

void AccountEntry::StartOnline() {
  // `at` throws if `chosen` is not the index of an account.
  const OfflineUser& user = accounts_.Users().at(loginPanel_.chosen);
  const std::optional<std::string> password = accounts_.PasswordOf(user);
  if (!password) return OpenReg(&user);
  routines_.Run(LoginUserWait(user.login, *password));
}

// Has its own copies of both strings, which do not depend on the account list while it waits.
Routine AccountEntry::LoginUserWait(std::string login, std::string password) {
  const auto waiting = busy_.WaitStart();
  if (Failed(co_await carrier_.cloud.LoginUser(EmailOf(login), password))) co_return;
  const CloudRequest version = co_await carrier_.cloud.GetVersion();
  if (Failed(version)) co_return;

  // A version equal to the minimum is let in.
  if (OnlineHelpers::MakeFloat(kVersion) < version->MinimumVersion()) {
    menu_.WarningOpen(Tr("oversion"));
  } else {
    menu_.OpenBase(LevelType::OnlineHome);
  }
}

// Shows the warning itself, so callers need only return. The message is passed on as it stands,
// without `Tr`.
bool AccountEntry::Failed(const CloudRequest& request) const {
  if (request->haveErrors) menu_.WarningOpen(request->errorMessage);
  return request->haveErrors;
}

// Accounts are stored by bare login, and the cloud wants an address: "player1" gets "@" and the
// domain from the settings. Creating and logging in must both use this, or they would not mean the
// same account.
std::string AccountEntry::EmailOf(const std::string& login) const {
  return login + "@" + carrier_.settings.Text("AccountEmailDomain");
}

}  // namespace dunmere
