#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace dunmere {

/// Refers to a routine that was started. Safe to use after it has ended, and when empty. It can be awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }
  /// A routine that stops itself goes on to its next wait, and never wakes.
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

/// The routines of one owner. They die with it.
class Routines {
 public:
  explicit Routines(const Time& time) : time_(time) {}

  /// Runs the first step at once.
  RoutineHandle Run(Routine routine);
  /// Calls `action` after that many game seconds.
  RoutineHandle RunAfter(float seconds, std::function<void()> action);
  void StopAll();

  /// Resumes, in the order they were started, those whose wait is over. Once a frame.
  void Update();

 private:
  struct Running : RoutineState {
    explicit Running(Routine started) : routine(std::move(started)) {}
    Routine routine;
  };

  bool IsDue(const RoutineState& state) const;
  static void Resume(Running& running);

  const Time& time_;
  std::vector<std::shared_ptr<Running>> running_;
};

}  // namespace dunmere
