#pragma once

#include "ui/Widget.h"
#include "ui/widgets/Box.h"

namespace dunmere::ui {

/// Clicks when it is pressed and released. Every open panel is refreshed after its action.
class Button : public WidgetOf<Button> {
 public:
  /// With the text of a code, in capitals.
  Button(std::string name, std::string code, Action action);
  /// With any content: a price, a list's row, a card.
  Button(std::string name, Nodes content, Action action);

  /// A picture before the text of its code.
  Button&& Icon(std::string picture) { return Set(icon_, std::move(picture)); }

  Button&& Primary() { return Face(kAmber, kInk); }
  Button&& Danger() { return Face(kRust, kLightPaper); }
  Button&& Gain() { return Face(kMoss, kLightPaper); }
  /// For rows and cards, whose texts carry dark colours.
  Button&& Paper() { return Face(kLightPaper, kInk); }
  Button&& Face(Color face, Color ink) { return Set(face_, face).Inked(ink); }
  /// Only its content is drawn.
  Button&& Plain();

  /// In place of the click; empty for none.
  Button&& Sound(std::string sound) { return Set(sound_, std::move(sound)); }
  Button&& Silent() { return Sound(""); }
  /// Escape presses it too.
  Button&& Cancels() { return Set(cancels_, true); }
  /// A key presses it too, as on a desktop's keyboard. Held down, it presses once.
  Button&& PressedBy(Key key) { return Set(key_, key); }
  /// It exits, or opens a link: no playtest presses it at random.
  Button&& Leaves() { return Set(leaves_, true); }
  /// It throws away what the player has built, such as a reset: a careful playtest never presses it.
  Button&& Destroys() { return Set(destroys_, true); }
  /// It ends the scene for the main menu, from where another base may be opened: a playtest that keeps to the base
  /// it was given never presses it.
  Button&& Quits() { return Set(quits_, true); }
  /// Hears true when it goes down, and false when it is let go for whatever reason.
  Button&& Held(std::function<void(bool)> onHold) { return Set(onHold_, std::move(onHold)); }

  bool IsControl() const override { return true; }
  const std::string& IconPicture() const { return icon_; }
  bool IsCancel() const { return cancels_; }
  Key PressKey() const { return key_; }
  bool LeavesGame() const { return leaves_; }
  bool DestroysProgress() const { return destroys_; }
  bool QuitsScene() const { return quits_; }
  void OnPointer(const PointerEvent& event) override;
  void Click();

 protected:
  void OnAttach() override;
  void Inherit(Widget& namesake) override;
  Vec2 MeasureContent(Vec2 limit) override;
  void ArrangeContent(const Rect& inner) override;
  void OnUpdate() override;
  void OnDraw(DrawList& list) const override;

 private:
  void DrawFace(DrawList& list, float sink) const;

  Action action_;
  std::function<void(bool)> onHold_;
  std::string code_;
  std::string icon_;
  std::string sound_ = "ui/click";
  std::optional<Color> face_ = kSteel;
  bool cancels_ = false;
  Key key_ = Key::None;
  bool leaves_ = false;
  bool destroys_ = false;
  bool quits_ = false;
  bool isDown_ = false;
  float depth_ = 0;
};

/// A square button with a picture.
Button IconButton(std::string name, std::string picture, Action action, float size = kControlHeight);

/// Only the picture of a toggle's box, for a row that is a toggle as a whole.
Box TickBox(bool isOn);

/// A box to tick, with the text of a code beside it.
Button Toggle(std::string name, std::string code, bool isOn, std::function<void(bool)> onChange);

struct Tab {
  std::string name;
  std::string code;
  std::string icon;
};

/// A row of toggles of which exactly one is on.
Box ToggleGroup(const std::vector<Tab>& tabs, int selected, const std::function<void(int)>& onChoose);

/// What a badge says for a count: nothing for none, the count up to 99, then "99+" so that the mark stays small and
/// readable; the panel behind it tells the exact number.
std::string BadgeCount(int count);

/// Puts a red mark over the top right corner of `content`. An empty `text` shows none.
Box Badged(Nodes content, std::string name, std::string text, std::string counterName = "");

}  // namespace dunmere::ui
