#pragma once

#include "data/tables/GatheringPlaces.h"
#include "online/home/HomeContext.h"
#include "ui/widgets/Button.h"

namespace dunmere {

/// The lake, the well, the forest and the mine, and who works there. It saves nothing: the next save point does.
class GatheringPanel : public ui::Panel {
 public:
  explicit GatheringPanel(HomeContext& home);

  /// Shows the overview.
  void OpenCraft();

 protected:
  ui::Nodes Layout() override;

 private:
  using Location = GatheringPlace;

  void OpenAddNewWorkerAlt();
  ui::Box CraftWindow();
  ui::Button LocationButton(const Location& location);
  ui::Box LocationWindow(const Location& location);
  ui::Box WorkerControls(const Location& location);
  ui::Box IdleWorkers() const;

  HomeContext& home_;
  KVMRJSON& base_;
  /// Null in the overview.
  const Location* currentLocation_ = nullptr;
};

}  // namespace dunmere
