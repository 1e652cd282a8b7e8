#include "core/Json.h"

#include <nlohmann/json.hpp>

#include "core/Files.h"

namespace dunmere {
namespace {

constexpr int kMaxDepth = 64;

bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
  if (IsTooDeep(text)) return Failure("JSON is nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    return Failure(error.what());
  }
}

bool IsJson(std::string_view text) {
  // The library skips a byte-order mark and stops at a zero byte.
  if (text.starts_with('\xEF') || text.find('\0') != std::string_view::npos) return false;
  return !IsTooDeep(text) && Json::accept(text);
}

Result<Json> ReadJsonFile(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) return Failure(text.error().message);
  auto json = ParseJson(*text);
  if (!json) return Failure(file.string() + " is not valid JSON: " + json.error());
  return json;
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace dunmere
