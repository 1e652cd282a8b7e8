#pragma once

#include <filesystem>

#include "core/Result.h"
#include "data/cards/CardData.h"
#include "data/tables/CountriesData.h"
#include "data/tables/GunsData.h"
#include "data/tables/Looks.h"
#include "data/tables/Names.h"

namespace dunmere {

/// Every read-only table. Loaded once, and passed by const reference.
struct Tables {
  /// Fails, naming the file, unless every table has one row per value of its enumeration, in order.
  static Result<Tables> Load(const std::filesystem::path& assetFolder);

  GunsData gunsData;
  PeopleData peopleData;
  ZombieData zombieData;
  CountriesData countriesData;
  CardData cardData;
  Names names;
};

}  // namespace dunmere
