/*
 * Moves the squad by one shared order at a time and calls one callback when its leader arrives.
 * Walk() and Climb() both go through Send(), which hands every living member the order and then
 * lets Lead() pick the first living one to carry the opening. Update() picks again if he dies on
 * the way, and Open() ends the move by emptying opened_, which is also what IsMoving() reads.
 */
#include "online/city/fighters/CitySquad.h"

#include <cmath>

namespace dunmere {
namespace {

/// A climb lands him on his floor's line within this.
constexpr float kOnFloor = 1e-3f;

bool Lives(const Handle<OnlineSurvCity>& fighter) { return fighter && !fighter->IsDead(); }

}  // namespace

void CitySquad::Add(OnlineSurvCity& member, float offsetY, float offsetX) {
  members_.push_back({&member, offsetY, offsetX});
}

void CitySquad::Walk(float x, std::function<void()> opened) { Send({x, std::nullopt}, std::move(opened)); }

void CitySquad::Climb(float x, float floorY, std::function<void()> opened) { Send({x, floorY}, std::move(opened)); }

void CitySquad::Send(const Order& order, std::function<void()> opened) {
  order_ = order;
  opened_ = std::move(opened);
  leader_ = nullptr;
  for (const Member& member : members_) {
    if (Lives(member.fighter)) Give(member);
  }
  Lead();
}

void CitySquad::Give(const Member& member) const {
  OnlineSurvCity& fighter = *member.fighter;
  if (order_.floorY) {
    fighter.SetClimb(order_.x + member.offsetX, *order_.floorY + member.offsetY);
  } else {
    fighter.SetDestination(order_.x + member.offsetX);
  }
}

bool CitySquad::HasArrived(const Member& member) const {
  const OnlineSurvCity& fighter = *member.fighter;
  // The exact comparison of x holds because Give() sends him to the same sum: with x 4 and an
  // offset of 0.5 he has arrived at 4.5 and nowhere else. Only the height needs a tolerance.
  if (fighter.IsWalking() || fighter.IsClimbing() || fighter.Position().x != order_.x + member.offsetX) return false;
  return !order_.floorY || std::abs(fighter.Position().y - (*order_.floorY + member.offsetY)) < kOnFloor;
}

void CitySquad::Lead() {
  for (const Member& member : members_) {
    if (!Lives(member.fighter)) continue;
    OnlineSurvCity& fighter = *member.fighter;
    leader_ = &fighter;
    // A new leader may have finished his walk before the old one fell. No arrival of his is still
    // to come, so the room opens at once.
    if (HasArrived(member)) return Open();
    // One who stopped on the way, to fight, takes the order up again.
    if (!fighter.IsWalking() && !fighter.IsClimbing()) Give(member);
    fighter.OpenOnArrival([this] { Open(); });
    return;
  }
  // Nobody is left to open it; the trip is over.
  opened_ = nullptr;
}

void CitySquad::Update() {
  if (IsMoving() && !Lives(leader_)) Lead();
}

void CitySquad::Open() {
  // The callback is moved out before it runs, because it may give the next order; clearing opened_
  // afterwards would wipe that order's callback.
  if (std::function<void()> opened = std::exchange(opened_, nullptr)) {
    leader_ = nullptr;
    opened();
  }
}

int CitySquad::Alive() const {
  int alive = 0;
  for (const Member& member : members_) alive += Lives(member.fighter);
  return alive;
}

std::vector<OnlineSurvCity*> CitySquad::Members() const {
  std::vector<OnlineSurvCity*> alive;
  for (const Member& member : members_) {
    if (Lives(member.fighter)) alive.push_back(member.fighter.Get());
  }
  return alive;
}

}  // namespace dunmere
