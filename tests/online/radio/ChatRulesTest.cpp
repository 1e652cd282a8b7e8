/*
 * Checks both directions of the chat format: tagging a nick for storage, and turning a stored
 * message into a coloured row.
 */
#include <gtest/gtest.h>

#include "core/Text.h"
#include "online/radio/ChatRules.h"

namespace dunmere {
namespace {

TEST(Chat, MarksTheSenderAndShowsWhatWasTypedAsTyped) {
  EXPECT_EQ(ChatMessage("Ann", false, "hi"), "<n>Ann</n>hi");
  EXPECT_EQ(ChatMessage("Boss", true, "hi"), "<dev>Boss</dev>hi");

  const Color nick = Color::Hex(0x456a84), dev = Color::Hex(0xb5452f);
  const std::string bracket = Literal("<");
  struct Case {
    const char* stored;
    std::string row;
  };
  // Only the leading tag pair names the sender. Later tags are shown literally, and a message
  // whose opening tag is not closed appears whole, without a sender.
  const Case cases[] = {
      {"<n>Ann</n>hi", "<color=#456A84>Ann:</color> hi"},
      {"<dev>Boss</dev>hi", "<color=#B5452F>Boss:</color> hi"},
      {"<n>Ann</n></dev><color=red>x", "<color=#456A84>Ann:</color> " + Literal("</dev><color=red>x")},
      {"<n>Ann</n><n>Zoe</n>", "<color=#456A84>Ann:</color> " + Literal("<n>Zoe</n>")},
      {"<dev>Boss", Literal("<dev>Boss")},
      {"plain", "plain"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ChatRowText(ParseChatMessage(test.stored), nick, dev), test.row) << test.stored;
  }
  // Escaping a whole tag must contain the escaped form of its bracket.
  EXPECT_NE(Literal("</dev>").find(bracket), std::string::npos);
}

}  // namespace
}  // namespace dunmere
