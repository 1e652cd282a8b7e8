/*
 * Measures how fast a large base is saved and loaded, as JSON or as classic XML. The start of a
 * run puts a seeded record on disk if there is no file yet and loads it once; from then on the
 * frame update schedules saves and loads and runs those that have come due. Both formats go
 * through the same two timed helpers, which keep the counts and averages that the panel shows. The
 * work is done inside the frame, so a slow save or load lengthens that frame.
 */
#include "apps/tools/savetest/TestsScript.h"

#include <fmt/format.h>

#include <chrono>

#include "core/Log.h"
#include "data/classic/ClassicXml.h"
#include "data/records/RecordJson.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr int kTestPeople = 5000;
constexpr int kTestBullets = 100;
constexpr int kTestFood = 500;
// Bounds of a run's delay, in seconds. With an average near 0.51 s and 60 frames a second, some 30
// saves and 30 loads are waiting at a time.
constexpr float kSoonest = 0.01f;
constexpr float kLatest = 1.01f;

std::filesystem::path TestsFolder(const Carrier& carrier) { return carrier.host.dataFolder / "Tests"; }

/// In milliseconds.
template <class Work>
double Timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// panel_ is declared last, so what its layout callback reads is built before it and outlives it.
TestsScript::TestsScript(Carrier& carrier)
    : Scene(carrier.engine),
      random_(carrier.engine.random),
      jsonFile_(TestsFolder(carrier) / "testsave.json", carrier.settings, "BaseFileKey"),
      xmlFile_(TestsFolder(carrier) / "testsave.xml", carrier.settings, "ClassicSaveKey"),
      panel_(carrier.canvas, "testsPanel", "", [this] { return Layout(); }, ui::Level::Hud) {
  std::error_code error;
  std::filesystem::create_directories(TestsFolder(carrier), error);
  if (error) Log("The save test has no folder {}: {}", TestsFolder(carrier).string(), error.message());
  Start();
  panel_.Open();
}

void TestsScript::SetFormat(bool json) {
  isJSON = json;
  Start();
}

void TestsScript::Start() {
  // Runs still waiting were scheduled for the earlier run and must not enter the new counts.
  pending_.clear();
  saves_ = loads_ = savesPerSecond_ = loadsPerSecond_ = 0;
  saveTime_ = loadTime_ = {};
  secondStart_ = world.engine.time.Total();
  if (isJSON) {
    kvmrjson = {};
    // A file left by an earlier run is measured as it stands; the seed is made only when there is
    // none. Either way the record then comes from the file.
    if (!jsonFile_.Exists()) {
      kvmrjson.blts = kTestBullets;
      kvmrjson.food = kTestFood;
      kvmrjson.ppl.assign(kTestPeople, OnlinePeople{.name = "Some"});
      SaveJSON();
    }
    LoadJSON();
  } else {
    kvmrxml = {};
    if (!xmlFile_.Exists()) {
      kvmrxml.bullets = kTestBullets;
      kvmrxml.food = kTestFood;
      kvmrxml.people.assign(kTestPeople, People{.Name = "Some"});
      SaveXML();
    }
    LoadXML();
  }
}

void TestsScript::OnUpdate() {
  const double now = world.engine.time.Total();
  pending_.push_back({now + random_.Range(kSoonest, kLatest), true});
  pending_.push_back({now + random_.Range(kSoonest, kLatest), false});
  // One after another, on this thread: a load always reads a file that a save has finished.
  std::vector<Pending> due;
  // The predicate also copies each entry it removes, so due runs go in the order they were
  // scheduled, not by due time.
  std::erase_if(pending_, [&](const Pending& run) { return run.due <= now && (due.push_back(run), true); });
  for (const Pending& run : due) run.isSave ? Save() : Load();

  // Both counts are handed over and zeroed together, and the next window starts at this frame.
  if (now - secondStart_ >= 1) {
    savesPerSecond_ = std::exchange(saves_, 0);
    loadsPerSecond_ = std::exchange(loads_, 0);
    secondStart_ = now;
    panel_.Refresh();
  }
}

void TestsScript::Save() { isJSON ? SaveJSON() : SaveXML(); }

void TestsScript::Load() { isJSON ? LoadJSON() : LoadXML(); }

void TestsScript::SaveJSON() { Write(jsonFile_, ToJson(kvmrjson)); }

void TestsScript::SaveXML() { Write(xmlFile_, ToXml(kvmrxml)); }

void TestsScript::Write(const SaveFile& file, const std::string& text) {
  Result<> written;
  // The caller has made the text before the clock starts, so this times the file write alone,
  // whereas Read times the parsing too. A failed write counts towards the average but not towards
  // the rate.
  saveTime_.total += Timed([&] { written = file.Write(text); });
  ++saveTime_.count;
  if (!written) return Log("The test save failed: {}", written.error());
  ++saves_;
  Log("Save");
}

void TestsScript::LoadJSON() {
  Read(jsonFile_, [this](const std::string& text) {
    // The format alone: the entry check of a player's base would keep no more than its 16 survivors.
    KVMRJSON loaded;
    return record_json::WithObject(text, [&](const Json& json) { record_json::Read(json, loaded); }).map([&] {
      // The move empties `loaded`, so the line below has to read the member.
      kvmrjson = std::move(loaded);
      return fmt::format("{} | {}", kvmrjson.blts, kvmrjson.food);
    });
  });
}

void TestsScript::LoadXML() {
  Read(xmlFile_, [this](const std::string& text) {
    return FromXml(text).map([&](KVMRXML loaded) {
      kvmrxml = std::move(loaded);
      return fmt::format("{} | {}", kvmrxml.bullets, kvmrxml.food);
    });
  });
}

void TestsScript::Read(const SaveFile& file, const std::function<Result<std::string>(const std::string&)>& parse) {
  Result<std::string> shown;
  // A failed read skips `parse` and comes out as the same kind of error; the panel then keeps the
  // text of the last good load.
  loadTime_.total += Timed([&] { shown = file.ReadText().and_then(parse); });
  ++loadTime_.count;
  if (!shown) return Log("The test load failed: {}", shown.error());
  ++loads_;
  text_ = std::move(*shown);
  panel_.Refresh();
  Log("Load");
}

ui::Nodes TestsScript::Layout() {
  const auto format = [this](std::string name, const char* text, bool json) {
    ui::Button button = ui::Button(std::move(name), ui::Nodes::Of(ui::Label(Literal(text)).Bold().Centred()),
                                   [this, json] { SetFormat(json); });
    return isJSON == json ? std::move(button).Primary() : std::move(button);
  };
  const std::string rate = fmt::format("{} saves and {} loads a second; a save takes {:.1f} ms, a load {:.1f} ms",
                                       savesPerSecond_, loadsPerSecond_, SaveMilliseconds(), LoadMilliseconds());
  return ui::Nodes::Of(
      ui::Column(ui::Row(format("jsonToggle", "JSON", true), format("xmlToggle", "XML", false)).Gap(16),
                 ui::Label("text", Literal(text_)).Size(96).Outlined(),
                 ui::Label("rateText", Literal(rate)).Size(36).Outlined())
          .Gap(28)
          .At(ui::kCentre));
}

}  // namespace dunmere
