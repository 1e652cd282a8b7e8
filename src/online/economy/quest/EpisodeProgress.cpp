/*
 * Draws the progress of the base's current quest episode. EpisodeOf picks the episode, and each
 * one is shown as a counted bar, a percentage bar, a set of costs or a row of faces. Everything is
 * computed from the base passed in, and nothing is changed.
 */
#include "online/economy/quest/EpisodeProgress.h"

#include "data/rules/OnlineHelpers.h"
#include "online/economy/quest/QuestRules.h"
#include "online/items/ItemWidgets.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;
using namespace QuestRules;

namespace {

constexpr float kIconSize = 72;

Box Meter(const std::string& name, std::string icon, float share, std::string text) {
  return Row(Image(std::move(icon), kIconSize), Bar(name + "Bar", share).Grow(),
             Label(name + "Text", std::move(text)).Bold().OneLine());
}

Box Tally(const std::string& name, std::string icon, int value, int target) {
  // Keeps the bar and the text within the target: 7 of 5 shows as 5/5, and a negative value as 0.
  // The target must be above zero, as it is divided by below.
  value = std::clamp(value, 0, target);
  return Meter(name, std::move(icon), static_cast<float>(value) / static_cast<float>(target),
               std::to_string(value) + "/" + std::to_string(target));
}

Nodes Materials(const KVMRJSON& base) {
  Nodes costs;
  for (const auto& [item, amount] : kLaboratoryCost)
    costs.Add(ItemCost("global" + std::string(NameOf(item)), item, amount, base));
  return Nodes::Of(Tally("globalRooms", "icons/build", base.rms, kMaxRooms), Row(costs).Gap(32).Centred());
}

Box Faces(const KVMRJSON& base, const ZombieData& zombieData) {
  Nodes faces;
  // Each look is an index into zombieData. All the faces are always laid out, and only the check
  // mark depends on whether that look is penned.
  for (const int look : kFirstEight) {
    const bool isPenned = IsPenned(base, look);
    faces.Add(Stack(Image(zombieData[look].head, 84, 104).Trimmed(), Stack(Image("ui/check", 28).Tint(kLightPaper))
                                                                         .On(Surface::Well, kMoss)
                                                                         .Pad(4)
                                                                         .At(kBottomRight)
                                                                         .Shift(6, 14)
                                                                         .Named("globalZchecks")
                                                                         .Visible(isPenned)));
  }
  // There are as many columns as looks, so the faces form a single row.
  return Grid(Count(kFirstEight), faces).Gap(8);
}

}  // namespace

Nodes EpisodeProgress(const KVMRJSON& base, const ZombieData& zombieData) {
  switch (EpisodeOf(base)) {
    case Episode::Car: return Tally("globalCar", "icons/car", base.car, 1);
    case Episode::Map: return Tally("globalMap", "icons/raid", base.gl2, kMapPieces);
    // The bar fills as gl3 falls: it is empty when gl3 equals kLabGuards and full at 0.
    case Episode::Scientist: return Tally("globalGuards", "icons/skull", kLabGuards - base.gl3, kLabGuards);
    case Episode::Laboratory: return Materials(base);
    case Episode::Zombies: return Faces(base, zombieData);
    case Episode::Vaccine:
      // The share is cast to float before dividing, and the percentage is multiplied by 100 first.
      // Otherwise whole-number division would give 0 until the last step.
      return Meter("globalVaccine", "icons/moon", static_cast<float>(base.gl6) / kVaccineSteps,
                   std::to_string(base.gl6 * 100 / kVaccineSteps) + "%");
    case Episode::Epidemic:
      // gl7p is already a percentage, so the text shows it as it is and the bar takes a hundredth
      // of it: 25 gives 0.25.
      return Nodes::Of(
          Meter("globalEpidemy", "icons/medkits", OnlineHelpers::MakeFloat(base.gl7p) / 100, Literal(base.gl7p) + "%"),
          Label("globalEpidemyZombies", Tr("glvzombs") + " " + std::to_string(base.gl7z.size())));
  }
  // An episode without a case above shows nothing.
  return {};
}

}  // namespace dunmere
