/*
 * Alternates rests and walks between two bounds. PlanWalk has to run once before the first Update,
 * or the walk starts without a rest and heads for x 0.
 */
#include "online/combat/actors/Wander.h"

#include "engine/world/World.h"

namespace dunmere {

Wander::Wander(Object& self, ZombieFigure& figure, Habits habits, float left, float right)
    : self_(self), figure_(figure), habits_(habits), left_(left), right_(right) {}

void Wander::PlanWalk() {
  Random& random = self_.world.engine.decoration;
  timetomove_ = self_.world.time.Now() + random.Range(habits_.shortestRest, habits_.longestRest);
  destinationX_ = random.Range(left_, right_);
  // The figures look to the left unless mirrored.
  self_.scale = {destinationX_ > self_.position.x ? -habits_.size : habits_.size, habits_.size};
}

void Wander::Update() {
  const Time& time = self_.world.time;
  if (time.Now() < timetomove_) return;
  // Starts the animation once per walk. Dividing by the size slows the steps of a larger figure,
  // whose strides cover more ground.
  if (!std::exchange(moving_, true)) figure_.Walk(habits_.speed / (ZombieFigure::kPace * habits_.size));
  self_.position.x = MoveTowards(self_.position.x, destinationX_, habits_.speed * time.Delta());
  if (self_.position.x != destinationX_) return;
  moving_ = false;
  figure_.Stop();
  PlanWalk();
}

}  // namespace dunmere
