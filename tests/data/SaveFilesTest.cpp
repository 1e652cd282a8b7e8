/*
 * Runs the three encrypted saves, namely the base, the score and the classic game, against real
 * files in a temporary folder. The fixture describes each as a Subject, so one test body can load,
 * alter, save and compare any of them. OpenSSL serves as an independent judge of the encryption,
 * and injected faults stand in for a failing disk. The common rule is that the player never loses
 * a file silently: it is either whole, set aside under another name, or left untouched.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Clock.h"
#include "data/classic/ClassicXml.h"
#include "data/classic/XML.h"
#include "data/files/OnlineJSON.h"
#include "data/records/RecordJson.h"
#include "support/GameData.h"
#include "support/TempFolder.h"

namespace dunmere {
namespace {

namespace fs = std::filesystem;

/// One of the three files, reduced to a number that it stores.
struct Subject {
  // The references and callables reach into the fixture, so a Subject must not outlive it. Writing
  // to number changes the live record that save stores and load refills.
  SaveFile& file;
  const char* keyName;
  int& number;
  std::function<LoadOutcome()> load;
  std::function<Result<>()> save;
  std::function<std::string()> text;
};

class SaveFiles : public testing::Test {
 protected:
  // Runs the openssl tool and returns true if it succeeds; direction is -d to decipher and -e to
  // encipher. The same value is passed as key and as starting vector, which the game's cipher must
  // match. Single DES belongs to the legacy provider, and naming one provider explicitly means
  // that the default one must be named too.
  bool OpenSsl(std::string_view direction, const Subject& subject, const fs::path& in, const fs::path& out) {
    // The tool wants hexadecimal digits, so each character of the key becomes two of them.
    const std::string key = fmt::format("{:02x}", fmt::join(ShippedSettings().Text(subject.keyName), ""));
    const std::string command =
        fmt::format("openssl enc {0} -des-cbc -provider legacy -provider default -K {1} -iv {1} -in '{2}' -out '{3}'",
                    direction, key, in.string(), out.string());
    return std::system(command.c_str()) == 0;
  }

  // Members are built in the order of declaration: json and xml use those above them, and subjects
  // refers to both, so the order must stay.
  TempFolder folder;
  // A clock that the test controls makes the stored dates predictable to the second.
  ManualClock clock{*ParseDate("2030-01-01 12:00:00")};
  Random random{1};
  OnlineJSON json{folder.Path(), ShippedSettings(), RealTables().names, clock, random};
  XML xml{folder.Path(), ShippedSettings()};
  std::vector<Subject> subjects = {
      {json.baseFile, "BaseFileKey", json.kvmrjson.kill, [&] { return json.Load(); }, [&] { return json.Save(); },
       [&] { return ToJson(json.kvmrjson); }},
      {json.scoreFile, "ScoreFileKey", json.offscore.score, [&] { return json.LoadScore(); },
       [&] { return json.SaveScore(); }, [&] { return ToJson(json.offscore); }},
      {xml.file, "ClassicSaveKey", xml.kvmrxml.killed, [&] { return xml.Load(); }, [&] { return xml.Save(); },
       [&] { return ToXml(xml.kvmrxml); }},
  };
};

TEST_F(SaveFiles, AFirstRunMakesAPlayableBase) {
  EXPECT_EQ(json.Load(), LoadOutcome::Missing);
  EXPECT_TRUE(fs::exists(folder / "kvmr.data"));
  const KVMRJSON& base = json.kvmrjson;
  ASSERT_EQ(base.ppl.size(), 1u);
  ASSERT_EQ(base.guns.size(), 1u);
  const OnlinePeople& first = base.ppl[0];
  // Name, skin, id and spec are random, so they are copied from the result; the comparison then
  // checks the remaining fields.
  EXPECT_EQ(first,
            (OnlinePeople{first.name, first.skin, first.id, "5.700", "-3.800", 0, 0, 0, 1, "0.00", 0, first.spec}));
  EXPECT_EQ(OnlineHelpers::GunLayer(base.guns[0].gun), 1);
  EXPECT_TRUE(CardData::CardPackIsGood(base.cards.pack));
  // Fields not named here must have their default. The two dates lie 24 and 6 hours after the
  // fixture's noon.
  EXPECT_EQ(base, (KVMRJSON{.day = 1,
                            .isd = true,
                            .blts = 200,
                            .food = 10,
                            .wtr = 10,
                            .wood = 10,
                            .stn = 10,
                            .mtl = 10,
                            .meds = 10,
                            .rms = 1,
                            .dltm = "2030-01-02 12:00:00",
                            .gl7p = "0.00",
                            .ppl = base.ppl,
                            .guns = {{base.guns[0].gun, first.id, 100, 0}},
                            .wtm = "2030-01-01 18:00:00",
                            .cards = {base.cards.pack}}));
}

TEST_F(SaveFiles, OnlyDatesThatDoNotParseAreReplaced) {
  // The test fills kvmrjsonOld directly, without a load, and lets ConvertRead derive kvmrjson from
  // it. A date in the past is kept because it parses; "yesterday" becomes one day after the
  // clock's time.
  json.kvmrjsonOld = {.dltm = "yesterday", .wtm = "2029-05-05 05:05:05"};
  json.ConvertRead();
  EXPECT_EQ(json.kvmrjson.dltm, "2030-01-02 12:00:00");
  EXPECT_EQ(json.kvmrjson.wtm, "2029-05-05 05:05:05");
  // Converting an enemy's base leaves even an unreadable date as it is.
  EXPECT_EQ(OnlineJSON::ConvertEnemies(json.kvmrjsonOld).dltm, "yesterday");
}

TEST_F(SaveFiles, OpenSslReadsAndWritesThem) {
  for (const Subject& subject : subjects) {
    SCOPED_TRACE(subject.keyName);
    ASSERT_EQ(subject.load(), LoadOutcome::Missing);
    ASSERT_TRUE(subject.save());
    ASSERT_TRUE(OpenSsl("-d", subject, subject.file.Path(), folder / "plain"));
    EXPECT_EQ(ReadFile(folder / "plain").value(), subject.text());

    // The text is taken while the number is 77, and the number is then set to 0. A 77 after the
    // load can therefore have come only from the file that OpenSSL wrote.
    subject.number = 77;
    ASSERT_TRUE(WriteFileAtomic(folder / "plain", subject.text()));
    subject.number = 0;
    ASSERT_TRUE(OpenSsl("-e", subject, folder / "plain", subject.file.Path()));
    EXPECT_EQ(subject.load(), LoadOutcome::Loaded);
    EXPECT_EQ(subject.number, 77);
  }
}

TEST_F(SaveFiles, AFailureAtAnyStepIsReportedAndLeavesAWholeFile) {
  constexpr int kOld = 1;
  constexpr int kNew = 2;
  using enum WriteStep;
  // Up to and including the rename, a failure leaves the old content. The folder is synced after
  // the rename, so there the new content is already in place although the save reports failure.
  const std::pair<WriteStep, int> cases[] = {
      {Create, kOld}, {Write, kOld}, {Sync, kOld}, {Rename, kOld}, {SyncFolder, kNew}};
  for (const Subject& subject : subjects) {
    ASSERT_EQ(subject.load(), LoadOutcome::Missing);
    for (const auto& [failing, expected] : cases) {
      SCOPED_TRACE(fmt::format("{}, step {}", subject.keyName, ToIndex(failing)));
      // Removes the fault of the previous round; otherwise the save that lays down the old content
      // would fail as well.
      subject.file.InjectFault({});
      subject.number = kOld;
      ASSERT_TRUE(subject.save());
      // The hook is called before each step takes effect and returns true to make that step fail.
      // Reading the file inside it shows that a whole version exists at each moment of the save.
      subject.file.InjectFault([&](WriteStep step) {
        EXPECT_TRUE(subject.file.ReadText()) << "a crash here would lose the file";
        return step == failing;
      });
      subject.number = kNew;
      EXPECT_FALSE(subject.save());
      EXPECT_EQ(subject.load(), LoadOutcome::Loaded);
      EXPECT_EQ(subject.number, expected);
      // The temporary file must not be left behind, whichever step failed.
      EXPECT_FALSE(fs::exists(subject.file.Path().string() + ".new"));
    }
  }
}

TEST_F(SaveFiles, AFirstRunThatCannotBeSavedIsStillPlayable) {
  // With each step failing, Load cannot write the new base, but it must still fill the record in
  // memory.
  json.baseFile.InjectFault([](WriteStep) { return true; });
  EXPECT_EQ(json.Load(), LoadOutcome::NotCreated);
  EXPECT_EQ(json.kvmrjson.ppl.size(), 1u);
}

TEST_F(SaveFiles, EachDamagedFileIsKeptAndReportedOnce) {
  for (const Subject& subject : subjects) {
    const DesCipher cipher = *DesCipher::WithKey(ShippedSettings().Text(subject.keyName));
    // Four kinds of damage: an empty file, one cut to 13 bytes where DES works in blocks of 8, one
    // written with another key, and one that deciphers well but holds foreign text. The suffixes
    // count up because earlier damaged copies are never overwritten.
    const std::pair<std::string, const char*> cases[] = {
        {"", ".damaged"},
        {cipher.Encipher(subject.text()).substr(0, 13), ".damaged-2"},
        {DesCipher::WithKey("otherkey")->Encipher(subject.text()), ".damaged-3"},
        {cipher.Encipher("<other/>"), ".damaged-4"},
    };
    for (const auto& [bytes, suffix] : cases) {
      SCOPED_TRACE(std::string(subject.keyName) + suffix);
      ASSERT_TRUE(WriteFileAtomic(subject.file.Path(), bytes));
      // A value other than 0 shows that the load really replaced the record.
      subject.number = 5;
      EXPECT_EQ(subject.load(), LoadOutcome::Damaged);
      EXPECT_EQ(subject.number, 0);
      EXPECT_EQ(ReadFile(subject.file.Path().string() + suffix).value(), bytes);
      // The first load put a fresh file in place of the damaged one, so the second finds nothing
      // to report.
      EXPECT_EQ(subject.load(), LoadOutcome::Loaded);
    }
  }
  EXPECT_EQ(json.kvmrjson.day, 1);
  EXPECT_TRUE(xml.firstRun);
}

// Only the game writes this file, so a field of the wrong kind means damage: mending it silently would lose the base.
TEST_F(SaveFiles, ABaseWithAFieldOfTheWrongKindIsKeptAsDamaged) {
  const DesCipher cipher = *DesCipher::WithKey(ShippedSettings().Text("BaseFileKey"));
  const KVMRJSON late = LateGameBase();
  std::string text = ToJson(late);
  // Each pair changes the type of one value in otherwise valid text. The pattern must occur in the
  // text of LateGameBase: if find came back empty, replace would throw.
  for (const auto& [from, to] : {std::pair{R"("day":120)", R"("day":"120")"}, {R"("ppl":[{)", R"("ppl":[7,{)"}}) {
    SCOPED_TRACE(to);
    std::string mistyped = text;
    mistyped.replace(mistyped.find(from), std::string_view(from).size(), to);
    ASSERT_TRUE(WriteFileAtomic(json.baseFile.Path(), cipher.Encipher(mistyped)));
    EXPECT_EQ(json.Load(), LoadOutcome::Damaged);
    EXPECT_EQ(json.kvmrjson.day, 1);
  }
  // The unchanged text, enciphered the same way, loads; this ties the refusals above to the
  // changed value alone.
  ASSERT_TRUE(WriteFileAtomic(json.baseFile.Path(), cipher.Encipher(text)));
  EXPECT_EQ(json.Load(), LoadOutcome::Loaded);
  // kvmrjsonOld holds the record as it was read, before ConvertRead produces kvmrjson from it.
  EXPECT_EQ(json.kvmrjsonOld, late);
}

TEST_F(SaveFiles, AFileThatCannotBeOpenedIsNeverReplaced) {
  for (const Subject& subject : subjects) {
    const fs::path& path = subject.file.Path();
    ASSERT_EQ(subject.load(), LoadOutcome::Missing);
    subject.number = 9;
    ASSERT_TRUE(subject.save());
    // A link to itself cannot be opened even by root.
    fs::rename(path, folder / "real");
    fs::create_symlink(path, path);
    // A file that exists but cannot be opened may still hold a good save, so it is not treated as
    // missing or damaged, and nothing is written in its place.
    EXPECT_EQ(subject.load(), LoadOutcome::Unreadable);
    EXPECT_TRUE(fs::is_symlink(path));

    fs::rename(folder / "real", path);
    // Even with the real file back, saving stays blocked until a load succeeds; otherwise the
    // record in memory could overwrite a save that was never read.
    EXPECT_FALSE(subject.save());
    EXPECT_EQ(subject.load(), LoadOutcome::Loaded);
    EXPECT_EQ(subject.number, 9);
    EXPECT_TRUE(subject.save());
  }
}

TEST_F(SaveFiles, AnUnfitKeyStopsTheGameBeforeAnyFileIsTouched) {
  // DES takes a key of 8 bytes and "short" has 5. The settings file in the player's folder
  // overrides the shipped key.
  ASSERT_TRUE(WriteFileAtomic(folder / "settings.json", R"({"ClassicSaveKey":"short"})"));
  EXPECT_THROW(XML(folder.Path(), OrFatal(Settings::Load(AssetFolder(), folder.Path()))), FatalError);
}

TEST_F(SaveFiles, AClassicGameOverKeepsOnlyWhatOutlivesARun) {
  ASSERT_EQ(xml.Load(), LoadOutcome::Missing);
  KVMRXML expected{.isDay = true,
                   .day = 1,
                   .actions = 1,
                   .raidmaxtime = 6,
                   .bullets = 200,
                   .food = 10,
                   .water = 10,
                   .wood = 10,
                   .stone = 10,
                   .metal = 10,
                   .medkits = 10,
                   .blocksHealth = 600,
                   .pinsHealth = 600};
  EXPECT_EQ(xml.kvmrxml, expected);

  // Whole numbers become 3; flags, floats and enumerations become 1. Each scalar then differs from
  // a new game, apart from flags that already start as true.
  ForEachField(xml.kvmrxml, []<class T>(std::string_view, T& field) {
    if constexpr (std::is_scalar_v<T>) field = static_cast<T>(std::is_same_v<T, int> ? 3 : 1);
  });
  xml.kvmrxml.player.Name = "Ann";
  xml.kvmrxml.people.resize(2);
  xml.kvmrxml.guns.resize(3);
  ASSERT_TRUE(xml.GameOverData());
  ASSERT_EQ(xml.Load(), LoadOutcome::Loaded);

  ForEachField(expected, []<class T>(std::string_view, T& field) {
    if constexpr (std::is_same_v<T, bool>) field = true;
  });
  // These five counters outlive the run, as do the flags set to true above; the rest, including
  // the player, people and guns, must match a new game.
  expected.totalkilled = expected.totaldays = expected.totaldead = expected.highscore = expected.raidcurrenttime = 3;
  EXPECT_EQ(xml.kvmrxml, expected);
}

}  // namespace
}  // namespace dunmere
