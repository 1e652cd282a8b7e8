#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Balance.h"
#include "Playtest.h"

namespace dunmere {

/// Far longer than any wave, fight or ride lasts at the top speed.
inline constexpr float kLongestWave = 900;
inline constexpr float kLongestNightFall = 30;

/// A base of the online game played offline, and the hands that play it, with the moves that every scripted
/// player and every outing shares.
class OnlineHands {
 public:
  OnlineHands(std::uint64_t seed, const std::filesystem::path& dataFolder)
      : playtest_(PlaytestOptions{.dataFolder = dataFolder, .seed = seed}) {}

  Player& player() { return playtest_.player; }

  /// A playtest command; throws when it fails.
  std::string Do(std::string_view command);
  KVMRJSON& Base();

  /// With BALANCE_TRACE set, tells why a move was not made. Always false.
  static bool Trace(std::string_view name, std::string_view why);

  bool IsEnabled(std::string_view name);
  /// The scene and the panels open in it, to tell where a player got stuck.
  std::string OpenPanels();
  /// Taps a control if it is there and can be pressed; false otherwise.
  bool TryTap(std::string_view name);
  /// Taps the control of that name within `outer`.
  bool TapIn(std::string_view name, const ui::Widget* outer);
  /// The `index`th control of that name within `outer`, counted from the first.
  std::optional<std::string> NthIn(std::string_view name, const ui::Widget* outer, int index);
  static bool IsWithin(const ui::Widget* inner, const ui::Widget* outer);

  bool HasFallen();
  bool IsNight();
  bool IsHome() { return player().Find("nextdayButton") != nullptr; }

  /// Opens the offline base, and waits for the first wave or the night.
  void Enter();
  /// Closes whatever the night opened (the newcomer, the night's event, the tutorials) until the base's own
  /// buttons can be pressed.
  void ClearNight();
  /// Lets the wave run at the top speed; false if the base fell to it.
  bool LetDayRun();
  /// Waits until `there` holds, closing the advertisement that the way may show; false if it never does.
  bool Arrive(const std::function<bool()>& there);
  /// Waits for the way home from an outing's result, closing the advertisement that it may show, and clears the
  /// night. Throws if the scene never gets there.
  void ComeHome();

  /// The survivor with the worst gun, who stays at home.
  int Keeper();
  /// What a gun is worth in a fight: a firearm beats any blade or club, and among each the damage a second counts.
  /// A broken one is worth nothing.
  float Worth(const OnlineGuns& gun);
  /// What the gun of that survivor is worth; nothing without one.
  float WorthOf(const OnlinePeople& person);

  /// Goes through the survivors one by one: spends their level-up points, health first, then dodge, then strength,
  /// and hands each the best gun in storage when it beats his own.
  void Muster();
  /// Mends every fence that the stock can pay for.
  void Repair();
  /// Builds what a careful player would: rooms first, then a workbench and bullets, a few defences, and the car
  /// once the details allow.
  void Build();
  /// Barters with the night trader for what the base lacks, paying with what nothing planned needs.
  void Trade();
  /// Whether the night allows a raid that a loss cannot end the run with.
  bool CanRaidSafely();
  /// Into the forest and home again; false if the raid could not start.
  bool Raid(RunResult& result);
  /// Agrees to the second chance when the game offers one, and waits for the night it gives back.
  bool TakeSecondChance();
  /// Presses "next day", and agrees to go on when the forecast warns of a shortage.
  void NextDay();

 private:
  bool Fight(RunResult& result);
  const ui::Widget* RowOf(Item item, bool isTraders);

  Playtest playtest_;
};

}  // namespace dunmere
