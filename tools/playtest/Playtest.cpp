/*
 * Runs playtest scripts line by line against a Player. Run hands a line to Execute, which takes
 * the first word as the command, looks it up among the questions and then the actions, and passes
 * on the rest as Arguments, from which the command takes its words in order. Questions answer with
 * JSON, actions with null. A command that fails throws PlayError or an exception of the JSON
 * library, and Run turns either into a Failure, at which RunScript stops.
 */
#include "Playtest.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CardPlayer.h"
#include "Monkey.h"
#include "core/Locale.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "data/classic/ClassicXml.h"
#include "data/classic/XML.h"
#include "data/files/OnlineJSON.h"
#include "data/records/OnlineMarket.h"
#include "data/records/OnlineUser.h"
#include "data/records/RecordJson.h"
#include "data/rules/OnlineHelpers.h"
#include "online/battle/OnlineBattle.h"
#include "online/ride/OnlineRide.h"
#include "online/ride/RideThings.h"
#include "ui/Audit.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Slider.h"

namespace dunmere {
namespace {

// In seconds of game time, which WaitUntil counts in frames.
constexpr float kDefaultPatience = 600;

template <class T>
T OrFail(Result<T> result) {
  // Turns a failed Result into the exception that Run catches, so commands can nest calls without
  // testing each one. A Result<> has no value, and only this test remains.
  if (!result) throw PlayError(result.error());
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}

/// What is left of a command's line.
class Arguments {
 public:
  // Keeps a view and not a copy, so the line must outlive this object.
  explicit Arguments(std::string_view line) : rest_(Trim(line)) {}

  bool IsEmpty() const { return rest_.empty(); }
  // Takes what is left, inner spaces included, and leaves nothing, so it has to be the last thing
  // a command reads.
  std::string Rest() { return std::string(std::exchange(rest_, {})); }
  Json RestAsJson() { return OrFail(ParseJson(Rest())); }
  std::string Word() {
    if (rest_.empty()) throw PlayError("an argument is missing");
    // Without a space find gives npos, and substr then takes everything. From "hold ok 2" the
    // first call gives "hold" and leaves "ok 2".
    const std::string_view word = rest_.substr(0, rest_.find(' '));
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
  }
  float Number() {
    const std::string word = Word();
    if (const std::optional<float> number = ParseFloat(word)) return *number;
    throw PlayError(word + " is not a number");
  }
  // Braces evaluate from left to right, so x is read before y. The arguments of a call in
  // parentheses have no such order.
  Vec2 Point() { return {Number(), Number()}; }

