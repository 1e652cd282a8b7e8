#pragma once

#include "data/records/Limits.h"
#include "data/tables/Tables.h"
#include "figures/SurvivorFigure.h"
#include "figures/ZombieFigure.h"
#include "ui/widgets/Box.h"

namespace dunmere {

/// Doctor Holt, among the people's looks.
inline constexpr int kScientistLook = 25;

/// One picture of the quest's story, with living figures in it.
class Illustration {
 public:
  /// The page after the last episode's.
  static constexpr int kFinalPage = kLastEpisode + 1;

  Illustration(Atlases& atlases, const Tables& tables, int page);

  void Advance(float seconds);
  /// Framed. It must not outlive the illustration.
  ui::Box View() const;

 private:
  void Draw(DrawList& list, const Rect& rect) const;

  const Sprite& backdrop_;
  std::vector<std::pair<ZombieFigure, Transform>> zombies_;
  std::vector<std::pair<SurvivorFigure, Transform>> people_;
};

}  // namespace dunmere
