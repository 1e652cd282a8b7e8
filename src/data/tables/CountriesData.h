#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/Countries.h"

namespace dunmere {

struct CountryData {
  std::string code;
  std::string name;
  std::string flag;

  /// The code of its name among the texts, in which every language has it.
  std::string NameCode() const { return "country" + code; }

  DUNMERE_FIELDS(code, name, flag)
};

struct CountriesData {
  std::vector<CountryData> countrydata;  ///< In the order of Countries.

  const CountryData& operator[](int country) const { return countrydata.at(country); }
  /// The country of a locale such as "de_AT.UTF-8"; the first when the locale names none of ours.
  int Of(std::string_view locale) const;

  DUNMERE_FIELDS(countrydata)
};

}  // namespace dunmere
