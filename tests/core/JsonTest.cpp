/*
 * Holds the quick check IsJson to the answers of the full parser, which serves as the reference.
 * One test goes through chosen texts of every kind of value, and the other damages a valid
 * document at random and compares the two answers again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Json.h"
#include "core/Random.h"

namespace dunmere {
namespace {

/// What the library's own parser makes of a text, which the quick check must always agree with.
bool LibraryTakes(std::string_view text) {
  // The library skips a byte order mark and takes a zero byte for the end of the text. Both are
  // ruled out here, so that the reference stays strict.
  if (text.starts_with('\xEF') || text.find('\0') != std::string_view::npos) return false;
  return ParseJson(text).has_value();
}

TEST(IsJson, AgreesWithTheParserOnEveryKindOfValue) {
  const std::string_view cases[] = {
      // Values and space.
      "0",
      "-0",
      " 12 ",
      "\t[1,2]\r\n",
      "{}",
      "[]",
      R"({"a":{"b":[true,false,null]}})",
      R"("")",
      "1.5e-3",
      "2E+9",
      "-12345678901234567890",
      "123456789012345678901234567890",
      "1e308",
      "1e-400",
      "1.7976931348623157e308",
      // Not values.
      "",
      " ",
      "01",
      "-",
      "1.",
      ".5",
      "1e",
      "+1",
      "1e400",
      "-1e400",
      "tru",
      "nulll",
      "NaN",
      "[1,]",
      "[,1]",
      "{,}",
      R"({"a"})",
      R"({"a":1,})",
      R"({1:2})",
      "[1 2]",
      "[1]]",
      "{}{}",
      "'a'",
      "[",
      "{",
      "\"abc",
      // Strings: escapes, surrogates, control characters, UTF-8 of each length and its bad forms.
      R"("\"\\\/\b\f\n\r\t")",
      R"("\u00e9\u20AC")",
      R"("\ud83d\ude00")",
      R"("\ud83d")",
      R"("\ude00")",
      R"("\ud83d\u0041")",
      R"("\u12")",
      R"("\x")",
      "\"a\tb\"",
      "\"\x1f\"",
      "\"\x7f\"",
      "\"\xC3\xA9\"",
      "\"\xE2\x82\xAC\"",
      "\"\xF0\x9F\x98\x80\"",
      "\"\xC0\xAF\"",
      "\"\xC3\"",
      "\"\xE0\x80\xAF\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xF5\x80\x80\x80\"",
      "\"\x80\"",
      "\xC3\xA9",
      "\xEF\xBB\xBF{}",
  };
  // The texts carry no expected answers, since only agreement is tested. A new case can be added
  // without knowing the answer.
  for (const std::string_view text : cases) EXPECT_EQ(IsJson(text), LibraryTakes(text)) << text;
  // An integer too long for a double, and nesting at the limit and past it.
  const std::string huge(400, '9');
  // Both answers are checked by name, because agreement alone would also hold if both took the
  // number. A value near 1e400 is beyond the largest double, about 1.8e308.
  EXPECT_FALSE(LibraryTakes(huge));
  EXPECT_FALSE(IsJson(huge));
  for (const int depth : {64, 65}) {
    // The object inside counts as a level too: depth 64 is 63 arrays around one object, and one
    // array more is refused.
    const std::string nested = std::string(depth - 1, '[') + R"({"a":1})" + std::string(depth - 1, ']');
    EXPECT_EQ(IsJson(nested), depth == 64);
    EXPECT_EQ(LibraryTakes(nested), depth == 64);
  }
}

TEST(IsJson, AgreesWithTheParserOnDamagedDocuments) {
  const std::string document =
      R"({"day":12,"nick":"Ле́на 😀","ppl":[{"posx":"4.000","hp":8,"exp":-2.5e3,"spec":null,"ok":true}],)"
      R"("note":"a\"b\\c\u00e9\ud83d\ude00","guns":[[0,1],[],{}]})";
  ASSERT_TRUE(IsJson(document));
  Random random(7);
  // Mostly bytes that mean something in JSON, with a control character and pieces of UTF-8
  // sequences, so that the damage often lands near the border between valid and invalid.
  const std::string_view bytes = "{}[]\",:\\0123456789.eE+-tfnul \x80\xC3\xED\xF0\xBF\x1F";
  for (int trial = 0; trial < 20000; ++trial) {
    std::string damaged = document;
    // The upper bound is left out, so there are one to three changes, each replacing, inserting or
    // removing one byte. The document is far longer than that and cannot become empty.
    for (int change = random.Range(1, 4); change > 0; --change) {
      const int at = random.Range(0, static_cast<int>(damaged.size()));
      const char byte = bytes[random.Range(0, static_cast<int>(bytes.size()))];
      switch (random.Range(0, 3)) {
        case 0: damaged[at] = byte; break;
        case 1: damaged.insert(damaged.begin() + at, byte); break;
        default: damaged.erase(at, 1); break;
      }
    }
    // Some damage leaves the text valid, so the answers are compared instead of expecting a
    // refusal. The first difference ends the test and prints its text.
    ASSERT_EQ(IsJson(damaged), LibraryTakes(damaged)) << damaged;
  }
}

}  // namespace
}  // namespace dunmere
