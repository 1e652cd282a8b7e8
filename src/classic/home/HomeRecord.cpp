/*
 * Loads the classic save, writes it back, and closes the run exactly once. The over_ flag divides
 * the two lives of the record: before it Save writes, after it Save refuses.
 */
#include "classic/home/HomeRecord.h"

#include "core/Locale.h"
#include "data/classic/Helpers.h"

namespace dunmere::classic {
namespace {

// Returns the save it loaded, so that loading happens inside the initializer list, before the
// run's level is worked out from the record.
XML& Loaded(XML& xml, SceneFrame& frame) {
  if (const std::string_view code = WarningCode(xml.Load()); !code.empty()) frame.WarningOpen(Tr(code));
  return xml;
}

}  // namespace

HomeRecord::HomeRecord(SceneFrame& frame)
    : frame(frame),
      xml(frame.carrier.host.dataFolder, frame.carrier.settings),
      record(Loaded(xml, frame).kvmrxml),
      gamelvl(Helpers::GameLevel(record.totalkilled)) {}

bool HomeRecord::Save() {
  if (over_) return false;
  const Result<> saved = xml.Save();
  if (!saved) {
    frame.WarningOpen(Tr(kSaveFailedCode));
    return false;
  }
  // Copied only after a successful write, so a failed save leaves the earlier copy in place.
  saved_ = record;
  return true;
}

std::optional<FinalScore> HomeRecord::GameOver() {
  // The flag is set before anything else, so a second call gets no score and adds nothing to the
  // totals.
  if (std::exchange(over_, true)) return std::nullopt;
  const FinalScore run = ScoreRun(record);
  if (xml.GameOverData()) {
    saved_ = record;
  } else {
    frame.WarningOpen(Tr(kSaveFailedCode));
  }
  return run;
}

SceneOperations HomeRecord::Operations() {
  return {.quit = [this] {
    // The end of a run leaves time at zero, which would otherwise carry over into the menu.
    frame.engine.time.scale = 1;
    if (record.noads) frame.carrier.loader.SetNoAds();
    frame.carrier.OpenWithAds(LevelType::MM);
  }};
}

}  // namespace dunmere::classic
