#pragma once

namespace dunmere {

/// The radio's player. The radio makes it when it is first switched on, and it plays on through every scene until
/// the main menu destroys it.
class RadioObject {
 public:
  virtual ~RadioObject() = default;

  /// Once a frame, whatever the scene.
  virtual void Update(float realSeconds) = 0;
};

}  // namespace dunmere
