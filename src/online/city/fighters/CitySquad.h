#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "online/city/fighters/OnlineSurvCity.h"

namespace dunmere {

/// The members sent into the building, moved together from room to room. Of each move, the first member who lives
/// opens the room he arrives in; should he fall on the way, the next one who lives does.
class CitySquad {
 public:
  /// Each member keeps his own height above a room's floor and his own place beside the others, so that the squad
  /// does not stand in one line.
  void Add(OnlineSurvCity& member, float offsetY, float offsetX = 0);

  /// Through a door: every living member walks to `x` on his floor.
  void Walk(float x, std::function<void()> opened);
  /// Up or down the stairs at `x`, to the floor whose line is at `floorY`.
  void Climb(float x, float floorY, std::function<void()> opened);

  /// Every frame, after the members: hands a fallen leader's opening on.
  void Update();

  /// Between an order and the opening of its room.
  bool IsMoving() const { return opened_ != nullptr; }
  int Alive() const;
  std::vector<OnlineSurvCity*> Members() const;

 private:
  struct Member {
    Handle<OnlineSurvCity> fighter;
    float offsetY;
    float offsetX;
  };
  struct Order {
    float x;
    std::optional<float> floorY;
  };

  void Send(const Order& order, std::function<void()> opened);
  void Lead();
  void Give(const Member& member) const;
  bool HasArrived(const Member& member) const;
  void Open();

  std::vector<Member> members_;
  Order order_{0, std::nullopt};
  std::function<void()> opened_;
  Handle<OnlineSurvCity> leader_;
};

}  // namespace dunmere
