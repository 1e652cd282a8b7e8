/*
 * Makes the save fail while the player is leaving the lab and checks that he is warned, stays
 * there and can try again. Once the save can be written, the same button takes him home.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Playtest.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

// The base file cannot be written while a folder stands in its place.
TEST(LabLeaving, AFailedSaveKeepsTheWayHome) {
  TempFolder folder;
  Playtest playtest({.dataFolder = folder.Path()});
  const Result<> entered = playtest.RunScript(
      R"(base {"isd":false,"day":12,"rms":4,"gle":2,"gl3":5,"rdtm":3,"ppl":[{"name":"Riley","skin":3,"id":"riley000","posx":"4.000","posy":"-3.795","st":1,"hp":1,"lv":1,"lvl":4,"exp":"0.00"}],"guns":[{"gun":0,"own":"riley000","hp":95}]}
      enter OfflineHome
      until globalButton 10
      tap globalButton
      tap GlobalSaveScientist
      until attackButton 20)");
  ASSERT_TRUE(entered) << entered.error();

  const std::filesystem::path base = folder / "kvmr.data";
  // The real file has to move away first, because a folder cannot be created under a name that is
  // taken.
  std::filesystem::rename(base, folder / "kvmr.kept");
  std::filesystem::create_directory(base);
  // The five enemies are the five guards of the record, so the refused exit has left the lab as it
  // was.
  const Result<> refused = playtest.RunScript(R"(tap Runaway
      expect get warningText == {"visible":true}
      tap WarningClose
      expect scene == "OnlineLab"
      expect get Runaway == {"visible":true}
      expect count Enemy == 5)");
  ASSERT_TRUE(refused) << refused.error();

  // The folder is empty, so remove can delete it. The kept file is not put back; the second try
  // finds the name free.
  std::filesystem::remove(base);
  const Result<> left = playtest.RunScript(R"(tap Runaway
      until globalButton 20
      expect scene == "OnlineHome")");
  ASSERT_TRUE(left) << left.error();
}

}  // namespace
}  // namespace dunmere
