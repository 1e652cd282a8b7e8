/*
 * Declares the dialogs that act on one survivor of the base. They share a base class that keeps
 * references to the home context, its scene and the shown survivor, so each dialog acts on whoever
 * is shown at the time, not on someone fixed when it was built. A subclass supplies its window
 * through `Layout`, and its private methods hold the actions of that window.
 */
#pragma once

#include "online/home/HomeContext.h"
#include "online/home/survivors/ShownSurvivor.h"

namespace dunmere {

/// Opens over the survivors panel, and is about the survivor shown there.
class PeoplePopup : public ui::Panel {
 protected:
  PeoplePopup(std::string name, HomeContext& home, ShownSurvivor& shown)
      : Panel(home.scene.canvas, std::move(name)), home(home), scene(home.scene), shown(shown) {}

  /// Shows and saves the base without the survivor who has just gone.
  void SeeOff();

  // All three are references, so what they refer to must outlive the popup.
  HomeContext& home;
  SceneContext& scene;
  ShownSurvivor& shown;
};

class SpecInfoPanel : public PeoplePopup {
 public:
  SpecInfoPanel(HomeContext& home, ShownSurvivor& shown) : PeoplePopup("specinfoPanel", home, shown) {}

  static std::string IconOf(PeopleSpec spec);

 protected:
  ui::Nodes Layout() override;
};

class ChangeGunPanel : public PeoplePopup {
 public:
  ChangeGunPanel(HomeContext& home, ShownSurvivor& shown) : PeoplePopup("changegunPanel", home, shown) {}

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes OnlineGunItem(int gunIndex);
  void ChangeGun(int gunIndex);
};

class RenamePeoplePanel : public PeoplePopup {
 public:
  RenamePeoplePanel(HomeContext& home, ShownSurvivor& shown) : PeoplePopup("renamePeoplePanel", home, shown) {}

  void OpenRenamePeople();

 protected:
  ui::Nodes Layout() override;

 private:
  // Puts the generated name in `namefield_` only; the survivor's record is not touched here.
  void RandomPeopleName() { namefield_ = scene.tables.names.GenerateName(scene.random); }
  void CloseRenamePeople();

  // The name being edited, kept apart from the survivor's own so that a draft can differ from it.
  std::string namefield_;
};

class RepairKitPanel : public PeoplePopup {
 public:
  RepairKitPanel(HomeContext& home, ShownSurvivor& shown) : PeoplePopup("repairkitPanel", home, shown) {}

  void OpenRepairKit();

 protected:
  ui::Nodes Layout() override;

 private:
  void UseRepairKit();
};

class KickPeoplePanel : public PeoplePopup {
 public:
  KickPeoplePanel(HomeContext& home, ShownSurvivor& shown) : PeoplePopup("kickPeoplePanel", home, shown) {}

 protected:
  ui::Nodes Layout() override;

 private:
  void KickPeopleYes();
};

class NewWorkerPanel : public PeoplePopup {
 public:
  NewWorkerPanel(HomeContext& home, ShownSurvivor& shown) : PeoplePopup("newworkerAskPanel", home, shown) {}

 protected:
  ui::Nodes Layout() override;

 private:
  void AddNewWorkerYes();
};

}  // namespace dunmere
