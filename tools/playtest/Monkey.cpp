#include "Monkey.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "classic/home/GameOverOv.h"
#include "core/Json.h"
#include "data/classic/ClassicXml.h"
#include "data/records/RecordJson.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Scroll.h"
#include "ui/widgets/TextInput.h"

namespace dunmere {
namespace {

/// How long the screen may go without anything to press. Feeding a zombie thousands of points of experience counts
/// them in for about half a minute before its panel can be closed.
constexpr float kPatience = 60;

constexpr const char* kWords[] = {"Riley", "", "Ёжик в тумане", "<color=red>x", "secret12", "a/b.c"};

/// Whether a monkey may press it at all.
bool IsFair(const ui::Widget* widget, MonkeyMode mode) {
  const auto* button = dynamic_cast<const ui::Button*>(widget);
  return !button || !(button->LeavesGame() ||
                      (mode == MonkeyMode::KeepsBase && (button->DestroysProgress() || button->QuitsScene())));
}

/// The controls that a finger could reach, were their lists scrolled to them.
std::vector<ui::Widget*> ReachableControls(ui::Canvas& canvas, MonkeyMode mode) {
  std::vector<ui::Widget*> controls;
  for (ui::Panel* panel : canvas.OpenPanels()) {
    for (ui::Widget* widget : panel->Widgets()) {
      if (!widget->IsControl() || !widget->IsEnabled() || !IsFair(widget, mode)) continue;
      ui::Widget* scroll = widget->Enclosing<ui::Scroll>();
      ui::Widget* hit = canvas.WidgetAt((scroll ? scroll : widget)->rect.Centre());
      if (hit && (scroll ? hit->Enclosing<ui::Scroll>() == scroll : hit == widget)) controls.push_back(widget);
    }
  }
  return controls;
}

void CheckRecord(const KVMRJSON& base) {
  for (const OnlinePeople& survivor : base.ppl) {
    if (std::ranges::count(base.guns, survivor.id, &OnlineGuns::own) != 1) {
      throw PlayError(survivor.name + " does not hold exactly one gun");
    }
  }
  if (std::min({base.blts, base.food, base.wtr, base.wood, base.stn, base.mtl, base.meds, base.fuel, base.dtl, base.rpr,
                base.tic, base.wrkrs, base.bb, base.bm}) < 0) {
    throw PlayError("a counter is negative");
  }
  if (FromJson<KVMRJSON>(ToJson(base)) != base) throw PlayError("the record would not load as it was saved");
}

void CheckClassicRecord(const KVMRXML& home) {
  const auto holdsOneGun = [&](const People& person) {
    if (std::ranges::count(home.guns, person.ID, &Guns::Owner) != 1) {
      throw PlayError(person.Name.value_or("the player") + " does not hold exactly one gun");
    }
  };
  if (!home.player.ID.empty()) holdsOneGun(home.player);
  std::ranges::for_each(home.people, holdsOneGun);
  if (std::min({home.bullets, home.food, home.water, home.wood, home.stone, home.metal, home.medkits, home.actions,
                home.raidmaxtime, home.beds, home.raidbullets, home.raidmedkits}) < 0) {
    throw PlayError("a classic counter is negative");
  }
  if (FromXml(ToXml(home)) != home) throw PlayError("the classic record would not load as it was saved");
}

/// Each time the classic home saves, its file must load back as what it wrote.
void CheckClassicStored(Player& player, std::optional<KVMRXML>& checked) {
  const classic::HomeRecord* home = player.ClassicHome();
  if (!home || !home->Saved() || checked == home->Saved()) return;
  checked = home->Saved();
  const Result<KVMRXML> stored = player.ClassicFile();
  if (!stored) throw PlayError("the classic save does not load: " + stored.error());
  if (*stored != *checked) throw PlayError("the classic save differs from what the home wrote");
}

/// The base as the file or the database holds it.
KVMRJSON Stored(Player& player) {
  if (player.IsOffline()) {
    const Result<std::string> text = player.BaseFile().ReadText();
    if (!text) throw PlayError("the saved base cannot be read: " + text.error());
    const Result<KVMRJSON> base = FromJson<KVMRJSON>(*text);
    if (!base) throw PlayError("the saved base does not load: " + base.error());
    return *base;
  }
  CloudClient& cloud = player.GetGame().carrier.cloud;
  const CloudRequest download = cloud.GetKVMRData();
  cloud.WaitUntilIdle();
  if (download->haveErrors) throw PlayError("the saved base cannot be read: " + download->errorMessage);
  std::optional<KVMRJSON> base = download->Base();
  if (!base) throw PlayError("the saved base does not load");
  return *std::move(base);
}

/// Each time the scene saves or loads, what is stored must load back as what it saved.
void CheckStored(Player& player, std::optional<KVMRJSON>& checked) {
  const KVMRJSON* snapshot = player.Snapshot();
  // An online scene that was handed its record has no snapshot until it first saves.
  if (!snapshot || *snapshot == KVMRJSON() || checked == *snapshot) return;
  checked = *snapshot;
  const KVMRJSON stored = Stored(player);
  CheckRecord(stored);
  if (stored != *snapshot) {
    throw PlayError(fmt::format("the saved base differs from what was saved: {}",
                                Json::diff(*ParseJson(ToJson(*snapshot)), *ParseJson(ToJson(stored))).dump()));
  }
}

/// Whether the classic run has ended, at the home, on a raid or at a meeting on the way home: its game over leads
/// only back to the main menu.
bool IsClassicRunOver(Player& player) {
  if (const classic::HomeRecord* home = player.ClassicHome(); home && home->IsOver()) return true;
  return std::ranges::any_of(player.GetGame().canvas.OpenPanels(),
                             [](const ui::Panel* panel) { return dynamic_cast<const classic::GameOverOv*>(panel); });
}

/// How often each control has been pressed, by scene and name.
using Presses = std::map<std::string, int>;

/// Favours what has been pressed least, so that a run goes deeper than the first panels it meets, where a plain
/// draw keeps pressing the same few buttons that lead back to where it was.
ui::Widget& PickControl(const std::vector<ui::Widget*>& controls, const std::string& scene, Presses& presses,
                        Random& random) {
  std::vector<double> weights;
  for (const ui::Widget* control : controls) weights.push_back(1.0 / (1 + presses[scene + '/' + control->name]));
  double left = random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0);
  std::size_t chosen = 0;
  while (chosen + 1 < controls.size() && (left -= weights[chosen]) >= 0) ++chosen;
  ++presses[scene + '/' + controls[chosen]->name];
  return *controls[chosen];
}

/// Gives what it did.
std::string UseControl(Player& player, Random& random, MonkeyMode mode, Presses& presses) {
  ui::Canvas& canvas = player.GetGame().canvas;
  std::vector<ui::Widget*> controls;
  // A careful monkey has nothing left to do once the classic run is over.
  const auto isDone = [&] { return mode == MonkeyMode::KeepsBase && IsClassicRunOver(player); };
  if (!player.WaitUntil([&] { return !(controls = ReachableControls(canvas, mode)).empty() || isDone(); }, kPatience)) {
    throw PlayError("no control is left to press");
  }
  if (controls.empty()) return "nothing, as the classic run is over";
  ui::Widget& control = PickControl(controls, player.GetGame().SceneName(), presses, random);
  const std::string name = control.name;
  const bool takesText = dynamic_cast<ui::TextInput*>(&control) != nullptr;
  if (auto* scroll = control.Enclosing<ui::Scroll>()) scroll->Reveal(control);
  const Vec2 share{random.Range(0.2f, 0.8f), random.Range(0.2f, 0.8f)};
  player.Press(player.PixelOf(control.rect.min + control.rect.Size() * share), random.Range(0, 10) == 0 ? 1 : 0);
  const InputEvent typed{.kind = InputEvent::Kind::Text, .text = random.Pick(kWords)};
  if (takesText) player.Frame({&typed, 1});
  return "tap " + name;
}

std::string Step(Player& player, Random& random, MonkeyMode mode, Presses& presses) {
  const int roll = random.Range(0, 100);
  const auto anywhere = [&] { return player.GetGame().engine.screenSize * Vec2{random.Value(), random.Value()}; };
  if (roll < 8) {
    const Vec2 from = anywhere();
    if (IsFair(player.GetGame().canvas.WidgetAt(from / player.PixelOf({1, 1}).x), mode)) player.Drag(from, anywhere());
    return "drag";
  }
  if (roll < 14) {
    player.PressKey(roll < 12 ? Key::Escape : Key::Enter);
    return "key";
  }
  if (roll < 24) {
    player.Wait(random.Range(0.1f, 3.f));
    return "wait";
  }
  return UseControl(player, random, mode, presses);
}

}  // namespace

