#include <CLI/CLI.hpp>

#include "LoadRun.h"
#include "core/Log.h"

int main(int argc, char** argv) try {
  using namespace dunmere;

  std::string address;
  std::size_t clients = 100;
  int seconds = 10;
  CLI::App app("Measures how many bases a server saves. It leaves accounts behind: use a scratch database.");
  app.add_option("--address", address, "ws://HOST:PORT")->required();
  app.add_option("--clients", clients, "Players at once")->check(CLI::PositiveNumber)->capture_default_str();
  app.add_option("--seconds", seconds, "How long they save")->check(CLI::PositiveNumber)->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  db::AllowManyConnections();
  LoadRun run(OrFatal(db::Address::Parse(address)));
  run.SignIn(clients);
  fmt::print("signed_in={}\n", clients);
  std::fflush(stdout);

  const LoadFigures figures = run.Save(std::chrono::seconds(seconds));
  fmt::print("saves={} median_ms={:.1f}\n", figures.saves, figures.medianMs);
  fmt::print("saves_per_s={:.0f} p99_ms={:.1f}\n", figures.savesPerSecond, figures.p99Ms);
  return 0;
} catch (const std::exception& error) {
  dunmere::Log("dunmere-load: {}", error.what());
  return 1;
}
