/*
 * Reads four tables from JSON files and refuses those whose rows don't fit the code. For each file
 * LoadTable reads the text, parses it and calls the Check overload for that table's type. The
 * looks of people and zombies need no file, as their constructors build them.
 */
#include "data/tables/Tables.h"

#include <fmt/core.h>

#include "core/Files.h"
#include "data/records/RecordJson.h"
#include "data/rules/OnlineHelpers.h"

namespace dunmere {
namespace {

template <class Row>
bool FollowsEnum(const std::vector<Row>& rows) {
  // Different lengths also count as unequal, so a missing, extra or swapped row fails. GunsData
  // relies on this order when it uses a GunType as an index.
  return std::ranges::equal(rows, AllOf<decltype(Row::type)>(), {}, &Row::type);
}

Result<> Check(const GunsData& table) {
  if (!FollowsEnum(table.gunspecs)) return Failure("it needs one row per weapon, in order");
  for (const GunSpecs& gun : table.gunspecs) {
    if (gun.gunName != OnlineHelpers::GunName(gun.type)) return Failure(gun.gunName + " is not its weapon's name");
    // No type is exempt, so a melee weapon needs a `clipsize` above 0 too.
    if (gun.firerate <= 0 || gun.distance <= 0 || gun.damage <= 0 || gun.clipsize <= 0) {
      return Failure(gun.gunName + " has a number that is not above 0");
    }
  }
  return {};
}

Result<> Check(const CountriesData& table) {
  // CountriesData::Of returns a row's index, which is the right country only in this order.
  if (std::ranges::equal(table.countrydata, kEnumNames<Countries>, {}, &CountryData::code)) return {};
  return Failure("it needs one row per country, in order");
}

Result<> Check(const CardData& table) {
  if (Count(table.survivorCards) != kLookCount || Count(table.zombieCards) != kLookCount) {
    return Failure("it needs one picture per look");
  }
  if (FollowsEnum(table.defendCards) && FollowsEnum(table.additionalCards) && FollowsEnum(table.gunCards) &&
      FollowsEnum(table.specCards)) {
    return {};
  }
  return Failure("each list needs one row per kind of card, in order");
}

Result<> Check(const Names& table) {
  if (table.EnNames.empty() || table.RuNames.empty()) return Failure("a list of names is empty");
  return {};
}

template <class Table>
Result<> LoadTable(const std::filesystem::path& file, Table& table) {
  const auto text = ReadFile(file);
  if (!text) return Failure(text.error().message);
  // The rows are moved into `table` before the check, so a refused table stays filled; Load then
  // returns no Tables at all.
  const Result<> loaded = FromJson<Table>(*text).and_then([&](Table read) { return Check(table = std::move(read)); });
  if (!loaded) return Failure(fmt::format("{} is wrong: {}", file.string(), loaded.error()));
  return {};
}

}  // namespace

Result<Tables> Tables::Load(const std::filesystem::path& assetFolder) {
  const std::filesystem::path folder = assetFolder / "data";
  Tables tables;
  // The list is complete before the loop starts, so all four files are read even if the first
  // fails. The first failure in this order is returned.
  for (const Result<>& loaded :
       {LoadTable(folder / "guns.json", tables.gunsData), LoadTable(folder / "countries.json", tables.countriesData),
        LoadTable(folder / "cards.json", tables.cardData), LoadTable(folder / "names.json", tables.names)}) {
    if (!loaded) return Failure(loaded.error());
  }
  return tables;
}

}  // namespace dunmere
