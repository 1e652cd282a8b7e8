#pragma once

#include <functional>
#include <set>
#include <string>

#include "data/records/KVMRJSON.h"
#include "ui/widgets/Button.h"

namespace dunmere {

struct Tables;

/// One row of a list from which a squad is chosen.
struct OnlineRaidItem {
  static OnlineRaidItem Of(const OnlinePeople& survivor, const KVMRJSON& base, const Tables& tables);

  std::string peopleHead;
  std::string gunPic;      ///< Empty for one who carries no gun, such as a zombie.
  std::string peopleName;  ///< Rich text, as is `gunName`.
  std::string gunName;

  /// All of it is the toggle "check".
  ui::Button Row(bool check, std::function<void(bool)> onChange) const;
};

/// A row for each survivor. `chosen` holds indices into `ppl`, and must outlive the rows, which change it.
ui::Nodes SquadRows(const KVMRJSON& base, const Tables& tables, std::set<int>& chosen);

}  // namespace dunmere
