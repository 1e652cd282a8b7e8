#include "apps/tools/report/ExportReport.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/NumberText.h"

namespace dunmere {
namespace {

/// Keeps the order of the file, as the report follows it.
using Ordered = nlohmann::ordered_json;

constexpr int kMostCars = 1;
constexpr int kCheatedGenerator = 3;

/// A text from the file, safe to put in a log line: the control characters, C0 and C1, are written out.
std::string Escaped(std::string_view text) {
  constexpr unsigned char kC1Lead = 0xC2;
  constexpr unsigned char kFirstC1 = 0x80;
  constexpr unsigned char kLastC1 = 0x9F;
  std::string safe;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The parser has checked the UTF-8, so a C1 character is the lead byte and one of these.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte < 0x20 || byte == 0x7F) {
      safe += fmt::format("\\x{:02x}", byte);
    } else if (byte == kC1Lead && next >= kFirstC1 && next <= kLastC1) {
      safe += fmt::format("\\u{:04x}", next);
      ++i;
    } else {
      safe += text[i];
    }
  }
  return safe;
}

/// As the value reads: a text as it stands, null as nothing, anything else as JSON.
std::string TextOf(const Ordered& base, const char* key) {
  const auto found = base.find(key);
  if (found == base.end() || found->is_null()) return "";
  if (found->is_string()) return Escaped(found->get<std::string>());
  return Escaped(found->dump());
}

/// A number, or a text that holds one, within 32 bits.
std::optional<int> CountOf(const Ordered& base, const char* key) {
  const auto found = base.find(key);
  if (found == base.end()) return std::nullopt;
  if (found->is_string()) return ParseInt(found->get<std::string>());
  if (!found->is_number_integer()) return std::nullopt;
  const auto number = found->get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

Result<std::vector<std::string>> FindCheaters(std::string_view exportJson) {
  const Ordered tree = Ordered::parse(exportJson, nullptr, false);
  if (tree.is_discarded() || !tree.is_object()) return Failure("the export is no JSON object");
  const auto bases = tree.find("kvmr");
  if (bases == tree.end() || !bases->is_object()) return Failure("the export has no \"kvmr\"");

  std::vector<std::string> lines;
  for (const auto& [userId, base] : bases->items()) {
    const std::string user = Escaped(userId);
    const std::optional<int> bullets = base.is_object() ? CountOf(base, "blts") : std::nullopt;
    const std::optional<int> cars = base.is_object() ? CountOf(base, "car") : std::nullopt;
    const std::optional<int> generator = base.is_object() ? CountOf(base, "gen") : std::nullopt;
    const std::string unreadable = fmt::format("User: {}.\nUnreadable record", user);
    if (!bullets) {
      lines.push_back(unreadable);
      continue;
    }
    if (*bullets < kReportedBullets) continue;
    lines.push_back(fmt::format(
        "User: {}.\nBullets: {}.\nFood: {}.\nWater: {}.\nWood: {}.\nStone: {}.\nMetal: {}.\nMedkits: {}.\nDetails: {}",
        user, TextOf(base, "blts"), TextOf(base, "food"), TextOf(base, "wtr"), TextOf(base, "wood"),
        TextOf(base, "stn"), TextOf(base, "mtl"), TextOf(base, "meds"), TextOf(base, "dtl")));
    // The car and the generator are read only for a rich base, after its stock.
    if (!cars || !generator) {
      lines.push_back(unreadable);
    } else if (*cars > kMostCars || *generator >= kCheatedGenerator) {
      lines.push_back(fmt::format("User: {}.\nМашина / Генератор", user));
    }
  }
  return lines;
}

Result<std::vector<std::string>> FindCheatersIn(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) return Failure(file.string() + ": " + text.error().message);
  return FindCheaters(*text);
}

}  // namespace dunmere
