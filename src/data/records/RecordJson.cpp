/*
 * Supplies the leaf cases of record storage: the header's templates walk a record's fields and
 * lists and end here at each bool, number and string. A read changes its target only when the JSON
 * kind fits, so the value already in the field survives a mismatch. Parsing starts in WithObject,
 * which owns the document while the callback reads from it.
 */
#include "data/records/RecordJson.h"

#include <nlohmann/json.hpp>

#include "core/Math.h"

namespace dunmere::record_json {

void Write(std::string& out, bool value) { out += value ? "true" : "false"; }
void Write(std::string& out, int value) { out += std::to_string(value); }

void Write(std::string& out, const std::string& value) {
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(value, isPlain)) {
    out.append("\"").append(value).append("\"");
  } else {
    out += DumpJson(Json(value));
  }
}

bool Read(const Json& json, bool& value) {
  if (json.is_boolean()) value = json.get<bool>();
  return json.is_boolean() || json.is_null();
}

bool Read(const Json& json, int& value) {
  using Limits = std::numeric_limits<int>;
  // The clamp comes before the cast, since converting a double outside the range of int is
  // undefined. 3.9 is stored as 3 and 1e12 as 2147483647.
  if (json.is_number()) value = static_cast<int>(std::clamp<double>(json.get<double>(), Limits::min(), Limits::max()));
  return json.is_number() || json.is_null();
}

bool Read(const Json& json, float& value) {
  using Limits = std::numeric_limits<float>;
  if (!json.is_number()) return json.is_null();
  value = static_cast<float>(std::clamp<double>(json.get<double>(), Limits::lowest(), Limits::max()));
  return true;
}

bool Read(const Json& json, std::string& value) {
  if (json.is_string()) value = json.get_ref<const std::string&>();
  return json.is_string() || json.is_null();
}

bool IsObject(const Json& json) { return json.is_object(); }
bool IsArray(const Json& json) { return json.is_array(); }
bool IsNull(const Json& json) { return json.is_null(); }

const Json* Member(const Json& json, std::string_view key) {
  // On anything but an object, find gives end(), so a null record simply keeps its fields.
  const auto found = json.find(key);
  return found == json.end() ? nullptr : &*found;
}

std::vector<const Json*> Elements(const Json& json) {
  std::vector<const Json*> elements;
  if (!json.is_array()) return elements;
  for (const Json& element : json) {
    if (!element.is_null()) elements.push_back(&element);
  }
  return elements;
}

Result<> WithObject(std::string_view text, const std::function<void(const Json&)>& read) {
  const Result<Json> json = ParseJson(text);
  if (!json) return Failure(json.error());
  if (!json->is_object()) return Failure("a record must be a JSON object");
  // What Member and Elements return points into this document, so it must not outlive the
  // callback.
  read(*json);
  return {};
}

}  // namespace dunmere::record_json
