#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>

#include <fmt/core.h>

#include "Balance.h"
#include "CardBalance.h"
#include "online/economy/quest/QuestRules.h"
#include "online/raid/lab/LabRules.h"

int main(int argc, char** argv) {
  using namespace dunmere;
  CLI::App app("Plays whole runs of Dunmere with scripted players, and prints the days each survived.");
  int seeds = 10;
  std::uint64_t firstSeed = 1;
  int lastDay = 30;
  std::vector<std::string> players{"first", "passive", "active"};
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "dunmere-balance";
  app.add_option("--seeds", seeds, "How many seeds each player plays")->check(CLI::Range(1, 1000));
  app.add_option("--first-seed", firstSeed, "The first of the seeds");
  app.add_option("--last-day", lastDay, "A run that wins this day stops there")->check(CLI::Range(1, 1000));
  app.add_option("--players", players,
                 "Any of first, passive, active, lab, and at the card tables training, house, cup");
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
  fmt::print("{:>6}", "seed");
  for (const std::string& name : players) fmt::print(" {:>20}", name);
  fmt::print("\n");
  for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(seeds); ++seed) {
    fmt::print("{:>6}", seed);
    for (const std::string& name : players) {
      std::filesystem::remove_all(folder);
      std::filesystem::create_directories(folder);
      std::string cell;
      try {
        if (const auto table = cardTables.find(name); table != cardTables.end()) {
          const CardsResult cards = PlayCardTable(table->second, seed, folder);
          cell =
              table->second == CardTableKind::Cup ? fmt::format("{} ({})", cards.won, cards.outcomes) : cards.outcomes;
          cardTotals[name].first += cards.won;
          cardTotals[name].second += cards.played;
        } else if (name == "lab") {
          const LabResult lab = StormLab(seed, folder, guards);
          cell = lab.won ? fmt::format("won {}", lab.survivorsLeft) : "lost";
        } else {
          const Strategy strategy = name == "first"     ? Strategy::FirstDay
                                    : name == "passive" ? Strategy::Passive
                                                        : Strategy::Active;
          const RunResult run = PlayRun(strategy, seed, folder, lastDay);
          cell = fmt::format("{}{}", run.daysSurvived, run.fell ? "" : "+");
          if (run.raids > 0) {
            cell += fmt::format(" ({}/{} {} {})", run.raidsWon, run.raids, run.retreats, run.fallenInRaids);
          }
          if (run.secondChances > 0) cell += fmt::format(" c{}", run.secondChances);
        }
      } catch (const std::exception& error) {
        cell = "error";
        std::cerr << fmt::format("seed {}, {}: {}\n", seed, name, error.what());
      }
      fmt::print(" {:>20}", cell);
      std::fflush(stdout);
    }
    fmt::print("\n");
  }
  for (const auto& [name, total] : cardTotals) {
    fmt::print("{}: {} of {} matches won\n", name, total.first, total.second);
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  fmt::print("{:.0f} s\n", seconds);
  return EXIT_SUCCESS;
}
