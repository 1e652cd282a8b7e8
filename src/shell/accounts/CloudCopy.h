#pragma once

#include "platform/games/GamesService.h"
#include "shell/accounts/AccountsFile.h"
#include "shell/accounts/CloudPanels.h"

namespace dunmere {

/// Copies the accounts file and the offline base to the games service's slots, and fetches them back.
/// One runs at a time: until its outcome has left the screen, another is ignored.
class CloudCopy : public Tracked {
 public:
  enum class Slot { Accounts, Base };

  CloudCopy(ui::Canvas& canvas, GamesService& games, AccountsFile& accounts, const SaveFile& baseFile)
      : games_(games), accounts_(accounts), baseFile_(baseFile), cloudInfo_(canvas) {}

  /// The accounts and then the base, each if it has a file. `onSaved` is called once both are in the slots.
  void SaveToCloud(ui::Action onSaved = {});
  /// `onFetched` is called once the local file has been written.
  void LoadFromCloud(Slot slot, ui::Action onFetched);

 private:
  void SaveSlot(Slot slot);
  void SaveNextSlot();
  /// Empty when there is no such file.
  Result<std::string> LocalText(Slot slot);

  void OpenSlot();
  void SavedGameOpened(SlotStatus status, const SavedGame& game);
  void SavedGameWritten(SlotStatus status, const SavedGame& game);
  void SavedGameLoaded(SlotStatus status, const std::string& bytes);
  void Fail(std::string_view code, SlotStatus status = SlotStatus::Success);

  /// A completion that does nothing once the menu has gone.
  template <class Argument>
  auto Completion(void (CloudCopy::*member)(SlotStatus, const Argument&)) {
    return [self = Handle<CloudCopy>(this), member](SlotStatus status, const Argument& argument) {
      if (self) (self.Get()->*member)(status, argument);
    };
  }

  GamesService& games_;
  AccountsFile& accounts_;
  const SaveFile& baseFile_;
  CloudInfoPanel cloudInfo_;

  bool isSaving_ = false;
  Slot slot_ = Slot::Accounts;
  std::string saveString_;
  ui::Action onFetched_;
  ui::Action onSaved_;
};

}  // namespace dunmere
