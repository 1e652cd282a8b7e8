#pragma once

#include "online/economy/quest/EpidemyPanel.h"
#include "online/economy/quest/FinalPanel.h"
#include "online/scene/QuestionPanel.h"

namespace dunmere {

/// The global quest's current episode: its picture, its story and its goal.
class GlobalPanel : public ui::Panel {
 public:
  /// `showLaboratory` hears that the record has gained one.
  GlobalPanel(SceneContext& scene, ui::Action showLaboratory, ui::Action refreshPens);

  void OpenGlobal();

 protected:
  ui::Nodes Layout() override;
  void OnUpdate() override { picture_->Advance(Time::kFrameSeconds); }

 private:
  void GlobalComplete();
  void AskFinal();
  void GlobalSaveScientist();
  ui::Nodes Buttons();

  SceneContext& scene_;
  ui::Action showLaboratory_;
  ui::Action refreshPens_;
  std::optional<Illustration> picture_;
  EpidemyPanel epidemy_;
  QuestionPanel finalAsk_;
  FinalPanel final_;
};

}  // namespace dunmere
