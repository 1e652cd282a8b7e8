/*
 * Keeps all panels, open or not, in one list sorted by level, which Draw walks upwards and Find
 * downwards. Update runs the panels, rebuilds the stale ones, cancels a press whose widget can no
 * longer take it, and only then updates the widget trees and the hover. Trees replaced meanwhile
 * wait in `retired_`, so that a running handler does not lose the widget it belongs to.
 */
#include "ui/Canvas.h"

#include "core/Locale.h"
#include "engine/draw/Camera.h"
#include "ui/widgets/Dropdown.h"

namespace dunmere::ui {

float MatchCanvas(Vec2 screenSize) {
  // A window of 3840 x 2160 gives 2 by either branch.
  return screenSize.y / screenSize.x <= kWideAspect ? screenSize.y / 1080 : screenSize.x / 1920;
}

Canvas::Canvas(Engine& engine) : engine(engine), choices_(std::make_unique<ChoicePanel>(*this)) {}

// reset() empties the pointer before it deletes the panel, so a Remove during that deletion finds
// `choices_` null and does not call Close on it.
Canvas::~Canvas() { choices_.reset(); }

void Canvas::Remove(Panel& panel) {
  std::erase(panels_, &panel);
  Retire(std::move(panel.root_));
  // An open list would answer to a panel that is gone.
  if (choices_ && panel.IsOpen()) choices_->Close();
}

void Canvas::Raise(Panel& panel) {
  std::erase(panels_, &panel);
  // upper_bound lands after the panels of the same level, so a raised panel tops its own level but
  // stays below higher ones.
  panels_.insert(std::ranges::upper_bound(panels_, panel.level_, {}, &Panel::level_), &panel);
}

void Canvas::HandOver(const Widget& from, Widget& to) {
  for (Handle<Widget>* role : {&pressed_, &scroll_, &hovered_, &focused_}) {
    if (role->Get() == &from) *role = to;
  }
}

void Canvas::Retire(std::unique_ptr<Widget> tree) {
  if (tree) retired_.push_back(std::move(tree));
}

void Canvas::RefreshAll() {
  for (Panel* panel : panels_) panel->Refresh();
}

void Canvas::RebuildStale() {
  // Both exchanges run before either result is tested, so a resize and a new language in one frame
  // cause one refresh, not two.
  const bool hasResized = std::exchange(laidOutFor_, Size()) != Size();
  const bool hasNewTexts = std::exchange(textRevision_, Locale::Revision()) != Locale::Revision();
  if (hasResized || hasNewTexts) RefreshAll();
  for (Panel* panel : OpenPanels()) {
    if (!panel->isStale_) continue;
    ++layoutCount_;
    panel->Rebuild();
  }
}

std::vector<Panel*> Canvas::OpenPanels() const {
  std::vector<Panel*> open;
  std::ranges::copy_if(panels_, std::back_inserter(open), &Panel::IsOpen);
  return open;
}

bool Canvas::HasModal() const {
  return std::ranges::any_of(panels_, [](const Panel* panel) { return panel->IsOpen() && panel->IsModal(); });
}

Widget* Canvas::Find(std::string_view name, int index) {
  const std::vector<Panel*> open = OpenPanels();
  for (auto panel = open.rbegin(); panel != open.rend(); ++panel) {
    for (Widget* widget : (*panel)->Widgets()) {
      // The index drops only on a matching name: with index 1 the first match is passed over and
      // the second returned.
      if (widget->name == name && index-- == 0) return widget;
    }
  }
  return nullptr;
}

void Canvas::NoteClick(const std::string& name) const {
  if (const auto listener = onClick) listener(name);
}

void Canvas::Update() {
  // A panel's update may open, close or destroy others.
  for (Panel* panel : std::vector(panels_)) {
    // The copied list may hold a panel destroyed earlier in the loop, so its address is looked up
    // before it is used.
    if (std::ranges::count(panels_, panel) > 0) panel->Update();
  }
  RebuildStale();
  if (pressed_ && !(IsInReach(*pressed_) && pressed_->IsEnabled())) {
    std::exchange(pressed_, {})->OnPointer({PointerEvent::Phase::Cancel, pointer_});
  }
  for (Panel* panel : OpenPanels()) {
    if (panel->root_) panel->root_->UpdateTree();
  }
  hovered_ = HitTest(pointer_).widget;
  retired_.clear();
}

bool Canvas::HidesWorld() const { return std::ranges::any_of(panels_, &Panel::HidesBelow); }

void Canvas::Draw(DrawList& list) {
  RebuildStale();
  DrawList own(engine.screenSize);
  const auto top = std::ranges::find_if(panels_.rbegin(), panels_.rend(), &Panel::HidesBelow);
  // A reverse iterator's base() is one place past its panel, so std::prev steps back to the
  // covering panel itself.
  for (auto panel = top == panels_.rend() ? panels_.begin() : std::prev(top.base()); panel != panels_.end(); ++panel) {
    (*panel)->Draw(own);
  }
  list.Append(own, {}, 1, std::numeric_limits<int>::max());
}

}  // namespace dunmere::ui
