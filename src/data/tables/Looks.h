#pragma once

#include <string>
#include <vector>

#include "data/records/Kinds.h"

namespace dunmere {

/// The six pictures that a figure is put together from.
struct BodyParts {
  /// The pictures in one folder of an atlas, such as "people/7".
  static BodyParts In(const std::string& folder);

  std::string folder;
  std::string arm1;
  std::string arm2;
  std::string leg1;
  std::string leg2;
  std::string head;
  std::string body;
};

struct PeopleData {
  PeopleData();

  const BodyParts& operator[](int skin) const { return looks.at(skin); }
  /// A person dressed from three looks: the head from one, the body and arms from another, the legs from a third.
  BodyParts Dressed(int head, int body, int legs) const;

  std::vector<BodyParts> looks;
};

struct ZombieData {
  ZombieData();

  const BodyParts& operator[](int skin) const { return looks.at(skin); }
  /// Only a normal zombie's look depends on its skin.
  const BodyParts& Of(ZombieType type, int skin) const;

  std::vector<BodyParts> looks;
  BodyParts toxic = BodyParts::In("zombies/toxic");
  BodyParts speedy = BodyParts::In("zombies/speedy");
  BodyParts skeleton = BodyParts::In("zombies/skeleton");
};

}  // namespace dunmere
