/*
 * Drives a real game with input events, one frame at a time, on a clock that moves only when a
 * frame runs. Gestures go through Frame, which advances the clock, runs the game and waits for the
 * cloud. Those aimed at a named widget pass through Reach first, which turns the name into a
 * widget that a press can hit, or throws PlayError. The screen is made only once something has to
 * be drawn.
 */
#include "Player.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "classic/home/HomeOv.h"
#include "core/Folders.h"
#include "core/NumberText.h"
#include "data/classic/ClassicXml.h"
#include "data/files/OnlineJSON.h"
#include "online/scene/OnlineScene.h"
#include "ui/widgets/Scroll.h"
#include "ui/widgets/TextInput.h"

namespace dunmere {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 10;
constexpr float kLongestCloudWait = 30;

// A widget counts as within itself, and a null on either side gives false.
bool IsWithin(const ui::Widget* inner, const ui::Widget* outer) {
  while (inner && inner != outer) inner = inner->Parent();
  return inner != nullptr;
}

}  // namespace

// clock_ reads options_.start, which works only because options_ is declared before clock_ in the
// class.
Player::Player(PlaytestOptions options) : options_(std::move(options)), clock_(options_.start) { Start(); }

void Player::Start() {
  // The seed goes up with each start: seed 1 gives 1 at first and 2 after Restart, so the games
  // differ but a run can be repeated.
  game_ = std::make_unique<Game>(Host{.assetFolder = AssetFolder(),
                                      .dataFolder = options_.dataFolder,
                                      .clock = clock_,
                                      .systemLanguage = "en",
                                      .isSandboxed = true},
                                 Audio::Output::Silent, options_.seed++, options_.size, options_.scenes);
  game_->canvas.showsTransitions = false;
  Frame();
}

void Player::Restart() {
  const InputEvent close{Kind::CloseWindow};
  // Goes straight to the game, so the clock does not advance. clock_ is not reset either, and the
  // next game begins at the time this one reached.
  game_->Frame({&close, 1});
  screen_.reset();
  game_.reset();
  Start();
}

KVMRJSON* Player::Record() {
  auto* scene = dynamic_cast<OnlineScene*>(&game_->CurrentScene());
  return scene && scene->context.HasRecord() ? &scene->context.kvmrjson : nullptr;
}

const KVMRJSON* Player::Snapshot() {
  auto* scene = dynamic_cast<OnlineScene*>(&game_->CurrentScene());
  const bool isSaved = scene && scene->context.HasRecord() && !scene->context.HasLostConnection();
  return isSaved ? &scene->context.json.kvmrjsonOld : nullptr;
}

const classic::HomeRecord* Player::ClassicHome() {
  const auto* home = dynamic_cast<const classic::HomeOv*>(&game_->CurrentScene());
  return home ? &home->Home() : nullptr;
}

Result<KVMRXML> Player::ClassicFile() {
  const Result<std::string> text = XML(game_->carrier.host.dataFolder, game_->carrier.settings).file.ReadText();
  if (!text) return Failure(text.error());
  return FromXml(*text);
}

SaveFile Player::BaseFile() {
  Carrier& carrier = game_->carrier;
  return OnlineJSON(carrier.host.dataFolder, carrier.settings, carrier.tables.names, carrier.host.clock,
                    carrier.engine.random)
      .baseFile;
}

bool Player::IsOffline() {
  auto* scene = dynamic_cast<OnlineScene*>(&game_->CurrentScene());
  return !scene || scene->context.offlineMode;
}

