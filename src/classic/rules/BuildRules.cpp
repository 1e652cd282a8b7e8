/*
 * Prices the things the home can build, decides whether one may be built, and applies it to the
 * record. A table pairs each price with its effect, and Build runs the checks before it touches
 * the record, so a failed build changes nothing.
 */
#include "classic/rules/BuildRules.h"

#include <array>

namespace dunmere::classic {
namespace {

constexpr float kDefenceHealthPerGrade = 600;

struct BuildItem {
  BuildPrice price;
  void (*effect)(KVMRXML&);
};

// Health is set, not added, so whatever was left of the old barricade is dropped. A type at index
// 0 gets 600, one at index 2 gets 1800.
void Barricade(KVMRXML& record, BlocksType type) {
  record.blocksType = type;
  record.blocksHealth = kDefenceHealthPerGrade * static_cast<float>(ToIndex(type) + 1);
}

void Spikes(KVMRXML& record, PinsType type) {
  record.pinsType = type;
  record.pinsHealth = kDefenceHealthPerGrade * static_cast<float>(ToIndex(type) + 1);
}

// Item n sits at position n - 1. BuildRefusal and BuildTargetOf name items by number, so a
// reordered row must be changed there too.
const std::array<BuildItem, kBuildItemCount> kItems = {{
    {{.wood = 12, .metal = 4}, [](KVMRXML& r) { r.beds += 1; }},
    {{.wood = 6, .metal = 14}, [](KVMRXML& r) { r.tools += 1; }},
    {{.metal = 4, .food = 2}, [](KVMRXML& r) { r.traps += 1; }},
    {{.wood = 2, .metal = 3}, [](KVMRXML& r) { r.filters += 1; }},
    {{.wood = 36, .metal = 4}, [](KVMRXML& r) { Barricade(r, BlocksType::Wood); }},
    {{.stone = 36, .metal = 4}, [](KVMRXML& r) { Barricade(r, BlocksType::Stone); }},
    {{.wood = 4, .metal = 36}, [](KVMRXML& r) { Barricade(r, BlocksType::Iron); }},
    {{.wood = 3, .metal = 12}, [](KVMRXML& r) { Spikes(r, PinsType::Short); }},
    {{.wood = 6, .metal = 24}, [](KVMRXML& r) { Spikes(r, PinsType::Long); }},
    {{.wood = 8, .metal = 48}, [](KVMRXML& r) { Spikes(r, PinsType::Circular); }},
    {{.wood = 6, .metal = 25}, [](KVMRXML& r) { r.bullets += 50; }},
    {{.wood = 10, .metal = 50}, [](KVMRXML& r) { r.bullets += 100; }},
}};

bool Valid(int item) { return item >= 1 && item <= kBuildItemCount; }

}  // namespace

BuildPrice BuildPriceOf(int item) { return Valid(item) ? kItems[item - 1].price : BuildPrice{}; }

bool CanBuild(const KVMRXML& record, int item) {
  // An unknown item has an all-zero price and would pass as free without the first test.
  if (!Valid(item) || record.actions <= 0) return false;
  const BuildPrice price = BuildPriceOf(item);
  return record.wood >= price.wood && record.stone >= price.stone && record.metal >= price.metal &&
         record.food >= price.food;
}

std::optional<std::string> BuildRefusal(const KVMRXML& record, int item) {
  // Tools can be built only while there are none, and both bullet items need exactly one.
  if (item == 2 && record.tools > 0) return "toolsone";
  if ((item == 11 || item == 12) && record.tools != 1) return "toolsneed";
  return std::nullopt;
}

BuildResult Build(KVMRXML& record, int item) {
  // Refusal is tested first, so a second set of tools is Refused even when it is also too dear. An
  // unknown item passes this test and ends as Unaffordable.
  if (BuildRefusal(record, item)) return BuildResult::Refused;
  if (!CanBuild(record, item)) return BuildResult::Unaffordable;
  const BuildPrice price = BuildPriceOf(item);
  record.wood -= price.wood;
  record.stone -= price.stone;
  record.metal -= price.metal;
  record.food -= price.food;
  record.actions -= 1;
  kItems[item - 1].effect(record);
  return BuildResult::Built;
}

BuildTarget BuildTargetOf(int item) {
  if (item >= 5 && item <= 7) return BuildTarget::Barricade;
  if (item >= 8 && item <= 10) return BuildTarget::Spikes;
  return BuildTarget::Stock;
}

}  // namespace dunmere::classic
