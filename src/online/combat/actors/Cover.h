#pragma once

namespace dunmere {

/// Something a fighter can crouch behind. Hits meant for him may strike it instead: which ones, his style says.
class Cover {
 public:
  virtual ~Cover() = default;

  /// A hit meant for the fighter behind it, who stands at `x`.
  virtual void TakeHit(float damageHit, float x) = 0;
};

}  // namespace dunmere
