#include "online/outing/opponents/OpponentLoader.h"

#include <algorithm>
#include <set>

#include "database/protocol/Limits.h"

namespace dunmere {
namespace {

/// Profiles read at a time: enough to read on past many that have no base yet.
constexpr int kProfilesPerDraw = 25;
/// However many profiles have no base, a draw for real bases reads no more pages than this in all.
constexpr int kMostPages = 20;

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
  // The player's own is as good as read: nobody wins copies of his own guns and survivors.
  std::set<std::string, std::less<>> read{cloud_.UserId()};
  error.reset();
  const std::string drawn = CloudClient::DrawIndex(random_);
  int pages = 0;
  for (const bool roundAgain : {false, true}) {
    // Page after page, each from the last one's highest `indx` on. The profiles at that `indx` come again, ahead of
    // the new ones, so the page is that much longer.
    std::optional<std::string> from = roundAgain ? std::nullopt : std::optional(drawn);
    const std::optional<std::string> upTo = roundAgain ? std::optional(drawn) : std::nullopt;
    int again = 0;
    while (Count(found) < count && !error && pages < kMostPages) {
      const int asked = std::min(again + kProfilesPerDraw, db::kMaxQueryLimit);
      ++pages;
      const CloudRequest sample = co_await cloud_.GetEnemiesBetween(from, upTo, asked);
      if (sample->haveErrors) {
        error = sample->errorMessage;
        break;
      }
      std::vector<Keyed<OnlineUser>> profiles = sample->Profiles();
      bool isAnyNew = false;
      for (const Keyed<OnlineUser>& profile : profiles) isAnyNew |= !read.contains(profile.key);
      const bool isLast = Count(sample->snapshot.children) < asked || !isAnyNew || profiles.empty();
      if (!profiles.empty()) {
        from = profiles.back().record.indx;
        again = static_cast<int>(
            std::ranges::count(profiles, *from, [](const auto& profile) { return profile.record.indx; }));
      }
      for (Keyed<OnlineUser>& profile : profiles) {
        if (Count(found) >= count) break;
        if (!read.insert(profile.key).second) continue;
        const CloudRequest base = co_await cloud_.GetEnemiesKVMR(profile.key);
        if (!Take(base, profile, found)) break;
      }
      if (isLast) break;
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
