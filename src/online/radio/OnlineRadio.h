#pragma once

#include "online/radio/ChatChannel.h"
#include "online/radio/RadioHelp.h"
#include "online/radio/TunerRules.h"
#include "online/radio/TunerSound.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The base's radio: a knob over a band of chat channels and one stream, and the chat of the channel tuned in.
/// Opening it lays out a fresh band; switching it off ends it, minimising keeps it going.
class OnlineRadio : public ui::Panel {
 public:
  explicit OnlineRadio(SceneContext& scene);
  ~OnlineRadio() override;

  /// Copied from the base's antenna before the radio is shown.
  int antennaLevel = 0;

  /// Shows the radio: it starts afresh if it was off, and a minimised one comes back as it was.
  void Maximize();
  void Minimize();
  /// Messages that came while it was minimised.
  int UnreadCount() const { return isMinimized ? newMsgsCount : 0; }

  // The controls, also for tests.
  void OnOff();
  void Mode1();
  void Mode2();
  void StartTuner(Vec2 pointer);
  void StopTuner();
  /// The mouse wheel over the knob: a short turn, as if it were gripped and let go.
  void WheelKnob(float notches);
  void Up();
  void Down();
  void StartRecord();
  void CancelRecord();
  void CompleteRecord();

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override;

 private:
  enum class Mode { None, Tuner, Messages };

  void Activate();
  void Deactivate();
  void DefaultState();

  /// The knob follows the pointer; in the tuner mode the tuner follows the knob.
  void TurnKnob(Vec2 pointer);
  void TurnKnobTo(float degrees);
  /// What gripping the knob and letting it go do in the tuner mode: a decoded station ends, or one comes in.
  void GrabKnob();
  void ReleaseKnob();
  /// The neighbours, the nearest station and what is heard of it.
  void Tune();
  void FindStation();
  float Strength() const { return SignalStrength(toStation, antennaLevel); }
  void UpdateBars();
  void DecodeComplete();
  void ShowStatus(std::string text);
  void BusyStart();
  void BusyStop();
  /// In the messages mode, or on a decoded chat channel: the pen button writes.
  bool CanWrite() const;
  /// Whether a cloud routine of the radio is running, or the band is still being read.
  bool IsCloudBusy() const { return isBusy || !isBandReady_; }

  Routine GetStations();
  Routine DecodeAnimation();
  Routine DecodeCompletePocess();
  Routine OpenChatProcess(std::string message);
  Routine PostProcess(std::string message);
  Routine ScrollChatToLast();
  void OnMessage();

  ui::Nodes Header();
  ui::Nodes Knob();
  ui::Nodes Display();
  ui::Nodes Controls();
  void DrawKnob(DrawList& list, const Rect& rect) const;
  void DrawDial(DrawList& list, const Rect& rect) const;
  void DrawBars(DrawList& list, const Rect& rect) const;
  void DrawMusic(DrawList& list, const Rect& rect) const;

  SceneContext& scene_;
  RadioHelp help_;
  ChatChannel chat_;
  TunerSound tunerSound_;

  // The state of the panel, by the names that its help and its tests use.
  bool isActive_ = false;
  bool isOn = false;
  Mode mode = Mode::None;
  bool isBusy = false;
  bool isBandReady_ = false;
  bool isMinimized = false;
  int newMsgsCount = 0;
  bool isTop_ = false;   ///< The tuner's half of the display is up.
  bool isDown_ = false;  ///< The text's half is.
  bool isDecoding_ = false;

  float antennaSignal = 3;
  float antennaZone = 2.4f;
  bool tunerisOn = false;
  float startAngle = 0;
  float endAngle = 0;
  float knobAngle_ = 0;
  double lastNotch_ = -1;
  int wheelRun_ = 1;
  Vec2 pointer_;
  float tunerPos = 0;
  float toStation = 0;
  Neighbours around_;
  std::vector<int> stations;
  int webStationID = 1;
  int nearestStationID = 1;
  bool stationDecoded = false;
  std::vector<float> waveBars;
  float noiseDistortion = 0;
  float signalDistortion = 0;

  std::string signalPercent;
  bool isSignalShown_ = true;
  bool isChatShown_ = false;
  bool isPeopleShown_ = false;
  bool isInputShown_ = false;
  std::string inputField;

  RoutineHandle band_;
  RoutineHandle fading_;
  RoutineHandle decoding_;
  RoutineHandle joining_;
  RoutineHandle posting_;
};

}  // namespace dunmere
