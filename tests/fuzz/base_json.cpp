#include <cstdlib>

#include "data/records/RecordJson.h"
#include "support/GameData.h"

using namespace dunmere;

/// Whatever the entry check lets in can index the tables, be reset, and pass the check again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  Result<KVMRJSON> base = FromJson<KVMRJSON>({data, size});
  if (!base) return 0;
  if (FromJson<KVMRJSON>(ToJson(*base)) != *base) std::abort();

  const Tables& tables = RealTables();
  for (const OnlinePeople& survivor : base->ppl) {
    tables.peopleData[survivor.skin];
    const OnlineGuns& gun = *base->FindGunOf(survivor.id);
    if (!std::isfinite(OnlineHelpers::Price(tables.gunsData[gun.gun].gunName, true, gun.hp, gun.lvl))) std::abort();
  }
  for (const OnlineZZ& zombie : base->zmbs) tables.zombieData[zombie.skin];
  Random random(size);
  CardData::EnemyCardsPack(base->cards.pack, tables.cardData, random);
  OnlineHelpers::GameOverData(*base, tables.names, random);
  return 0;
}
