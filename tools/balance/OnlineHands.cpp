#include "OnlineHands.h"

#include <fmt/core.h>

#include <cstdlib>
#include <limits>
#include <map>

#include "core/NumberText.h"
#include "data/rules/OnlineHelpers.h"
#include "online/combat/rules/GunRules.h"
#include "online/home/build/BuildRules.h"
#include "online/home/night/NightStep.h"

namespace dunmere {
namespace {

constexpr int kMostPanelsAtDusk = 12;
constexpr int kMostFences = 12;
constexpr int kMostHouses = 8;
constexpr int kMostFightsPerRaid = 2;
/// A ruin held by more than this for each survivor is left alone.
constexpr float kMostDefendersPerFighter = 4;
constexpr int kMostBatches = 6;
constexpr int kBulletsPerSurvivor = 60;
constexpr int kRoomsWanted = 3;
/// Bullets that are never bartered away, for each survivor.
constexpr int kReservedBullets = 30;
/// Batches of bullets whose metal and wood are bought at a time.
constexpr int kBatchesBought = 2;
/// Food and water for that many nights are kept in store.
constexpr int kSupplyNights = 2;
constexpr int kFencesWanted = 4;
/// One survivor always stays at home, so that a lost fight at the ruins cannot end the run: a raid needs at least
/// this many, to send out a squad of two.
constexpr int kLeastSurvivorsToRaid = 3;
/// A medkit brings a fallen fighter back, so a squad sets out only with this many for each of them, and the trader
/// is asked for them as well.
constexpr int kMedkitsPerFighter = 2;
/// Ahead of any damage a second that a blade or club deals.
constexpr float kFirearmWorth = 10000;
constexpr int kMostPointsAtOnce = 30;
/// With a car, the fuel asked of the trader: enough for the longest road of a night.
constexpr int kFuelWanted = 150;

}  // namespace

std::string OnlineHands::Do(std::string_view command) {
  const Result<std::string> answer = playtest_.Run(command);
  if (!answer) throw PlayError(fmt::format("{}: {}", command, answer.error()));
  return *answer;
}

KVMRJSON& OnlineHands::Base() {
  KVMRJSON* base = player().Record();
  if (!base) throw PlayError("the scene has no record");
  return *base;
}

bool OnlineHands::Trace(std::string_view name, std::string_view why) {
  if (std::getenv("BALANCE_TRACE")) fmt::print(stderr, "  {}: {}\n", name, why);
  return false;
}

bool OnlineHands::IsEnabled(std::string_view name) {
  const ui::Widget* widget = player().Find(name);
  return widget && widget->IsEnabled();
}

const ui::Widget* OnlineHands::RowOf(Item item, bool isTraders) {
  const std::string name = fmt::format("trade{}", NameOf(item));
  const ui::Widget* side = player().Find(isTraders ? "traderContent" : "ourContent");
  for (int index = 0; const ui::Widget* row = player().Find(fmt::format("{}#{}", name, index)); ++index) {
    if (IsWithin(row, side)) return row;
  }
  return nullptr;
}

bool OnlineHands::TapIn(std::string_view name, const ui::Widget* outer) {
  if (!outer) return false;
  for (int index = 0; const ui::Widget* widget = player().Find(fmt::format("{}#{}", name, index)); ++index) {
    if (IsWithin(widget, outer)) return TryTap(fmt::format("{}#{}", name, index));
  }
  return false;
}

bool OnlineHands::IsWithin(const ui::Widget* inner, const ui::Widget* outer) {
  while (inner && inner != outer) inner = inner->Parent();
  return inner != nullptr;
}

std::optional<std::string> OnlineHands::NthIn(std::string_view name, const ui::Widget* outer, int index) {
  if (!outer) return std::nullopt;
  for (int any = 0; const ui::Widget* widget = player().Find(fmt::format("{}#{}", name, any)); ++any) {
    if (IsWithin(widget, outer) && index-- == 0) return fmt::format("{}#{}", name, any);
  }
  return std::nullopt;
}

bool OnlineHands::CanRaidSafely() {
  const int squad = Count(Base().ppl) - 1;
  return Base().rdtm > 0 && Count(Base().ppl) >= kLeastSurvivorsToRaid && Base().meds >= kMedkitsPerFighter * squad;
}

bool OnlineHands::HasFallen() { return player().Find("secondChancePanel") || player().Find("gameoverPanel"); }

bool OnlineHands::IsNight() { return player().Record() && !player().Record()->isd && IsHome(); }

void OnlineHands::Enter() {
  Do("enter OfflineHome");
  player().Wait(1);
}

void OnlineHands::ClearNight() {
  player().WaitUntil([&] { return IsNight() || HasFallen(); }, kLongestNightFall);
  for (int tries = 0; tries < kMostPanelsAtDusk && !HasFallen(); ++tries) {
    try {
      player().Reach("nextdayButton");
      return;
    } catch (const PlayError&) {
      if (player().Find("TutorialSkip")) {
        player().Tap("TutorialSkip");
      } else {
        player().PressKey(Key::Escape);
      }
      player().Wait(0.5f);
    }
  }
  player().Reach("nextdayButton");
}

bool OnlineHands::LetDayRun() {
  if (player().Find("TutorialSkip")) player().Tap("TutorialSkip");
  player().Tap("speedButton");
  player().Tap("speedButton");
  const bool ended = player().WaitUntil(
      [&] {
        if (player().Find("TutorialSkip")) player().Tap("TutorialSkip");
        return HasFallen() || IsNight();
      },
      kLongestWave);
  if (!ended) throw PlayError(fmt::format("the wave of day {} did not end", Base().day));
  return !HasFallen();
}

bool OnlineHands::Arrive(const std::function<bool()>& there) {
  // The way may show an advertisement, which is closed once it lets itself be.
  return player().WaitUntil(
      [&] {
        if (player().Find("adCloseButton")) TryTap("adCloseButton");
        return there();
      },
      kLongestNightFall * 2);
}

void OnlineHands::ComeHome() {
  if (!Arrive([&] { return IsHome() || HasFallen(); }))
    throw PlayError("the squad did not come home from" + OpenPanels());
  if (!HasFallen()) ClearNight();
}

std::string OnlineHands::OpenPanels() {
  std::string panels = player().GetGame().SceneName();
  for (const ui::Panel* panel : player().GetGame().canvas.OpenPanels()) panels += " " + panel->Name();
  return panels;
}

bool OnlineHands::TryTap(std::string_view name) {
  if (!player().Find(name)) return Trace(name, "missing");
  try {
    player().Tap(name);
    return true;
  } catch (const PlayError& error) {
    return Trace(name, error.what());
  }
}

int OnlineHands::Keeper() {
  int keeper = 0;
  float least = std::numeric_limits<float>::max();
  for (int person = 0; person < Count(Base().ppl); ++person) {
    const float worth = WorthOf(Base().ppl[person]);
    if (worth < least) {
      least = worth;
      keeper = person;
    }
  }
  return keeper;
}

float OnlineHands::Worth(const OnlineGuns& gun) {
  if (gun.hp == kBrokenGun) return 0;
  const GunSpecs& specs = player().GetGame().carrier.tables.gunsData[gun.gun];
  const float perSecond = static_cast<float>(specs.damage) / std::max(specs.firerate, 0.1f);
  return specs.reload.empty() ? perSecond : kFirearmWorth + perSecond;
}

float OnlineHands::WorthOf(const OnlinePeople& person) {
  const OnlineGuns* gun = Base().FindGunOf(person.id);
  return gun ? Worth(*gun) : 0;
}

void OnlineHands::Muster() {
  if (!TryTap("peopleButton")) return;
  for (int person = 0; person < Count(Base().ppl); ++person) {
    if (person > 0 && !TryTap("PeopleRight")) break;
    for (int points = 0; points < kMostPointsAtOnce; ++points) {
      if (!TryTap("peopleHPplus") && !TryTap("peopleLVplus") && !TryTap("peopleSTplus")) break;
    }
    const std::vector<OnlineGuns>& guns = Base().guns;
    const std::string& id = Base().ppl[person].id;
    const auto own = std::ranges::find(guns, id, &OnlineGuns::own);
    int best = -1;
    for (int index = 0; index < Count(guns); ++index) {
      const float bar = best < 0 ? (own == guns.end() ? 0 : Worth(*own)) : Worth(guns[best]);
      if (guns[index].InStorage() && Worth(guns[index]) > bar) best = index;
    }
    if (best < 0 || !TryTap("ChangeGunOpen")) continue;
    // The list leaves out the survivor's own gun.
    const int row = best - (own != guns.end() && own - guns.begin() < best ? 1 : 0);
    if (!TryTap(fmt::format("ChangeGun#{}", row))) TryTap("ChangeGunClose");
  }
  TryTap("PeopleClose");
  ClearNight();
}

void OnlineHands::Repair() {
  if (!TryTap("repairButton")) return;
  for (int index = 0; index < kMostFences; ++index) {
    const std::string name = fmt::format("Repair#{}", index);
    if (!player().Find(name) || !TryTap(name)) continue;
    if (!TryTap("repairyesButton")) TryTap("RepairNo");
  }
  TryTap("CloseRepair");
}

void OnlineHands::Build() {
  if (!TryTap("buildButton")) return;
  // The car opens the city, the battles and the rides, and six more hours of raids a night.
  if (Base().car <= 0) TryTap("buildcarButton");
  if (Base().rms < kRoomsWanted) TryTap("buildroomButton");
  // A trap and a filter are cheap, and feed and water a survivor a night between them.
  if (Base().trp < Count(Base().ppl) / 2) TryTap("buildtrapButton");
  if (Base().fltr < Count(Base().ppl) / 2) TryTap("buildfilterButton");
  if (Base().rms >= 2) {
    if (Base().tls <= 0) TryTap("buildverstakButton");
    for (int batch = 0; batch < kMostBatches && Base().blts < kBulletsPerSurvivor * Count(Base().ppl); ++batch) {
      if (!TryTap("buildbullets50Button")) break;
    }
  }
  if (Base().rms >= kRoomsWanted) {
    for (const char* defence : {"buildprovolokaButton", "buildwoodwallButton", "buildstonewallButton"}) {
      if (Count(Base().fncs) < kFencesWanted) TryTap(defence);
    }
  }
  TryTap("BuildClose");
  ClearNight();
}

void OnlineHands::Trade() {
  // In the order of need.
  std::vector<std::pair<Item, int>> wanted;
  std::map<Item, int> kept;
  const auto want = [&](Item item, int count) {
    if (count > 0) wanted.emplace_back(item, count);
  };
  const auto plan = [&](const std::vector<Cost>& price, int times) {
    for (const Cost& cost : price) {
      kept[cost.item] += times * cost.amount;
      want(cost.item, kept[cost.item] - *Base().Counter(cost.item));
    }
  };
  const int survivors = Count(Base().ppl);
  for (const Item item : {Item::Food, Item::Water}) {
    kept[item] = kSupplyNights * kRation * survivors;
    want(item, kept[item] - *Base().Counter(item));
  }
  want(Item::Medkits, kMedkitsPerFighter * survivors - Base().meds);
  // The second room takes in two more survivors and makes the raids safe, which outweighs any stock of bullets:
  // until it stands, the bullets beyond the reserve go to pay for it.
  const bool isSavingForRoom = Base().rms < 2;
  const bool isShortOfBullets = !isSavingForRoom && Base().blts < kBulletsPerSurvivor * survivors;
  if (isShortOfBullets) want(Item::Bullets, kBulletsPerSurvivor * survivors - Base().blts);
  // With a workbench, metal and wood bought for bullets come back as more bullets.
  if (Base().tls > 0 && isShortOfBullets) {
    plan(QuoteBuild(Base(), BuildCard::Of(Supply::Bullets50)).price, kBatchesBought);
  }
  if (isSavingForRoom) plan(QuoteBuild(Base(), BuildCard::Of(Building::Room)).price, 1);
  // Fuel is worth buying only with a car, and after what the base lives on.
  if (Base().car > 0) {
    kept[Item::Fuel] = kFuelWanted;
    want(Item::Fuel, kFuelWanted - Base().fuel);
  }
  kept[Item::Bullets] = isShortOfBullets ? Base().blts : kReservedBullets * survivors;

  const auto valueOf = [](Item item, bool isTraders) { return OnlineHelpers::Price(NameOf(item), isTraders, 0, 0); };
  const auto isWanted = [&](Item item) {
    return std::ranges::find(wanted, item, &std::pair<Item, int>::first) != wanted.end();
  };
  const auto spareOf = [&](Item item) { return isWanted(item) ? 0 : *Base().Counter(item) - kept[item]; };
  constexpr Item kGiven[] = {Item::Wood, Item::Stone, Item::Metal, Item::Bullets};
  float budget = 0;
  for (const Item item : kGiven)
    budget += static_cast<float>(std::max(0, spareOf(item) / 10 * 10)) * valueOf(item, false);
  if (wanted.empty() || budget <= 0 || !TryTap("changeButton")) return;
  player().Wait(1);
  bool isAsking = false;
  for (const auto& [item, count] : wanted) {
    for (int tens = 0; tens < (count + 9) / 10 && 10 * valueOf(item, true) <= budget; ++tens) {
      if (!TapIn("Plus10", RowOf(item, true))) break;
      budget -= 10 * valueOf(item, true);
      isAsking = true;
    }
  }
  for (const Item item : kGiven) {
    // Each tap lays the panel out anew, so rows are looked up again every time.
    for (int given = 0; isAsking && given + 10 <= spareOf(item) && !IsEnabled("tradeButton"); given += 10) {
      if (!TapIn("Plus10", RowOf(item, false))) break;
    }
  }
  Trace("trade", IsEnabled("tradeButton") ? "made" : "refused");
  if (IsEnabled("tradeButton")) TryTap("tradeButton");
  TryTap("ChangeClose");
  ClearNight();
}

bool OnlineHands::Raid(RunResult& result) {
  if (!TryTap("raidButton") || !TryTap("forestButton")) {
    TryTap("RaidClose");
    return false;
  }
  Arrive([&] { return player().Find("mapPanel") || player().Find("TutorialSkip"); });
  while (TryTap("TutorialSkip")) player().Wait(0.2f);
  if (!player().Record()) throw PlayError("the raid did not open: " + OpenPanels());
  const int survivors = Count(Base().ppl);
  int fights = 0;
  for (int index = 0; index < kMostHouses && fights < kMostFightsPerRaid && !HasFallen(); ++index) {
    const std::string name = fmt::format("destroyedHouse{}", index);
    const ui::Widget* widget = player().Find(name);
    if (!widget || !widget->IsEnabled() || !TryTap(name)) continue;
    // Looking into a ruin costs nothing: a squad too weak for it walks away.
    const std::optional<int> defenders = ParseInt(Do("count Enemy"));
    Trace(name, fmt::format("{} defenders", defenders.value_or(-1)));
    if (!defenders ||
        static_cast<float>(*defenders) > kMostDefendersPerFighter * static_cast<float>(Count(Base().ppl) - 1)) {
      TryTap("Runaway");
      player().WaitUntil([&] { return player().Find("mapPanel") != nullptr; }, kLongestNightFall);
      continue;
    }
    if (!Fight(result)) break;
    ++fights;
    // After a loss at the ruins, the wounded go home.
    if (Count(Base().ppl) < survivors) break;
  }
  if (HasFallen()) return true;
  TryTap("Runaway");
  if (player().Find("GoHomeAsk")) {
    TryTap("GoHomeAsk");
    TryTap("GoHome");
  }
  ComeHome();
  return true;
}

bool OnlineHands::Fight(RunResult& result) {
  if (!TryTap("attackButton") || !TryTap("AttackTakeAll")) return false;
  TryTap("AttackTakeAllByType");
  const int squad = Count(Base().ppl);
  const std::optional<std::string> keeper = NthIn("check", player().Find("attackPanel"), Keeper());
  if (!keeper || !TryTap(*keeper) || !TryTap("AttackStart")) {
    TryTap("AttackClose");
    return false;
  }
  ++result.raids;
  TryTap("speedButton");
  TryTap("speedButton");
  // A fight that has eaten half the medkits is going badly: the squad runs while it still can.
  const int retreatAt = (Base().meds + 1) / 2;
  bool isRunning = false;
  const bool ended = player().WaitUntil(
      [&] {
        if (!isRunning && player().Record() && Base().meds < retreatAt && player().Find("Runaway")) {
          isRunning = TryTap("Runaway");
          if (isRunning) ++result.retreats;
        }
        return player().Find("awardPanel") || player().Find("awardgunPanel") || HasFallen();
      },
      kLongestWave);
  if (!ended) throw PlayError("the raid's fight did not end");

  if (player().Find("awardgunPanel")) {
    TryTap("check#1");
    TryTap("CloseAwardGun");
    player().WaitUntil([&] { return player().Find("awardPanel") != nullptr; }, 5);
  }
  if (!isRunning && ParseInt(Do("count Enemy")) == 0) ++result.raidsWon;
  if (player().Record()) {
    result.fallenInRaids += std::max(0, squad - Count(Base().ppl));
    Trace("fight",
          fmt::format("{} survivors, {} medkits and {} bullets after it", Base().ppl.size(), Base().meds, Base().blts));
  }
  TryTap("AwardOK");
  player().WaitUntil([&] { return player().Find("mapPanel") != nullptr || HasFallen(); }, kLongestNightFall);
  return true;
}

bool OnlineHands::TakeSecondChance() {
  if (!player().Find("secondChancePanel") || !TryTap("SecondChanceYes")) return false;
  ComeHome();
  return true;
}

void OnlineHands::NextDay() {
  player().Tap("nextdayButton");
  if (player().Find("OraculYes")) player().Tap("OraculYes");
  if (Base().isd != true) throw PlayError("the day did not start");
}

}  // namespace dunmere
