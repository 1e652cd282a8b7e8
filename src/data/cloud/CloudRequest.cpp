/*
 * Turns the JSON of a snapshot into typed records for the callers of an outcome. A single record
 * that cannot be read becomes nothing, while in a list it is skipped and the others keep their
 * keys and order.
 */
#include "data/cloud/CloudRequest.h"

#include <algorithm>

#include "core/NumberText.h"
#include "data/records/RecordJson.h"

namespace dunmere {
namespace {

template <class Record>
std::optional<Record> RecordOf(const db::Snapshot& snapshot) {
  auto record = FromJson<Record>(snapshot.json);
  return record ? std::optional(std::move(*record)) : std::nullopt;
}

template <class Record>
std::vector<Keyed<Record>> RecordsOf(const db::Snapshot& list) {
  std::vector<Keyed<Record>> records;
  for (const db::Snapshot& child : list.children) {
    if (auto record = RecordOf<Record>(child)) records.push_back({child.key, std::move(*record)});
  }
  return records;
}

}  // namespace

std::optional<KVMRJSON> CloudOutcome::Base() const { return RecordOf<KVMRJSON>(snapshot); }
std::optional<OnlineUser> CloudOutcome::Profile() const { return RecordOf<OnlineUser>(snapshot); }
std::optional<OnlineMarket> CloudOutcome::Lot() const { return RecordOf<OnlineMarket>(snapshot); }

std::vector<Keyed<OnlineUser>> CloudOutcome::Profiles() const { return RecordsOf<OnlineUser>(snapshot); }
std::vector<Keyed<OnlineMarket>> CloudOutcome::Lots() const { return RecordsOf<OnlineMarket>(snapshot); }

float CloudOutcome::MinimumVersion() const {
  // A version stored as a JSON string is taken without its quotes, and a bare number as its raw
  // JSON. A decimal comma is accepted too: "1,5" becomes 1.5.
  std::string text = snapshot.AsText().value_or(snapshot.json);
  std::ranges::replace(text, ',', '.');
  return ParseFloat(text).value_or(0);
}

}  // namespace dunmere
