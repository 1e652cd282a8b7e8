#include <cxxabi.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "Panels.h"
#include "Playtest.h"
#include "apps/tools/ToolScenes.h"
#include "data/classic/ClassicXml.h"
#include "data/records/RecordJson.h"
#include "support/GameData.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "ui/Audit.h"

namespace dunmere {
namespace {

constexpr std::array kLanguages = {"EN", "RU", "DE", "FR", "IT", "ES", "PT"};
constexpr std::array<Vec2, 3> kSizes = {{{1024, 768}, {1920, 1080}, {2340, 1080}}};

/// Survivor names as long as the game allows them, in wide letters.
constexpr std::string_view kLongNames[] = {"Wilhelmina-Margarete", "Maximilian Wolfgang", "Guillermo-Bartolomeo"};

/// The late-game base, with every building that opens a panel of its own and every survivor given one of the
/// longest names.
KVMRJSON LateBase() {
  KVMRJSON base = LateGameBase();
  for (std::size_t i = 0; i < base.ppl.size(); ++i) {
    base.ppl[i].name = std::string(kLongNames[i % std::size(kLongNames)]);
  }
  base.isd = false;
  base.raid = true;
  base.rdtm = 14;
  base.car = base.safe = base.bn = base.stnk = base.btl = 1;
  base.tls = base.gen = 2;
  base.ant = 3;
  base.dro = 3;
  base.gle = 5;  // The laboratory is found, and has a floor of its own.
  base.rds = {40, 77, 120};
  base.bnt = "Wilhelmina-Margarete's outpost";
  for (OnlineFences& fence : std::span(base.fncs).first(4)) fence.hp = "10.0";
  base.wtm = "2026-12-28 12:00:00";
  base.wnt = {{"Bartholomew-Augustin", 5, 6, "Cards", 1}, {"Wilhelmina-Margarete", 7, 8, "Gun", 70, GunType::AK47, 3}};
  std::ranges::fill(base.schm.begin(), base.schm.begin() + 12, '4');
  // Spare cards of every type, with the longest gun's and specialisation's names, and zombies that pair up.
  base.cards.free = {{.sk = 3, .id = "fs1", .tp = CardType::Survivor, .gn = CardGun::SpringfieldM1903},
                     {.lv = 2, .sk = 7, .id = "fz1", .tp = CardType::Zombie},
                     {.lv = 2, .sk = 7, .id = "fz2", .tp = CardType::Zombie},
                     {.id = "fd1", .tp = CardType::Defend, .df = CardDefend::ElectroWall},
                     {.id = "fa1", .tp = CardType::Additional, .ab = CardAbility::Repair},
                     {.id = "fh1", .tp = CardType::HalfSpec, .sp = CardSpec::Mechanic},
                     {.id = "fg1", .tp = CardType::HalfGun, .gn = CardGun::SpringfieldM1903}};
  return base;
}

/// Other players on the walk's server, with nicks as long as they may be, big scores, rich bases and lots for sale,
/// so that the rating, the market and the rivals' houses on a raid's map are full.
std::string Rivals() {
  const std::string_view nicks[] = {"Bartholomew-Augustin", "Wilhelmina-Margarete", "Maximilian-Wolfgang0"};
  const std::string_view lots[] = {R"({"lot":"Bullets","cnt":500,"wlot":"Food","wcnt":300})",
                                   R"({"lot":"Gun","gun":"AK47","hp":90,"lvl":5,"wlot":"Metal","wcnt":250})",
                                   R"({"lot":"Wood","cnt":999,"wlot":"Water","wcnt":999})",
                                   R"({"lot":"Medkits","cnt":40,"wlot":"Stone","wcnt":400})",
                                   R"({"lot":"Fuel","cnt":120,"wlot":"Bullets","wcnt":600})"};
  KVMRJSON base = LateGameBase(7);
  base.bn = 1;
  std::string script;
  for (std::size_t i = 0; i < std::size(nicks); ++i) {
    base.bnt = std::string(nicks[i]) + "'s";
    script += fmt::format(
        R"(rival rival{} {{"user":{{"nick":"{}","cntr":{},"indx":"{:.2f}","sc":{}}},"base":{},"lots":[{}]}})", i,
        nicks[i], 40 + 70 * i, 0.33 * static_cast<double>(i + 1), 987654 - 111111 * i, ToJson(base),
        fmt::join(lots, ","));
    script += '\n';
  }
  return script;
}

/// A classic home late in a run: every stock in four figures, three beds, and survivors with the longest names, so
/// that every counter and row is as wide as it gets. It has no bullets, so a wave gets into the house.
KVMRXML LateClassicHome() {
  KVMRXML home;
  home.day = 118;
  home.actions = 4;
  home.raidmaxtime = 6;
  home.food = home.water = home.wood = home.stone = home.metal = home.medkits = 9999;
  home.killed = 87654;
  home.dead = 321;
  home.totalkilled = home.totaldays = home.totaldead = 99999;
  home.beds = 3;
  home.blocksType = BlocksType::Iron;
  home.pinsType = PinsType::Circular;
  const auto id = [](int n) { return std::string(People::kIdLength - 1, '0') + std::to_string(n); };
  home.player = {.Name = std::string(kLongNames[0]), .Health = 100, .ID = id(0), .isPlayer = true};
  home.guns.push_back({GunType::Dragunov, 30, id(0)});
  for (int i = 1; i <= 4; ++i) {
    home.people.push_back(
        {.Name = std::string(kLongNames[i % std::size(kLongNames)]), .Head = i, .Health = 100, .ID = id(i)});
    home.guns.push_back({GunType::AK47, 30, id(i)});
  }
  return home;
}

std::string ClassicScript(Start start) {
  KVMRXML home = LateClassicHome();
  home.isDay = start != Start::ClassicNight;
  if (start == Start::ClassicDusk) {
    home.day = 0;
    home.people.resize(1);
  }
  if (start == Start::ClassicRaid || start == Start::ClassicMeet) {
    home.player.inRaid = true;
    home.people.resize(3);
    for (People& person : home.people) person.inRaid = true;
    home.raidcurrenttime = 2;
    home.raidbullets = 9999;
    home.raidmedkits = 999;
  }
  // Too little for any gun a friendly group offers at this level, so that the trade is refused.
  if (start == Start::ClassicMeet) {
    home.raidbullets = 200;
    home.raidmedkits = 100;
  }
  std::string xml = ToXml(home);
  std::ranges::replace(xml, '\n', ' ');
  if (start == Start::ClassicRaid) return "classic " + xml + "\nenter Raid\nuntil mapPanel 10";
  if (start == Start::ClassicMeet) return "classic " + xml + "\nenter Meet\nuntil meetHud 10";
  return "classic " + xml + "\nenter Home\nuntil " + (home.isDay && home.day > 0 ? "PauseOpen" : "nextdayButton") +
         " 10";
}

std::string StartScript(Start start) {
  KVMRJSON base = LateBase();
  base.isd = start == Start::Day || start == Start::Dusk;
  if (start == Start::Dusk) base.day = base.food = base.wtr = 0;
  if (start == Start::Battle) base.car = base.btl = 1;
  if (start == Start::Ride) {
    base.car = 1;
    base.fuel = 400;
    base.rds = {30, 60, 120};
  }
  if (start == Start::City) {
    base.car = 1;
    base.city = 10;
    base.fuel = std::max(base.fuel, base.city);
  }
  const std::string prepared = "base " + ToJson(base) + '\n';
  switch (start) {
    case Start::Menu: return "";
    case Start::Day: return prepared + "enter OfflineHome\nuntil PauseOpen 10";
    case Start::Dusk:
    case Start::Night: return prepared + "enter OfflineHome\nuntil nextdayButton 10";
    case Start::OnlineNight: return Rivals() + prepared + "signin\nenter OnlineHome\nuntil nextdayButton 10";
    case Start::OnlineRaid:
      return Rivals() + prepared +
             "signin\nenter OnlineHome\nuntil raidButton 10\ntap raidButton\ntap forestButton\nuntil mapPanel 10";
    case Start::Battle:
      return Rivals() + prepared +
             "signin\nenter OnlineHome\nuntil carmodesButton 10\ntap carmodesButton\ntap battleButton\n"
             "tap OpenBattleProps\nslide battleBulletsSlider 300\nslide battleMedsSlider 5\ntap CloseBattleProps\n"
             "tap OpenBattlePeople\ntap check\ntap check#1\ntap check#2\ntap CloseBattlePeople\ntap GotoBattle\n"
             "until ChooseOpponent#2 20\nwait 0.6";
    case Start::Raid:
      return prepared + "enter OfflineHome\nuntil raidButton 10\ntap raidButton\ntap forestButton\nuntil mapPanel 10";
    case Start::ClassicDay:
    case Start::ClassicNight:
    case Start::ClassicDusk:
    case Start::ClassicRaid:
    case Start::ClassicMeet: return ClassicScript(start);
    case Start::Ride:
      return prepared +
             "enter OfflineHome\nuntil carmodesButton 10\ntap carmodesButton\ntap rideButton\ntap ridesButtons\nuntil "
             "accButton 10";
    case Start::City:
      return prepared + "enter OfflineHome\nuntil raidButton 10\ntap raidButton\ntap cityButton\nuntil attackButton 20";
    case Start::BotsTool:
    case Start::CleanerTool:
    case Start::ReportTool:
    case Start::RestoreTool:
    case Start::SaveTestTool:
    case Start::TrailerTool: return "";
  }
  return "";
}

std::string Demangled(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 ? name.get() : type.name();
}

/// Whether the open panel of that name is of that class.
bool IsOpenAs(ui::Canvas& canvas, const PanelVisit& visit) {
  for (ui::Panel* panel : canvas.OpenPanels()) {
    if (panel->Name() != visit.name) continue;
    const std::string type = Demangled(typeid(*panel));
    if (type == visit.className || type.ends_with("::" + std::string(visit.className))) return true;
  }
  return false;
}

std::string SizeName(Vec2 size) { return fmt::format("{}x{}", RoundToInt(size.x), RoundToInt(size.y)); }

class EveryPanel : public testing::TestWithParam<Vec2> {};

/// Whether PANEL_ONLY, a list of classes parted by commas, leaves out this one.
bool IsLeftOut(std::string_view className) {
  const char* only = std::getenv("PANEL_ONLY");
  if (!only || !*only) return false;
  const std::string list = "," + std::string(only) + ",";
  return list.find("," + std::string(className) + ",") == std::string::npos;
}

// Opens each panel the way a player would, lets it settle, then reads it in every language. Set PANEL_SHOTS to a
// folder to look at them all, and PANEL_ONLY to some classes to walk those alone.
TEST_P(EveryPanel, ReadsWellInEveryLanguage) {
  const char* shots = std::getenv("PANEL_SHOTS");
  std::map<Start, std::string> starts;
  // The operator's tools refuse to start with no server of their own to work on.
  std::optional<TestServer> toolServer;
  for (std::size_t line = 0; line < AllPanels().size(); ++line) {
    const PanelVisit& visit = AllPanels()[line];
    if (IsLeftOut(visit.className)) continue;
    SCOPED_TRACE(fmt::format("{} (line {} of the list) at {}", visit.className, line, SizeName(GetParam())));
    if (!starts.contains(visit.start)) starts[visit.start] = StartScript(visit.start);
    TempFolder folder;
    const std::string_view tool = ToolScene(visit.start);
    if (!tool.empty()) {
      if (!toolServer) toolServer.emplace();
      toolServer->PointHere(folder.Path());
    }
    Playtest playtest({.dataFolder = folder.Path(),
                       .size = GetParam(),
                       .seed = visit.seed,
                       .scenes = tool.empty() ? GameScenes() : ToolScenes(tool)});
    Result<> opened = playtest.RunScript(fmt::format(
        "pref TutorH1 1\npref TutorH2 1\npref TutorH3 1\npref TutorT1 1\npref TutorT2 1\npref TutorT3 1\n{}\n{}",
        starts[visit.start], visit.steps));
    const std::shared_ptr<void> held = opened && visit.hold ? visit.hold(playtest.player) : nullptr;
    // What pops in is read once it stands still, as a player reads it.
    if (opened) opened = playtest.RunScript(fmt::format("until {} 10\nwait 0.6", visit.name));
    if (!opened) {
      ADD_FAILURE() << "cannot open: " << opened.error();
      continue;
    }
    ui::Canvas& canvas = playtest.player.GetGame().canvas;
    EXPECT_TRUE(IsOpenAs(canvas, visit)) << visit.name << " is not a " << visit.className;
    // The operator's texts are his own, in one language.
    for (const char* language : std::span(kLanguages).first(tool.empty() ? kLanguages.size() : 1)) {
      ASSERT_TRUE(playtest.Run(fmt::format("pref Lang \"{}\"", language)));
      for (const std::string& finding : ui::Audit(canvas)) ADD_FAILURE() << language << ": " << finding;
      if (shots) {
        EXPECT_TRUE(playtest.Run(fmt::format("shot {}/{}_{:03}_{}_{}_{}.png", shots, SizeName(GetParam()), line,
                                             visit.className, visit.name, language)));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryPanel, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<Vec2>& size) { return SizeName(size.param); });

/// Every class under src/ that derives from ui::Panel, directly or not, the operator's program's too, with whether
/// another derives from it.
std::map<std::string, bool> PanelClasses() {
  const std::regex declaration(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{)");
  const std::regex base(R"((?:^|,)\s*(?:(?:public|protected|private|virtual)\s+)*(?:\w+::)*(\w+))");
  std::map<std::string, std::set<std::string>> bases;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DUNMERE_SOURCE)) {
    if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
      const std::string list = (*it)[2];
      for (std::sregex_iterator b(list.begin(), list.end(), base); b != end; ++b) bases[(*it)[1]].insert((*b)[1]);
    }
  }
  std::map<std::string, bool> panels;
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [name, of] : bases) {
      const bool isPanel =
          std::ranges::any_of(of, [&](const std::string& b) { return b == "Panel" || panels.contains(b); });
      if (isPanel && panels.emplace(name, false).second) grew = true;
    }
  }
  for (const auto& [name, of] : bases) {
    if (!panels.contains(name)) continue;
    for (const std::string& b : of) {
      if (panels.contains(b)) panels[b] = true;
    }
  }
  return panels;
}

TEST(EveryPanel, IsInTheList) {
  std::set<std::string_view> listed;
  for (const PanelVisit& visit : AllPanels()) listed.insert(visit.className);
  const std::map<std::string, bool> classes = PanelClasses();
  ASSERT_GT(classes.size(), 50u) << "the sources were not found in " << DUNMERE_SOURCE;
  for (const auto& [name, isBase] : classes) {
    const bool isListedBase = std::ranges::find(PanelBases(), name) != PanelBases().end();
    EXPECT_TRUE(listed.contains(name) || (isBase && isListedBase))
        << name << " derives from ui::Panel but is missing from tests/screens/Panels.cpp";
  }
  for (const std::string_view name : listed) EXPECT_TRUE(classes.contains(std::string(name))) << name << " is no panel";
}

}  // namespace
}  // namespace dunmere
