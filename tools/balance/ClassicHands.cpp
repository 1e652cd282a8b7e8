#include "ClassicHands.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "OnlineHands.h"
#include "Playtest.h"
#include "classic/home/HomeOv.h"
#include "classic/meeting/BattleOv.h"
#include "classic/raid/RaidOv.h"
#include "classic/rules/BuildRules.h"
#include "classic/rules/ClassicGunRules.h"
#include "classic/rules/TeamRules.h"
#include "classic/rules/TradeRules.h"
#include "core/Locale.h"
#include "core/NumberText.h"

namespace dunmere {
namespace {

using namespace classic;

constexpr int kMostPanelsAtDusk = 12;
/// Longer than any room's fight or any meeting lasts at the top speed.
constexpr float kLongestFight = 600;
constexpr float kLongestScene = 30;
/// Build items, as the panel numbers them.
constexpr int kBed = 1, kTools = 2, kTrap = 3, kFilter = 4, kWoodBarricade = 5, kStoneBarricade = 6, kIronBarricade = 7,
              kShortSpikes = 8, kLongSpikes = 9, kCircularSpikes = 10, kBullets50 = 11, kBullets100 = 12;
/// A barricade or spikes below this share of their kind's full health are built anew.
constexpr float kRebuildBelow = 0.4f;
constexpr float kFullStrength[] = {600, 1200, 1800};
/// Bullets kept at home for each mouth: below it, more are made or bartered for.
constexpr int kBulletsPerMouth = 60;
/// Food and water for that many nights, for each mouth, before any is bartered for.
constexpr int kSupplyNights = 2;
constexpr int kRation = 2;
/// What is kept of each material for the builds before any of it is bartered away.
constexpr int kKeptWood = 40, kKeptStone = 36, kKeptMetal = 60, kKeptMedkits = 20;
/// A raid takes along this share of the home's bullets and medkits, at least one medkit when there is any.
constexpr float kRaidShare = 0.5f;
constexpr int kLeastRaidBullets = 100;
constexpr int kHomeMedkits = 3;
/// No raid sets out with fewer bullets than this for each member.
constexpr int kLeastRaidBulletsEach = 20;

int Mouths(const KVMRXML& record) { return Count(record.people) + 1; }

class ClassicHands {
 public:
  ClassicHands(std::uint64_t seed, const std::filesystem::path& dataFolder)
      : playtest_(PlaytestOptions{.dataFolder = dataFolder, .seed = seed}) {}

  Player& player() { return playtest_.player; }

  std::string Do(std::string_view command) {
    const Result<std::string> answer = playtest_.Run(command);
    if (!answer) throw PlayError(fmt::format("{}: {}", command, answer.error()));
    return *answer;
  }

  bool TryTap(std::string_view name) {
    const ui::Widget* widget = player().Find(name);
    if (!widget || !widget->IsEnabled()) return OnlineHands::Trace(name, "missing");
    try {
      player().Tap(name);
      return true;
    } catch (const PlayError& error) {
      return OnlineHands::Trace(name, error.what());
    }
  }

  Scene& Current() { return player().GetGame().CurrentScene(); }

  /// Waits until `there` holds, closing the advertisement that the way may show; false if it never does.
  bool Arrive(const std::function<bool()>& there) {
    return player().WaitUntil(
        [&] {
          if (player().Find("adCloseButton")) TryTap("adCloseButton");
          return there();
        },
        kLongestScene * 2);
  }
  HomeOv* Home() { return dynamic_cast<HomeOv*>(&Current()); }
  RaidOv* Raid() { return dynamic_cast<RaidOv*>(&Current()); }
  BattleOv* Meet() { return dynamic_cast<BattleOv*>(&Current()); }

  const KVMRXML& Record() {
    if (HomeOv* home = Home()) return home->Home().record;
    if (RaidOv* raid = Raid()) return raid->Record();
    if (BattleOv* meet = Meet()) return meet->Record();
    throw PlayError("the scene has no classic record");
  }

