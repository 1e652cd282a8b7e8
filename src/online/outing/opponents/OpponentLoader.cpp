#include "online/outing/opponents/OpponentLoader.h"

namespace dunmere {

// The last map's bases fight for the old records until they are gone, so those are replaced only at the end.
Routine OpponentLoader::LoadOnline(int count) {
  std::vector<Opponent> found;
  error.reset();
  // One more, in case the player's own is among them.
  const CloudRequest sample = co_await cloud_.GetEnemies(count + 1, random_);
  if (sample->haveErrors) error = sample->errorMessage;
  std::vector<Keyed<OnlineUser>> profiles = error ? std::vector<Keyed<OnlineUser>>{} : sample->Profiles();
  for (Keyed<OnlineUser>& profile : RaidableProfiles(std::move(profiles), cloud_.UserId())) {
    if (Count(found) >= count) break;
    const CloudRequest read = co_await cloud_.GetEnemiesKVMR(profile.key);
    if (read->haveErrors) {
      error = read->errorMessage;
      break;
    }
    // A profile is written before its base, and one whose base is missing or unreadable is nobody to raid.
    std::optional<KVMRJSON> base = read->Base();
    if (!base) continue;
    CleanOpponent(*base, random_);
    CleanProfile(profile.record);
    found.push_back({.userID = std::move(profile.key), .user = std::move(profile.record), .kvmrjson = *base});
  }
  opponents = error ? std::vector<Opponent>{} : std::move(found);
  if (!error) Fill(count);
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
