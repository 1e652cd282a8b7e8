/*
 * Declares the survivor sheet, which owns the popups opened from it. They are all built with the
 * same home and the same ShownSurvivor, so paging with the arrows also decides whom a popup will
 * act on.
 */
#pragma once

#include "online/home/survivors/PeoplePopups.h"
#include "online/home/survivors/SurvivorRules.h"

namespace dunmere {

/// The survivors, one at a time: their levels, their guns, and what can be done with them.
class PeoplePanel : public ui::Panel {
 public:
  explicit PeoplePanel(HomeContext& home);

  void PeopleOpen();

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override { shown_.Update(); }

 private:
  ui::Nodes Portrait();
  ui::Nodes NameRow();
  ui::Nodes ExperienceRow();
  ui::Nodes StatRow(const std::string& name, const char* icon, const char* caption, SurvivorRules::Stat stat);
  ui::Nodes GunCard();
  ui::Nodes Actions();

  void PeopleClose();
  void PeopleLeft() { shown_.Show(shown_.Index() - 1); }
  void PeopleRight() { shown_.Show(shown_.Index() + 1); }
  void Upgrade(SurvivorRules::Stat stat);

  HomeContext& home_;
  // Read only: the panel makes its own changes through shown_, and the popups make theirs through
  // the scene.
  const KVMRJSON& base_;
  // Must stay above the popups, whose initializers use it.
  ShownSurvivor shown_;
  SpecInfoPanel specInfo_{home_, shown_};
  ChangeGunPanel changeGun_{home_, shown_};
  RenamePeoplePanel rename_{home_, shown_};
  RepairKitPanel repairKit_{home_, shown_};
  KickPeoplePanel kick_{home_, shown_};
  NewWorkerPanel newWorker_{home_, shown_};
};

}  // namespace dunmere
