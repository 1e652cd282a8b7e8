#pragma once

#include "shell/accounts/AccountPanels.h"
#include "shell/accounts/CloudCopy.h"
#include "shell/menu/MenuContext.h"
#include "ui/overlays/BusyOverlay.h"

namespace dunmere {

/// The main menu's ways into the online and the offline game, and its offers to back their files up or fetch them.
class AccountEntry {
 public:
  AccountEntry(MenuContext& menu, ui::Panel& modePanel);

  void OpenOnline();
  void StartOffline();
  /// For a return to the menu. Does nothing unless there is something to copy, and somewhere to, and asks no more once
  /// the player has put it off, nor again about files that are already copied.
  void OfferCloudSave();

  void Update() { routines_.Update(); }

 private:
  void OpenLogin(int chosen = 0);
  void OpenReg(const OfflineUser* known = nullptr);
  void BackToModes(ui::Panel& panel);
  void RegUser();
  void StartOnline();
  void CloudSaveYes();
  void CloudAccsLoadYes();
  /// Tells the local files as they stand now from any other state of them.
  std::size_t FilesPrint() const;
  void CloudKVMRLoadYes();

  Routine RegUserWait(Registration form);
  Routine LoginUserWait(std::string login, std::string password);
  /// True after a failure, which it has shown.
  bool Failed(const CloudRequest& request) const;
  std::string EmailOf(const std::string& login) const;
  bool IsSignedIn() const { return carrier_.platform.games->IsSignedIn(); }

  MenuContext& menu_;
  ui::Panel& modePanel_;
  bool cameFromModes_ = false;
  Carrier& carrier_ = menu_.carrier;
  const SaveFile& baseFile_ = menu_.json.baseFile;
  AccountsFile accounts_{carrier_.host.dataFolder, *carrier_.platform.credentials};
  CloudCopy copy_{carrier_.canvas, *carrier_.platform.games, accounts_, baseFile_};
  /// Each fetch is offered once in a visit of the menu.
  bool cloudAccsAsked_ = false;
  bool cloudKVMRAsked_ = false;

  LoginPanel loginPanel_;
  RegPanel regPanel_;
  CloudOfferPanel cloudAskSavePanel_;
  CloudOfferPanel cloudAskLoadAccsPanel_;
  CloudOfferPanel cloudAskLoadKVMRPanel_;
  ui::BusyOverlay busy_{carrier_.canvas};
  Routines routines_{carrier_.engine.time};
};

}  // namespace dunmere
