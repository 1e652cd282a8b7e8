/*
 * Shows the findings on an export file that has to lie in the bots folder under a fixed name. The
 * file is read and judged in one call, without a wait panel, and each finding goes to both the log
 * and the console. An export with nothing to report leaves the console blank.
 */
#include "apps/tools/report/CheatersFinder.h"

#include "apps/tools/report/ExportReport.h"
#include "core/Log.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

constexpr std::string_view kExportFile = "dunmere-ov-40615379-export.json";

}  // namespace

CheatersFinder::CheatersFinder(Carrier& carrier) : ConsoleScene(carrier, "Export report") {}

ui::Nodes CheatersFinder::Controls() {
  return ui::Nodes::Of(ui::Label(Literal(BotsFile(kExportFile).string())).Note(),
                       ToolButton("FindCheaters", "Find cheaters", [this] { FindCheaters(); }));
}

void CheatersFinder::FindCheaters() {
  console_.Show("");
  const auto lines = FindCheatersIn(BotsFile(kExportFile));
  if (!lines) {
    Log("The export report failed: {}", lines.error());
    return console_.Show(lines.error());
  }
  for (const std::string& line : *lines) {
    Log("{}", line);
    console_.Append(line + "\n\n");
  }
}

}  // namespace dunmere
