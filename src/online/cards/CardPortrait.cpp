#include "online/cards/CardPortrait.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

namespace dunmere {
namespace {

/// Each look stands at its own moment of the idle motion, so that a row of cards does not breathe in step.
float IdleMoment(const std::string& folder) { return static_cast<float>(std::hash<std::string>{}(folder) % 97) / 37; }

/// A card is seldom shown at more sizes than this at once: the table's, the hand's, the chosen one's.
constexpr std::size_t kSizes = 4;

}  // namespace

/// The posed figure, and what it draws into a box of each size, the box's corner at the origin, cut to the box.
struct CardPortrait::Drawings {
  std::optional<SurvivorFigure> survivor;
  std::optional<ZombieFigure> zombie;
  std::vector<std::pair<Vec2, DrawList>> sizes;

  const Figure& figure() const { return survivor ? static_cast<const Figure&>(*survivor) : *zombie; }

  const DrawList& At(Vec2 size, Vec2 screenSize) {
    const auto found = std::ranges::find(sizes, size, &std::pair<Vec2, DrawList>::first);
    if (found != sizes.end()) return found->second;
    if (sizes.size() >= kSizes) sizes.erase(sizes.begin());
    DrawList drawn(screenSize);
    const Rect box{{}, size};
    drawn.clip = box;
    figure().Draw(drawn, figure().ChestUp(box));
    return sizes.emplace_back(size, std::move(drawn)).second;
  }
};

CardPortrait::CardPortrait(std::string folder, bool isZombie, Vec2 natural)
    : folder_(std::move(folder)), isZombie_(isZombie), natural_(natural) {
  name = "portrait " + folder_;
}

void CardPortrait::Inherit(ui::Widget& namesake) {
  // The name holds the look, so a namesake shows the same figure.
  drawings_ = static_cast<CardPortrait&>(namesake).drawings_;
}

void CardPortrait::OnDraw(DrawList& list) const {
  const Rect frame = Inner();
  if (frame.Width() <= 0 || frame.Height() <= 0) return;
  Engine& engine = GetEngine();
  if (!drawings_) {
    drawings_ = std::make_shared<Drawings>();
    const BodyParts look = BodyParts::In(folder_);
    if (isZombie_) {
      drawings_->zombie.emplace(engine.atlases, look, Gait::Shamble);
      drawings_->zombie->Advance(IdleMoment(folder_));
    } else {
      drawings_->survivor.emplace(engine.atlases, look);
      drawings_->survivor->Advance(IdleMoment(folder_));
    }
  }
  // A tint only ever fades what is drawn, which is what an opacity does to what is added.
  const DrawList& drawn = drawings_->At(frame.Size(), engine.screenSize);
  list.Append(drawn, list.view * Transform::At(frame.min), list.tint.a);
}

}  // namespace dunmere
