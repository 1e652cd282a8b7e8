/*
 * Checks the small helpers for rounding, random ranges, numbers as text, dates and UTF-8, mostly
 * at the edges where a plain conversion would go wrong.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Clock.h"
#include "core/NumberText.h"
#include "core/Random.h"
#include "core/Text.h"

namespace dunmere {
namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2},           {2.5f, 2}, {-2.5f, -2},
                                         {2.51f, 3}, {1e20f, 2147483647}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Random, FollowsTheRangeRules) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  // The upper end of a whole-number range is left out, so 3 never comes. An empty or reversed
  // range gives its first bound, as below.
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(Random(7).Range(0.f, 1.f), Random(7).Range(0.f, 1.f));
}

TEST(NumberText, WritesNoNegativeZeroAndReadsOnlyFiniteNumbers) {
  // Rounding gives zero here, and its minus sign must go.
  EXPECT_EQ(FormatFixed(-0.001f, 2), "0.00");
  EXPECT_EQ(FormatFixed(-3.795f, 3), "-3.795");
  EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
  for (const char* text : {"", "nan", "inf", "1e99", "1,5", "1x", "+-1"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Clock, DatesSurviveTheirText) {
  EXPECT_EQ(FormatDate(*ParseDate("2026-12-31 23:59:30") + std::chrono::seconds(45)), "2027-01-01 00:00:15");
  for (const char* text : {"", "2026-02-30 00:00:00", "2026-12-26 24:00:00", "26.12.2026 18:05:00"}) {
    EXPECT_FALSE(ParseDate(text)) << text;
  }
}

TEST(Text, HandlesOurAlphabetsAndBrokenBytes) {
  // The ß stays as it is, having no single capital in common use.
  EXPECT_EQ(ToUpper("ёж größe œuf ação"), "ЁЖ GRÖSSE ŒUF AÇÃO");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a€я😀")), "a€я😀");
  // Each broken byte becomes one replacement character, and the z between them survives.
  EXPECT_EQ(DecodeUtf8("a\xC0\x80z\xE2\x82"), U"a\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace dunmere
