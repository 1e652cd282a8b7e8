/*
 * Runs the radio panel, where a knob searches a band of stations that are chat channels, but for
 * one that is a music stream. `Activate` resets the state and starts `GetStations`; until the band
 * is ready, turning the knob changes its angle alone. Pointer and wheel both go through
 * `GrabKnob`, `TurnKnobTo` and `ReleaseKnob`, and a release on a strong station leads through the
 * decoding to the stream or to a joined chat. The handlers only set flags and text, from which
 * `Layout` builds the panel. `isBusy` shuts the knob and most buttons while a chat request runs.
 */
#include "online/radio/OnlineRadio.h"

#include <cmath>
#include <numbers>

#include "core/NumberText.h"
#include "online/radio/RadioDrawing.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;

namespace {

constexpr float kDecodeSeconds = 1.6f;
constexpr float kKnobSize = 380;
constexpr Vec2 kDisplaySize{980, 470};
/// The knob by the mouse wheel: a notch turns it by this much, and a quick run of notches by up to eight times as much.
constexpr float kDegreesPerNotch = 10;
constexpr int kFastestNotch = 8;
constexpr double kQuickNotchSeconds = 0.15;

constexpr Color kCabinet = Color::Hex(0x5d6b3a);
constexpr Color kScreen = Color::Hex(0x17231c);

/// Degrees about the centre, counterclockwise from the right, as on paper with y up.
float PointerAngle(Vec2 pointer, Vec2 centre) {
  const Vec2 offset = pointer - centre;
  // On the screen y grows downwards, hence the minus: a pointer straight above the centre gives
  // 90. The result runs from -180 to 180 and jumps where the pointer crosses the left side.
  return std::atan2(-offset.y, offset.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

OnlineRadio::OnlineRadio(SceneContext& scene)
    : Panel(scene.canvas, "radioPanel"),
      scene_(scene),
      help_(scene.canvas),
      chat_(scene.carrier.cloud),
      tunerSound_(scene),
      waveBars(kBarCount, 2) {
  // Both callbacks hold the panel itself, and they go on coming while it is minimized, as the chat
  // stays subscribed.
  chat_.onMessage = [this] { OnMessage(); };
  chat_.onCount = [this] { Refresh(); };
}

OnlineRadio::~OnlineRadio() = default;

// Opening and closing

void OnlineRadio::Maximize() {
  // A panel that was not minimized starts afresh unless it is still active; one that was minimized
  // comes back with its station and chat as they were.
  if (!isMinimized) {
    if (!isActive_) Activate();
    return Open();
  }
  isMinimized = false;
  newMsgsCount = 0;
  Open();
  scene_.LoadRes();
}

void OnlineRadio::Minimize() {
  PlaySound("ui/click");
  if (isMinimized) return;
  // Only the view closes. The chat and the routines run on, and `OnMessage` counts what comes in
  // meanwhile.
  isMinimized = true;
  Close();
}

void OnlineRadio::Activate() {
  isActive_ = true;
  tunerSound_.Helper();
  DefaultState();
  // Each activation reads the channels and lays out the band anew.
  band_ = Run(GetStations());
}

void OnlineRadio::Deactivate() {
  isActive_ = false;
  // Stopped before the rest is reset, so that no routine resumes into a closed panel.
  for (RoutineHandle* routine : {&band_, &fading_, &decoding_, &joining_, &posting_}) routine->Stop();
  chat_.Leave();
  // A routine stopped halfway never reaches its `BusyStop`.
  isBusy = false;
  Close();
}

void OnlineRadio::DefaultState() {
  mode = Mode::None;
  isOn = false;
  tunerSound_.Hush();
  isTop_ = isDown_ = false;
  isDecoding_ = false;
  signalPercent.clear();
  isSignalShown_ = true;
  isChatShown_ = false;
  isInputShown_ = false;
  chat_.ClearRows();
  std::ranges::fill(waveBars, 2.f);
  tunerPos = 0;
  stationDecoded = false;
  isBusy = false;
  chat_.Leave();
  // The antenna's reach and zone are worked out from its level at each reset, not at each turn of
  // the knob.
  antennaSignal = AntennaSignal(antennaLevel);
  antennaZone = AntennaZone(antennaLevel);
  isPeopleShown_ = false;
  isMinimized = false;
  newMsgsCount = 0;
  Refresh();
}

// The buttons

void OnlineRadio::OnOff() {
  tunerSound_.Button();
  // This button does not wait for `isBusy`: switching off also ends a request under way, by way of
  // `Deactivate`, and closes the panel.
  if (isOn) {
    tunerSound_.PowerOff();
    chat_.Leave();
    DefaultState();
    tunerSound_.StopStream();
    isPeopleShown_ = false;
    return Deactivate();
  }
  tunerSound_.PowerOn();
  // Power alone picks no mode: `mode` stays None until one of the mode buttons is pressed.
  isOn = true;
  tunerSound_.StopStream();
}

void OnlineRadio::Mode1() {
  if (isBusy) return;
  // The click sounds even when the press changes nothing, with the power off or the mode already
  // chosen.
  tunerSound_.Button();
  if (!isOn || mode == Mode::Tuner) return;
  mode = Mode::Tuner;
  tunerSound_.StartStatic();
  isTop_ = isDown_ = true;
  isChatShown_ = false;
  isInputShown_ = false;
  ShowStatus("");
  chat_.Leave();
  isPeopleShown_ = false;
}

void OnlineRadio::Mode2() {
  if (isBusy) return;
  tunerSound_.Button();
  if (!isOn || mode == Mode::Messages) return;
  // No channel is joined in this mode until the player writes: the first message opens a new one.
  mode = Mode::Messages;
  tunerSound_.Hush();
  tunerSound_.DropStream();
  isTop_ = false;
  isDown_ = true;
  isChatShown_ = false;
  isInputShown_ = false;
  chat_.ClearRows();
  ShowStatus(Tr("rdomsg"));
  chat_.Leave();
  isPeopleShown_ = false;
}

void OnlineRadio::Up() {
  if (isBusy) return;
  tunerSound_.Button();
  if (!isOn) return;
  // The scroll is in the layout only while the chat is shown, so it may not be found.
  if (auto* scroll = Find<Scroll>("chatScroll")) scroll->Page(-scroll->rect.Height());
}

void OnlineRadio::Down() {
  if (isBusy) return;
  tunerSound_.Button();
  if (!isOn) return;
  if (auto* scroll = Find<Scroll>("chatScroll")) scroll->Page(scroll->rect.Height());
}

// The knob

void OnlineRadio::StartTuner(Vec2 pointer) {
  if (isBusy) return;
  const Widget* knob = Find("tuner");
  tunerisOn = true;
  pointer_ = pointer;
  // Keeps the offset between pointer and knob, so that the knob does not leap to the pointer. With
  // the knob at 30 and the pointer at 90 the offset is 60; the pointer moved to 100 then turns the
  // knob to 40.
  startAngle = PointerAngle(pointer, knob ? knob->rect.Centre() : pointer) - endAngle;
  GrabKnob();
}

// Drops whatever was tuned in: the decoding under way, the chat and the fading of the noise. With
// the power off or in another mode the knob turns freely and drops nothing.
void OnlineRadio::GrabKnob() {
  if (!isOn || mode != Mode::Tuner) return;
  isTop_ = true;
  fading_.Stop();
  decoding_.Stop();
  isDecoding_ = false;
  stationDecoded = false;
  isChatShown_ = false;
  isInputShown_ = false;
  isSignalShown_ = true;
  isPeopleShown_ = false;
  chat_.Leave();
}

void OnlineRadio::StopTuner() {
  if (isBusy) return;
  tunerisOn = false;
  ReleaseKnob();
}

void OnlineRadio::ReleaseKnob() {
  if (!isOn || mode != Mode::Tuner || !isBandReady_) return;
  // The distance of this moment: a press and release within one frame left it as it was long before.
  FindStation();
  // Below full strength the release decodes nothing, and the station is only heard.
  if (Strength() < 1) return;
  signalPercent = Tr("rdodecode");
  decoding_ = Run(DecodeAnimation());
}

void OnlineRadio::WheelKnob(float notches) {
  // The wheel is ignored while the pointer holds the knob, as the two would fight over its angle.
  if (isBusy || tunerisOn) return;
  // A notch is a tenth of a frequency step, fine enough to bring any station in; a quick run of them goes faster.
  const double now = scene_.engine.time.RealNow();
  // Single notches less than 0.15 seconds apart turn the knob by 10, 20, 30 and so on up to 80
  // degrees; a longer pause starts again at 10.
  wheelRun_ = now - lastNotch_ < kQuickNotchSeconds ? std::min(wheelRun_ + 1, kFastestNotch) : 1;
  lastNotch_ = now;
  GrabKnob();
  // Rolling the wheel away from the player, as on most controls, turns the knob up: clockwise.
  TurnKnobTo(knobAngle_ + notches * kDegreesPerNotch * static_cast<float>(wheelRun_));
  // Kept in step, so that the next grab by pointer goes on from where the wheel left the knob.
  endAngle = knobAngle_;
  ReleaseKnob();
  Refresh();
}

void OnlineRadio::OnUpdate() {
  if (tunerisOn) {
    // Pointer moves only store the position; the turn itself is made here, at each update.
    TurnKnob(pointer_);
    Refresh();
  }
  // The bars move until a station is decoded, even with the knob at rest.
  if (isOn && mode == Mode::Tuner && !stationDecoded && isBandReady_) UpdateBars();
}

void OnlineRadio::TurnKnob(Vec2 pointer) {
  const Widget* knob = Find("tuner");
  if (!knob) return;
  endAngle = PointerAngle(pointer, knob->rect.Centre()) - startAngle;
  TurnKnobTo(endAngle);
}

void OnlineRadio::TurnKnobTo(float degrees) {
  // The angle is taken over before the checks, so the knob turns on screen even when nothing can
  // be tuned.
  const float before = std::exchange(knobAngle_, degrees);
  if (!isOn || mode != Mode::Tuner || !isBandReady_) return;

  const float delta = TurnDegrees(before, knobAngle_);
  // At either end of the band the frequency stands still while the knob turns on. Nothing is
  // stored up: turning back moves the frequency at once.
  tunerPos = std::clamp(tunerPos + delta / kDegreesPerUnit, 0.f, static_cast<float>(kTopFrequency));
  Tune();
  if (delta != 0) {
    noiseDistortion = scene_.engine.decoration.Range(0.01f, 0.751f);
    tunerSound_.Crackle(noiseDistortion);
  }
}

void OnlineRadio::FindStation() {
  // `around_` has to follow the new position first, since the search for the nearest station uses
  // it.
  around_.Follow(stations, tunerPos);
  const NearestStation nearest = FindNearest(stations, around_, tunerPos);
  toStation = nearest.distance;
  nearestStationID = nearest.index;
}

void OnlineRadio::Tune() {
  FindStation();
  const float strength = Strength();
  // Within the antenna's reach the nearest station is heard and its strength shown; beyond it
  // there is only static.
  if (toStation <= antennaSignal) {
    if (nearestStationID == webStationID) {
      tunerSound_.HearStream(strength);
    } else {
      signalDistortion = tunerSound_.HearChannel(strength, antennaLevel);
      if (signalDistortion > 0.05f) tunerSound_.Crackle(signalDistortion);
    }
    signalPercent = Tr("rdosignal") + " " + FormatFixed(100 * strength, 1) + "%";
  } else {
    signalPercent.clear();
    tunerSound_.HearStatic();
  }
  // The stream is told its distance at every tuning, even when another station is nearest or none
  // is in reach.
  tunerSound_.FollowStream(std::abs(static_cast<float>(stations[webStationID]) - tunerPos));
}

void OnlineRadio::UpdateBars() {
  // What is only for show draws from `decoration`; the band itself is laid out with the scene's
  // own `random`.
  Random& decoration = scene_.engine.decoration;
  for (int bar = 0; bar < kBarCount; ++bar) {
    const int jolt = decoration.Range(1, 11);
    const float flicker = decoration.Range(-0.51f, 2.09f);
    waveBars[bar] = BarHeight(stations, around_, tunerPos, bar, antennaLevel, jolt, flicker);
  }
}

Routine OnlineRadio::DecodeAnimation() {
  isDecoding_ = true;
  co_await Seconds(kDecodeSeconds);
  isDecoding_ = false;
  DecodeComplete();
  Refresh();
}

void OnlineRadio::DecodeComplete() {
  // Asked again, as the mode may have changed during the wait: the mode buttons do not stop
  // `decoding_`.
  if (!isOn || mode != Mode::Tuner || tunerisOn || Strength() < 1) return;
  if (nearestStationID != webStationID) {
    // The join has a handle of its own, because this code still runs inside `decoding_`.
    joining_ = Run(DecodeCompletePocess());
    return;
  }
  // The stream needs no cloud request, so its name can be shown at once.
  signalPercent = tunerSound_.StationName();
  isTop_ = false;
  fading_ = Run(tunerSound_.FadeSignal());
  stationDecoded = true;
}

// The band and the chats

Routine OnlineRadio::GetStations() {
  // Stays false during the wait, which keeps the knob from tuning on stations that are about to be
  // replaced.
  isBandReady_ = false;
  co_await chat_.ReadChannels();
  Random& random = scene_.random;
  // If the cloud fails, the count is 0 and the band is laid out all the same.
  stations = LayOutBand(chat_.ChannelCount(), random);
  // The old neighbours and the old nearest station belong to the former band.
  around_ = {};
  nearestStationID = 1;
  webStationID = random.Range(1, Count(stations) - 1);
  tunerSound_.PickStation(random);
  // Comes after the choice of the stream's station and before the band is ready: from then on
  // `Join` can look up a channel by its station number, which counts from 1.
  chat_.PlaceStream(webStationID);
  isBandReady_ = true;
  Refresh();
}

void OnlineRadio::BusyStart() {
  isBusy = true;
  Refresh();
}

void OnlineRadio::BusyStop() {
  isBusy = false;
  Refresh();
}

void OnlineRadio::ShowStatus(std::string text) {
  signalPercent = std::move(text);
  isSignalShown_ = true;
  Refresh();
}

Routine OnlineRadio::DecodeCompletePocess() {
  BusyStart();
  // The grab of the knob has left any earlier channel, so `IsJoined` afterwards speaks of this
  // one.
  co_await chat_.Join(nearestStationID);
  if (!chat_.Error().empty()) {
    ShowStatus(chat_.Error());
  } else if (chat_.IsJoined()) {
    isSignalShown_ = false;
    isChatShown_ = true;
    isPeopleShown_ = true;
    isTop_ = false;
    fading_ = Run(tunerSound_.FadeSignal());
    stationDecoded = true;
  } else {
    // The channel was closed since the band was read. `stationDecoded` stays false, so the player
    // can turn on but not write.
    signalPercent = Tr("rdolost");
  }
  BusyStop();
}

// Writing

void OnlineRadio::StartRecord() {
  if (IsCloudBusy()) return;
  tunerSound_.Button();
  if (!CanWrite()) return;
  inputField.clear();
  isInputShown_ = true;
  isChatShown_ = false;
  isSignalShown_ = false;
}

bool OnlineRadio::CanWrite() const {
  // The stream's station takes no messages, though it counts as decoded too.
  const bool onChat = mode == Mode::Tuner && stationDecoded && nearestStationID != webStationID;
  return isOn && (mode == Mode::Messages || onChat);
}

void OnlineRadio::CancelRecord() {
  if (IsCloudBusy()) return;
  PlaySound("ui/click");
  isInputShown_ = false;
  isChatShown_ = true;
}

void OnlineRadio::CompleteRecord() {
  if (IsCloudBusy()) return;
  PlaySound("ui/click");
  // With nothing typed the input stays open.
  if (inputField.empty()) return;
  isInputShown_ = false;
  isChatShown_ = true;
  isSignalShown_ = false;
  // A joined channel gets the message in either mode, so in Messages only the first one opens a
  // channel and later ones are posted to it.
  if (chat_.IsJoined()) {
    posting_ = Run(PostProcess(inputField));
  } else if (mode == Mode::Messages) {
    posting_ = Run(OpenChatProcess(inputField));
  }
  isPeopleShown_ = true;
}

// The text is held by value, since `inputField` may change while the request runs.
Routine OnlineRadio::OpenChatProcess(std::string message) {
  BusyStart();
  co_await chat_.Open(std::move(message));
  if (!chat_.Error().empty()) ShowStatus(chat_.Error());
  BusyStop();
}

Routine OnlineRadio::PostProcess(std::string message) {
  BusyStart();
  co_await chat_.Post(std::move(message));
  if (!chat_.Error().empty()) ShowStatus(chat_.Error());
  BusyStop();
}

void OnlineRadio::OnMessage() {
  tunerSound_.Chime();
  Run(ScrollChatToLast());
  if (isMinimized) ++newMsgsCount;
  scene_.LoadRes();
}

Routine OnlineRadio::ScrollChatToLast() {
  // The new row is not in the layout yet; a frame later the end of the scroll takes it in.
  co_await Frames{1};
  if (auto* scroll = Find<Scroll>("chatScroll")) scroll->ShowEnd();
}

// What it looks like

Nodes OnlineRadio::Layout() {
  return DialogOf(UpperCaption("rdotitle"),
                  Button("Minimize", Image("ui/minimize", 48), [this] { Minimize(); }).Cancels().Silent().Sized(96, 80),
                  Nodes::Of(Row(Knob(), Column(Display(), Controls()).Gap(20)).Gap(36).Align(kTop)))
      .Width(1520);
}

Nodes OnlineRadio::Knob() {
  Painting knob([this](DrawList& list, const Rect& rect) { DrawKnob(list, rect); });
  knob.Wheeled([this](float notches) { WheelKnob(notches); });
  knob.Touched([this](const PointerEvent& event, const Rect&) {
    switch (event.phase) {
      case PointerEvent::Phase::Down: StartTuner(event.position); break;
      case PointerEvent::Phase::Move: pointer_ = event.position; break;
      case PointerEvent::Phase::Up:
      case PointerEvent::Phase::Cancel:
        // The last stretch of a turn counts before the knob is let go.
        if (tunerisOn) TurnKnob(event.position);
        // Comes after the last turn, because it clears `tunerisOn` and decides by the final
        // position whether to decode.
        StopTuner();
        break;
    }
    Refresh();
  });
  // A position of 873 reads as 87.3.
  const std::string frequency = FormatFixed(tunerPos / 10, 1);
  return Column(knob.Named("tuner").Sized(kKnobSize, kKnobSize),
                Label("tunerFreq", Tr("rdofrequency", {frequency})).Heading().Centred().OneLine(),
                Button("OpenHelp", "rdohelp",
                       [this] {
                         if (!isBusy) help_.OpenHelp();
                       })
                    .Icon("ui/help")
                    .Silent()
                    .Enabled(!isBusy))
      .Gap(16)
      .Pad(20)
      .Inked(kLightPaper)
      .On(Surface::Card, kCabinet)
      .Width(kKnobSize + 40);
}

Nodes OnlineRadio::Display() {
  // With the power off nothing is added to the screen, and only its dark surface is left.
  const bool isLit = isOn;
  Nodes top;
  if (isLit && isTop_) {
    top.Add(Painting([this](DrawList& list, const Rect& rect) { DrawDial(list, rect); })
                .Named("tunerSlider")
                .Sized(kDisplaySize.x - 40, 70));
    top.Add(Painting([this](DrawList& list, const Rect& rect) { DrawBars(list, rect); })
                .Named("waveBars")
                .Sized(kDisplaySize.x - 40, kTallestBar * kBarScale + 10));
  }
  Nodes text;
  if (isLit && isDown_) {
    if (isInputShown_) {
      text.Add(
          Column(Row(TextInput("inputField", inputField, [this](std::string typed) { inputField = std::move(typed); })
                         .Limit(kChatLength)
                         .Placeholder("rdotype")
                         .OnSubmit([this] { CompleteRecord(); })
                         .Focused()
                         .Grow()),
                 Row(Button("CancelRecord", "rdocancel", [this] { CancelRecord(); }).Silent().Grow(),
                     Button("CompleteRecord", "rdosend", [this] { CompleteRecord(); })
                         .Icon("ui/send")
                         .Primary()
                         .Silent()
                         .Grow())
                     .Gap(16))
              .Gap(16)
              .Named("inputPanel"));
    }
    if (isChatShown_) {
      Nodes rows;
      for (const std::string& row : chat_.Rows()) rows.Add(Label("message", row).Typed().Inked(kGlow));
      if (chat_.Rows().empty()) rows.Add(Caption("rdoempty").Note().Inked(kGlow.Faded(0.6f)));
      text.Add(Scroll("chatScroll", Column(rows).Gap(6).Align(kTopLeft).Named("chatContent")).Grow());
    }
    if (isSignalShown_ && !signalPercent.empty()) {
      text.Add(Label("signalPercent", signalPercent).Heading().Centred().Typed().Inked(kGlow));
    }
    // Only for the stream: a decoded chat channel shows its rows instead.
    if (mode == Mode::Tuner && stationDecoded && nearestStationID == webStationID) {
      text.Add(Row(Image("ui/music", 96).Tint(kGlow),
                   Painting([this](DrawList& list, const Rect& rect) { DrawMusic(list, rect); })
                       .Named("nowPlaying")
                       .Sized(560, 200))
                   .Gap(30)
                   .Centred()
                   .Pad(0, 30));
    }
  }
  Nodes corner;
  if (isLit && isPeopleShown_) {
    corner.Add(
        Row(Image("ui/user", 40).Tint(kGlow), Label("peopleCounter", chat_.Listeners()).Bold().OneLine().Inked(kGlow))
            .Gap(8)
            .Named("peoplePanel")
            .At(kTopRight));
  }
  // Spins for a chat request, for the decoding and while the band is still being read.
  if (isLit && (isBusy || isDecoding_ || !isBandReady_)) {
    corner.Add(Image("ui/spinner", 48).Tint(kGlow).Named("busyIndicator").At(kBottomRight).Animate([](float seconds) {
      return Pose{.rotation = seconds * 300};
    }));
  }
  const float glow = isLit ? 1.f : 0.f;
  // The listener count has the top right corner to itself.
  const float clearance = isLit && isPeopleShown_ ? 64 : 16;
  Box screen = Stack(Column(top, text).Gap(12).Pad(20, clearance, 20, 16).Fill(), corner);
  // While decoding, the screen's opacity swings between 0.5 and 1, about twice a second.
  return screen.On(Surface::Steel, Lerp(Color::Hex(0x0c110e), kScreen, glow))
      .Sized(kDisplaySize.x, kDisplaySize.y)
      .Named("radioDisplay")
      .Animate(isDecoding_ ? std::function<Pose(float)>(
                                 [](float seconds) { return Pose{.opacity = 0.75f + 0.25f * std::cos(seconds * 12)}; })
                           : nullptr);
}

Nodes OnlineRadio::Controls() {
  const auto lamp = [](bool isLit, Color color) { return isLit ? color : kSteel; };
  return Row(Button("standbyButton", "rdopower", [this] { OnOff(); })
                 .Face(lamp(isOn, kRust), kLightPaper)
                 .Silent()
                 .Grow(),
             Button("mode1Button", "rdotuner", [this] { Mode1(); })
                 .Face(lamp(mode == Mode::Tuner, kAmber), mode == Mode::Tuner ? kInk : kLightPaper)
                 .Silent()
                 .Grow(),
             Button("mode2Button", "rdomessages", [this] { Mode2(); })
                 .Face(lamp(mode == Mode::Messages, kAmber), mode == Mode::Messages ? kInk : kLightPaper)
                 .Silent()
                 .Grow(),
             Button("StartRecord", Image("ui/edit", 48), [this] { StartRecord(); })
                 .Silent()
                 .Enabled(CanWrite())
                 .Sized(96, 96),
             Button("Up", Image("ui/up", 48), [this] { Up(); }).Silent().Enabled(isChatShown_).Sized(96, 96),
             Button("Down", Image("ui/down", 48), [this] { Down(); }).Silent().Enabled(isChatShown_).Sized(96, 96))
      .Gap(14)
      .Width(kDisplaySize.x);
}

void OnlineRadio::DrawKnob(DrawList& list, const Rect& rect) const {
  // Drawn by its own angle and not by the frequency, so the knob still turns where the dial has
  // come to its end.
  DrawRadioKnob(list, rect, scene_.engine.atlases, knobAngle_, isOn);
}

void OnlineRadio::DrawDial(DrawList& list, const Rect& rect) const { DrawRadioDial(list, rect, tunerPos); }

void OnlineRadio::DrawMusic(DrawList& list, const Rect& rect) const {
  // The real clock moves the picture, and the stream's loudness goes into it.
  DrawRadioMusic(list, rect, static_cast<float>(scene_.engine.time.RealNow()), tunerSound_.StreamLoudness());
}

// Draws the heights that `UpdateBars` left last.
void OnlineRadio::DrawBars(DrawList& list, const Rect& rect) const { DrawRadioBars(list, rect, waveBars); }

}  // namespace dunmere
