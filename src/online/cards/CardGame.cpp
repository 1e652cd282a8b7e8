/*
 * Runs a match from the deal to the payout by joining its parts. A control that plays a move asks
 * the match for events, directly or through the choice; Show passes them to the show, and Update
 * advances that each frame until the shown outcome lets Finish pay and close. Such controls wait
 * while events are still being shown, so the player acts on what the table displays. A match ends
 * through Finish or through CloseGame, and isReported_ keeps a raid from hearing of it twice.
 */
#include "online/cards/CardGame.h"

#include <algorithm>

#include "core/Math.h"

namespace dunmere {
namespace {

constexpr std::string_view kBack = "cardview/back";

}  // namespace

// The seed given here lasts only until OpenGame, which puts a new match in match_, seeded from the
// scene's own random.
CardGame::CardGame(SceneContext& scene, RoundComplete roundComplete)
    : scene_(scene),
      roundComplete_(std::move(roundComplete)),
      match_(scene.tables.cardData, Random::FreshSeed()),
      sound_(scene.engine.audio, scene.engine.audio.effects),
      show_(scene.engine.time, match_, scene.tables.cardData,
            [this](std::string_view name, float pitch) { PlayAudio(name, pitch); }),
      table_(scene.canvas, *this, scene.tables.cardData),
      help_(scene.canvas, scene.tables.cardData, "gamehelpPanel", "GAME_", "cardgmhelptitle", CardHelp::TablePages()),
      trophyEffects_{CardEffects(scene.engine.time, scene.engine.atlases.Get(kBack)),
                     CardEffects(scene.engine.time, scene.engine.atlases.Get(kBack)),
                     CardEffects(scene.engine.time, scene.engine.atlases.Get(kBack))} {}

void CardGame::OpenGame(bool gameisTraining) {
  Click();
  // Each match opens clean: nothing chosen, nothing shown, nothing of the last one's trophies.
  show_.Clear();
  choice_.Clear();
  selectedStartCard_.reset();
  selectedTrophy_ = 1;
  revealedTrophies_ = 0;
  isTrophyConfirmed_ = false;
  isReported_ = false;
  isHandLowered_ = false;
  for (CardEffects& effects : trophyEffects_) effects.isGoldShown = effects.isBackShown = false;
  match_ = Match(scene_.tables.cardData, scene_.random.Next());
  table_.Open();
  Show(match_.OpenGame(scene_.kvmrjson.cards.pack, {.isTraining = gameisTraining, .inRaid = InRaid()},
                       scene_.engine.decoration));
}

void CardGame::CloseGame() {
  // Finish closes the table too, so a close that comes after it stops here and does not end or
  // report the match again.
  if (!table_.IsOpen()) return;
  Click();
  match_.CloseGame();
  show_.Clear();
  choice_.Clear();
  table_.Close();
  help_.Close();
  // A match left before its deciding battle is a loss; one already scored keeps its outcome, without a trophy.
  if (match_.outcome() != MatchOutcome::Undecided) Report(match_.outcome() == MatchOutcome::Won);
}

void CardGame::GAME_SelectFreeCard(int position) {
  if (match_.phase() != MatchPhase::OpeningHand || !TakesInput()) return;
  // The range is that of the hand as shown, the same list that GAME_ChangeStartCard indexes with
  // the stored position.
  if (position < 0 || position >= Count(show_.shown.openingHand)) return;
  PlayAudio(kSelect, 1);
  selectedStartCard_ = position;
}

void CardGame::GAME_ChangeStartCard() {
  // A choice is taken only in the opening hand and dropped by GAME_StartGame, so having one stands
  // in for the phase check.
  if (!selectedStartCard_ || !TakesInput()) return;
  // The new card takes the given one's place, and stays chosen.
  Show(match_.GAME_ChangeStartCard(show_.shown.openingHand.at(*selectedStartCard_), scene_.engine.decoration));
}

void CardGame::GAME_StartGame() {
  if (match_.phase() != MatchPhase::OpeningHand || !TakesInput()) return;
  Click();
  selectedStartCard_.reset();
  Show(match_.GAME_StartGame(scene_.engine.decoration));
}

void CardGame::GAME_SelectPlayerCard(int position) {
  if (choice_.GAME_SelectPlayerCard(match_, TakesInput(), position)) PlayAudio(kSelect, 1);
}

void CardGame::GAME_PlayerTurn() { Show(choice_.GAME_PlayerTurn(match_, TakesInput(), scene_.engine.decoration)); }

void CardGame::GAME_PlayerTurnAdditional(int target) {
  Show(choice_.GAME_PlayerTurnAdditional(match_, TakesInput(), target, scene_.engine.decoration));
}

void CardGame::GAME_PlayerPass() {
  isHandLowered_ = false;
  Show(choice_.GAME_PlayerPass(match_, TakesInput(), scene_.engine.decoration));
}

void CardGame::GAME_HidePlayerHand(bool isHide) {
  isHandLowered_ = isHide;
  choice_.GAME_HidePlayerHand(isHide);
  PlayAudio("cards/hand", scene_.engine.decoration.Range(0.851f, 1.151f));
}

void CardGame::GAME_SelectTrophyCard(int position) {
  if (!TrophyTakesInput() || position < 0 || position >= Count(match_.trophies())) return;
  Click();
  selectedTrophy_ = position;
}

bool CardGame::TrophyTakesInput() const {
  // All the trophies must lie on the table first, so none is taken while the others are still
  // being laid down.
  return match_.phase() == MatchPhase::Trophy && !isTrophyConfirmed_ && TakesInput() &&
         Count(show_.shown.trophies) == Match::kTrophies;
}

void CardGame::GAME_CloseTrophies() {
  if (!TrophyTakesInput()) return;
  Click();
  isTrophyConfirmed_ = true;
  for (int i = 0; i < Match::kTrophies; ++i) {
    // With place 1 taken, the cards at 0 and 2 turn to their backs and the taken one keeps its
    // face.
    if (i != selectedTrophy_) trophyEffects_.at(i).GAME_HideTrophy(scene_.engine.decoration);
  }
  Show(match_.GAME_CloseTrophies(selectedTrophy_));
}

void CardGame::Update() {
  show_.Update();
  for (CardEffects& effects : trophyEffects_) effects.Update();
  const ShownTable& shown = show_.shown;
  // Each trophy shines as it is laid down.
  while (revealedTrophies_ < Count(shown.trophies) && revealedTrophies_ < Match::kTrophies) {
    // The count moves on with each flash, so a trophy flashes once; if two were laid down since
    // the last frame, both start now.
    trophyEffects_.at(revealedTrophies_++).GAME_ShowTrophy();
  }
  if (shown.outcome && TakesInput()) Finish();
}

void CardGame::Show(Match::Events events) {
  // An empty list changes nothing, neither the lowered hand nor what is being shown.
  if (events.empty()) return;
  // The turn raises the hand again, whatever the player had done with it.
  if (std::ranges::any_of(events, [](const MatchEvent& event) { return event.type == MatchEventType::RaiseHand; })) {
    isHandLowered_ = false;
  }
  show_.Play(std::move(events));
}

void CardGame::Finish() {
  const MatchOutcome outcome = match_.outcome();
  if (const CardOptions* trophy = match_.TakenTrophy()) {
    // The trophy is in the record and saved before Report runs, so the raid's callback finds it
    // there.
    scene_.kvmrjson.cards.free.push_back(*trophy);
    scene_.SaveDataAll();
  }
  table_.Close();
  help_.Close();
  show_.Clear();
  choice_.Clear();
  if (InRaid()) Report(outcome == MatchOutcome::Won);
}

void CardGame::Report(bool isRoundWinned) {
  if (!InRaid() || isReported_) return;
  // Set before the call, so that a callback which leads back here cannot report the match a second
  // time.
  isReported_ = true;
  roundComplete_(isRoundWinned);
}

void CardGame::PlayAudio(std::string_view name, float pitch) {
  // The pitch stays on the shared source, so each sound sets its own; a click passes 1 to undo the
  // varied pitch of a hand sound.
  sound_.pitch = pitch;
  sound_.PlayOneShot(name);
}

}  // namespace dunmere
