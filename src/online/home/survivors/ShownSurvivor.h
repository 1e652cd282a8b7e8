#pragma once

#include <optional>

#include "figures/SurvivorFigure.h"
#include "online/scene/SceneContext.h"

namespace dunmere {

/// The survivor whom the survivors panel and its popups are about, and the living portrait.
class ShownSurvivor {
 public:
  explicit ShownSurvivor(SceneContext& scene) : scene_(scene) {}

  /// Turns to that index of `ppl`.
  void Show(int person);
  /// After a change of level or of gun.
  void LoadPeopleData();

  int Index() const { return currentPeople_; }
  OnlinePeople& Person() const { return scene_.kvmrjson.ppl.at(currentPeople_); }
  const OnlineGuns& Gun() const { return *scene_.kvmrjson.FindGunOf(Person().id); }
  /// For joining into a sentence.
  std::string MarkedName() const;
  const std::string& Head() const { return scene_.tables.peopleData[Person().skin].head; }
  const GunSpecs& Specs() const { return scene_.tables.gunsData[Gun().gun]; }

  void Update() { figure_->Advance(Time::kFrameSeconds); }
  void Draw(DrawList& list, const Rect& frame) const;

 private:
  SceneContext& scene_;
  int currentPeople_ = 0;
  std::optional<SurvivorFigure> figure_;
  /// The figure's, with its gun raised.
  Rect bounds_;
};

}  // namespace dunmere
