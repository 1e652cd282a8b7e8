#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace dunmere {

/// Keeps its keys in order. Only declared here: sources that look inside include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Refuses documents nested so deeply that walking them would exhaust the stack.
Result<Json> ParseJson(std::string_view text);
/// Whether the text is exactly one value that `ParseJson` would take. Much faster, as nothing is built.
bool IsJson(std::string_view text);
/// The length of the value that `text` starts with, checked as `IsJson` checks one; 0 if it starts with none.
std::size_t JsonValueLength(std::string_view text);
/// The error names the file.
Result<Json> ReadJsonFile(const std::filesystem::path& file);

/// Compact text. Invalid UTF-8 in a string becomes the replacement mark.
std::string DumpJson(const Json& json);

}  // namespace dunmere
