/*
 * Feeds exports to the search for rich bases and compares the report entry by entry. The first
 * tests use short handwritten JSON to fix the threshold, the order and the treatment of unreadable
 * accounts. The last one exports a real test server, puts the file where the tool looks for it and
 * reads the report from the scene.
 */
#include "ToolDesk.h"
#include "apps/tools/report/CheatersFinder.h"
#include "apps/tools/report/ExportReport.h"

namespace dunmere {
namespace {

std::vector<std::string> Report(std::string_view json) { return OrFatal(FindCheaters(json)); }

// Builds the expected entry for a base whose other supplies are those of kStock, so a test names
// only what differs.
std::string Stock(const std::string& user, const std::string& bullets, const std::string& details = "0") {
  return "User: " + user + ".\nBullets: " + bullets +
         ".\nFood: 1.\nWater: 2.\nWood: 3.\nStone: 4.\nMetal: 5.\nMedkits: 6.\nDetails: " + details;
}

// Food to medkits count up from 1 to 6, so that two swapped fields would show in the report. It is
// spliced in at {0}, which is why the JSON around it doubles its braces.
constexpr const char* kStock = R"("food":1,"wtr":2,"wood":3,"stn":4,"mtl":5,"meds":6,"dtl":0)";

// The limit is 10000 bullets, inclusive: 9999 is left out in spite of its cars and generators. A
// second entry needs two cars or three generators, so "aa-rich" with 1 and 2 gets none. Bullets
// written as text, "25000", count as a number.
TEST(ExportReport, ReportsRichBasesWithTheirCarsAndGenerators) {
  const std::string json = fmt::format(R"({{"va":1.2,"kvmr":{{
      "zz-poor":{{"blts":9999,"car":5,"gen":3,{0}}},
      "aa-rich":{{"blts":10000,"car":1,"gen":2,{0}}},
      "mm-cars":{{"blts":"25000","car":2,"gen":0,{0}}},
      "bb-gen":{{"blts":10001,"car":0,"gen":3,{0}}}}}}})",
                                       kStock);
  EXPECT_EQ(Report(json), (std::vector<std::string>{
                              Stock("aa-rich", "10000"),
                              Stock("mm-cars", "25000"),
                              "User: mm-cars.\nМашина / Генератор",
                              Stock("bb-gen", "10001"),
                              "User: bb-gen.\nМашина / Генератор",
                          }))
      << "in the order of the file";
}

// Missing bullets, a number above the 32-bit 2147483647 and an array in place of a record are each
// reported, and the search goes on. Control characters come out as escapes such as \x07, while the
// letter Å stays. Account "h" gives no entry: with 12 bullets its unreadable generator is not
// reached.
TEST(ExportReport, AnUnreadableAccountIsSaidAndTheReportGoesOn) {
  const std::string json = fmt::format(R"({{"kvmr":{{
      "a":{{"blts":20000,"car":0,"gen":0,{0}}},
      "b":{{"car":0,"gen":0}},
      "c":{{"blts":3000000000,"car":0,"gen":0}},
      "d":{{"blts":20000,"car":"x","gen":0}},
      "e":{{"blts":20000,"car":0}},
      "f":[],
      "g\u0007\n":{{"blts":20000,"car":0,"gen":0,"food":"\u001b[2J\u009b6n","wtr":"Åse"}},
      "h":{{"blts":12,"gen":"x"}}}}}})",
                                       kStock);
  // A rich base's stock is read before its car and generator, so it is told before they are found unreadable.
  EXPECT_THAT(Report(json),
              testing::ElementsAre(Stock("a", "20000"), "User: b.\nUnreadable record", "User: c.\nUnreadable record",
                                   testing::StartsWith("User: d.\nBullets: 20000.\nFood: ."),
                                   "User: d.\nUnreadable record", testing::StartsWith("User: e.\nBullets: 20000."),
                                   "User: e.\nUnreadable record", "User: f.\nUnreadable record",
                                   testing::StartsWith("User: g\\x07\\x0a.\nBullets: 20000.\nFood: "
                                                       "\\x1b[2J\\u009b6n.\nWater: Åse.")));
}

// A file without a readable "kvmr" object is an error, but an empty object is a valid export with
// nothing to report.
TEST(ExportReport, AFileThatIsNoExportEndsTheReportBeforeAnyLine) {
  for (const char* json : {"", "[]", R"({"users":{}})", R"({"kvmr":[]})", "{\"kvmr\":"}) {
    EXPECT_FALSE(FindCheaters(json)) << json;
  }
  EXPECT_EQ(Report(R"({"kvmr":{}})"), std::vector<std::string>());
}

/// The export of a real server, with an account in the middle that no game could have written.
TEST(ExportReport, ReadsWhatTheServerExports) {
  TestServer server;
  Account ann{server, "ann"}, cid{server, "cid"};
  ann.SaveBase({.day = 3, .blts = 50000, .car = 2});
  cid.SaveBase({.day = 5, .blts = 12000});
  // Its key sorts between theirs.
  const std::string& first = std::min(ann.UserId(), cid.UserId());
  const std::string& last = std::max(ann.UserId(), cid.UserId());
  // A text that extends another sorts right after it, so this key follows the first id and still
  // comes before the last.
  const std::string odd = first + "0";
  server.Put({"kvmr", odd}, R"({"day":4,"blts":"lots"})");

  std::ostringstream exported;
  db::Tree(*server.OpenStorage()).Export(exported);
  // Encoded Argon2 hashes carry this name, so its absence shows that no password hash was
  // exported.
  EXPECT_THAT(exported.str(), testing::Not(testing::HasSubstr("argon2")));
  ToolDesk desk(server, "cheaters");
  std::filesystem::create_directories(desk.BotsFile("").parent_path());
  OrFatal(WriteFileAtomic(desk.BotsFile("dunmere-ov-40615379-export.json"), exported.str()));
  ASSERT_TRUE(desk.Play("tap FindCheaters\nexpect audit == []"));
  desk.Shot("export_report");

  const std::string& report = desk.Scene<CheatersFinder>().DebugText();
  const auto at = [&](const std::string& line) { return report.find(line); };
  // A missing line gives npos, the largest value, so these comparisons fail if the first or the
  // odd account is absent. The last account stands only on the right side, and so needs the check
  // of its own below.
  EXPECT_LT(at("User: " + first + ".\nBullets: "), at("User: " + odd + ".\nUnreadable record"));
  EXPECT_LT(at("User: " + odd + ".\nUnreadable record"), at("User: " + last + ".\nBullets: "));
  EXPECT_NE(at("User: " + last + ".\nBullets: "), std::string::npos);
  EXPECT_NE(at("User: " + ann.UserId() + ".\nМашина / Генератор"), std::string::npos);
}

}  // namespace
}  // namespace dunmere
