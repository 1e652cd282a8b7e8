/*
 * Fills one pen with wandering figures for its share of the record's zombies, and plays a groan
 * for the whole pen at random intervals. Load must run again whenever the record's zombies change,
 * as the figures do not follow it by themselves.
 */
#include "online/home/pens/OnlineZagon.h"

#include "engine/world/World.h"
#include "online/combat/house/House.h"
#include "online/home/pens/ZagonZombie.h"

namespace dunmere {
namespace {

constexpr float kShortestSilence = 2.51f;
constexpr float kLongestSilence = 10.51f;
constexpr float kVoiceVolume = 0.5f;

}  // namespace

OnlineZagon::OnlineZagon(World& world, const House& house, int zagonID)
    : Object(world), house_(house), zagonID_(zagonID), sound_(world.engine.audio, world.engine.audio.effects) {}

void OnlineZagon::Load(const KVMRJSON& base, const ZombieData& zombieData) {
  for (Object* figure : std::exchange(figures_, {})) {
    figure->SetActive(false);
    figure->Destroy();
  }
  if (zagonID_ > base.zgn) return;

  const Rect area = house_.buildings.PenArea(zagonID_ - 1);
  // Pen 1 takes the first kZombiesPerPen entries, pen 2 the next, and the end of the list cuts the
  // last share short. Zombies further back therefore move up when one is eaten.
  for (int i = (zagonID_ - 1) * kZombiesPerPen; i < std::min(zagonID_ * kZombiesPerPen, Count(base.zmbs)); ++i) {
    auto& figure = world.Spawn<ZagonZombie>(house_, zombieData[base.zmbs[i].skin], area);
    figure.tag = kPenZombieTag;
    figures_.push_back(&figure);
  }
  sound_.x = area.Centre().x;
  PlanVoice();
}

void OnlineZagon::PlanVoice() {
  timetovoice_ = world.time.Now() + world.engine.decoration.Range(kShortestSilence, kLongestSilence);
}

void OnlineZagon::OnUpdate() {
  // An empty or unbuilt pen stays silent.
  if (figures_.empty() || world.time.Now() <= timetovoice_) return;
  PlanVoice();
  sound_.PlayOneShot("zombie/voice", kVoiceVolume);
}

}  // namespace dunmere
