/*
 * Lets the save test write and read a large record again and again, in JSON and then in XML, and
 * opens the resulting files with the keys from the settings. Both tests depend on scene time
 * passing, since the scene saves and loads by itself.
 */
#include "ToolDesk.h"
#include "apps/tools/savetest/TestsScript.h"
#include "data/classic/ClassicXml.h"
#include "data/files/SaveFile.h"

namespace dunmere {
namespace {

/// The save test needs no server, but its desk wants one to point at.
class SaveTestTest : public testing::Test {
 protected:
  // Opens a file of the scene from outside. The key's name must be the one that belongs to the
  // format, or the text cannot be read.
  SaveFile File(const char* name, const char* key) {
    return SaveFile(desk.Folder() / "Tests" / name, desk.GetGame().carrier.settings, key);
  }
  TestsScript& Tool() { return desk.Scene<TestsScript>(); }

  // A failed ASSERT leaves only this helper, and the calling test goes on. The speeds are printed
  // for comparison; only the low bound of 5 a second is checked.
  void ExpectRunning(std::string_view format) {
    ASSERT_TRUE(desk.Play("wait 1.5"));
    EXPECT_EQ(Tool().Text(), "100 | 500");
    EXPECT_GT(Tool().SavesPerSecond(), 5) << format;
    EXPECT_GT(Tool().LoadsPerSecond(), 5) << format;
    std::cout << format << ": " << Tool().SavesPerSecond() << " saves and " << Tool().LoadsPerSecond()
              << " loads a second of the scene; a save took " << Tool().SaveMilliseconds() << " ms and a load "
              << Tool().LoadMilliseconds() << " ms\n";
  }

  TestServer server;
  ToolDesk desk{server, "save-test"};
};

TEST_F(SaveTestTest, WritesAndReadsALargeRecordInBothFormatsIntoAFolderOfItsOwn) {
  ExpectRunning("JSON");
  const Json base = OrFatal(ParseJson(OrFatal(File("testsave.json", "BaseFileKey").ReadText())));
  ASSERT_EQ(base["ppl"].size(), 5000u);
  // The last of the 5000 entries is read, so a record cut short would fail here.
  EXPECT_EQ(base["ppl"][4999]["name"], "Some");
  EXPECT_EQ(base["blts"], 100);
  desk.Shot("save_test_json");

  ASSERT_TRUE(desk.Play("tap xmlToggle"));
  ExpectRunning("XML");
  const KVMRXML save = OrFatal(FromXml(OrFatal(File("testsave.xml", "ClassicSaveKey").ReadText())));
  ASSERT_EQ(save.people.size(), 5000u);
  EXPECT_EQ(save.people.back().Name, "Some");
}

// The file is overwritten with plain text while the scene keeps running. Thirty steps of 0.04 s
// watch it for 1.2 s, and a failed load must not alter the shown record at any of them.
TEST_F(SaveTestTest, ADamagedFileLeavesTheRecordAsItWas) {
  ASSERT_TRUE(desk.Play("wait 1"));
  OrFatal(WriteFileAtomic(desk.Folder() / "Tests" / "testsave.json", "not enciphered"));
  // The next load may come before the next save, or after it: either way the text stands.
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_TRUE(desk.Play("wait 0.04"));
    ASSERT_EQ(Tool().Text(), "100 | 500");
  }
}

}  // namespace
}  // namespace dunmere
