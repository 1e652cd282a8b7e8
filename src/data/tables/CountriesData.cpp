/*
 * Turns a locale's region into its index in `countrydata`, with 0 standing both for no region and
 * for one not listed.
 */
#include "data/tables/CountriesData.h"

#include <algorithm>

namespace dunmere {

int CountriesData::Of(std::string_view locale) const {
  // "de_AT.UTF-8" becomes "de_AT", which leaves "AT" as the region.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return 0;
  const std::string_view region = locale.substr(underscore + 1);
  const auto found =
      std::ranges::find_if(countrydata, [region](const CountryData& country) { return country.code == region; });
  return found == countrydata.end() ? 0 : static_cast<int>(found - countrydata.begin());
}

}  // namespace dunmere
