#pragma once

#include "apps/game/Game.h"
#include "classic/home/HomeRecord.h"
#include "data/files/SaveFile.h"
#include "engine/draw/Screen.h"

namespace dunmere {

struct PlaytestOptions {
  std::filesystem::path dataFolder;
  Vec2 size{1920, 1080};
  std::uint64_t seed = 1;
  DateTime start = *ParseDate("2026-12-26 12:00:00");
  /// Draws every frame off screen as the window does, making and freeing its textures, instead of only for shots.
  bool drawsEveryFrame = false;
  /// The program's scenes: the game's, or another program's on the same engine.
  SceneTable scenes = GameScenes();
};

/// A command that could not be carried out.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A pair of hands on the real game: whatever it does goes in as input events.
class Player {
 public:
  explicit Player(PlaytestOptions options);

  Game& GetGame() { return *game_; }
  /// Closes the window, and starts the game again on the same folder.
  void Restart();
  /// The live record; null in a scene that has none.
  KVMRJSON* Record();
  /// What the scene last saved or loaded, as it should now be stored; null in a scene that has none or has
  /// lost its connection.
  const KVMRJSON* Snapshot();
  /// The classic home's record and what it last saved; null in any other scene.
  const classic::HomeRecord* ClassicHome();
  /// The classic save as its file holds it.
  Result<KVMRXML> ClassicFile();
  /// The offline game's base file.
  SaveFile BaseFile();
  /// Whether the scene plays on the local file rather than online.
  bool IsOffline();

  void Frame(std::span<const InputEvent> events = {});
  void Wait(float seconds);
  /// False if the time ran out first.
  bool WaitUntil(const std::function<bool()>& holds, float seconds);

  /// "name", or "name#2" for the third of that name. Null when it is not visible.
  ui::Widget* Find(std::string_view name);
  /// Scrolls a widget into view; fails if it is missing, disabled or covered.
  ui::Widget& Reach(std::string_view name);
  Vec2 PixelOf(Vec2 onCanvas) const { return onCanvas * game_->canvas.Scale(); }

  void Press(Vec2 pixel, float seconds = 0);
  void Drag(Vec2 from, Vec2 to);
  /// Grips a widget near its rim and turns it about its centre, clockwise when `degrees` is positive.
  void Turn(std::string_view name, float degrees);
  /// Rolls the mouse wheel over a widget, a notch a frame; negative notches roll it away from the player.
  void Wheel(std::string_view name, float notches);
  /// Held down for that long, or let go at once.
  void PressKey(Key key, float seconds = 0);
  void Tap(std::string_view name, float seconds = 0);
  void Type(std::string_view name, const std::string& text);
  void Shot(const std::filesystem::path& file);
  /// What the frames of `seconds` of play paint, each drawn as the window draws it: on average, and of the last
  /// frame, as `Shot` draws it whole. `stale` counts the pixels of the last frame that the window's picture, drawn in
  /// parts, shows otherwise than the whole picture by more than a rounding.
  struct Painted {
    Screen::Fill each;
    Screen::Fill whole;
    int stale = 0;
  };
  Painted Fill(float seconds);

 private:
  void Start();
  void Send(const InputEvent& event) { Frame({&event, 1}); }
  void Settle();

  PlaytestOptions options_;
  std::string drawnScene_;
  ManualClock clock_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Screen> screen_;
};

}  // namespace dunmere
