#pragma once

#include <set>

#include "engine/Engine.h"
#include "ui/Panel.h"

namespace dunmere::ui {

class ChoicePanel;

/// Window pixels for each canvas pixel. The canvas is 1920 x 1080 at least: a wider screen makes it wider, and a
/// taller one taller.
float MatchCanvas(Vec2 screenSize);

/// The stack of panels over the world, for the whole run. Panels join it when they are made, and must not outlive it.
class Canvas {
 public:
  explicit Canvas(Engine& engine);
  ~Canvas();

  Engine& engine;
  /// Off for screenshots, which should not catch a panel half way in.
  bool showsTransitions = true;

  float Scale() const { return MatchCanvas(engine.screenSize); }
  Vec2 Size() const { return engine.screenSize / Scale(); }

  /// False for what is left to the scene.
  bool HandleEvent(const InputEvent& event);
  /// Once a frame, after the scene.
  void Update();
  /// Leaves out the panels under one that covers the screen.
  void Draw(DrawList& list);
  /// Whether an open panel covers the whole window, so that the world need not be drawn under it.
  bool HidesWorld() const;

  void RefreshAll();
  /// Lowest first.
  std::vector<Panel*> OpenPanels() const;
  /// Open or not.
  const std::vector<Panel*>& AllPanels() const { return panels_; }
  bool HasModal() const;
  /// Among the widgets of that name, those of the top panel first.
  Widget* Find(std::string_view name, int index = 0);
  /// What a press at this point would reach.
  Widget* WidgetAt(Vec2 point);

  bool IsKeyHeld(Key key) const { return heldKeys_.contains(key); }
  bool IsHovered(const Widget& widget) const { return hovered_.Get() == &widget; }
  bool HasFocus(const Widget& widget) const { return focused_.Get() == &widget; }
  void Focus(Widget* widget) { focused_ = widget; }
  ChoicePanel& Choices() { return *choices_; }

  /// Hears the name of each button that is clicked, before its action.
  std::function<void(const std::string&)> onClick;
  void NoteClick(const std::string& name) const;

  /// How many layouts have been made so far.
  int LayoutCount() const { return layoutCount_; }

 private:
  friend class Panel;

  struct Hit {
    Widget* widget = nullptr;
    /// Also by a modal panel's empty surroundings.
    bool isTaken = false;
  };

  void Add(Panel& panel) { Raise(panel); }
  void Remove(Panel& panel);
  void Raise(Panel& panel);
  void HandOver(const Widget& from, Widget& to);
  /// Keeps a replaced tree until no handler of it can be running.
  void Retire(std::unique_ptr<Widget> tree);
  void RebuildStale();

  Hit HitTest(Vec2 point);
  bool IsInReach(const Widget& widget) const;
  bool Press(Vec2 point);
  bool Drag(Vec2 point);
  bool Release(Vec2 point, PointerEvent::Phase phase);
  bool Wheel(Vec2 point, float notches);
  bool HandleKey(const InputEvent& event);
  bool Cancel();
  /// Clicks the button of the top panels that the key presses, if any.
  void PressButtonOf(Key key);
  void FocusNext();

  std::vector<Panel*> panels_;
  std::vector<std::unique_ptr<Widget>> retired_;
  std::unique_ptr<ChoicePanel> choices_;
  Vec2 laidOutFor_;
  int textRevision_ = 0;
  int layoutCount_ = 0;

  std::set<Key> heldKeys_;
  Vec2 pointer_{-1, -1};
  Vec2 pressedAt_;
  bool hasPointer_ = false;
  Handle<Widget> pressed_;
  /// The list that takes the pointer over if the press turns into a drag.
  Handle<Widget> scroll_;
  Handle<Widget> hovered_;
  Handle<Widget> focused_;
};

}  // namespace dunmere::ui
