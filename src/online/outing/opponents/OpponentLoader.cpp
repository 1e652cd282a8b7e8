#include "online/outing/opponents/OpponentLoader.h"

#include <set>

namespace dunmere {
namespace {

/// Profiles read at a time: enough to read on past many that have no base yet.
constexpr int kProfilesPerDraw = 25;

}  // namespace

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
    if (!Take(read, profile, found)) break;
  }
  opponents = error ? std::vector<Opponent>{} : std::move(found);
  if (!error) Fill(count);
}

Routine OpponentLoader::LoadReal(int count) {
  std::vector<Opponent> found;
  std::set<std::string, std::less<>> read;
  error.reset();
  const std::string start = CloudClient::DrawIndex(random_);
  for (const bool roundAgain : {false, true}) {
    if (Count(found) >= count) break;
    const CloudRequest sample = co_await (roundAgain ? cloud_.GetEnemiesUpTo(start, kProfilesPerDraw)
                                                     : cloud_.GetEnemiesFrom(start, kProfilesPerDraw));
    if (sample->haveErrors) {
      error = sample->errorMessage;
      break;
    }
    for (Keyed<OnlineUser>& profile : RaidableProfiles(sample->Profiles(), cloud_.UserId())) {
      if (Count(found) >= count) break;
      if (!read.insert(profile.key).second) continue;
      const CloudRequest base = co_await cloud_.GetEnemiesKVMR(profile.key);
      if (!Take(base, profile, found)) break;
    }
    if (error) break;
  }
  opponents = error ? std::vector<Opponent>{} : std::move(found);
}

bool OpponentLoader::Take(const CloudRequest& read, Keyed<OnlineUser>& profile, std::vector<Opponent>& found) {
  if (read->haveErrors) {
    error = read->errorMessage;
    return false;
  }
  // A profile is written before its base, and one whose base is missing or unreadable is nobody to fight.
  std::optional<KVMRJSON> base = read->Base();
  if (!base) return true;
  CleanOpponent(*base, random_, storedZero);
  CleanProfile(profile.record);
  found.push_back({.userID = std::move(profile.key), .user = std::move(profile.record), .kvmrjson = *base});
  return true;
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
