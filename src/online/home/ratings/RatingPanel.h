#pragma once

#include "online/home/HomeContext.h"
#include "online/scene/Ratings.h"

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
  ui::Nodes OnlineRatingItem(int place, const OnlineUser& user) const;

  SceneContext& scene_;
  Ratings ratings_;
  /// The lowest score first.
  std::optional<std::vector<Keyed<OnlineUser>>> ratingCache_;
  OnlineUser ratingmyCache_;
};

}  // namespace dunmere