Json RunMonkey(Player& player, int steps, MonkeyMode mode) {
  Random random(player.GetGame().engine.decoration.Next());
  std::string last = "the start";
  std::optional<KVMRJSON> checked;
  std::optional<KVMRXML> checkedClassic;
  // What the run has covered.
  std::set<int> days;
  std::map<std::string, int> scenes;
  // The steps that ended in each scene, which tell where a run spent its time.
  std::map<std::string, int> stepsIn;
  std::string scene;
  // Panels too, as some places, such as the card table and the zombie catch, are panels of a scene.
  std::map<std::string, int> panels;
  std::set<std::string> open;
  Presses presses;
  int done = 0;
  bool isRunOver = false;
  for (int step = 0; step < steps && !isRunOver; ++step) {
    try {
      last = Step(player, random, mode, presses);
      done = step + 1;
      if (const std::string now = player.GetGame().SceneName(); now != scene) ++scenes[scene = now];
      ++stepsIn[scene];
      std::set<std::string> nowOpen;
      for (const ui::Panel* panel : player.GetGame().canvas.OpenPanels()) {
        if (nowOpen.insert(panel->Name()).second && !open.contains(panel->Name())) ++panels[panel->Name()];
      }
      open = std::move(nowOpen);
      if (const KVMRJSON* base = player.Record()) {
        days.insert(base->day);
        CheckRecord(*base);
      }
      CheckStored(player, checked);
      // A careful monkey stops with the classic run: past its end only the way to the main menu is left.
      isRunOver = mode == MonkeyMode::KeepsBase && IsClassicRunOver(player);
      if (const classic::HomeRecord* home = player.ClassicHome()) {
        if (!home->IsOver()) days.insert(home->record.day);
        CheckClassicRecord(home->record);
      }
      CheckClassicStored(player, checkedClassic);
      // Drawing reads state too, and may trip over it.
      player.GetGame().Draw();
    } catch (const PlayError& error) {
      throw PlayError(fmt::format("step {}, after {}: {}", step, last, error.what()));
    }
  }
  Json covered = {{"steps", done}, {"days", days.size()}, {"scenes", scenes}, {"stepsIn", stepsIn}, {"panels", panels}};
  if (isRunOver) covered["ended"] = "the classic run is over";
  if (!days.empty()) covered["from"] = *days.begin(), covered["to"] = *days.rbegin();
  return covered;
}

}  // namespace dunmere
