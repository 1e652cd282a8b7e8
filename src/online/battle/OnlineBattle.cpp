#include "online/battle/OnlineBattle.h"

#include "core/Locale.h"
#include "online/combat/Layers.h"
#include "online/outing/opponents/OpponentLoader.h"
#include "ui/Ui.h"

namespace dunmere {
namespace {

/// Three bases to choose from.
constexpr int kOpponentCount = 3;
constexpr float kCheckSeconds = 2;
constexpr float kPlacementPoll = 0.2f;
constexpr float kCountSeconds = 1;
/// An opponent's fighter who has lost his cover looks round that long before he moves.
constexpr float kShortestAlert = 0.51f;
constexpr float kLongestAlert = 2.51f;
/// The view's lower edge, a little below the front row's covers.
constexpr float kFieldBottom = -5.4f;

}  // namespace

OnlineBattle::OnlineBattle(Carrier& carrier)
    : SceneSkeleton(carrier, {.savesOnQuit = [this] { return SavesOnQuit(context); }}),
      sky_(world.Spawn<Backdrop>()),
      view_(world.Spawn<BattleView>(BattleLines::kFieldHalfWidth, kFieldBottom)),
      ground_(world.Spawn<BattleGround>(sky_)),
      frame_(*this, sky_, WeatherOptions{}),
      lines_(frame_.arena, context.random),
      canvas_(context, world.camera, lines_) {
  // Battles set out at night, as raids do.
  sky_.SetNight(true);
  sky_.growsTall = true;
  // The fight is left only by running away.
  pause.operations.quit = {};
  // Online a lost battle shows what the base lived through, and no score.
  gameOver.scoresOnline = false;
  context.ratingProfile = &myData_;
  frame_.settle = [this](bool isWin) { return Settle(isWin); };
  frame_.resultTitle = [](bool isWin) { return std::string(isWin ? "obwin" : "oblose"); };
  frame_.result.awardOK = [this] { frame_.GoHome(); };
  frame_.arena.doShake = [this](float intensity) { view_.DoShake(intensity); };
  frame_.arena.survivorDied = [this](const OnlinePeople& person) {
    lostPeople_.push_back(person);
    lines_.FreeCoverOf(person.id);
  };
  lines_.alert = [this](OnlineBattleSurv& fighter) { Alert(fighter); };
  bar_.startBattle = [this] { StartBattle(); };
  bar_.runaway = [this] { Runaway(); };
  canvas_.openSelector = [this](int fenceID) { OpenSelector(fenceID); };
  oppoPanel_.chooseOpponent = [this](int oppoID) { ChooseOpponent(oppoID); };
  selector_.selectPosition = [this](const std::string& peopleID) { SelectPosition(peopleID); };
  selector_.closeSelector = [this] { CloseSelector(); };
  frame_.Start([this] { Prepare(); }, [this] { context.Run(LoadOpponents()); });
}

void OnlineBattle::Prepare() {
  frame_.PlayMusic("music/raid");
  lines_.SpawnSquad(context.kvmrjson);
  lines_.LoadFences();
  start_ = BattleStart::Of(context.kvmrjson);
  bar_.Open();
  canvas_.Open();
}

Routine OnlineBattle::LoadOpponents() {
  const Names& names = context.tables.names;
  Random& random = context.random;
  opponents_.clear();
  if (context.offlineMode) {
    for (int i = 0; i < kOpponentCount; ++i) opponents_.push_back(GenerateBattleTeam(names, random));
    co_return ShowOpponents();
  }
  // The panel waits with a busy mark while the bases are read.
  oppoPanel_.ShowLoading();
  const auto fail = [this](const std::string& error) {
    oppoPanel_.Close();
    context.LostConnectionOpen(error);
  };
  // Online the squad fights real bases only.
  OpponentLoader loader(context.carrier.cloud, names, random);
  // A gun at 0 is won in some condition short of full, as the battle's end settles it.
  loader.storedZero = StoredZero::Kept;
  co_await loader.LoadReal(kOpponentCount);
  if (loader.error) co_return fail(*loader.error);
  if (Count(loader.opponents) < kOpponentCount) co_return fail(Tr("obfewbases"));
  Ratings ratings(context.carrier.cloud);
  co_await ratings.ReadMine();
  if (ratings.HasFailed()) co_return fail(ratings.Error());
  // A player with no profile yet fights all the same, for no rating: a save writes none without a nick.
  if (ratings.HasProfile()) myData_ = ratings.Mine();
  opponents_ = std::move(loader.opponents);
  for (Opponent& opponent : opponents_) PrepareBattleTeam(opponent.kvmrjson, names, random);
  ShowOpponents();
}

void OnlineBattle::ShowOpponents() { oppoPanel_.ShowOpponents(&opponents_); }

void OnlineBattle::ChooseOpponent(int oppoID) {
  if (oppoID < 0 || oppoID >= Count(opponents_)) return;
  currentenemy_ = oppoID;
  oppoPanel_.Close();
  bar_.SetStage(BattleBar::Stage::Placing);
  canvas_.isPlacing = true;
}

void OnlineBattle::OpenSelector(int fenceID) {
  if (!lines_.IsFree(fenceID) || frame_.end.HasEnded()) return;
  currentFence_ = fenceID;
  selector_.Open();
  bar_.Close();
}

void OnlineBattle::SelectPosition(const std::string& peopleID) {
  // A cover that has gone, or caught fire, since it was tapped is no cover: the member stays where he was sent.
  if (currentFence_) lines_.SelectPosition(peopleID, *currentFence_);
  CloseSelector();
}

void OnlineBattle::CloseSelector() {
  currentFence_.reset();
  selector_.Close();
  bar_.Open();
}

void OnlineBattle::StartBattle() {
  if (bar_.GetStage() != BattleBar::Stage::Placing) return;
  if (!lines_.IsSquadCovered()) return context.WarningOpen(Tr("obnogroup"));
  bar_.SetStage(BattleBar::Stage::Coming);
  context.Run(PlaceEnemies());
}

Routine OnlineBattle::PlaceEnemies() {
  KVMRJSON& opponent = opponents_.at(currentenemy_).kvmrjson;
  lines_.PlaceEnemies(opponent);
  enemyCount_ = Count(lines_.Enemies());
  while (!lines_.EnemiesOnPosition()) co_await Seconds(kPlacementPoll);
  co_await Countdown();
}

Routine OnlineBattle::Countdown() {
  for (int count = 3; count > 0; --count) {
    bar_.ShowCount(count);
    context.engine.audio.PlayOneShot("battle/counter" + std::to_string(count));
    co_await Seconds(kCountSeconds);
  }
  bar_.ShowCount(0);
  CounterComplete();
  co_await Seconds(kCountSeconds);
  bar_.ShowCount(-1);
}

void OnlineBattle::CounterComplete() {
  context.engine.audio.PlayOneShot("battle/fight");
  lines_.Fight();
  bar_.SetStage(BattleBar::Stage::Fight);
  canvas_.isFight = true;
  isFight_ = true;
  timetocheck_ = world.time.Now() + kCheckSeconds;
  lostPeople_.clear();
}

void OnlineBattle::OnUpdate() {
  // A cover that breaks or catches fire while the player chooses who goes there is no choice any more.
  if (selector_.IsOpen() && currentFence_ && !lines_.IsFree(*currentFence_)) CloseSelector();
  if (!isFight_ || world.time.Now() <= timetocheck_) return;
  timetocheck_ = world.time.Now() + kCheckSeconds;
  // The dead keep their side's tag until their bodies go.
  const BattleCheck check = CheckBattle(Count(world.FindByTag(kEnemyTag)), Count(world.FindByTag(kSurvTag)));
  if (check != BattleCheck::GoesOn) AttackEnd(check == BattleCheck::Won);
}

void OnlineBattle::Alert(OnlineBattleSurv& fighter) {
  context.Run(MoveCover(fighter, context.random.Range(kShortestAlert, kLongestAlert)));
}

Routine OnlineBattle::MoveCover(Handle<OnlineBattleSurv> fighter, float seconds) {
  co_await Seconds(seconds);
  if (!fighter || fighter->IsDead()) co_return;
  if (!lines_.TakeFreeCover(*fighter)) fighter->StandForGood();
}

void OnlineBattle::Runaway() {
  if (!isFight_) return;
  runawayPanel_.Ask({.title = "obrunaway",
                     .text = "obrunawayask",
                     .picture = "icons/survivors",
                     .yes = {"RunawayYes", [this] { RunawayYes(); }},
                     .no = {"RunawayNo", {}},
                     .isDangerous = true});
}

void OnlineBattle::RunawayYes() {
  // The fight may have been decided while the question was open.
  if (!isFight_) return;
  lines_.Runaway();
  AttackEnd(false);
}

void OnlineBattle::AttackEnd(bool isWin) {
  if (frame_.end.HasEnded()) return;
  isFight_ = false;
  runawayPanel_.Close();
  selector_.Close();
  currentFence_.reset();
  bar_.Open();
  bar_.SetStage(BattleBar::Stage::Over);
  canvas_.isFight = false;
  canvas_.isPlacing = false;
  frame_.end.End(isWin);
}

Settlement OnlineBattle::Settle(bool isWin) {
  KVMRJSON& base = context.kvmrjson;
  const KVMRJSON& opponent = opponents_.at(currentenemy_).kvmrjson;
  Settlement lines = SettleBattle(base, start_, lostPeople_, opponent, enemyCount_, isWin, context.random);
  if (isWin && !context.offlineMode) myData_.sc += BattleRatingGain(enemyCount_);
  return lines;
}

}  // namespace dunmere
