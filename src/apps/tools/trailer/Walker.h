#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/world/Object.h"
#include "figures/ZombieFigure.h"

namespace dunmere {

struct ZombieData;

/// A zombie of the promotional scenes: it walks to the right until it reaches `goal`, and stays there. A crowd's
/// walker groans now and then on the way.
class Walker : public Object {
 public:
  struct Options {
    float goal = 0;
    float speed = 0;  ///< World units a second.
    int order = 0;    ///< Of its lowest part.
    bool groans = false;
  };

  Walker(World& world, const ZombieData& looks, Options options);

  bool HasArrived() const { return position.x >= options_.goal; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  float NextVoice() const;

  Options options_;
  ZombieFigure figure_;
  AudioSource sound_;
  float timetovoice_ = 0;
};

}  // namespace dunmere
