#pragma once

#include <memory>

namespace dunmere {

/// Base of what a `Handle` can refer to. A copy or a moved-to value is another thing, with no handles yet.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }

  std::weak_ptr<const void> Lifetime() const {
    if (!alive_) alive_ = std::make_shared<char>();
    return alive_;
  }

 protected:
  ~Tracked() = default;
  /// Empties the handles before destructors begin to run.
  void ReleaseHandles() { alive_.reset(); }

 private:
  mutable std::shared_ptr<const void> alive_;
};

/// A pointer that reads as empty once its target is gone. Keep these, never plain pointers, from frame to frame.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {
    if (target) lifetime_ = target->Lifetime();
  }
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return lifetime_.expired() ? nullptr : target_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace dunmere
