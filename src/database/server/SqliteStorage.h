#pragma once

#include <filesystem>
#include <memory>

#include "core/Result.h"
#include "database/server/Storage.h"

namespace dunmere::db {

/// As a file name: keeps everything in memory.
inline constexpr const char* kInMemory = ":memory:";

/// Journal pages past which they are copied into the database file: about 32 MB.
inline constexpr int kCheckpointPages = 8000;

/// Creates the file if need be, so that only its owner can read it. Several processes may have it open.
Result<std::unique_ptr<Storage>> OpenSqliteStorage(const std::filesystem::path& file,
                                                   int checkpointPages = kCheckpointPages);

/// Whether the file is there but holds no database, or a damaged one. Changes nothing.
bool IsDamagedDatabase(const std::filesystem::path& file);

}  // namespace dunmere::db
