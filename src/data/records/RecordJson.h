#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "core/Result.h"
#include "data/records/Fields.h"

namespace dunmere {
namespace record_json {

void Write(std::string& out, bool value);
void Write(std::string& out, int value);
void Write(std::string& out, const std::string& value);

// A value of the wrong kind leaves the field as it is, like a missing key, and makes the read give false. A null
// counts as missing.
bool Read(const Json& json, bool& value);
bool Read(const Json& json, int& value);
bool Read(const Json& json, float& value);
bool Read(const Json& json, std::string& value);

bool IsObject(const Json& json);
bool IsArray(const Json& json);
bool IsNull(const Json& json);
const Json* Member(const Json& json, std::string_view key);
/// Without the nulls that the database leaves in a list with gaps.
std::vector<const Json*> Elements(const Json& json);
/// Parses `text` and hands the object to `read`.
Result<> WithObject(std::string_view text, const std::function<void(const Json&)>& read);

template <class T>
void Write(std::string& out, const T& value) {
  std::string_view separator;
  if constexpr (std::is_enum_v<T>) {
    Write(out, static_cast<int>(value));
  } else if constexpr (Record<T>) {
    out += '{';
    ForEachField(value, [&](std::string_view name, const auto& field) {
      out.append(std::exchange(separator, ",")).append("\"").append(name).append("\":");
      Write(out, field);
    });
    out += '}';
  } else {
    out += '[';
    for (const auto& element : value) Write(out.append(std::exchange(separator, ",")), element);
    out += ']';
  }
}

template <class T>
bool Read(const Json& json, T& value) {
  if constexpr (std::is_enum_v<T>) {
    int number = static_cast<int>(value);
    const bool isKnownKind = Read(json, number);
    value = static_cast<T>(number);
    return isKnownKind;
  } else if constexpr (Record<T>) {
    bool isKnownKind = IsObject(json) || IsNull(json);
    ForEachField(value, [&](std::string_view name, auto& field) {
      if (const Json* member = Member(json, name)) isKnownKind &= Read(*member, field);
    });
    return isKnownKind;
  } else {
    value.clear();
    bool isKnownKind = IsArray(json) || IsNull(json);
    for (const Json* element : Elements(json)) {
      if (!Record<typename T::value_type> || IsObject(*element)) {
        isKnownKind &= Read(*element, value.emplace_back());
      } else {
        isKnownKind = false;
      }
    }
    return isKnownKind;
  }
}

}  // namespace record_json

/// The stored form: compact, keys in the order of the fields, enumerations as numbers.
template <Record T>
std::string ToJson(const T& record) {
  std::string text;
  record_json::Write(text, record);
  return text;
}

/// How a record from outside treats a value of the wrong kind.
enum class Kinds {
  Mend,     ///< Leaves the field as a new record has it: for what others wrote.
  Require,  ///< Refuses the record: for the player's own, which only the game writes.
};

/// The one way in for a record from a file, the cloud or another player. A missing key leaves its field as a new
/// record has it. The record's `Sanitize` is applied, and one that is not `IsKnown` is refused.
template <Record T>
Result<T> FromJson(std::string_view text, Kinds kinds) {
  T record;
  bool isKnownKind = true;
  const Result<> read =
      record_json::WithObject(text, [&](const Json& json) { isKnownKind = record_json::Read(json, record); });
  if (!read) return Failure(read.error());
  if (kinds == Kinds::Require && !isKnownKind) return Failure("a field holds a value of the wrong kind");
  if constexpr (requires { record.IsKnown(); }) {
    if (!record.IsKnown()) return Failure("the record is of an unknown kind");
  }
  if constexpr (requires { record.Sanitize(); }) record.Sanitize();
  return record;
}

template <Record T>
Result<T> FromJson(std::string_view text) {
  return FromJson<T>(text, Kinds::Mend);
}

}  // namespace dunmere
