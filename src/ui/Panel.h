#pragma once

#include "engine/draw/Layer.h"
#include "engine/routine/Routines.h"
#include "ui/Widget.h"

namespace dunmere::ui {

/// Where a panel lies, lowest first. Within a level, the one opened last is on top. From `Modal` up, a panel keeps
/// all input from what is below it.
enum class Level {
  World,     ///< Widgets pinned to things in the world.
  Hud,       ///< The top bar and whatever else leaves the world in reach.
  Modal,     ///< Every ordinary panel.
  Tutorial,  ///< Points at controls of the panels below.
  Platform,  ///< Ads and the other services' own screens.
  Busy,      ///< Waiting for the cloud.
  Topmost,   ///< The lost connection.
};

/// A part of the interface. It holds its own state and declares, in `Layout`, what that state looks like:
///
///     ui::Nodes QuitPanel::Layout() {
///       return ui::Dialog("quittitle", {},
///                         ui::Caption("quitask").Centred(),
///                         ui::ButtonRow(ui::Button("QuitNo", "no", [this] { QuitNo(); }).Cancels(),
///                                       ui::Button("QuitYes", "yes", [this] { QuitYes(); }).Danger()));
///     }
///
/// Every open panel is laid out again after the player has used any control, or a panel has opened or closed. Only a
/// change from elsewhere (a routine, an actor, a timer) needs a `Refresh`.
class Panel {
 public:
  /// The name goes to the outermost widget.
  Panel(Canvas& canvas, std::string name, Level level = Level::Modal);
  virtual ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  /// Also brings an open panel to the top of its level.
  void Open();
  void Close();
  void SetOpen(bool isOpen);
  bool IsOpen() const { return isOpen_; }
  /// Cheap, however often it is called: the layout is made once, before it is next needed.
  void Refresh() { isStale_ = true; }

  const std::string& Name() const { return name_; }
  Level GetLevel() const { return level_; }
  bool IsModal() const { return level_ >= Level::Modal; }

  /// All its widgets, parents first. They are good until the next refresh.
  std::vector<Widget*> Widgets();
  /// The part of the canvas that its widgets take, beyond the stack that holds them; empty while it is closed.
  Rect Covered();
  template <class T = Widget>
  T* Find(std::string_view name, int index = 0) {
    for (Widget* widget : Widgets()) {
      if (widget->name == name && index-- == 0) return dynamic_cast<T*>(widget);
    }
    return nullptr;
  }

 protected:
  /// The widgets, as in a stack that covers the screen. Called only while the panel is open; must change nothing.
  virtual Nodes Layout() = 0;
  /// Every frame while it is open.
  virtual void OnUpdate() {}
  /// Whether a modal panel leaves this point to what is below it.
  virtual bool LetsThrough(Vec2 /*point*/) const { return false; }
  /// How much it darkens what is below it.
  virtual float Dimming() const { return IsModal() ? 0.55f : 0; }
  /// Whether, once wholly shown, it paints every pixel of the window opaquely at every window's shape, so that
  /// neither the world nor the panels below it need be drawn.
  virtual bool CoversScreen() const { return false; }

  /// A panel's routines go on while it is closed, and die with it.
  RoutineHandle Run(Routine routine) { return routines_.Run(std::move(routine)); }
  void PlaySound(std::string_view name);

  Canvas& canvas;

 private:
  friend class Canvas;

  void Rebuild();
  void Update();
  void Draw(DrawList& list);
  /// Open, wholly shown and covering the screen.
  bool HidesBelow() const;

  std::string name_;
  Level level_;
  Routines routines_;
  std::unique_ptr<Widget> root_;
  bool isOpen_ = false;
  bool isStale_ = false;
  /// Whether `root_` is from before the panel last closed, and so has nothing to pass on.
  bool isRootRetired_ = false;
  /// From 0 to 1 as it eases in.
  float shown_ = 0;
  /// What fades out after it has closed, when its widgets may no longer be true.
  std::optional<DrawList> lastDrawn_;
  /// Keeps the pixels of a panel that is left alone.
  Layer still_;
};

}  // namespace dunmere::ui
