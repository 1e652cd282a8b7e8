/*
 * Draws names from the loaded lists with the caller's generator.
 */
#include "data/tables/Names.h"

#include "core/Locale.h"
#include "core/Random.h"

namespace dunmere {

std::string Names::GenerateName(Random& random) const {
  return random.Pick(Locale::currentLanguage == Locale::Lang::RU ? RuNames : EnNames);
}

std::string Names::GenerateLogin(Random& random) const {
  // Nothing remembers earlier logins, so two calls can give the same one.
  const std::string& name = random.Pick(EnNames);
  return name + std::to_string(random.Range(1000, 9999));
}

}  // namespace dunmere