  bool IsOver() { return player().Find("gameoverPanel") != nullptr; }
  bool IsMenu() { return player().GetGame().SceneName() == "MainMenu"; }
  bool IsNight() { return Home() && !Home()->Home().record.isDay && player().Find("nextdayButton"); }

  /// Why the run ended, as the game-over panel tells it.
  std::string Reason() {
    const ui::Widget* info = player().Find("info");
    const std::string text = info ? info->Text() : "";
    constexpr std::pair<const char*, const char*> kReasons[] = {{"youdiedhunger", "Food"},
                                                                {"youdiedthirst", "Water"},
                                                                {"eatbrains", "Zombie"},
                                                                {"youdiedraid", "Raid"},
                                                                {"youwereshot", "Shot"}};
    for (const auto& [code, reason] : kReasons) {
      if (text == Tr(code)) return reason;
    }
    return "?";
  }

  /// A new character, and its first day under way.
  void NewCharacter() {
    for (const char* tutorial : {"TutorT1", "TutorT2", "TutorT3"}) Do(fmt::format("pref {} 1", tutorial));
    Do("tap OpenMode");
    Do("tap StartGame");
    Do("type namefield Ann");
    Do("tap CharComplete");
    if (!player().WaitUntil([&] { return Home() != nullptr; }, kLongestScene)) throw PlayError("no classic home");
    player().Wait(1);
  }

  /// Lets the wave run at the top speed; false if the run ended.
  bool LetDayRun() {
    TryTap("speedButton");
    TryTap("speedButton");
    if (!player().WaitUntil([&] { return IsNight() || IsOver(); }, kLongestWave)) {
      throw PlayError(fmt::format("the classic wave of day {} did not end", Record().day));
    }
    return !IsOver();
  }

  /// Closes the night's notices until the home's own buttons can be pressed.
  void ClearNight() {
    player().WaitUntil([&] { return IsNight() || IsOver(); }, kLongestScene);
    for (int tries = 0; tries < kMostPanelsAtDusk && !IsOver(); ++tries) {
      try {
        player().Reach("nextdayButton");
        return;
      } catch (const PlayError&) {
        if (!TryTap("SurvOK") && !TryTap("CloseNewSurv") && !TryTap("EventClose")) player().PressKey(Key::Escape);
        player().Wait(0.5f);
      }
    }
    if (!IsOver()) player().Reach("nextdayButton");
  }

  float Worth(const Guns& gun) {
    const GunSpecs& row = player().GetGame().carrier.tables.gunsData[gun.Gun];
    const ClassicGunStats stats = ClassicGunStats::Of(row, gun.Lvl, Shooter::Survivor);
    return static_cast<float>(stats.damage) / std::max(stats.fireRate, 0.05f);
  }

  int GunOf(std::string_view id) {
    const std::vector<Guns>& guns = Record().guns;
    const auto found = std::ranges::find(guns, id, &Guns::Owner);
    return found == guns.end() ? -1 : static_cast<int>(found - guns.begin());
  }

  /// Hands each of the people the best gun in storage when it beats his own; the player keeps his rifle.
  void Arm() {
    for (int person = 0; person < Count(Record().people); ++person) {
      const std::string id = Record().people[person].ID;
      const int own = GunOf(id);
      int best = -1;
      for (int index = 0; index < Count(Record().guns); ++index) {
        const Guns& gun = Record().guns[index];
        const float bar = best >= 0 ? Worth(Record().guns[best]) : own >= 0 ? Worth(Record().guns[own]) : 0;
        if (gun.Owner.empty() && Worth(gun) > bar) best = index;
      }
      if (best < 0) continue;
      if (!TryTap("survsButton")) return;
      // The player's row comes first.
      if (TryTap(fmt::format("ChangeGun#{}", person + 1))) TryTap(fmt::format("cgbutton#{}", best));
      TryTap("SurvChangeGunClose");
      TryTap("SurvsClose");
    }
  }