void Player::Frame(std::span<const InputEvent> events) {
  if (game_->engine.IsQuitting()) throw PlayError("the game has exited");
  // Whole-number division rounds down, and the added nanosecond keeps a step from falling short of
  // a frame: at 60 frames a second, 16,666,666 becomes 16,666,667.
  clock_.Advance(std::chrono::nanoseconds(1'000'000'000 / Time::kFramesPerSecond + 1));
  game_->Frame(events);
  // Requests begun in this frame are done before the next, so a script does not depend on how fast
  // the server answers.
  game_->carrier.cloud.WaitUntilIdle();
  if (!options_.drawsEveryFrame) return;
  if (!screen_) screen_ = std::make_unique<Screen>(Screen::Mode::Offscreen);
  // The exchange gives back the name drawn last and stores the present one, so textures are
  // released on a change of scene and not on each frame.
  if (std::exchange(drawnScene_, game_->SceneName()) != game_->SceneName()) screen_->ReleaseUnused();
  screen_->Present(game_->Draw());
}

void Player::Wait(float seconds) {
  for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) Frame();
}

// The condition is tested before each frame and again at the end, so it can be called twice in a
// row and must have no side effects. Zero seconds just tests it.
bool Player::WaitUntil(const std::function<bool()>& holds, float seconds) {
  for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0 && !holds(); --frames) Frame();
  return holds();
}

void Player::Settle() {
  // After a quit Frame would throw, so a tap that closes the game ends quietly here. Running out
  // of time is not reported.
  if (!game_->engine.IsQuitting()) WaitUntil([&] { return !Find("busyOverlay"); }, kLongestCloudWait);
}

ui::Widget* Player::Find(std::string_view name) {
  const std::size_t mark = name.find('#');
  const std::optional<int> index = mark == std::string_view::npos ? 0 : ParseInt(name.substr(mark + 1));
  // A malformed name such as "#2" throws, while a well-formed one that is not visible gives null,
  // so waiting for a mistyped name of that kind fails at once.
  if (!index || name.empty() || mark == 0) throw PlayError(fmt::format("\"{}\" is not a widget's name", name));
  return game_->canvas.Find(name.substr(0, mark), *index);
}

ui::Widget& Player::Reach(std::string_view name) {
  Settle();
  ui::Widget* widget = Find(name);
  if (!widget) throw PlayError(fmt::format("{} is not on the screen", name));
  if (!widget->IsEnabled()) throw PlayError(fmt::format("{} is disabled", name));
  for (ui::Widget* outer = widget->Parent(); outer; outer = outer->Parent()) {
    if (auto* scroll = dynamic_cast<ui::Scroll*>(outer)) scroll->Reveal(*widget);
  }
  const Vec2 centre = widget->rect.Centre();
  if (!Rect{{}, game_->canvas.Size()}.Contains(centre)) throw PlayError(fmt::format("{} is off the screen", name));
  const ui::Widget* hit = game_->canvas.WidgetAt(centre);
  widget = Find(name);
  // A hit on a child counts, such as a label on a button, and so does a hit on a parent. If the
  // second Find gives null, both tests are false and this throws, so the returned reference is
  // never null.
  if (!hit || !(IsWithin(hit, widget) || IsWithin(widget, hit))) {
    throw PlayError(fmt::format("{} is covered by {}", name, game_->canvas.OpenPanels().back()->Name()));
  }
  return *widget;
}

void Player::Press(Vec2 pixel, float seconds) {
  // Each Send is a frame of its own, so even at zero seconds the game sees down and up in separate
  // frames.
  Send({Kind::PointerDown, pixel});
  Wait(seconds);
  Send({Kind::PointerUp, pixel});
  Settle();
}

