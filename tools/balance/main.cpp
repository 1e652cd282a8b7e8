/*
 * Plays scripted runs of the game seed by seed and prints how they went. For each seed, main plays
 * the chosen players in turn, with the scratch folder emptied before each run, and adds a cell to
 * the seed's row. Classic runs give no cell: they are collected and printed after the table, as
 * are the car player's outings and the card totals. An exception from a run is caught, so one
 * failure costs one result and the rest go on.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>

#include <fmt/core.h>

#include "Balance.h"
#include "CarOutings.h"
#include "CardBalance.h"
#include "ClassicHands.h"
#include "online/economy/quest/QuestRules.h"
#include "online/raid/lab/LabRules.h"

namespace dunmere {
namespace {

// The items that get a figure in an outing's cell, in this order; a gain of another item is
// tallied but not printed.
constexpr Item kShown[] = {Item::Bullets, Item::Medkits, Item::Fuel, Item::Food, Item::Water, Item::Details};

/// What the outings of one run gave and cost, an outing a column.
std::string OutingCells(const RunResult& run) {
  std::string cells;
  for (const auto& [name, tally] : run.outings) {
    std::string gains;
    for (const Item item : kShown) {
      // An item that is missing from the tally or came out even is left out. The sign is printed
      // both ways: 12 gained reads +12, 5 spent reads -5.
      const auto found = tally.gained.find(item);
      if (found != tally.gained.end() && found->second != 0) {
        gains += fmt::format(" {}{:+}", NameOf(item), found->second);
      }
    }
    if (tally.gunsFound > 0) gains += fmt::format(" guns+{}", tally.gunsFound);
    // Wins come before attempts: won 3, went 4, ran 1, fallen 0 and 2 guns found print as "3/4 ran
    // 1 dead 0 guns+2".
    cells += fmt::format("  {} {}/{} ran {} dead {}{}", name, tally.won, tally.went, tally.ran, tally.fallen, gains);
  }
  return cells;
}

/// Every outing's figures over all the runs.
void PrintOutingTotals(const std::vector<RunResult>& runs) {
  std::map<std::string, OutingTally> totals;
  for (const RunResult& run : runs) {
    for (const auto& [name, tally] : run.outings) {
      OutingTally& total = totals[name];
      total.went += tally.went;
      total.won += tally.won;
      total.ran += tally.ran;
      total.fallen += tally.fallen;
      total.gunsFound += tally.gunsFound;
      for (const auto& [item, count] : tally.gained) total.gained[item] += count;
    }
  }
  // The sums go into a RunResult so that OutingCells can format them like a single run's. The
  // label and the padding below take 25 columns, as the seed and the run's cell do in the rows
  // above, so the outings start in line.
  RunResult all;
  all.outings = totals;
  fmt::print("   all {:>18}{}\n", "", OutingCells(all));
}

// The days, with a plus if the run did not end in a fall, then the raids and second chances if
// there were any. For example, 12 days without a fall, 3 of 4 raids won, 1 retreat, 2 fallen and 1
// second chance give "12+ (3/4 1 2) c1".
std::string RunCell(const RunResult& run) {
  std::string cell = fmt::format("{}{}", run.daysSurvived, run.fell ? "" : "+");
  if (run.raids > 0) cell += fmt::format(" ({}/{} {} {})", run.raidsWon, run.raids, run.retreats, run.fallenInRaids);
  if (run.secondChances > 0) cell += fmt::format(" c{}", run.secondChances);
  return cell;
}

// The plus and the reason for a fall exclude each other, and both keep their width when empty, so
// the columns stay in line.
std::string ClassicCell(const ClassicResult& run) {
  return fmt::format(
      "{:>3}{:1} {:<6} raids {:>2} rooms {:>2}/{:<2} dead {:>2} rescued {:>2} guns {:>2} meetings {}/{} "
      "paid {} bought {}",
      run.daysSurvived, run.fell ? "" : "+", run.fell ? run.reason : "", run.raids, run.roomsCleared, run.rooms,
      run.fallen, run.rescued, run.gunsFound, run.meetingsWon, run.meetings, run.paid, run.bought);
}

}  // namespace
}  // namespace dunmere

int main(int argc, char** argv) {
  using namespace dunmere;
  CLI::App app("Plays whole runs of Dunmere with scripted players, and prints the days each survived.");
  int seeds = 10;
  std::uint64_t firstSeed = 1;
  int lastDay = 30;
  int carDay = 5;
  int carFuel = 60;
  std::vector<std::string> players{"first", "passive", "active"};
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "dunmere-balance";
  app.add_option("--seeds", seeds, "How many seeds each player plays")->check(CLI::Range(1, 1000));
  app.add_option("--first-seed", firstSeed, "The first of the seeds");
  app.add_option("--last-day", lastDay, "A run that wins this day stops there")->check(CLI::Range(1, 1000));
  app.add_option("--players", players,
                 "Any of first, passive, active, car, lab, classic-passive, classic-active, and at the card tables "
                 "training, house, cup")
      ->check(CLI::IsMember({"first", "passive", "active", "car", "lab", "classic-passive", "classic-active",
                             "training", "house", "cup"}));
  app.add_option("--car-day", carDay, "The night from which the car player has its car")->check(CLI::Range(1, 1000));
  app.add_option("--car-fuel", carFuel, "The fuel that comes with the car")->check(CLI::Range(0, 10000));
  int guards = QuestRules::kLabGuards;
  app.add_option("--guards", guards, "The lab's guards, for the lab player")
      ->check(CLI::Range(1, LabRules::kMaxGuards));
  app.add_option("--data", folder, "A scratch folder for the saves; emptied before each run");
  CLI11_PARSE(app, argc, argv);

  const std::map<std::string, CardTableKind> cardTables{
      {"training", CardTableKind::Training}, {"house", CardTableKind::House}, {"cup", CardTableKind::Cup}};
  // Matches won and played at each card table, over all seeds.
  std::map<std::string, std::pair<int, int>> cardTotals;
  const auto started = std::chrono::steady_clock::now();
  std::map<std::string, std::vector<RunResult>> withOutings;
  std::map<std::string, std::vector<ClassicResult>> classics;
  fmt::print("{:>6}", "seed");
  for (const std::string& name : players) {
    // Has to skip the same players as the print of the cells below, or the headings would stand
    // over the wrong columns.
    if (!name.starts_with("classic")) fmt::print(" {:>20}", name);
  }
  fmt::print("\n");
  for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(seeds); ++seed) {
    fmt::print("{:>6}", seed);
    for (const std::string& name : players) {
      // Deletes the folder with all that is in it, so --data must name one that holds nothing
      // else. The empty start keeps one run's saves out of the next.
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
      std::string cell;
      try {
        if (name.starts_with("classic")) {
          const ClassicStrategy strategy =
              name == "classic-active" ? ClassicStrategy::Active : ClassicStrategy::Passive;
          classics[name].push_back(PlayClassic(strategy, seed, folder, lastDay));
          continue;
        }
        if (const auto table = cardTables.find(name); table != cardTables.end()) {
          const CardsResult cards = PlayCardTable(table->second, seed, folder);
          cell =
              table->second == CardTableKind::Cup ? fmt::format("{} ({})", cards.won, cards.outcomes) : cards.outcomes;
          // Reached only once the table has been played, so a seed that throws counts neither as
          // won nor as played.
          cardTotals[name].first += cards.won;
          cardTotals[name].second += cards.played;
        } else if (name == "lab") {
          const LabResult lab = StormLab(seed, folder, guards);
          cell = lab.won ? fmt::format("won {}", lab.survivorsLeft) : "lost";
        } else if (name == "car" || name == "active") {
          // The active player takes the car's outings too, once it has built one; the car player is given it.
          Plan plan{.strategy = Strategy::Active, .outings = CarOutings()};
          if (name == "car") {
            plan.carFromDay = carDay;
            plan.carFuel = carFuel;
          }
          const RunResult run = PlayRun(plan, seed, folder, lastDay);
          if (name == "car") withOutings[name].push_back(run);
          cell = RunCell(run);
        } else {
          cell = RunCell(PlayRun(name == "first" ? Strategy::FirstDay : Strategy::Passive, seed, folder, lastDay));
        }
      } catch (const std::exception& error) {
        cell = "error";
        std::cerr << fmt::format("seed {}, {}: {}\n", seed, name, error.what());
        // A failed run still takes a place in its list, because the tables below work out the seed
        // as firstSeed + index. With a first seed of 5, a gap at seed 6 would show seed 7's run as
        // 6.
        if (name.starts_with("classic")) classics[name].push_back({.reason = "error"});
        if (name == "car") withOutings[name].push_back({});
      }
      if (!name.starts_with("classic")) fmt::print(" {:>20}", cell);
      // Standard output may be buffered; this shows a cell as soon as its run ends.
      std::fflush(stdout);
    }
    fmt::print("\n");
  }
  for (const auto& [name, runs] : withOutings) {
    fmt::print("\n{}: the days, and what each outing gave and cost\n", name);
    for (int index = 0; index < Count(runs); ++index) {
      fmt::print("{:>6} {:>18}{}\n", firstSeed + static_cast<std::uint64_t>(index), RunCell(runs[index]),
                 OutingCells(runs[index]));
    }
    PrintOutingTotals(runs);
  }
  for (const auto& [name, runs] : classics) {
    fmt::print("\n{}\n", name);
    for (int index = 0; index < Count(runs); ++index) {
      fmt::print("{:>6} {}\n", firstSeed + static_cast<std::uint64_t>(index), ClassicCell(runs[index]));
    }
  }
  for (const auto& [name, total] : cardTotals) {
    fmt::print("{}: {} of {} matches won\n", name, total.first, total.second);
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  fmt::print("{:.0f} s\n", seconds);
  return EXIT_SUCCESS;
}