  void Build(bool isUrgentOnly = false) {
    const std::vector<std::vector<int>> wanted = ClassicBuilds(Record(), isUrgentOnly);
    if (wanted.empty() || Record().actions <= 0 || !TryTap("buildButton")) return;
    for (const std::vector<int>& choice : wanted) {
      for (const int item : choice) {
        if (Record().actions <= 0) break;
        if (CanBuild(Record(), item) && !BuildRefusal(Record(), item) && TryTap(fmt::format("build{}Button", item))) {
          break;
        }
      }
    }
    TryTap("BuildClose");
  }

  /// Barters the material that is most to spare for the food, water or bullets that run short.
  void Trade() {
    for (int trades = 0; trades < Mouths(Record()) && Record().actions > 0; ++trades) {
      const std::optional<TradeOffer> offer = ClassicTrade(Record());
      if (!offer) break;
      if (!player().Find("changePanel") && !TryTap("changeButton")) return;
      Do(fmt::format("choose ourDrop {}", offer->give));
      Do(fmt::format("choose ourcountDrop {}", offer->which));
      Do(fmt::format("choose otherDrop {}", offer->want));
      if (!TryTap("changemakeButton")) break;
    }
    if (player().Find("changePanel")) TryTap("ChangeClose");
  }

  /// With the actions left, the player's rifle a level up, which the home's defence stands on.
  void Upgrade() {
    if (Record().actions <= 0 || !TryTap("gunsButton")) return;
    const int rifle = GunOf(Record().player.ID);
    for (int tries = 0; rifle >= 0 && tries < 3 && Record().actions > 0; ++tries) {
      Do(fmt::format("choose gunsDrop {}", rifle));
      if (!TryTap("gunsUpgrade")) break;
    }
    TryTap("GunsClose");
  }

  /// Presses a stock button of the raid panel until the stock taken reaches `target`.
  void TakeAlong(const std::string& name, int target) {
    const auto taken = [&] {
      const ui::Widget* label = player().Find("raid" + name);
      return label ? ParseInt(label->Text()).value_or(0) : 0;
    };
    for (int presses = 0; presses < 200 && taken() < target; ++presses) {
      const int before = taken();
      // Held, the button steps by ten a frame after half a second.
      if (target - before > 30) {
        player().Tap(name + "Plus", 0.5f + static_cast<float>(target - before - 10) / 10 / 30);
      } else {
        player().Tap(name + "Plus");
      }
      if (taken() == before) break;
    }
    for (int presses = 0; presses < 50 && taken() > target; ++presses) player().Tap(name + "Minus");
  }

  int TeamSize() { return static_cast<int>(Team(Record()).size()); }

