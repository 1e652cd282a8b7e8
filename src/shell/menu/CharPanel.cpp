/*
 * Lets the player name and dress a character, then starts the classic home with it. The controls
 * write to `character_` and, when the look changes, drop `figure_`, which the next OnUpdate builds
 * again. Nothing reaches the save before CharComplete.
 */
#include "shell/menu/CharPanel.h"

#include <fmt/core.h>

#include "data/records/Limits.h"
#include "ui/Ui.h"

namespace dunmere {

ui::Nodes CharPanel::Layout() {
  // Without the home scene the player can still try out looks, but the button that finishes is
  // disabled and a note appears.
  const bool canStart = menu_.carrier.HasScene(LevelType::Home);
  ui::TextInput namefield("namefield", character_.name,
                          [this](std::string name) { character_.name = std::move(name); });
  return ui::Dialog("menucharacter", ui::CloseButton("CloseCharCreate", [this] { Close(); }),
                    ui::Row(Preview(), ui::Column(namefield.Placeholder("menuname"),
                                                  LookRow("Up", "menuhead", character_.headID, &BodyParts::head),
                                                  LookRow("Mid", "menubody", character_.bodyID, &BodyParts::body),
                                                  LookRow("Down", "menulegs", character_.legsID, &BodyParts::leg1))
                                           .Grow())
                        .Stretch()
                        .Gap(28),
                    ui::ButtonRow(
                        ui::Button("RandomData", "menurandom", [this] { RandomData(); }).Icon("ui/dice"),
                        ui::Button("CharComplete", "uidone", [this] { CharComplete(); }).Primary().Enabled(canStart)),
                    ui::Caption("menuclassicclosed").Note().Centred().Visible(!canStart))
      .Width(1200);
}

ui::Box CharPanel::Preview() const {
  ui::Painting figure([this](DrawList& list, const Rect& frame) {
    // There is no figure before the first update, nor between a change of look and the next one.
    if (figure_) figure_->Draw(list, ui::FitInto(Figure::kBounds, frame));
  });
  return ui::Stack(figure.Fill()).On(ui::Surface::Well).Width(420);
}

// `look` refers to a member of `character_` and is kept by the buttons, so it must outlive them.
// `part` chooses which piece of that look is pictured.
ui::Box CharPanel::LookRow(const std::string& height, std::string code, int& look, std::string BodyParts::* part) {
  const auto step = [this, &look](int by) {
    return [this, &look, by] {
      // In C++ the remainder of a negative number is negative, so kLookCount is added first: a
      // step of -1 from 0 gives kLookCount - 1, the last look, and a step of 1 from there gives 0.
      look = (look + by + kLookCount) % kLookCount;
      figure_.reset();
    };
  };
  return ui::Row(ui::IconButton(height + "Left", "ui/left", step(-1)),
                 ui::Image(menu_.carrier.tables.peopleData[look].*part, 88).Trimmed(),
                 ui::Caption(std::move(code)).Bold().Grow(),
                 ui::Label(height + "Look", fmt::format("{}/{}", look + 1, kLookCount)).Note(),
                 ui::IconButton(height + "Right", "ui/right", step(1)))
      .Gap(22)
      .On(ui::Surface::Card);
}

BodyParts CharPanel::Look() const {
  return menu_.carrier.tables.peopleData.Dressed(character_.headID, character_.bodyID, character_.legsID);
}

void CharPanel::OnUpdate() {
  // Building it here rather than in the buttons means that several changes between two updates
  // cost one new figure.
  if (!figure_) figure_.emplace(canvas.engine.atlases, Look());
  figure_->Advance(Time::kFrameSeconds);
}

void CharPanel::RandomData() {
  Random& random = canvas.engine.random;
  character_ = {menu_.carrier.tables.names.GenerateName(random), random.Range(0, kLookCount),
                random.Range(0, kLookCount), random.Range(0, kLookCount)};
  figure_.reset();
}

void CharPanel::CharComplete() {
  if (character_.name.empty()) return menu_.WarningOpen(Tr("badname"));
  // CreatePlayer changes the save in memory before it is known whether the file can be written. If
  // it can't, this copy is put back, so the menu doesn't go on with a player who was never saved;
  // the panel stays open with the name and look as chosen.
  const KVMRXML before = menu_.xml.kvmrxml;
  CreatePlayer(menu_.xml.kvmrxml, character_, canvas.engine.random);
  // The classic home reads the file, and would find nobody in it.
  if (menu_.CheckSaved(menu_.xml.Save())) {
    menu_.carrier.Open(LevelType::Home);
  } else {
    menu_.xml.kvmrxml = before;
  }
}

}  // namespace dunmere
