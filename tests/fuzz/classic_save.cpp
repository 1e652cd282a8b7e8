#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <source_location>

#include "classic/rules/ClassicGunRules.h"
#include "classic/rules/TeamRules.h"
#include "core/DesCipher.h"
#include "data/classic/ClassicXml.h"
#include "data/classic/XML.h"
#include "support/GameData.h"

using namespace dunmere;

namespace {

/// Names the check that failed, as the fuzzer's report of an abort does not.
void Check(bool condition, std::source_location where = std::source_location::current()) {
  if (condition) return;
  std::fprintf(stderr, "check failed at %s:%u\n", where.file_name(), static_cast<unsigned>(where.line()));
  std::abort();
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "classic_save_fuzz.XXXXXX").string();
    Check(mkdtemp(name.data()) != nullptr);
    return std::filesystem::path(name);
  }();
  return folder;
}

/// What the entry check promises the classic scenes: everybody made has an ID of his own and a gun, every gun's owner
/// is somebody or nobody, and looks and levels stay in range.
void CheckRecord(const KVMRXML& record) {
  std::set<std::string> ids;
  const auto checkPerson = [&](const People& person, bool isPlayer) {
    for (const int look : {person.Head, person.Body, person.Legs}) Check(look >= 0 && look < kLookCount);
    // The player's character before it is made.
    if (isPlayer && !person.Name) return;
    Check(person.isPlayer == isPlayer);
    Check(!person.ID.empty() && ids.insert(person.ID).second);
    Check(classic::GunOf(record, person.ID) != nullptr);
  };
  checkPerson(record.player, true);
  for (const People& person : record.people) checkPerson(person, false);
  const Tables& tables = RealTables();
  for (const Guns& gun : record.guns) {
    Check(InRange(gun.Gun) && gun.Lvl >= 0);
    Check(gun.Owner.empty() || gun.Owner == Guns::kLeftOnRaid || ids.contains(gun.Owner));
    // What the guns panel and the fighters make of it.
    const GunSpecs& row = tables.gunsData[gun.Gun];
    const classic::ShownGunStats shown = classic::ShownGunStats::Of(row, gun.Lvl);
    Check(shown.clip >= 0 && shown.damage >= 0);
    const auto stats = classic::ClassicGunStats::Of(row, gun.Lvl, classic::Shooter::Survivor);
    Check(std::isfinite(stats.fireRate) && stats.fireRate > 0);
    const classic::UpgradePrice price = classic::UpgradePriceOf(gun.Gun, gun.Lvl);
    Check(price.wood >= 0 && price.metal >= 0);
  }
  Check(std::min({record.day, record.bullets, record.food, record.water, record.wood, record.stone, record.metal,
                  record.medkits, record.actions, record.raidmaxtime, record.beds, record.raidbullets,
                  record.raidmedkits}) >= 0);
  Check(FromXml(ToXml(record)) == record);
  (void)classic::Candidates(record);
  (void)classic::Team(record);
}

}  // namespace

/// The input is a classic save file as the home finds it: its first byte tells whether the rest is stored as the game
/// stores it, enciphered, or as raw bytes. Whatever it is, the reader either takes it, in a state that the classic
/// scenes can use and that saves and reads back unchanged, or moves it aside and starts a new run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const DesCipher cipher = OrFatal(DesCipher::WithKey(ShippedSettings().Text("ClassicSaveKey")));
  const std::filesystem::path& folder = Folder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool isEnciphered = size == 0 || (data[0] & 1) == 0;
  Check(WriteFileAtomic(folder / XML::dataName, isEnciphered ? cipher.Encipher(text.substr(size ? 1 : 0)) : text)
            .has_value());

  XML xml(folder, ShippedSettings());
  const LoadOutcome outcome = xml.Load();
  Check(outcome == LoadOutcome::Loaded || outcome == LoadOutcome::Damaged);
  if (outcome == LoadOutcome::Damaged) {
    Check(std::filesystem::exists(folder / (std::string(XML::dataName) + ".damaged")));
    Check(xml.firstRun && xml.kvmrxml.day == 1 && xml.kvmrxml.isDay);
  }
  CheckRecord(xml.kvmrxml);

  // Saved, it reads back as it was.
  Check(xml.Save().has_value());
  XML again(folder, ShippedSettings());
  Check(again.Load() == LoadOutcome::Loaded && again.kvmrxml == xml.kvmrxml);
  return 0;
}
