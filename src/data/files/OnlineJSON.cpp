/*
 * Keeps the base as a live record and a snapshot, with all file traffic passing through the
 * snapshot. Saving copies live to snapshot and writes that; loading fills the snapshot and copies
 * it back. The offline score has one record and its own file.
 */
#include "data/files/OnlineJSON.h"

#include "core/Clock.h"
#include "data/records/RecordJson.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

constexpr std::chrono::hours kFirstDailyReward{24};
constexpr std::chrono::hours kFirstWantedOrders{6};

}  // namespace

OnlineJSON::OnlineJSON(const std::filesystem::path& dataFolder, const Settings& settings, const Names& names,
                       const Clock& clock, Random& random)
    : baseFile(dataFolder / "kvmr.data", settings, "BaseFileKey"),
      scoreFile(dataFolder / "res.data", settings, "ScoreFileKey"),
      names_(names),
      clock_(clock),
      random_(random) {}

LoadOutcome OnlineJSON::Load() {
  const LoadOutcome outcome = baseFile.LoadOrStart(
      kvmrjsonOld, [](std::string_view text) { return FromJson<KVMRJSON>(text, Kinds::Require); },
      [this] { return FirstRun(); });
  // Save takes the snapshot before writing, so even after a first run whose write failed this
  // copies the new base.
  ConvertRead();
  return outcome;
}

Result<> OnlineJSON::Save() {
  ConvertWrite();
  return baseFile.Write(ToJson(kvmrjsonOld));
}

Result<> OnlineJSON::FirstRun() {
  kvmrjson = OnlineHelpers::FirstBase(names_, random_);
  Result<> saved = Save();
  ConvertRead();
  return saved;
}

LoadOutcome OnlineJSON::LoadScore() {
  // LoadOrStart assigns only after a successful parse, so without this reset SaveScore would write
  // the previous score into a new file.
  offscore = {};
  return scoreFile.LoadOrStart(
      offscore, [](std::string_view text) { return FromJson<OfflineScore>(text); }, [this] { return SaveScore(); });
}

Result<> OnlineJSON::SaveScore() const { return scoreFile.Write(ToJson(offscore)); }

void OnlineJSON::ConvertRead() {
  kvmrjson = kvmrjsonOld;
  // With no readable date at noon, the reward falls due at noon tomorrow and the orders expire at
  // 18:00.
  if (!ParseDate(kvmrjson.dltm)) kvmrjson.dltm = FormatDate(clock_.Now() + kFirstDailyReward);
  if (!ParseDate(kvmrjson.wtm)) kvmrjson.wtm = FormatDate(clock_.Now() + kFirstWantedOrders);
}

KVMRJSON OnlineJSON::ConvertEnemies(KVMRJSON enemyData) {
  enemyData.Sanitize();
  return enemyData;
}

}  // namespace dunmere
