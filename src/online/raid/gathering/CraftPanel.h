#pragma once

#include "online/raid/RaidContext.h"
#include "online/raid/gathering/GatheringFind.h"

namespace dunmere {

/// A gathering place found on the raid's way: a visit adds to the stock of one of the base's own.
class CraftPanel : public ui::Panel {
 public:
  explicit CraftPanel(RaidContext& raid);

  /// The event is done with.
  std::function<void(int houseID)> disableEvent = [](int) {};

  /// Spends a raid action, adds the find to the base, and shows it.
  void OpenCraft(int crafthouseID);
  void CloseCraft();

  const GatheringFind& Found() const { return found_; }

 protected:
  ui::Nodes Layout() override;

 private:
  RaidContext& raid_;
  int currentHouse_ = 0;
  GatheringFind found_;
};

}  // namespace dunmere
