/*
 * Starts coroutines and carries them from wait to wait. Run ties a routine to a shared record,
 * where a wait notes what must hold before it goes on; Update tests that record, and Resume
 * continues the innermost coroutine. Handles hold the record weakly, so one kept past the end
 * reads as finished.
 */
#include "engine/routine/Routines.h"

namespace dunmere {
namespace {

/// Keeps the sum of thirty frames from falling just short of one second.
constexpr double kTimeTolerance = 1e-6;

Routine Delayed(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->isStopped;
}

void RoutineHandle::Stop() {
  if (const auto state = state_.lock()) state->isStopped = true;
}

RoutineHandle Routines::Run(Routine routine) {
  const auto running = std::make_shared<Running>(std::move(routine));
  running->time = &time_;
  running->innermost = running->routine.coroutine_;
  running->routine.coroutine_.promise().state = running.get();
  running_.push_back(running);
  Resume(*running);
  return RoutineHandle(running);
}

RoutineHandle Routines::RunAfter(float seconds, std::function<void()> action) {
  return Run(Delayed(seconds, std::move(action)));
}

void Routines::StopAll() {
  for (const auto& running : running_) running->isStopped = true;
}

void Routines::Update() {
  if (running_.empty()) return;
  // By index: a routine may start others, which have had their step for this frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (IsDue(*running_[i])) Resume(*running_[i]);
  }
  // Stopped ones go only after the loop: erasing inside it would shift the indices and could
  // destroy a coroutine that is still executing.
  std::erase_if(running_, [](const auto& running) { return running->isStopped; });
}

bool Routines::IsDue(const RoutineState& state) const {
  return !state.isStopped && time_.Frame() >= state.wakeFrame && time_.Total() + kTimeTolerance >= state.wakeTime &&
         (!state.wakeCondition || state.wakeCondition());
}

void Routines::Resume(Running& running) {
  // Cleared first: the step may set a new condition, and the old one of a request points into an
  // awaiter that ends as the coroutine goes on.
  running.wakeCondition = nullptr;
  running.innermost.resume();
  if (running.routine.coroutine_.done()) running.isStopped = true;
  if (running.error) std::rethrow_exception(std::exchange(running.error, {}));
}

}  // namespace dunmere
