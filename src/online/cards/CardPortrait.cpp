#include "online/cards/CardPortrait.h"

#include <algorithm>

#include "engine/Engine.h"

namespace dunmere {
namespace {

/// Each look stands at its own moment of the idle motion, so that a row of cards does not breathe in step.
float IdleMoment(const std::string& folder) { return static_cast<float>(std::hash<std::string>{}(folder) % 97) / 37; }

}  // namespace

void CardPortrait::OnAttach() {
  Atlases& atlases = GetEngine().atlases;
  const BodyParts look = BodyParts::In(folder_);
  if (isZombie_) {
    zombie_.emplace(atlases, look, Gait::Shamble);
    zombie_->Advance(IdleMoment(folder_));
  } else {
    survivor_.emplace(atlases, look);
    survivor_->Advance(IdleMoment(folder_));
  }
}

void CardPortrait::OnDraw(DrawList& list) const {
  const Figure* figure = survivor_ ? static_cast<const Figure*>(&*survivor_) : zombie_ ? &*zombie_ : nullptr;
  if (!figure) return;
  const Rect frame = Inner();
  if (frame.Width() <= 0 || frame.Height() <= 0) return;
  const Transform place = figure->ChestUp(frame);
  // A list of its own, cut to the frame: the legs and what else reaches out stay inside the card.
  DrawList own(GetEngine().screenSize);
  own.view = list.view;
  own.tint = list.tint;
  own.clip = list.clip.Intersection({list.view * frame.min, list.view * frame.max});
  figure->Draw(own, place);
  list.Append(own);
}

}  // namespace dunmere
