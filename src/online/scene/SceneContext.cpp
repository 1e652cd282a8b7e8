#include "online/scene/SceneContext.h"

#include "core/Locale.h"
#include "core/Log.h"

namespace dunmere {

SceneContext::SceneContext(Carrier& carrier)
    : carrier(carrier),
      engine(carrier.engine),
      canvas(carrier.canvas),
      tables(carrier.tables),
      random(engine.random),
      clock(carrier.host.clock),
      offlineMode(carrier.loader.CheckOffline()),
      json(carrier.host.dataFolder, carrier.settings, tables.names, clock, random),
      kvmrjson(json.kvmrjson),
      busy(canvas),
      warning_(canvas),
      lostConnection_(carrier),
      routines_(engine.time) {}

void SceneContext::LoadRecord(std::function<void()> lateStart) {
  std::string_view warning;
  if (offlineMode) {
    warning = WarningCode(json.Load());
  } else if (const auto& handedOver = carrier.loader.GetKVMRJSON()) {
    kvmrjson = *handedOver;
  } else {
    routines_.Run(DataLoad(std::move(lateStart)));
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
  if (!offlineMode) return routines_.Run(DataSave(false));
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
  if (lostMarket) co_await CleanUpMarket();
  if (HasLostConnection()) co_return;
  json.ConvertWrite();
  const CloudRequest save = co_await carrier.cloud.CreateKVMRData(json.kvmrjsonOld);
  if (save->haveErrors) co_return LostConnectionOpen(save->errorMessage);
  if (ratingProfile == nullptr || ratingProfile->nick.empty()) co_return;
  // A copy, which no panel changes while the two writes are on their way.
  const OnlineUser profile = *ratingProfile;
  const CloudRequest score = co_await carrier.cloud.SetMyRating(profile);
  if (score->haveErrors) co_return LostConnectionOpen(score->errorMessage);
  const CloudRequest rating = co_await carrier.cloud.SetMyNewRating(profile);
  if (rating->haveErrors) LostConnectionOpen(rating->errorMessage);
}

Routine SceneContext::CleanUpMarket() {
  const std::vector<std::string> offers = kvmrjson.mrkt;
  for (const std::string& offer : offers) {
    const CloudRequest check = co_await carrier.cloud.CheckMarketLot(offer);
    if (check->haveErrors) co_return LostConnectionOpen(check->errorMessage);
    if (!check->snapshot.Exists()) continue;
    const CloudRequest removal = co_await carrier.cloud.RemoveMarketLot(offer);
    if (removal->haveErrors) co_return LostConnectionOpen(removal->errorMessage);
  }
  kvmrjson.mrkt.clear();
}

void SceneContext::DataSaveWithLoading(LevelType level, bool lostMarket) {
  routines_.Run(SaveAndLeave(level, lostMarket));
}

Routine SceneContext::SaveAndLeave(LevelType level, bool lostMarket) {
  co_await DataSave(lostMarket);
  if (HasLostConnection()) co_return;
  level == LevelType::MM ? carrier.loader.ClearKVMRJSON() : carrier.loader.SetKVMRJSON(kvmrjson);
  carrier.OpenWithAds(level);
}

}  // namespace dunmere
