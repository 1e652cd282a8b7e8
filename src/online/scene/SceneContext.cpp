#include "online/scene/SceneContext.h"

#include "core/Locale.h"
#include "core/Log.h"

namespace dunmere {

SceneContext::SceneContext(Carrier& carrier)
    : SceneFrame(carrier),
      offlineMode(carrier.loader.CheckOffline()),
      json(carrier.host.dataFolder, carrier.settings, tables.names, clock, random),
      kvmrjson(json.kvmrjson),
      market_(carrier.cloud, kvmrjson),
      ratings_(carrier.cloud) {}

void SceneContext::LoadRecord(std::function<void()> lateStart) {
  std::string_view warning;
  if (offlineMode) {
    warning = WarningCode(json.Load());
  } else if (const auto& handedOver = carrier.loader.GetKVMRJSON()) {
    kvmrjson = *handedOver;
  } else {
    Run(DataLoad(std::move(lateStart)));
    return;
  }
  hasRecord_ = true;
  lateStart();
  if (!warning.empty()) WarningOpen(Tr(warning));
}

Routine SceneContext::DataLoad(std::function<void()> lateStart) {
  const auto waiting = busy.WaitStart();
  const CloudRequest download = co_await carrier.cloud.GetKVMRData();
  std::optional<KVMRJSON> base = download->haveErrors ? std::nullopt : download->Base();
  if (!base) {
    LostConnectionOpen(download->haveErrors ? download->errorMessage : Tr("lostconnectionbase"));
    co_return;
  }
  json.kvmrjsonOld = std::move(*base);
  json.ConvertRead();
  hasRecord_ = true;
  lateStart();
}

RoutineHandle SceneContext::SaveDataAll() {
  if (!offlineMode) return Run(DataSave(false));
  SaveDataOffline();
  return {};
}

bool SceneContext::SaveDataOffline() {
  if (!offlineMode) return true;
  const Result<> saved = json.Save();
  if (!saved) {
    Log("{}", saved.error());
    WarningOpen(Tr(kSaveFailedCode));
  }
  return saved.has_value();
}

Routine SceneContext::DataSave(bool lostMarket) {
  if (!hasRecord_ || HasLostConnection()) co_return;
  const auto waiting = busy.WaitStart();
  if (lostMarket) {
    co_await market_.CleanUpMarket();
    if (market_.HasFailed()) co_return LostConnectionOpen(market_.Error());
  }
  json.ConvertWrite();
  const CloudRequest save = co_await carrier.cloud.CreateKVMRData(json.kvmrjsonOld);
  if (save->haveErrors) co_return LostConnectionOpen(save->errorMessage);
  if (ratingProfile == nullptr || ratingProfile->nick.empty()) co_return;
  // A copy, which no panel changes while the two writes are on their way.
  co_await ratings_.WriteScore(*ratingProfile);
  if (ratings_.HasFailed()) LostConnectionOpen(ratings_.Error());
}

void SceneContext::DataSaveWithLoading(LevelType level, bool lostMarket) { Run(SaveAndLeave(level, lostMarket)); }

Routine SceneContext::SaveAndLeave(LevelType level, bool lostMarket) {
  co_await DataSave(lostMarket);
  if (HasLostConnection()) co_return;
  level == LevelType::MM ? carrier.loader.ClearKVMRJSON() : carrier.loader.SetKVMRJSON(kvmrjson);
  carrier.OpenWithAds(level);
}

}  // namespace dunmere
