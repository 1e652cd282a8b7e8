#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "data/records/KVMRJSON.h"
#include "data/tables/GunsData.h"

namespace dunmere {

/// Something that happened in the night, as the event panel tells it.
struct NightEvent {
  /// Rich text.
  std::string text;
  /// Of what was found or lost.
  std::string picture;
  /// The looks of those it happened to.
  std::vector<int> skins;
  bool isLucky = false;
  bool tookPeople = false;
  bool tookZombies = false;
};

/// A death away from the fight. The survivor's gun goes to storage.
OnlinePeople Bury(KVMRJSON& base, std::string id);

/// The finds and mishaps of a night. Each changes the record.
class NightEvents {
 public:
  enum class Kind {
    FoodFind,
    CacheFind,
    GiftFind,
    GunFind,
    GunGift,
    SpoiltFood,
    WetBullets,
    Theft,
    Illness,
    Quarrel,
    Desertion,
    PenBreak,
    PenBite,
  };

  NightEvents(KVMRJSON& base, const GunsData& gunsData, Random& random)
      : base_(base), gunsData_(gunsData), random_(random) {}

  NightEvent GetShotgunEvent();
  /// Only finds in the first week.
  std::optional<NightEvent> RandomEvent();
  /// Nothing, and no change, when the base lacks what the event would take.
  std::optional<NightEvent> Happen(Kind kind);

 private:
  NightEvent Gain(std::string_view story, Item item, int amount);
  NightEvent GainSome(std::string_view story);
  /// Takes less than one `parts`th of the stock, but at least 1.
  std::optional<NightEvent> Lose(std::string_view story, Item item, int parts);
  NightEvent FindGun(const OnlinePeople& finder, const std::string& story, const OnlineGuns& gun);
  NightEvent Die(std::string_view story);
  NightEvent Quarrel();
  NightEvent Desert();
  NightEvent BreakPen();

  KVMRJSON& base_;
  const GunsData& gunsData_;
  Random& random_;
};

}  // namespace dunmere