  /// Sends the player with his people for all the night's hours, with half the bullets and most of the medkits, goes
  /// into the houses that the team can take, and comes home, through a meeting when the way home has one. False if
  /// no raid could start.
  bool RaidNight(ClassicResult& result) {
    const KVMRXML& record = Record();
    // The player leads: his rifle fells a zombie a shot where a pistol takes several, and the team's medkits keep
    // him up. The others follow while actions are left, but for one that the night's barter or build keeps.
    const int team = std::min(Count(record.people) + 1, std::max(1, record.actions - 1));
    if (team <= 0 || record.raidmaxtime < kRaidLengths.front() || record.bullets < kLeastRaidBulletsEach * team ||
        record.medkits < 2 * team) {
      return false;
    }
    if (!TryTap("raidButton") || !TryTap("RaidChooseOpen")) return false;
    for (int member = 0; member < team; ++member) TryTap(fmt::format("survcheck#{}", member));
    if (!TryTap("MakeRaidChoose")) {
      TryTap("RaidChooseClose");
      TryTap("RaidClose");
      return false;
    }
    const int bullets =
        std::min(record.bullets, std::max(kLeastRaidBullets, static_cast<int>(kRaidShare * record.bullets)));
    TakeAlong("Bullets", bullets);
    // The home keeps a few medkits for the wave; the raid takes the rest.
    TakeAlong("Medkits", std::max(static_cast<int>(kRaidShare * record.medkits), record.medkits - kHomeMedkits));
    int hours = 0;
    for (const int length : kRaidLengths) {
      if (length <= record.raidmaxtime) hours = length;
    }
    TryTap(fmt::format("raidH{}", hours));
    if (!TryTap("RaidStart")) {
      TryTap("RaidClose");
      return false;
    }
    if (!Arrive([&] { return Raid() && player().Find("mapPanel"); })) {
      throw PlayError("the classic raid did not open");
    }
    ++result.raids;
    std::array<HouseType, kMapRows> houses{};
    for (int row = 0; row < kMapRows; ++row) houses[static_cast<std::size_t>(row)] = Raid()->Map().TypeOf(row);
    for (const int row : HousesToVisit(houses, TeamSize())) {
      // Home while the stock still carries the team through a room: a medkit and some bullets each.
      const KVMRXML& now = Record();
      if (now.raidcurrenttime <= 0 || TeamSize() == 0 || IsOver() || now.raidmedkits < TeamSize() ||
          now.raidbullets < kLeastRaidBulletsEach * TeamSize()) {
        break;
      }
      const int before = TeamSize();
      const int people = Count(Record().people);
      const auto raidGuns = [&] { return std::ranges::count(Record().guns, Guns::kLeftOnRaid, &Guns::Owner); };
      const auto gunsBefore = raidGuns();
      // The harder the house, the more medkits it takes to go in: one a member for each colour from green.
      const int colour = static_cast<int>(DifficultyOf(houses[static_cast<std::size_t>(row)]));
      if (Record().raidmedkits < (colour + 1) * TeamSize()) continue;
      if (!TryTap(fmt::format("house{}", row))) continue;
      ++result.rooms;
      TryTap("speedButton");
      TryTap("speedButton");
      bool isLeaving = false;
      const bool ended = player().WaitUntil(
          [&] {
            if (IsOver() || player().Find("completePanel")) return true;
            // Once someone has fallen, or the bullets are gone, the others walk out of the room.
            if (!isLeaving && (TeamSize() < before || Record().raidbullets <= 0)) isLeaving = TryTap("RunAway");
            return false;
          },
          kLongestFight);
      if (!ended) throw PlayError("a classic room's fight did not end");
      if (IsOver()) return true;
      const bool cleared = TeamSize() > 0 && ParseInt(Do("count Enemy")).value_or(1) == 0;
      result.roomsCleared += cleared;
      result.gunsFound += static_cast<int>(raidGuns() - gunsBefore);
      result.fallen += std::max(0, people - Count(Record().people));
      if (Count(Record().people) > people) ++result.rescued;
      OnlineHands::Trace(fmt::format("house{}", row),
                         fmt::format("house type {} {}, team {} of {}, {} bullets and {} medkits left",
                                     ToIndex(houses[static_cast<std::size_t>(row)]), cleared ? "cleared" : "left",
                                     TeamSize(), before, Record().raidbullets, Record().raidmedkits));
      TryTap("CloseRaidResults");
      if (TeamSize() < before) break;
    }
    TryTap("GoHomeAsk");
    TryTap("GoHome");
    if (!Arrive([&] { return (Home() && IsNight()) || (Meet() && player().Find("meetHud")) || IsMenu(); })) {
      throw PlayError("the classic raid did not go home");
    }
    if (Meet()) MeetOnTheWay(result);
    // Nobody of the team came back from the meeting: the main menu, and the home again.
    if (IsMenu()) {
      Do("enter Home");
      Arrive([&] { return IsNight(); });
    }
    if (!IsOver()) ClearNight();
    return true;
  }

