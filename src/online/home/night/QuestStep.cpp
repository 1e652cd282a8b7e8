#include "online/home/night/QuestStep.h"

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

using OnlineHelpers::MakeFloat;

constexpr int kVaccineEpisode = 5;
constexpr int kEpidemicEpisode = 6;
constexpr float kWholeWorld = 100;
constexpr float kStrengthPerPercent = 500;
constexpr float kWipeOutChance = 0.1f;

std::string Stored(float value) { return FormatFixed(value, 2); }

/// Spends the healthy zombies' resistance on the carriers, oldest first, and gives what is left of it.
float Resist(std::vector<std::string>& carriers, float resistance, Random& random) {
  for (std::string& carrier : carriers) {
    if (resistance <= 0) break;
    const float strength = MakeFloat(carrier);
    if (strength > resistance) {
      carrier = Stored(strength - resistance);
      return 0;
    }
    resistance -= strength;
    if (random.Chance(kWipeOutChance)) carrier = Stored(0);
  }
  return resistance;
}

void SpreadEpidemic(KVMRJSON& base, Random& random) {
  const float progress = MakeFloat(base.gl7p);
  if (progress >= kWholeWorld) return;
  for (std::string& carrier : base.gl7z) {
    const float strength = MakeFloat(carrier);
    carrier = Stored(strength + strength * random.Range(0.1f, 0.26f));
  }
  const float resistanceLeft = Resist(base.gl7z, (progress + 1) * kStrengthPerPercent, random);

  float strength = 0;
  for (const std::string& carrier : base.gl7z) strength += MakeFloat(carrier);
  const float gain = std::clamp((strength - resistanceLeft) / kStrengthPerPercent, -kWholeWorld, kWholeWorld);
  base.gl7p = Stored(std::clamp(progress + gain, 0.f, kWholeWorld));
  std::erase_if(base.gl7z, [](const std::string& carrier) { return MakeFloat(carrier) <= 0; });
}

}  // namespace

void QuestStep(KVMRJSON& base, Random& random) {
  if (base.gle == kVaccineEpisode && base.gl6 < kVaccineSteps) ++base.gl6;
  if (base.gle == kEpidemicEpisode) SpreadEpidemic(base, random);
}

}  // namespace dunmere
