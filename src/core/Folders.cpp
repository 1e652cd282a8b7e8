/*
 * Finds the folder of the assets from the program's own path and the folder for written data from
 * the environment, and proves the latter writable by creating a file in it.
 */
#include "core/Folders.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

namespace dunmere {

namespace fs = std::filesystem;

// A program at /opt/game/bin/run gives /opt/game/share/dunmere.
fs::path AssetFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/dunmere"; }

Result<fs::path> DefaultDataFolder() {
  // A relative or empty value is passed over and HOME is tried next.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "dunmere";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/dunmere";
  return Failure("there is no folder for the game's data: set HOME or XDG_DATA_HOME, or pass --data");
}

Result<> PrepareDataFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) {
    // Permissions alone do not tell: the disk may be mounted read-only.
    std::string probe = (folder / ".probe-XXXXXX").string();
    // mkstemp replaces the X's in `probe` itself, so unlink gets the real name.
    if (const int file = mkstemp(probe.data()); file >= 0) {
      close(file);
      unlink(probe.c_str());
      return {};
    }
    // Reached only when the probe failed; a failed create_directories keeps its own error.
    error.assign(errno, std::generic_category());
  }
  return Failure(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace dunmere
