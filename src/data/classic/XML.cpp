/*
 * Keeps the classic save in memory and ties it to its file. Load hands the file the parser and
 * ReloadData as the way to start anew; ReloadData and GameOverData both go through StartRun and
 * save at once.
 */
#include "data/classic/XML.h"

#include "data/classic/ClassicXml.h"

namespace dunmere {
namespace {

constexpr int kFirstBullets = 200;
constexpr int kFirstSupplies = 10;
constexpr int kRaidHours = 6;
constexpr float kFirstDefenceHealth = 600;

// Leaves the totals, the high score and the achievements alone, so GameOverData carries them into
// the next run.
void StartRun(KVMRXML& r) {
  r.isDay = true;
  r.day = r.actions = 1;
  r.raidmaxtime = kRaidHours;
  r.bullets = kFirstBullets;
  r.food = r.water = r.wood = r.stone = r.metal = r.medkits = kFirstSupplies;
  r.killed = r.dead = r.beds = r.tools = r.traps = r.filters = r.raidmedkits = r.raidbullets = 0;
  r.blocksType = BlocksType::Wood;
  r.pinsType = PinsType::Short;
  r.blocksHealth = r.pinsHealth = kFirstDefenceHealth;
  // A fresh player has no name, which marks the character as yet to be made.
  r.player = {};
  r.people.clear();
  r.guns.clear();
}

}  // namespace

XML::XML(const std::filesystem::path& dataFolder, const Settings& settings)
    : file(dataFolder / dataName, settings, "ClassicSaveKey") {}

LoadOutcome XML::Load() {
  return file.LoadOrStart(kvmrxml, FromXml, [this] { return ReloadData(); });
}

Result<> XML::Save() const { return file.Write(ToXml(kvmrxml)); }

Result<> XML::ReloadData() {
  firstRun = true;
  // Unlike GameOverData, this clears the totals and achievements too.
  kvmrxml = {};
  StartRun(kvmrxml);
  return Save();
}

Result<> XML::GameOverData() {
  StartRun(kvmrxml);
  return Save();
}

}  // namespace dunmere
