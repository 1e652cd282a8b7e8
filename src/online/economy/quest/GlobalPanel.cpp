/*
 * Shows the quest's current episode and moves the quest on when its goal is met. The record's
 * `gle` picks the texts, the picture and the buttons, while QuestRules decides what is done and
 * what it costs. Completing an episode changes the record, tells the laboratory or the pens, and
 * reopens the page on the next episode. The last episode has no next one and leads through a
 * question to the final panel instead.
 */
#include "online/economy/quest/GlobalPanel.h"

#include "online/economy/quest/EpisodeProgress.h"
#include "online/economy/quest/QuestRules.h"
#include "online/scene/Sortie.h"
#include "ui/Ui.h"

namespace dunmere {

using namespace ui;
using namespace QuestRules;

// `epidemy_` is given the member `refreshPens_`, since the parameter has already been moved from.
// This relies on `refreshPens_` being declared before `epidemy_` in the class, because members are
// initialised in the order of declaration.
GlobalPanel::GlobalPanel(SceneContext& scene, Action showLaboratory, Action refreshPens)
    : Panel(scene.canvas, "globalPanel"),
      scene_(scene),
      showLaboratory_(std::move(showLaboratory)),
      refreshPens_(std::move(refreshPens)),
      epidemy_(scene, refreshPens_),
      finalAsk_(scene.canvas, "globalFinalAskPanel"),
      final_(scene) {}

void GlobalPanel::OpenGlobal() {
  // The picture is replaced before Open because Layout and OnUpdate dereference it. It has to be
  // built anew for each episode, as an Illustration keeps the page it was made with.
  picture_.emplace(scene_.engine.atlases, scene_.tables, scene_.kvmrjson.gle);
  Open();
}

void GlobalPanel::GlobalComplete() {
  // Remembered before NextEpisode raises `gle`, because the callbacks and the sound below belong
  // to the episode just finished. For the epidemic NextEpisode returns false, so asking the final
  // question is all that happens.
  const Episode episode = EpisodeOf(scene_.kvmrjson);
  if (episode == Episode::Epidemic && IsEpisodeDone(scene_.kvmrjson)) AskFinal();
  if (!NextEpisode(scene_.kvmrjson)) return;
  if (episode == Episode::Laboratory) showLaboratory_();
  if (episode == Episode::Zombies) refreshPens_();
  PlaySound(episode == Episode::Laboratory ? "ui/build" : "ui/levelup");
  OpenGlobal();
  scene_.SaveDataAll();
}

void GlobalPanel::AskFinal() {
  const auto finish = [this] {
    Close();
    final_.GlobalFinalYes();
  };
  finalAsk_.Ask({.title = "glname7",
                 .text = "glfinalask",
                 .picture = "icons/sun",
                 .yes = {"GlobalFinalYes", finish},
                 .no = {"GlobalFinalNo", {}}});
}

void GlobalPanel::GlobalSaveScientist() {
  if (!CanStormLab(scene_.kvmrjson)) return;
  // The callback returns true only once LaunchLab has taken the raid time from the record it is
  // handed. Otherwise it warns the player and returns false.
  LaunchSortie(scene_, Sortie::Lab, [this](KVMRJSON& base) {
    if (LaunchLab(base)) return true;
    scene_.WarningOpen(Tr("oraidwas"));
    return false;
  });
}

Nodes GlobalPanel::Layout() {
  const KVMRJSON& base = scene_.kvmrjson;
  // `gle` counts from 0 but the text keys from 1, so a `gle` of 2 shows "glname3", "glstory3" and
  // "glgoal3".
  const std::string number = std::to_string(base.gle + 1);
  Box page = Column(Caption("glname" + number).Size(kTitleText + 6).Bold().OneLine().Inked(kSlate),
                    Caption("glstory" + number), Spacer(),
                    Column(Caption("glgoal" + number).Bold(), EpisodeProgress(base, scene_.tables.zombieData))
                        .Gap(10)
                        .On(Surface::Card));
  return DialogOf(Label("globalEpisode", Tr("glep") + " " + number), CloseButton("CloseGlobal", [this] { Close(); }),
                  Nodes::Of(Row(picture_->View(), page.Gap(10).Grow())
                                .Gap(32)
                                .Stretch()
                                .Named("episode" + number)
                                .Animate(RiseIn()),
                            Buttons()))
      .Width(1760);
}

Nodes GlobalPanel::Buttons() {
  constexpr float kButtonWidth = 426;
  const KVMRJSON& base = scene_.kvmrjson;
  Button complete =
      Button("globalCompleteButton", "glcomplete", [this] { GlobalComplete(); }).Primary().Width(kButtonWidth);
  if (IsEpisodeDone(base)) complete.Animate(Pulse);
  // The storm button needs guards left, while the Scientist episode is done at none, so the last
  // guard's fall disables storming and enables completing.
  return Row(
      Bar("globalEpisodes", static_cast<float>(base.gle + 1), kEnumCount<Episode>).Pips().Colored(kSlate).Width(700),
      Spacer(),
      Button("GlobalSaveScientist", "glstorm", [this] { GlobalSaveScientist(); })
          .Danger()
          .Width(kButtonWidth)
          .Enabled(CanStormLab(base) && HasScene(scene_, Sortie::Lab))
          .Visible(EpisodeOf(base) == Episode::Scientist),
      Button("GlobalEpidemyOpen", "glsend", [this] { epidemy_.GlobalEpidemyOpen(); })
          .Gain()
          .Width(kButtonWidth)
          .Visible(EpisodeOf(base) == Episode::Epidemic),
      complete.Enabled(IsEpisodeDone(base)));
}

}  // namespace dunmere