 private:
  std::string_view rest_;
};

// Declared ahead because Expect runs a command through Execute, whose table in turn holds Expect.
Json Execute(Player& player, std::string_view line);

Json Monkey(Player& player, Arguments& arguments) {
  // "monkey 500" runs in the Anything mode and "monkey 500 keep" in KeepsBase. Another word fails
  // before a step is taken.
  const int steps = RoundToInt(arguments.Number());
  if (arguments.IsEmpty()) return RunMonkey(player, steps, MonkeyMode::Anything);
  if (const std::string mode = arguments.Word(); mode != "keep") throw PlayError("a monkey knows no mode " + mode);
  return RunMonkey(player, steps, MonkeyMode::KeepsBase);
}

Json JsonOf(const KVMRJSON& base) { return OrFail(ParseJson(ToJson(base))); }

KVMRJSON Merged(const KVMRJSON& base, const Json& changes) {
  // A merge patch that is not an object would replace the whole record.
  if (!changes.is_object()) throw PlayError("the changes must be a JSON object");
  Json json = JsonOf(base);
  // Objects merge key by key, arrays are replaced whole and null removes a key: {"a":1,"b":[1,2]}
  // patched with {"b":[3]} gives {"a":1,"b":[3]}.
  json.merge_patch(changes);
  return OrFail(FromJson<KVMRJSON>(DumpJson(json)));
}

// The reference leads into the current scene, so it must not be kept across a change of scene.
KVMRJSON& LiveRecord(Player& player) {
  if (!player.Record()) throw PlayError("this scene has no record");
  return *player.Record();
}

Json Describe(const ui::Widget* widget) {
  // A missing widget is described as neither visible nor enabled, with an empty text, instead of
  // failing, so a script can expect that something is gone.
  std::u32string text = DecodeUtf8(widget ? widget->Text() : "");
  // Decoding first lets the replacement work on whole characters. Scripts then compare with a
  // plain less-than sign.
  std::ranges::replace(text, kLiteralBracket, U'<');
  Json described = {
      {"visible", widget != nullptr}, {"enabled", widget && widget->IsEnabled()}, {"text", EncodeUtf8(text)}};
  const auto* button = dynamic_cast<const ui::Button*>(widget);
  if (button && !button->IconPicture().empty()) described["icon"] = button->IconPicture();
  return described;
}

bool Matches(const Json& value, const Json& expected) {
  // Arrays must agree in length and order, but an object may hold more keys than expected:
  // {"visible":true,"text":"OK"} matches {"text":"OK"}, while [1,2] does not match [1].
  if (value.is_array() && expected.is_array()) return std::ranges::equal(value, expected, Matches);
  if (!value.is_object() || !expected.is_object()) return value == expected;
  for (const auto& [key, part] : expected.items()) {
    if (!value.contains(key) || !Matches(value[key], part)) return false;
  }
  return true;
}

void Base(Player& player, Arguments& arguments) {
  Game& game = player.GetGame();
  const KVMRJSON first = OnlineHelpers::FirstBase(game.carrier.tables.names, game.engine.random);
  // Writes the file and leaves the record of a running scene alone. "base {}" writes the first
  // base unchanged.
  OrFail(player.BaseFile().Write(ToJson(Merged(first, arguments.RestAsJson()))));
}

void Classic(Player& player, Arguments& arguments) {
  Game& game = player.GetGame();
  XML xml(game.carrier.host.dataFolder, game.carrier.settings);
  // Text that does not parse throws here, before Save is reached.
  xml.kvmrxml = OrFail(FromXml(arguments.Rest()));
  OrFail(xml.Save());
}

CloudRequest Finished(CloudClient& cloud, CloudRequest request) {
  // Blocks without running a frame of the game. The request is handed back so that the caller can
  // read its snapshot.
  cloud.WaitUntilIdle();
  if (request->haveErrors) throw PlayError(request->errorMessage);
  return request;
}

/// Signs in to the account of that login, which is made on first use.
void SignInAs(CloudClient& cloud, const std::string& login) {
  if (!cloud.IsInitialized()) cloud.Initialize();
  Finished(cloud, cloud.CreateUser(login + "@example.org", "only-for-playtests"));
}

/// A new account starts with the base of the local file. Players on one server give their own names.
void SignIn(Player& player, Arguments& arguments) {
  const std::string login = arguments.IsEmpty() ? "player" : arguments.Word();
  CloudClient& cloud = player.GetGame().carrier.cloud;
  SignInAs(cloud, login);
  // An account that already has a base keeps it. Only a new one needs the local file, which must
  // exist by then, for instance through "base".
  if (Finished(cloud, cloud.CheckKVMRData())->snapshot.Exists()) return;
  Finished(cloud, cloud.CreateKVMRData(OrFail(FromJson<KVMRJSON>(OrFail(player.BaseFile().ReadText())))));
}

/// Another player on the server, for raids, ratings and the market to show: its profile ("user"), a first base with
/// the changes of "base", and its lots for sale ("lots"). Leaves nobody signed in.
void Rival(Player& player, Arguments& arguments) {
  const std::string login = arguments.Word();
  const Json rival = arguments.RestAsJson();
  Game& game = player.GetGame();
  CloudClient& cloud = game.carrier.cloud;
  SignInAs(cloud, login);
  // A rival without "user" is read from an empty object. "base" and "lots" may be left out in the
  // same way.
  const auto user = OrFail(FromJson<OnlineUser>(DumpJson(rival.value("user", Json::object()))));
  Finished(cloud, cloud.CreateUserData(user));
  Finished(cloud, cloud.SetMyNewRating(user));
  const KVMRJSON first = OnlineHelpers::FirstBase(game.carrier.tables.names, game.engine.random);
  Finished(cloud, cloud.CreateKVMRData(Merged(first, rival.value("base", Json::object()))));
  for (const Json& lot : rival.value("lots", Json::array())) {
    Finished(cloud, cloud.AddMarketLot(OrFail(FromJson<OnlineMarket>(DumpJson(lot)))));
  }
  // The cloud client is the game's own, so without this the game would go on as the rival.
  cloud.LogOut();
}

/// Taps a button that chance may or may not have put there.
void Dismiss(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  // Only a missing button is forgiven. One that is there but disabled or covered still fails in
  // Tap.
  if (player.Find(name)) player.Tap(name);
}

void Pref(Player& player, Arguments& arguments) {
  Carrier& carrier = player.GetGame().carrier;
  const std::string key = arguments.Word();
  const Json value = arguments.RestAsJson();
  // The JSON type picks the setter, so a text needs its quotes, as in pref Lang "de". Other values
  // go to SetFloat.
  value.is_string() ? carrier.preferences.SetString(key, value) : carrier.preferences.SetFloat(key, value);
  carrier.preferences.Save();
  if (key != "Lang") return;
  // The texts are loaded again at once, so the script goes on in the new language without a
  // restart.
  Locale::Init(carrier.preferences, carrier.host.systemLanguage);
  Locale::ReloadLang(Locale::currentLanguage);
  player.Frame();
}

void Enter(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto* info = std::ranges::find(kLevels, name, &LevelInfo::name);
  // The position in kLevels serves as the LevelType value, so the two must keep the same order. An
  // unknown name gives one past the end, which the test below rejects before HasScene is asked.
  const auto level = static_cast<LevelType>(info - kLevels.begin());
  Game& game = player.GetGame();
  if (info == kLevels.end() || !game.carrier.HasScene(level)) throw PlayError("there is no level " + name);
  game.carrier.Open(level);
  // If the level's scene is already open, its name would match at once, so this frame makes sure
  // that the game has run after Open.
  player.Frame();
  if (!player.WaitUntil([&] { return game.SceneName() == info->sceneName; }, kDefaultPatience)) {
    throw PlayError("the scene did not open");
  }
  player.Frame();
}

void Hold(Player& player, Arguments& arguments) {
  // The name is taken in a statement of its own, because C++ does not fix the order in which the
  // arguments of a call are evaluated.
  const std::string name = arguments.Word();
  player.Tap(name, arguments.Number());
}

void Drag(Player& player, Arguments& arguments) {
  // Both points are in pixels and go to the player unscaled.
  const Vec2 from = arguments.Point();
  player.Drag(from, arguments.Point());
}

void Turn(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  player.Turn(name, arguments.Number());
}

void Wheel(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  player.Wheel(name, arguments.Number());
}

void PressKey(Player& player, Arguments& arguments) {
  static const std::map<std::string, Key> kKeys = {
      {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Return", Key::Enter},
      {"Tab", Key::Tab},       {"Space", Key::Space}, {"Left", Key::Left},
      {"Right", Key::Right},   {"Up", Key::Up},       {"Down", Key::Down},
      {"Home", Key::Home},     {"End", Key::End},     {"Backspace", Key::Backspace},
      {"Delete", Key::Delete}, {"A", Key::A},         {"D", Key::D},
      {"S", Key::S},           {"W", Key::W}};
  const std::string name = arguments.Word();
  if (!kKeys.contains(name)) throw PlayError("there is no key " + name);
  // "key Left 2" holds the key for two seconds. Without a number it is let go on the next frame.
  player.PressKey(kKeys.at(name), arguments.IsEmpty() ? 0 : arguments.Number());
}

void Type(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  // The text runs to the end of the line, so it may contain spaces. An empty one just clears the
  // input.
  player.Type(name, arguments.Rest());
}

void Slide(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto* slider = dynamic_cast<ui::Slider*>(&player.Reach(name));
  if (!slider) throw PlayError(name + " is not a slider");
  // PointOf works in canvas units and Press in pixels, hence the conversion.
  player.Press(player.PixelOf(slider->PointOf(arguments.Number())));
}

void Choose(Player& player, Arguments& arguments) {
  player.Tap(arguments.Word());
  // Choices count from zero, so a last word of 2 taps the third one. The first tap has to come
  // before, as it opens the list.
  player.Tap("choice#" + arguments.Word());
}

void WaitFor(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  const float seconds = arguments.IsEmpty() ? kDefaultPatience : arguments.Number();
  // Being visible is enough here; the widget may still be disabled or covered.
  if (!player.WaitUntil([&] { return player.Find(name); }, seconds)) {
    throw PlayError(fmt::format("{} did not appear within {} s", name, seconds));
  }
}

void Set(Player& player, Arguments& arguments) {
  // The merged record is complete before it is assigned, so changes that fail leave the live
  // record as it was.
  LiveRecord(player) = Merged(LiveRecord(player), arguments.RestAsJson());
  // The record was changed without any input event, so the widgets are refreshed to show it.
  player.GetGame().canvas.RefreshAll();
}

void Expect(Player& player, Arguments& arguments) {
  const std::string line = arguments.Rest();
  // Splits at the first sign, so the JSON may contain another but the command may not. In "count
  // Tree == 3" the sign is at 10 and the JSON starts at 14.
  const std::size_t sign = line.find(" == ");
  if (sign == std::string::npos) throw PlayError("expect needs COMMAND == JSON");
  // Parsed before the command runs, so a slip in the JSON leaves the game untouched.
  const Json expected = OrFail(ParseJson(line.substr(sign + 4)));
  const Json value = Execute(player, line.substr(0, sign));
  if (!Matches(value, expected)) throw PlayError("expected " + DumpJson(expected) + ", but it is " + DumpJson(value));
}

Json ListWidgets(Player& player, Arguments&) {
  Json all = Json::array();
  for (ui::Panel* panel : player.GetGame().canvas.OpenPanels()) {
    for (const ui::Widget* widget : panel->Widgets()) {
      // Commands address widgets by name, so one without a name would be of no use in the list.
      if (widget->name.empty()) continue;
      const Vec2 corner = player.PixelOf(widget->rect.min);
      const Vec2 size = player.PixelOf(widget->rect.Size());
      Json& entry = all.emplace_back(Json{{"name", widget->name}});
      entry.update(Describe(widget));
      // Left, top, width and height in whole pixels, the unit that "drag" takes.
      entry["rect"] = {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
    }
  }
  return all;
}

/// The pixels that each frame paints over some seconds of play (one unless said), drawn as the window draws it, and
/// those of the last one drawn whole, as so many screens; and the pixels that the window would show wrong.
Json Fill(Player& player, Arguments& arguments) {
  const Player::Painted painted = player.Fill(arguments.IsEmpty() ? 1 : arguments.Number());
  const Vec2 size = player.GetGame().engine.screenSize;
  const auto screens = [&](const Screen::Fill& fill) {
    // On a screen of 1920 by 1080, 3,110,400 pixels give 1.5. A share above 1 means that some
    // pixels were painted more than once.
    const auto share = [&](double pixels) { return std::round(pixels / (size.x * size.y) * 100) / 100; };
    return Json{{"blended", share(fill.blended)}, {"opaque", share(fill.opaque)}};
  };
  Json answer = screens(painted.each);
  answer["whole"] = screens(painted.whole);
  answer["stale"] = painted.stale;
  return answer;
}

// The rest of the line is a JSON pointer: "/people/0" picks one part, and nothing at all picks the
// whole. A path that does not exist throws.
Json PartOf(const Json& json, Arguments& arguments) { return json.at(Json::json_pointer(arguments.Rest())); }

CarController& CarOnTheRoad(Player& player) {
  const auto* ride = dynamic_cast<const OnlineRide*>(&player.GetGame().CurrentScene());
  // A scene of another kind and a ride without a car end in the same error.
  CarController* car = ride ? ride->Car() : nullptr;
  if (!car) throw PlayError("there is no car on the road");
  return *car;
}

/// The car on the road takes that much damage, as from a crash.
void Crash(Player& player, Arguments& arguments) { CarOnTheRoad(player).TakeDamage(arguments.Number()); }

/// Where the car and the finish are along the road (to a tenth of a unit), whether the car is past the finish, and
/// whether it has been wrecked or has won.
Json Ride(Player& player, Arguments&) {
  const CarController& car = CarOnTheRoad(player);
  const std::vector<RideFinish*> finishes = car.world.FindAll<RideFinish>();
  if (finishes.empty()) throw PlayError("the road has no finish");
  const float carX = car.Position().x;
  const float finishX = finishes.front()->Position().x;
  // Rounding as a double keeps the printed number short: 12.3 held as a float would print as
  // 12.300000190734863.
  const auto tenths = [](float x) { return std::round(static_cast<double>(x) * 10) / 10; };
  // "past" compares the unrounded positions, so it can be true while both print the same, as with
  // 50.04 and 50.01.
  return {{"car", tenths(carX)},
          {"finish", tenths(finishX)},
          {"past", carX > finishX},
          {"dead", car.IsDead()},
          {"finished", car.HasFinished()}};
}

/// The design of a cover, as its picture is named.
std::string LookOf(const OnlineBattleFence& fence) {
  const std::string_view picture = OnlineBattleFence::PictureOf(fence.look);
  // "a/b" gives "b". Without a slash, npos + 1 wraps round to 0 and the whole name stays.
  return std::string(picture.substr(picture.find('/') + 1));
}

/// The number of `cover` among `covers`, or null.
Json NumberOf(const Object* cover, const std::vector<Handle<OnlineBattleFence>>& covers) {
  // Testing `cover` for null keeps a fighter without cover from matching the handle of a cover
  // that is gone, which gives null as well.
  const auto found = std::ranges::find_if(covers, [&](const auto& handle) { return cover && handle.Get() == cover; });
  return found == covers.end() ? Json(nullptr) : Json(found - covers.begin());
}

/// The battlefield as it stands: each side's covers (null once gone) and fighters (null once removed).
Json Field(Player& player, Arguments& arguments) {
  const auto* battle = dynamic_cast<const OnlineBattle*>(&player.GetGame().CurrentScene());
  if (!battle) throw PlayError("there is no battle");
  const BattleLines& lines = battle->Lines();
  const auto covers = [](const std::vector<Handle<OnlineBattleFence>>& side) {
    Json all = Json::array();
    for (const Handle<OnlineBattleFence>& handle : side) {
      const OnlineBattleFence* fence = handle.Get();
      // A cover that is gone leaves null in its place, so the others keep the positions that
      // NumberOf reports.
      all.push_back(fence ? Json{{"look", LookOf(*fence)},
                                 {"explosive", fence->isBoom},
                                 {"hp", RoundToInt(fence->hp)},
                                 {"burning", fence->IsBurning()},
                                 {"taken", fence->isLocked}}
                          : Json(nullptr));
    }
    return all;
  };
  const auto fighter = [](const OnlineBattleSurv* surv, const std::vector<Handle<OnlineBattleFence>>& side) {
    if (!surv) return Json(nullptr);
    return Json{{"id", surv->peopleID},
                {"health", RoundToInt(surv->vitals.Health)},
                {"dead", surv->IsDead()},
                {"crouching", surv->IsSit()},
                {"onPosition", surv->OnPosition()},
                {"cover", NumberOf(surv->CoverTaken(), side)}};
  };
  Json field = {{"covers", covers(lines.Fences())}, {"enemyCovers", covers(lines.EnemyFences())}};
  field["squad"] = Json::array();
  for (const BattleLines::Member& member : lines.Squad()) {
    // Fighters are numbered against the covers of their own side: 0 means the first of "covers"
    // for the squad, but the first of "enemyCovers" for an enemy.
    field["squad"].push_back(fighter(member.fighter.Get(), lines.Fences()));
  }
  field["enemies"] = Json::array();
  for (const Handle<OnlineBattleSurv>& enemy : lines.Enemies()) {
    field["enemies"].push_back(fighter(enemy.Get(), lines.EnemyFences()));
  }
  // "field /enemies/0/health" answers with a single number.
  return PartOf(field, arguments);
}

Json Execute(Player& player, std::string_view line) {
  // The tables hold plain function pointers, so the lambdas in them cannot capture anything.
  static const std::map<std::string, void (*)(Player&, Arguments&)> kActions = {
      {"base", Base},
      {"classic", Classic},
      {"pref", Pref},
      {"signin", SignIn},
      {"rival", Rival},
      {"signout", [](Player& p, Arguments&) { p.GetGame().carrier.cloud.LogOut(); }},
      {"enter", Enter},
      {"tap", [](Player& p, Arguments& a) { p.Tap(a.Word()); }},
      {"dismiss", Dismiss},
      {"hold", Hold},
      {"drag", Drag},
      {"turn", Turn},
      {"wheel", Wheel},
      {"key", PressKey},
      {"type", Type},
      {"slide", Slide},
      {"choose", Choose},
      {"wait", [](Player& p, Arguments& a) { p.Wait(a.Number()); }},
      {"seed",
       [](Player& p, Arguments& a) { p.GetGame().engine.random = Random(static_cast<std::uint64_t>(a.Number())); }},
      {"until", WaitFor},
      {"set", Set},
      {"crash", Crash},
      {"expect", Expect},
      {"shot", [](Player& p, Arguments& a) { p.Shot(a.Rest()); }},
      {"restart", [](Player& p, Arguments&) { p.Restart(); }},
  };
  // "monkey" and "cards" play the game too, but stand here because they return a value.
  static const std::map<std::string, Json (*)(Player&, Arguments&)> kQuestions = {
      {"get", [](Player& p, Arguments& a) { return Describe(p.Find(a.Word())); }},
      {"ui", ListWidgets},
      {"record", [](Player& p, Arguments& a) { return PartOf(JsonOf(LiveRecord(p)), a); }},
      {"stored", [](Player& p, Arguments& a) { return PartOf(OrFail(ParseJson(OrFail(p.BaseFile().ReadText()))), a); }},
      {"classicstored", [](Player& p, Arguments&) { return Json(ToXml(OrFail(p.ClassicFile()))); }},
      {"count",
       [](Player& p, Arguments& a) { return Json(p.GetGame().CurrentScene().world.FindByTag(a.Word()).size()); }},
      {"scene", [](Player& p, Arguments&) { return Json(p.GetGame().SceneName()); }},
      {"field", Field},
      {"ride", Ride},
      {"fill", Fill},
      {"audit", [](Player& p, Arguments&) { return Json(ui::Audit(p.GetGame().canvas)); }},
      {"monkey", Monkey},
      {"cards", [](Player& p, Arguments&) { return PlayCards(p); }},
  };
  Arguments arguments(line);
  const std::string command = arguments.Word();
  if (kQuestions.contains(command)) return kQuestions.at(command)(player, arguments);
  if (!kActions.contains(command)) throw PlayError("there is no command " + command);
  kActions.at(command)(player, arguments);
  // This lets "expect" run an action as well, with null on the right of the sign.
  return nullptr;
}

}  // namespace

// A # starts a comment only at the front of a line. Further on it belongs to a widget's name, as
// in "choice#2".
bool Playtest::IsCommand(std::string_view line) { return !Trim(line).empty() && !Trim(line).starts_with('#'); }

Result<std::string> Playtest::Run(std::string_view command) {
  try {
    // JSON of the wrong type throws the library's own exception and not PlayError, so both are
    // caught. Other exceptions pass through to the caller.
    return DumpJson(Execute(player, command));
  } catch (const PlayError& error) {
    return Failure(error.what());
  } catch (const Json::exception& error) {
    return Failure(error.what());
  }
}

Result<> Playtest::RunScript(std::string_view script) {
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    if (!IsCommand(line)) continue;
    // What the lines before the failed one did to the game stays done.
    if (const auto answer = Run(line); !answer) return Failure(fmt::format("{}: {}", Trim(line), answer.error()));
  }
  return {};
}

}  // namespace dunmere
