#pragma once

#include "data/records/KVMRJSON.h"
#include "data/tables/Looks.h"
#include "engine/audio/AudioSource.h"
#include "engine/world/Object.h"

namespace dunmere {

class House;

inline constexpr std::string_view kPenZombieTag = "PenZombie";

/// The zombies of one pen, and their groans.
class OnlineZagon : public Object {
 public:
  /// `zagonID` counts from 1.
  OnlineZagon(World& world, const House& house, int zagonID);

  /// Makes the figures anew from its share of the record's zombies; none until the pen is built.
  void Load(const KVMRJSON& base, const ZombieData& zombieData);

 protected:
  void OnUpdate() override;

 private:
  void PlanVoice();

  const House& house_;
  const int zagonID_;
  AudioSource sound_;
  std::vector<Object*> figures_;
  float timetovoice_ = 0;
};

}  // namespace dunmere