  /// Trades with a friendly group when its gun beats the team's worst, fights a hostile one it can match and pays
  /// the others' toll, and goes on home.
  void MeetOnTheWay(ClassicResult& result) {
    ++result.meetings;
    player().Wait(1);
    const classic::Meeting& meeting = Meet()->GetMeeting();
    const int team = TeamSize();
    const int people = Count(Record().people);
    if (meeting.friendly) {
      float worst = std::numeric_limits<float>::max();
      for (const People* member : Team(Record())) {
        if (const int gun = GunOf(member->ID); gun >= 0) worst = std::min(worst, Worth(Record().guns[gun]));
      }
      if (TryTap("LoadChange")) {
        const Guns offered{.Gun = Meet()->GetMeeting().offer->gun, .Lvl = Meet()->GameLevel()};
        if (Worth(offered) > worst && TryTap("ChangeYes") && !player().Find("warningPanel")) {
          ++result.bought;
        }
        TryTap("WarningOk");
        TryTap("ChangeNo");
      }
    } else if (FightsToll(team, Count(meeting.strangers), Record().raidbullets, Record().raidmedkits)) {
      TryTap("StartFight");
      TryTap("speedButton");
      TryTap("speedButton");
      if (!player().WaitUntil([&] { return IsOver() || player().Find("resultsPanel"); }, kLongestFight)) {
        throw PlayError("the meeting's fight did not end");
      }
      if (IsOver()) return;
      result.meetingsWon += ParseInt(Do("count Enemy")).value_or(1) == 0;
      result.fallen += std::max(0, people - Count(Record().people));
    } else {
      ++result.paid;
      TryTap("Pay");
    }
    if (Meet()) TryTap("GoHome");
    if (!Arrive([&] { return IsNight() || IsMenu() || IsOver(); })) throw PlayError("the meeting did not go home");
  }

  void NextDay() {
    player().Tap("nextdayButton");
    if (!Record().isDay) throw PlayError("the classic day did not start");
  }

