#include "online/home/night/NightEvents.h"

#include <fmt/core.h>

#include "core/Locale.h"
#include "core/Text.h"
#include "data/rules/OnlineHelpers.h"
#include "online/items/GunText.h"

namespace dunmere {
namespace {

using Kind = NightEvents::Kind;

constexpr int kFirstDayOfMishaps = 8;
constexpr int kLeastShotgunCondition = 75;
constexpr int kDeserterParts = 4;
constexpr const char* kDeathPicture = "icons/skull";

/// The labels of the first seven items, which are those that events deal in.
constexpr std::array<std::string_view, 7> kLabels = {"eventbullets", "eventfood",  "eventwater",  "eventwood",
                                                     "eventstone",   "eventmetal", "eventmedkits"};

Item AnyResource(Random& random) { return static_cast<Item>(random.Range(0, Count(kLabels))); }
std::string Loss(std::string_view label, int amount) { return fmt::format("{}: -{}", Tr(label), amount); }
std::string Loss(Item item, int amount) { return Loss(kLabels[ToIndex(item)], amount); }
std::string Deed(const OnlinePeople& who, const std::string& story) { return Literal(who.name) + " " + story; }

}  // namespace

OnlinePeople Bury(KVMRJSON& base, std::string id) {
  if (OnlineGuns* gun = base.FindGunOf(id)) gun->own.clear();
  const auto row = std::ranges::find(base.ppl, id, &OnlinePeople::id);
  OnlinePeople dead = std::move(*row);
  base.ppl.erase(row);
  ++base.lost;
  ++base.t4p;
  return dead;
}

NightEvent NightEvents::GetShotgunEvent() {
  if (base_.ppl.empty()) return {};
  const OnlinePeople& finder = random_.Pick(base_.ppl);
  const OnlineGuns shotgun{.gun = OnlineHelpers::GetRandomShotgun(random_),
                           .hp = random_.Range(kLeastShotgunCondition, kFullCondition + 1)};
  return FindGun(finder, Tr("event4") + "+ ", shotgun);
}

std::optional<NightEvent> NightEvents::RandomEvent() {
  const Kind last = base_.day < kFirstDayOfMishaps ? Kind::GunGift : Kind::PenBite;
  return Happen(static_cast<Kind>(random_.Range(0, ToIndex(last) + 1)));
}

std::optional<NightEvent> NightEvents::Happen(Kind kind) {
  const int people = Count(base_.ppl);
  const bool keepsZombies = base_.zgn >= 1 && !base_.zmbs.empty();
  switch (kind) {
    case Kind::FoodFind: return Gain("event1", Item::Food, random_.Range(2, 40));
    case Kind::CacheFind: return GainSome("event2");
    case Kind::GiftFind: return GainSome("event3");
    case Kind::GunFind:
    case Kind::GunGift: {
      if (people < 1) break;
      const OnlinePeople& finder = random_.Pick(base_.ppl);
      return FindGun(finder, kind == Kind::GunFind ? Tr("event4") + "+ " : Tr("event5"),
                     OnlineHelpers::UsedGun(random_));
    }
    case Kind::SpoiltFood: return Lose("event7", Item::Food, 1);
    case Kind::WetBullets: return Lose("event8", Item::Bullets, 2);
    case Kind::Theft: return Lose("event9", AnyResource(random_), 2);
    case Kind::Illness:
      if (people >= 2) return Die("event10");
      break;
    case Kind::Quarrel:
      if (people >= 3) return Quarrel();
      break;
    case Kind::Desertion:
      if (people >= 2) return Desert();
      break;
    case Kind::PenBreak:
      if (keepsZombies && people >= 1) return BreakPen();
      break;
    case Kind::PenBite:
      if (keepsZombies && people >= 2) return Die("oevent2");
      break;
  }
  return std::nullopt;
}

NightEvent NightEvents::Gain(std::string_view story, Item item, int amount) {
  *base_.Counter(item) += amount;
  return {.text = fmt::format("{}{}: +{}", Tr(story), Tr(kLabels[ToIndex(item)]), amount),
          .picture = ItemIcon(item),
          .isLucky = true};
}

NightEvent NightEvents::GainSome(std::string_view story) {
  const Item item = AnyResource(random_);
  return Gain(story, item, random_.Range(1, *base_.Counter(item) / 2));
}

std::optional<NightEvent> NightEvents::Lose(std::string_view story, Item item, int parts) {
  int& stock = *base_.Counter(item);
  if (stock < 1) return std::nullopt;
  const int amount = random_.Range(1, stock / parts);
  stock -= amount;
  return NightEvent{.text = Tr(story) + Loss(item, amount), .picture = ItemIcon(item)};
}

NightEvent NightEvents::FindGun(const OnlinePeople& finder, const std::string& story, const OnlineGuns& gun) {
  base_.guns.push_back(gun);
  return {.text = Deed(finder, story) + GunLine(gun),
          .picture = gunsData_[gun.gun].icon,
          .skins = {finder.skin},
          .isLucky = true};
}

NightEvent NightEvents::Die(std::string_view story) {
  const OnlinePeople victim = Bury(base_, random_.Pick(base_.ppl).id);
  return {.text = Deed(victim, Tr(story)) + Loss("eventpeople", 1),
          .picture = kDeathPicture,
          .skins = {victim.skin},
          .tookPeople = true};
}

NightEvent NightEvents::Quarrel() {
  const OnlinePeople first = Bury(base_, random_.Pick(base_.ppl).id);
  const OnlinePeople second = Bury(base_, random_.Pick(base_.ppl).id);
  return {.text = fmt::format("{} {}.\r\n{}", Deed(first, Tr("event11")), Literal(second.name), Loss("eventpeople", 2)),
          .picture = kDeathPicture,
          .skins = {first.skin, second.skin},
          .tookPeople = true};
}

NightEvent NightEvents::Desert() {
  const OnlinePeople deserter = random_.Pick(base_.ppl);
  std::string text = Deed(deserter, Tr("event12")) + Loss("eventpeople", 1) + ", " + Loss("eventguns", 1);
  for (const Item item : {Item::Bullets, Item::Food, Item::Water}) {
    int& stock = *base_.Counter(item);
    const int taken = random_.Range(0, stock / kDeserterParts);
    stock -= taken;
    text += ", " + Loss(item, taken);
  }
  const auto gun = std::ranges::find(base_.guns, deserter.id, &OnlineGuns::own);
  if (gun != base_.guns.end()) base_.guns.erase(gun);
  std::erase(base_.ppl, deserter);
  return {.text = std::move(text), .picture = "icons/lootbox", .skins = {deserter.skin}, .tookPeople = true};
}

NightEvent NightEvents::BreakPen() {
  const OnlinePeople& witness = random_.Pick(base_.ppl);
  const int escaped = random_.Range(1, Count(base_.zmbs));
  for (int i = 0; i < escaped; ++i) base_.zmbs.erase(base_.zmbs.begin() + random_.Range(0, Count(base_.zmbs)));
  return {.text = Deed(witness, Tr("oevent1")) + Loss("ozombie", escaped),
          .picture = "icons/pen",
          .skins = {witness.skin},
          .tookZombies = true};
}

}  // namespace dunmere
