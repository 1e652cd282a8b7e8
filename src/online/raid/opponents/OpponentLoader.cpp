#include "online/raid/opponents/OpponentLoader.h"

namespace dunmere {

Routine OpponentLoader::LoadOnline(int count) {
  opponents.clear();
  error.reset();
  // One more, in case the player's own is among them.
  const CloudRequest sample = co_await cloud_.GetEnemies(count + 1, random_);
  if (sample->haveErrors) {
    error = sample->errorMessage;
    co_return;
  }
  for (Keyed<OnlineUser>& profile : RaidableProfiles(sample->Profiles(), cloud_.UserId())) {
    if (Count(opponents) >= count) break;
    const CloudRequest read = co_await cloud_.GetEnemiesKVMR(profile.key);
    if (read->haveErrors) {
      error = read->errorMessage;
      co_return;
    }
    // A profile is written before its base, and one whose base is missing or unreadable is nobody to raid.
    std::optional<KVMRJSON> base = read->Base();
    if (!base) continue;
    CleanOpponent(*base, random_);
    opponents.push_back({.userID = std::move(profile.key), .user = std::move(profile.record), .kvmrjson = *base});
  }
  Fill(count);
}

void OpponentLoader::Generate(int count) {
  opponents.clear();
  error.reset();
  Fill(count);
}

void OpponentLoader::Fill(int count) {
  while (Count(opponents) < count) opponents.push_back(GenerateOpponent(names_, random_));
}

}  // namespace dunmere
