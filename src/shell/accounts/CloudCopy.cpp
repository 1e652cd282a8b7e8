/*
 * Copies files to and from the games service as a chain of callbacks. Both directions open a slot
 * and meet in SavedGameOpened, where `isSaving_` decides between writing and reading; `slot_`
 * tells the later steps which file is meant. A save runs the chain for the accounts and then for
 * the base. Every ending has to go through CloudEnded, since an open `cloudInfo_` turns new
 * requests away.
 */
#include "shell/accounts/CloudCopy.h"

#include "core/Locale.h"
#include "core/Log.h"
#include "data/records/KVMRJSON.h"
#include "data/records/RecordJson.h"

namespace dunmere {

void CloudCopy::SaveToCloud(ui::Action onSaved) {
  if (cloudInfo_.IsOpen()) return;
  isSaving_ = true;
  onSaved_ = std::move(onSaved);
  cloudInfo_.CloudStarted(Tr("clsave"));
  SaveSlot(Slot::Accounts);
}

void CloudCopy::LoadFromCloud(Slot slot, ui::Action onFetched) {
  if (cloudInfo_.IsOpen()) return;
  isSaving_ = false;
  slot_ = slot;
  onFetched_ = std::move(onFetched);
  cloudInfo_.CloudStarted(Tr("clload"));
  OpenSlot();
}

void CloudCopy::SaveSlot(Slot slot) {
  if (!games_.IsSignedIn()) return Fail("clerrauth");
  slot_ = slot;
  Result<std::string> text = LocalText(slot);
  if (!text) {
    Log("cannot copy to the games service: {}", text.error());
    return Fail("clerrsave");
  }
  saveString_ = std::move(*text);
  // Empty text means there is no file: the slot is passed over and keeps what it has. With neither
  // file, the save ends as a success without opening a slot.
  saveString_.empty() ? SaveNextSlot() : OpenSlot();
}

void CloudCopy::SaveNextSlot() {
  if (slot_ == Slot::Accounts) return SaveSlot(Slot::Base);
  cloudInfo_.CloudEnded(Tr("cloksave"), true);
  // Emptied before the call, so that it runs once for each save.
  if (onSaved_) std::exchange(onSaved_, {})();
}

Result<std::string> CloudCopy::LocalText(Slot slot) {
  if (slot == Slot::Accounts) return accounts_.TextWithoutPasswords();
  if (!baseFile_.Exists()) return "";
  // The slot may hold the only good copy of a base whose file is damaged.
  return baseFile_.ReadText().and_then(
      [](const std::string& text) { return FromJson<KVMRJSON>(text).map([&](const KVMRJSON&) { return text; }); });
}

void CloudCopy::OpenSlot() {
  games_.OpenSlot(slot_ == Slot::Accounts ? "accounts" : "kvmr", Completion(&CloudCopy::SavedGameOpened));
}

void CloudCopy::SavedGameOpened(SlotStatus status, const SavedGame& game) {
  if (status != SlotStatus::Success) return Fail("clerrconn", status);
  if (isSaving_) return games_.CommitSlot(game, saveString_, Completion(&CloudCopy::SavedGameWritten));
  games_.ReadSlot(game, Completion(&CloudCopy::SavedGameLoaded));
}

void CloudCopy::SavedGameWritten(SlotStatus status, const SavedGame& /*game*/) {
  status == SlotStatus::Success ? SaveNextSlot() : Fail("clerrsave", status);
}

void CloudCopy::SavedGameLoaded(SlotStatus status, const std::string& bytes) {
  if (status != SlotStatus::Success) return Fail("clerrload", status);
  // An empty slot must not replace the local file with nothing.
  if (bytes.empty()) return Fail("clerrno");
  if (!(slot_ == Slot::Accounts ? accounts_.file : baseFile_).Write(bytes)) return Fail("clerrload");
  cloudInfo_.CloudEnded(Tr("clokload"), true);
  // Called without a test, so a fetch needs a callback. Just the file has changed by now: the list
  // in `accounts_` is still the old one.
  onFetched_();
}

// The default status marks a failure found on this side, and shows the message alone; otherwise
// the service's status name follows it. A base that fails leaves the accounts already copied in
// their slot.
void CloudCopy::Fail(std::string_view code, SlotStatus status) {
  cloudInfo_.CloudEnded(status == SlotStatus::Success ? Tr(code) : fmt::format("{}: {}", Tr(code), NameOf(status)),
                        false);
}

}  // namespace dunmere
