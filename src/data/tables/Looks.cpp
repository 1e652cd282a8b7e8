/*
 * Builds the picture paths of people and zombies from folder names and numbers; no file is read
 * here. Both constructors fill `looks` through NumberedLooks, so a skin is an index from 0 to
 * kLookCount - 1.
 */
#include "data/tables/Looks.h"

#include "data/records/Limits.h"

namespace dunmere {
namespace {

std::vector<BodyParts> NumberedLooks(const std::string& atlas) {
  std::vector<BodyParts> looks;
  for (int skin = 0; skin < kLookCount; ++skin) looks.push_back(BodyParts::In(atlas + "/" + std::to_string(skin)));
  return looks;
}

}  // namespace

BodyParts BodyParts::In(const std::string& folder) {
  // The values must stand in the order in which BodyParts declares its fields.
  return {folder,           folder + "/arm1", folder + "/arm2", folder + "/leg1",
          folder + "/leg2", folder + "/head", folder + "/body"};
}

PeopleData::PeopleData() : looks(NumberedLooks("people")) {}

BodyParts PeopleData::Dressed(int head, int body, int legs) const {
  // The copy brings the body, both arms and `folder`, so `folder` still names the body's look
  // afterwards.
  BodyParts look = (*this)[body];
  look.head = (*this)[head].head;
  look.leg1 = (*this)[legs].leg1;
  look.leg2 = (*this)[legs].leg2;
  return look;
}
ZombieData::ZombieData() : looks(NumberedLooks("zombies")) {}

const BodyParts& ZombieData::Of(ZombieType type, int skin) const {
  switch (type) {
    case ZombieType::Toxic: return toxic;
    case ZombieType::Speedy: return speedy;
    case ZombieType::Skeleton: return skeleton;
    case ZombieType::Normal: break;
  }
  // `at` throws for a skin out of range; the special types return before their skin is looked at.
  return looks.at(skin);
}

}  // namespace dunmere
