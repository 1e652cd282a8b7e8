#include "online/scene/Ratings.h"

#include "core/Math.h"

namespace dunmere {

Routine Ratings::ReadMine() {
  Reset();
  const CloudRequest profile = co_await cloud_.GetMyRating();
  if (!Succeeded(profile)) co_return;
  const std::optional<OnlineUser> mine = profile->Profile();
  hasProfile_ = mine.has_value();
  mine_ = mine.value_or(OnlineUser{});
}

Routine Ratings::ReadTable() {
  co_await ReadMine();
  if (HasFailed()) co_return;
  if (!mine_.nick.empty() && !Succeeded(co_await cloud_.SetMyNewRating(mine_))) co_return;
  const CloudRequest table = co_await cloud_.GetRatings();
  if (!Succeeded(table)) co_return;
  table_ = table->Profiles();
}

Routine Ratings::AddScore(int points) {
  Reset();
  const CloudRequest read = co_await cloud_.GetMyRating();
  if (!Succeeded(read)) co_return;
  std::optional<OnlineUser> mine = read->Profile();
  if (!mine || mine->nick.empty()) co_return;
  mine->sc = Saturate(std::int64_t{mine->sc} + points);
  // The profile goes last: another try reads it, and must not find the points in it already.
  if (!Succeeded(co_await cloud_.SetMyNewRating(*mine))) co_return;
  Succeeded(co_await cloud_.SetMyRating(*mine));
}

Routine Ratings::WriteScore(OnlineUser profile) {
  Reset();
  if (!Succeeded(co_await cloud_.SetMyRating(profile))) co_return;
  Succeeded(co_await cloud_.SetMyNewRating(profile));
}

}  // namespace dunmere
