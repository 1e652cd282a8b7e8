/*
 * Packs a nick and a typed text into one stored string, takes such a string apart again, and makes
 * the coloured row from the parts.
 */
#include "online/radio/ChatRules.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "fmt/format.h"

namespace dunmere {
namespace {

std::string Hex(Color color) {
  // Clamping keeps each channel to two digits: 0.5 gives 127.5, rounded to 128, which is 80.
  const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

std::string ChatMessage(std::string_view nick, bool isDev, std::string_view typed) {
  const std::string_view tag = isDev ? "dev" : "n";
  return fmt::format("<{0}>{1}</{0}>{2}", tag, nick, typed);
}

ChatLine ParseChatMessage(std::string_view stored) {
  for (const bool isDev : {true, false}) {
    const std::string open = isDev ? "<dev>" : "<n>";
    const std::string close = isDev ? "</dev>" : "</n>";
    if (!stored.starts_with(open)) continue;
    // In "<n>Bob</n>hi" the closing marker is found at 6, so the nick is the 3 characters from 3
    // and the text starts at 10.
    const std::size_t end = stored.find(close, open.size());
    // An opening marker with no closing one leaves the whole string as text.
    if (end == std::string_view::npos) continue;
    return {.hasNick = true,
            .isDev = isDev,
            .nick = std::string(stored.substr(open.size(), end - open.size())),
            .text = std::string(stored.substr(end + close.size()))};
  }
  return {.text = std::string(stored)};
}

std::string ChatRowText(const ChatLine& line, Color nickColor, Color devColor) {
  if (!line.hasNick) return Literal(line.text);
  // The colour tags are put on outside `Literal`, so only what the player typed is shown
  // literally.
  return fmt::format("<color=#{}>{}:</color> {}", Hex(line.isDev ? devColor : nickColor), Literal(line.nick),
                     Literal(line.text));
}

}  // namespace dunmere
