/*
 * Declares the battle dialog together with the two dialogs it owns for supplies and squad. All
 * three work on one BattleSetup, which lives in BattlePanel; the others hold references to it or
 * to its squad. A change made in either is therefore what the main dialog shows and launches with.
 */
#pragma once

#include "online/home/sorties/SortieRules.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// How many bullets and medkits go along.
class BattlePropsPanel : public ui::Panel {
 public:
  BattlePropsPanel(SceneContext& scene, SortieRules::BattleSetup& setup)
      : Panel(scene.canvas, "battlePropsPanel"), scene_(scene), setup_(setup) {}

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes StockRow(const std::string& name, Item item, int& amount);

  SceneContext& scene_;
  SortieRules::BattleSetup& setup_;
};

/// Who goes.
class BattlePeoplePanel : public ui::Panel {
 public:
  BattlePeoplePanel(SceneContext& scene, std::set<int>& squad)
      : Panel(scene.canvas, "battlePeoplePanel"), scene_(scene), squad_(squad) {}

  void OpenBattlePeople();

 protected:
  ui::Nodes Layout() override;

 private:
  void ChooseAllBattlePeople();
  void CloseBattlePeople();

  SceneContext& scene_;
  std::set<int>& squad_;
};

/// The preparations for a battle. None of them reaches the record before the launch.
class BattlePanel : public ui::Panel {
 public:
  BattlePanel(SceneContext& scene, ui::Action goBack)
      : Panel(scene.canvas, "battlePanel"), scene_(scene), goBack_(std::move(goBack)) {}

  void OpenBattle();

 protected:
  ui::Nodes Layout() override;

 private:
  ui::Nodes Seats() const;
  void CloseBattle();
  void GotoBattle();

  SceneContext& scene_;
  ui::Action goBack_;
  // Must stay above props_ and people_: members are built in order of declaration, and both are
  // given references into this one.
  SortieRules::BattleSetup setup_;
  BattlePropsPanel props_{scene_, setup_};
  BattlePeoplePanel people_{scene_, setup_.squad};
};

}  // namespace dunmere
