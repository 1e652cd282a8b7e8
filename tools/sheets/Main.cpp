/*
 * Renders the sheets into the folder named first, limited by an optional name prefix; wrong usage
 * exits with 2, an error with 1.
 */
#include <fmt/core.h>

#include "ContactSheets.h"
#include "core/Folders.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: dunmere-sheets FOLDER [START_OF_SHEET_NAME]\n");
    return 2;
  }
  try {
    dunmere::ContactSheets(dunmere::AssetFolder(), argv[1]).Render(argc == 3 ? argv[2] : "");
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
  return 0;
}
