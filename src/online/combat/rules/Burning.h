#pragma once

#include <optional>

#include "core/Random.h"

namespace dunmere {

/// A fire on a figure: three to ten ticks, a second apart, each weaker than the last.
class Burning {
 public:
  bool IsFired() const { return fireCount_ > 0; }

  /// A fire that burns already goes on as it was.
  void Ignite(float damageHit, float now, Random& random) {
    if (IsFired()) return;
    fireDamage_ = damageHit;
    fireCount_ = random.Range(3, 11);
    timetofire_ = now + kTickSeconds;
  }

  /// The damage of the tick that is due, if one is.
  std::optional<float> Tick(float now) {
    if (!IsFired() || now <= timetofire_) return std::nullopt;
    --fireCount_;
    timetofire_ = now + kTickSeconds;
    return fireDamage_ /= kWeakening;
  }

 private:
  static constexpr float kTickSeconds = 1;
  static constexpr float kWeakening = 1.5f;

  int fireCount_ = 0;
  float fireDamage_ = 0;
  float timetofire_ = 0;
};

}  // namespace dunmere
