#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Time.h"

namespace dunmere {

/// Waits for game seconds, and for one frame at least. Gives the game seconds that really passed.
struct Seconds {
  float seconds;
};

/// Waits for frames, which go on while the game is paused.
struct Frames {
  int count = 1;
};

/// Waits until a condition holds; not at all if it holds already.
struct Until {
  std::function<bool()> holds;
};

/// Anything that finishes by itself, such as a cloud request. Awaiting it gives it back, finished.
template <class T>
concept Request = requires(const T& request) {
  { request.IsDone() } -> std::convertible_to<bool>;
};

/// Where a running routine stands: shared by it and the routines that it awaits.
struct RoutineState {
  const Time* time = nullptr;
  std::coroutine_handle<> innermost;
  std::int64_t wakeFrame = 0;
  double wakeTime = 0;
  std::function<bool()> wakeCondition;
  std::exception_ptr error;
  bool isStopped = false;
};

/// Work that takes several frames, written as a coroutine. It can await `Seconds`, `Frames`, `Until`, a request or
/// another routine, and does nothing until an owner runs it (see `Routines`).
///
/// It outlives the call that made it: pass its parameters by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}
  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class Routines;
  struct Nested;

  Coroutine coroutine_;
};

struct Routine::Nested {
  Routine inner;

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Coroutine outer);
  void await_resume() const;
};

struct Routine::promise_type {
  RoutineState* state = nullptr;
  std::coroutine_handle<> awaiter;

  struct Finish : std::suspend_always {
    std::coroutine_handle<> await_suspend(Coroutine self) const noexcept {
      const promise_type& promise = self.promise();
      return promise.awaiter ? promise.state->innermost = promise.awaiter : std::noop_coroutine();
    }
  };

  struct Timed : std::suspend_always {
    const Time* time;
    double start;
    float await_resume() const { return static_cast<float>(time->Total() - start); }
  };

  struct Conditional {
    RoutineState* state;
    std::function<bool()> holds;
    bool await_ready() const { return !state->isStopped && holds(); }
    void await_suspend(std::coroutine_handle<>) { state->wakeCondition = std::move(holds); }
    void await_resume() const {}
  };

  template <class T>
  struct Pending {
    RoutineState* state;
    T request;
    bool await_ready() const { return !state->isStopped && request.IsDone(); }
    void await_suspend(std::coroutine_handle<>) {
      state->wakeCondition = [this] { return request.IsDone(); };
    }
    T await_resume() { return std::move(request); }
  };

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  Finish final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const { state->error = std::current_exception(); }

  Timed await_transform(Seconds wait) const { return Sleep(1, wait.seconds); }
  Timed await_transform(Frames wait) const { return Sleep(wait.count, 0); }
  Conditional await_transform(Until wait) const { return {state, std::move(wait.holds)}; }
  Nested await_transform(Routine inner) const { return {std::move(inner)}; }
  template <Request T>
  Pending<T> await_transform(T request) const {
    return {state, std::move(request)};
  }

 private:
  Timed Sleep(int frames, float seconds) const {
    state->wakeFrame = state->time->Frame() + frames;
    state->wakeTime = state->time->Total() + seconds;
    return {{}, state->time, state->time->Total()};
  }
};

inline std::coroutine_handle<> Routine::Nested::await_suspend(Coroutine outer) {
  RoutineState* state = outer.promise().state;
  if (state->isStopped) return std::noop_coroutine();
  inner.coroutine_.promise().state = state;
  inner.coroutine_.promise().awaiter = outer;
  return state->innermost = inner.coroutine_;
}

inline void Routine::Nested::await_resume() const {
  if (const auto error = std::exchange(inner.coroutine_.promise().state->error, {})) std::rethrow_exception(error);
}

}  // namespace dunmere
