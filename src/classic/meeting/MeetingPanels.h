#pragma once

#include "classic/rules/MeetingRules.h"
#include "ui/Canvas.h"

namespace dunmere::classic {

class BattleOv;

/// Along the top: the raid's stock, the speed and the pause.
class MeetingHud : public ui::Panel {
 public:
  explicit MeetingHud(BattleOv& battle);

 protected:
  ui::Nodes Layout() override;

 private:
  BattleOv& battle_;
};

/// A friendly group: trade for its gun, fight it, or go on home.
class FriendsPanel : public ui::Panel {
 public:
  explicit FriendsPanel(BattleOv& battle);

 protected:
  ui::Nodes Layout() override;
  float Dimming() const override;

 private:
  BattleOv& battle_;
};

/// A hostile group: pay its toll, or fight it.
class EnemiesPanel : public ui::Panel {
 public:
  explicit EnemiesPanel(BattleOv& battle);

 protected:
  ui::Nodes Layout() override;
  float Dimming() const override;

 private:
  BattleOv& battle_;
};

/// The friendly group's gun and its price.
class ChangePanel : public ui::Panel {
 public:
  explicit ChangePanel(BattleOv& battle);

 protected:
  ui::Nodes Layout() override;

 private:
  BattleOv& battle_;
};

/// The trade refused: the stock does not cover the price.
class MeetingWarningPanel : public ui::Panel {
 public:
  explicit MeetingWarningPanel(BattleOv& battle);

 protected:
  ui::Nodes Layout() override;

 private:
  BattleOv& battle_;
};

/// How the fight ended, what it gave and what it cost.
class MeetingResultsPanel : public ui::Panel {
 public:
  explicit MeetingResultsPanel(BattleOv& battle);

  void Show(const MeetingResult& result, MeetingEnd end);

 protected:
  ui::Nodes Layout() override;

 private:
  BattleOv& battle_;
  MeetingResult result_;
  MeetingEnd end_ = MeetingEnd::Win;
};

}  // namespace dunmere::classic
