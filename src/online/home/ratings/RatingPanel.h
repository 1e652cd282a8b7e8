#pragma once

#include "online/home/HomeContext.h"

namespace dunmere {

/// The hundred best players. They are read once for each visit to the base.
class RatingPanel : public ui::Panel {
 public:
  explicit RatingPanel(HomeContext& home);

  void RatingsOpen();

 protected:
  ui::Nodes Layout() override;

 private:
  Routine GetRatings();
  /// True after a failure, which it has told.
  bool Failed(const CloudRequest& request);
  ui::Nodes OnlineRatingItem(int place, const OnlineUser& user) const;

  SceneContext& scene_;
  /// The lowest score first.
  std::optional<std::vector<Keyed<OnlineUser>>> ratingCache_;
  OnlineUser ratingmyCache_;
};

}  // namespace dunmere
