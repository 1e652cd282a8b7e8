/*
 * Keeps a panel's widget tree in step with its state, and fades the panel in and out. `Open` and
 * `Close` neither build nor destroy the tree: `Rebuild` makes it from `Layout` when it is stale,
 * and `Update` gives it up once the panel is closed. `Draw` records the tree while the panel is
 * open, so that a closed panel can fade out from that recording without it.
 */
#include "ui/Panel.h"

#include <deque>
#include <map>
#include <typeindex>

#include "engine/anim/Tween.h"
#include "ui/Canvas.h"
#include "ui/widgets/Box.h"

namespace dunmere::ui {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.12f;

}  // namespace

Panel::Panel(Canvas& canvas, std::string name, Level level)
    : canvas(canvas), name_(std::move(name)), level_(level), routines_(canvas.engine.time) {
  canvas.Add(*this);
}

Panel::~Panel() { canvas.Remove(*this); }

void Panel::Open() {
  isOpen_ = true;
  canvas.Raise(*this);
  canvas.RefreshAll();
}

void Panel::Close() {
  if (!isOpen_) return;
  // The tree stays for now: this is most often called by one of its own buttons.
  isOpen_ = false;
  // Even if the panel opens again before `Update` gives this tree up, the new one takes nothing
  // from it.
  isRootRetired_ = true;
  canvas.RefreshAll();
}

void Panel::SetOpen(bool isOpen) {
  if (isOpen != isOpen_) isOpen ? Open() : Close();
}

void Panel::PlaySound(std::string_view name) { canvas.engine.audio.PlayOneShot(name); }

std::vector<Widget*> Panel::Widgets() {
  if (!isOpen_) return {};
  if (isStale_) Rebuild();
  return root_->Tree();
}

Rect Panel::Covered() {
  const std::vector<Widget*> widgets = Widgets();
  if (widgets.empty()) return {};
  // Starts inside out, so that the first child on the canvas sets all four sides.
  Rect covered{canvas.Size(), {}};
  for (const auto& child : widgets.front()->children) {
    covered = {{std::min(covered.min.x, child->rect.min.x), std::min(covered.min.y, child->rect.min.y)},
               {std::max(covered.max.x, child->rect.max.x), std::max(covered.max.y, child->rect.max.y)}};
  }
  return covered.IsEmpty() ? Rect{} : covered;
}

void Panel::Rebuild() {
  isStale_ = false;
  auto root = std::make_unique<Box>(Stack(Layout()).Pad(level_ == Level::Modal ? kScreenMargin : 0));
  (root->children.size() == 1 && root->children[0]->name.empty() ? root->children[0]->name : root->name) = name_;
  root->Attach(canvas, nullptr);

  // Pairs widgets by class and name, in tree order: if two old rows share a name with three new
  // ones, the first two inherit and the third starts afresh. The keys view the old names, so
  // `root_` must outlive the map.
  if (root_ && !isRootRetired_) {
    std::map<std::pair<std::type_index, std::string_view>, std::deque<Widget*>> namesakes;
    for (Widget* old : root_->Tree()) {
      if (!old->name.empty()) namesakes[{typeid(*old), old->name}].push_back(old);
    }
    for (Widget* widget : root->Tree()) {
      const auto found = namesakes.find({typeid(*widget), widget->name});
      if (found == namesakes.end() || found->second.empty()) continue;
      widget->Succeed(*found->second.front());
      canvas.HandOver(*found->second.front(), *widget);
      found->second.pop_front();
    }
  }
  isRootRetired_ = false;
  root->Arrange({{}, canvas.Size()});
  canvas.Retire(std::exchange(root_, std::move(root)));
}

void Panel::Update() {
  shown_ = MoveTowards(shown_, isOpen_ ? 1 : 0, Time::kFrameSeconds / (isOpen_ ? kOpenSeconds : kCloseSeconds));
  routines_.Update();
  if (isOpen_) OnUpdate();
  // Asked again because `OnUpdate` may have closed the panel.
  if (isOpen_) return;
  if (root_) canvas.Retire(std::move(root_));
  if (shown_ == 0) lastDrawn_.reset();
}

void Panel::Draw(DrawList& list) {
  const Vec2 screen = canvas.engine.screenSize;
  if (isOpen_) {
    lastDrawn_.emplace(screen).view = Transform::At({}, 0, {canvas.Scale(), canvas.Scale()});
    root_->Draw(*lastDrawn_);
  }
  // Without transitions, a closed panel is gone at once.
  const float shown = canvas.showsTransitions ? shown_ : isOpen_;
  if (!lastDrawn_ || shown == 0) return;

  if (Dimming() > 0) {
    DrawList shade(screen);
    shade.AddRect({{}, screen}, Color::Hex(0x08090d, Dimming() * shown));
    list.Append(shade);
  }
  if (shown == 1) {
    still_.Show(list, *lastDrawn_);
    return;
  }
  // The offset below keeps the middle in place: at zoom 0.92 a screen 1000 wide starts at 40, and
  // its centre stays at 40 + 460 = 500.
  const float zoom = level_ == Level::Modal ? Lerp(0.92f, 1.f, Eased(Ease::OutBack, shown)) : 1;
  list.Append(*lastDrawn_, Transform::At(screen / 2 * (1 - zoom), 0, {zoom, zoom}), Eased(Ease::Out, shown));
}

}  // namespace dunmere::ui
