#pragma once

#include <string>
#include <vector>

#include "data/records/Countries.h"

namespace dunmere {

struct CountryData {
  std::string code;
  std::string name;
  std::string flag;

  DUNMERE_FIELDS(code, name, flag)
};

struct CountriesData {
  std::vector<CountryData> countrydata;  ///< In the order of Countries.

  const CountryData& operator[](int country) const { return countrydata.at(country); }

  DUNMERE_FIELDS(countrydata)
};

}  // namespace dunmere