 private:
  Playtest playtest_;
};

}  // namespace

ClassicResult PlayClassic(ClassicStrategy strategy, std::uint64_t seed, const std::filesystem::path& dataFolder,
                          int lastDay) {
  ClassicHands hands(seed, dataFolder);
  ClassicResult result;
  hands.NewCharacter();
  KVMRXML lastMorning = hands.Record();
  const auto ended = [&] {
    result.fell = true;
    result.reason = hands.Reason();
    // The record is the next run's by now: what the home went into its last day with.
    const KVMRXML& record = lastMorning;
    OnlineHands::Trace(
        "classic run over",
        fmt::format("day {}, {} people, {} bullets, {} medkits, barricade {}, spikes {}", record.day,
                    record.people.size(), record.bullets, record.medkits, record.blocksHealth, record.pinsHealth));
    return result;
  };
  while (true) {
    const int day = hands.Record().day;
    if (!hands.LetDayRun()) return ended();
    result.daysSurvived = day;
    if (std::getenv("BALANCE_TRACE")) {
      const KVMRXML& record = hands.Record();
      fmt::print(stderr,
                 "classic day {} won: people {} beds {} blts {} food {} wtr {} wood {} stn {} mtl {} meds {} "
                 "barricade {} spikes {} filters {} traps {}\n",
                 day, record.people.size(), record.beds, record.bullets, record.food, record.water, record.wood,
                 record.stone, record.metal, record.medkits, record.blocksHealth, record.pinsHealth, record.filters,
                 record.traps);
    }
    if (day >= lastDay) return result;
    hands.ClearNight();
    if (hands.IsOver()) return ended();
    hands.Arm();
    if (strategy == ClassicStrategy::Active) {
      // What the home needs for tomorrow comes before the raid's actions.
      hands.Build(true);
      hands.RaidNight(result);
      if (hands.IsOver()) return ended();
      hands.Arm();
    }
    hands.Build();
    hands.Trade();
    hands.Upgrade();
    hands.NextDay();
    lastMorning = hands.Record();
  }
}

std::vector<std::vector<int>> ClassicBuilds(const KVMRXML& record, bool isUrgentOnly) {
  std::vector<std::vector<int>> builds;
  const int mouths = Mouths(record);
  const auto isWorn = [](float health, auto type) {
    return health < kRebuildBelow * kFullStrength[static_cast<std::size_t>(ToIndex(type))];
  };
  // What the next wave is held with: the barricade, the strongest that the stock pays for when it is down or worn,
  // and the bullets.
  if (isWorn(record.blocksHealth, record.blocksType))
    builds.push_back({kIronBarricade, kStoneBarricade, kWoodBarricade});
  if (record.tools == 0) builds.push_back({kTools});
  if (record.tools > 0 && record.bullets < kBulletsPerMouth * mouths) builds.push_back({kBullets100, kBullets50});
  if (isUrgentOnly) return builds;
  // A filter or a trap brings one a night on average; each mouth takes two of each.
  for (int filters = record.filters; filters < mouths; ++filters) builds.push_back({kFilter});
  for (int traps = record.traps; traps < mouths; ++traps) builds.push_back({kTrap});
  if (isWorn(record.pinsHealth, record.pinsType)) builds.push_back({kCircularSpikes, kLongSpikes, kShortSpikes});
  // A bed takes in one more, who shoots and eats; only once those there are fed.
  const bool isFull = mouths >= record.beds + kFirstBeds;
  if (isFull && record.food >= kSupplyNights * kRation * mouths && record.water >= kSupplyNights * kRation * mouths) {
    builds.push_back({kBed});
  }
  if (record.tools > 0 && record.bullets < 2 * kBulletsPerMouth * mouths) builds.push_back({kBullets100, kBullets50});
  for (int filters = std::max(record.filters, mouths); filters < 2 * mouths; ++filters) builds.push_back({kFilter});
  for (int traps = std::max(record.traps, mouths); traps < 2 * mouths; ++traps) builds.push_back({kTrap});
  return builds;
}

std::vector<int> HousesToVisit(const std::array<HouseType, kMapRows>& houses, int team) {
  std::vector<int> rows;
  for (int row = 0; row < kMapRows; ++row) {
    // A green house for anybody, a yellow one for three or more, a red one for four or more.
    const int colour = static_cast<int>(DifficultyOf(houses[static_cast<std::size_t>(row)]));
    if (colour == 0 || colour + 2 <= team) rows.push_back(row);
  }
  // The easy ones first; among the equally hard, a survivor before a gun before resources.
  std::ranges::stable_sort(rows, {}, [&](int row) {
    const HouseType house = houses[static_cast<std::size_t>(row)];
    const int award = AwardOf(house) == HouseAward::Survivor ? 0 : AwardOf(house) == HouseAward::Gun ? 1 : 2;
    return 3 * static_cast<int>(DifficultyOf(house)) + award;
  });
  return rows;
}

std::optional<TradeOffer> ClassicTrade(const KVMRXML& record) {
  constexpr int kFood = 0, kWater = 1, kWood = 2, kStone = 3, kMetal = 4, kMedkits = 5, kBullets = 6;
  const int supply = kSupplyNights * kRation * Mouths(record);
  int want = -1;
  if (record.water < supply) {
    want = kWater;
  } else if (record.food < supply) {
    want = kFood;
  } else if (record.bullets < kBulletsPerMouth * Mouths(record)) {
    // With a workbench, metal comes back as twice as many bullets.
    want = record.tools > 0 ? kMetal : kBullets;
  }
  if (want < 0) return std::nullopt;
  std::vector<std::pair<int, int>> spare = {{kWood, record.wood - kKeptWood},
                                            {kStone, record.stone - kKeptStone},
                                            {kMetal, record.metal - kKeptMetal},
                                            {kMedkits, record.medkits - kKeptMedkits}};
  std::erase_if(spare, [&](const std::pair<int, int>& material) { return material.first == want; });
  const auto most = std::ranges::max_element(spare, {}, &std::pair<int, int>::second);
  int which = -1;
  for (int index = 0; index < Count(kTradeCounts); ++index) {
    if (kTradeCounts[static_cast<std::size_t>(index)] <= most->second) which = index;
  }
  if (which < 0) return std::nullopt;
  return TradeOffer{.give = most->first, .which = which, .want = want};
}

bool FightsToll(int team, int strangers, int raidbullets, int raidmedkits) {
  constexpr int kBulletsEach = 20;
  constexpr int kMedkitsEach = 2;
  return team > strangers && raidbullets >= kBulletsEach * team && raidmedkits >= kMedkitsEach * team;
}

}  // namespace dunmere