void Player::Drag(Vec2 from, Vec2 to) {
  Send({Kind::PointerDown, from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Send({Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
  }
  Send({Kind::PointerUp, to});
}

void Player::Turn(std::string_view name, float degrees) {
  const ui::Widget& widget = Reach(name);
  const Vec2 centre = widget.rect.Centre();
  const float radius = 0.35f * std::min(widget.rect.Width(), widget.rect.Height());
  const auto at = [&](float turned) {
    // Zero is straight above the centre. As y grows downwards the sine is negated, and 90 lies to
    // the right, which makes positive turns clockwise.
    const float radians = (90 - turned) * std::numbers::pi_v<float> / 180;
    return PixelOf(centre + Vec2{std::cos(radians), -std::sin(radians)} * radius);
  };
  constexpr float kDegreesPerFrame = 10;
  // Small steps keep the direction of a long turn, as one jump of 270 degrees would end where -90
  // does. 95 degrees takes 10 steps of 9.5.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / kDegreesPerFrame)));
  Send({Kind::PointerDown, at(0)});
  for (int step = 1; step <= steps; ++step) Send({Kind::PointerMove, at(degrees * static_cast<float>(step) / steps)});
  Send({Kind::PointerUp, at(degrees)});
  Settle();
}

void Player::Wheel(std::string_view name, float notches) {
  const Vec2 pixel = PixelOf(Reach(name).rect.Centre());
  for (float left = notches; left != 0;) {
    // 2.5 notches go out as 1, 1 and 0.5. The last notch equals what is left, so the loop ends on
    // exactly zero.
    const float notch = std::clamp(left, -1.f, 1.f);
    Send({.kind = Kind::Wheel, .position = pixel, .wheel = notch});
    left -= notch;
  }
  Settle();
}

void Player::PressKey(Key key, float seconds) {
  Send({.kind = Kind::KeyDown, .key = key});
  if (seconds > 0) Wait(seconds);
  Send({.kind = Kind::KeyUp, .key = key});
  Settle();
}

void Player::Tap(std::string_view name, float seconds) { Press(PixelOf(Reach(name).rect.Centre()), seconds); }

void Player::Type(std::string_view name, const std::string& text) {
  if (!dynamic_cast<ui::TextInput*>(&Reach(name))) throw PlayError(fmt::format("{} is not a text input", name));
  Tap(name);
  // One Backspace for each byte covers each UTF-8 character. An old text "abc" makes five events
  // in one frame: End, three Backspaces and the new text.
  std::vector<InputEvent> events(Reach(name).Text().size() + 2, {.kind = Kind::KeyDown, .key = Key::Backspace});
  events.front().key = Key::End;
  events.back() = {.kind = Kind::Text, .text = text};
  Frame(events);
}

void Player::Shot(const std::filesystem::path& file) {
  if (!screen_) screen_ = std::make_unique<Screen>(Screen::Mode::Offscreen);
  const Result<> saved = screen_->Capture(game_->Draw(), options_.size).SavePng(file);
  if (!saved) throw PlayError(saved.error());
}

Player::Painted Player::Fill(float seconds) {
  if (!screen_) screen_ = std::make_unique<Screen>(Screen::Mode::Offscreen);
  // From a kept picture of the moment before.
  screen_->Present(game_->Draw());
  // Frame's own drawing is off meanwhile, so each frame is presented once, below, and LastFill
  // tells of that drawing.
  const bool drawsEveryFrame = std::exchange(options_.drawsEveryFrame, false);
  Painted painted;
  // At least one frame runs, since the comparison below needs a list.
  const int frames = std::max(1, RoundToInt(seconds * Time::kFramesPerSecond));
  const DrawList* list = nullptr;
  for (int frame = 0; frame < frames; ++frame) {
    Frame();
    list = &game_->Draw();
    screen_->Present(*list);
    painted.each.blended += screen_->LastFill().blended / frames;
    painted.each.opaque += screen_->LastFill().opaque / frames;
  }
  options_.drawsEveryFrame = drawsEveryFrame;
  // The kept picture, drawn in parts, against the whole picture of the same moment.
  const Bitmap shown = screen_->Shown();
  const Bitmap whole = screen_->Capture(*list, options_.size);
  painted.whole = screen_->LastFill();
  constexpr int kMostApart = 3;
  for (std::size_t i = 0; i < shown.pixels.size() && i < whole.pixels.size(); ++i) {
    // Compares the three low bytes and leaves out the top one. A difference of 3 passes and 4
    // counts, and the break counts a pixel once however many of its bytes differ.
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>(shown.pixels[i] >> shift & 255);
      const int b = static_cast<int>(whole.pixels[i] >> shift & 255);
      if (std::abs(a - b) > kMostApart) {
        ++painted.stale;
        break;
      }
    }
  }
  return painted;
}

}  // namespace dunmere
