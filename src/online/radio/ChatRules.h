#pragma once

#include <string>
#include <string_view>

#include "core/Color.h"

namespace dunmere {

/// A chat message as stored: the sender's nick in markers, then the typed text.
std::string ChatMessage(std::string_view nick, bool isDev, std::string_view typed);

struct ChatLine {
  bool hasNick = false;
  bool isDev = false;
  std::string nick;
  std::string text;
};
/// Anything that is not a marked message is all text.
ChatLine ParseChatMessage(std::string_view stored);
/// The row as shown: the nick coloured, and all that a player typed drawn as typed.
std::string ChatRowText(const ChatLine& line, Color nickColor, Color devColor);

}  // namespace dunmere
