/*
 * Turns the classic record into XML and back by walking its fields, so a field added to a record's
 * DUNMERE_FIELDS is stored without a change here. Write and Read are matching sets of overloads:
 * texts have their own, and a template handles enumerations and steps into records and lists.
 * ToXml and FromXml put the document around that walk, and FromXml ends with the entry check.
 */
#include "data/classic/ClassicXml.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "core/Math.h"
#include "core/NumberText.h"
#include "core/Text.h"

namespace dunmere {
namespace {

/// No enumeration has this value, so the entry check deals with it.
constexpr int kUnknownName = -1;

// A missing name is left out and an empty one is written as an empty element, so reading can tell
// a player not yet made from one with a blank name.
bool IsAbsent(std::string_view, const auto&) { return false; }
bool IsAbsent(std::string_view, const std::optional<std::string>& text) { return !text; }
/// Only the person who is not made yet has no ID.
bool IsAbsent(std::string_view name, const std::string& text) { return name == "ID" && text.empty(); }

// The text overloads must stay above the template: its calls with only standard and pugi types
// find just what is declared before it.
void Write(pugi::xml_node node, const std::string& text) {
  if (!text.empty()) node.text().set(text.c_str());
}

void Write(pugi::xml_node node, const std::optional<std::string>& text) { Write(node, text.value_or("")); }

template <class T>
void Write(pugi::xml_node node, const T& value) {
  // Flags count as arithmetic too, and fmt writes them as true or false.
  if constexpr (std::is_arithmetic_v<T>) {
    Write(node, fmt::format("{}", value));
  } else if constexpr (std::is_enum_v<T>) {
    Write(node, std::string(NameOf(value)));
  } else if constexpr (Record<T>) {
    ForEachField(value, [&](std::string_view name, const auto& field) {
      if (!IsAbsent(name, field)) Write(node.append_child(std::string(name).c_str()), field);
    });
  } else {
    // A list's node holds one child per element, named by the element type's kElement; Read looks
    // for the same name.
    for (const auto& element : value) Write(node.append_child(element.kElement), element);
  }
}

void Read(pugi::xml_node node, std::string& text) { text = node.text().get(); }
// Runs only when the element exists, so even an empty one gives the optional a value.
void Read(pugi::xml_node node, std::optional<std::string>& text) { text = node.text().get(); }
void Read(pugi::xml_node node, float& value) { value = ParseFloat(node.text().get()).value_or(0); }

void Read(pugi::xml_node node, int& value) {
  const std::string_view text = node.text().get();
  // Text that ParseInt refuses is tried as a fraction and cut to a whole number; if that fails
  // too, the value is 0.
  value = ParseInt(text).value_or(TruncateToInt(ParseFloat(text).value_or(0)));
}

void Read(pugi::xml_node node, bool& value) {
  const std::string_view text = Trim(node.text().get());
  value = text == "true" || text == "1";
}

template <class T>
void Read(pugi::xml_node node, T& value) {
  if constexpr (std::is_enum_v<T>) {
    // An unknown name becomes -1, which lies outside every enumeration. Sanitize then drops a gun
    // of such a type and resets a barricade to Wood or spikes to Short.
    value = ParseEnum<T>(Trim(node.text().get())).value_or(static_cast<T>(kUnknownName));
  } else if constexpr (Record<T>) {
    ForEachField(value, [&](std::string_view name, auto& field) {
      // An element that is not there leaves the field at the default of its fresh record, and
      // elements with unknown names are passed over.
      if (const pugi::xml_node child = node.child(std::string(name).c_str())) Read(child, field);
    });
  } else {
    for (const pugi::xml_node child : node.children(T::value_type::kElement)) Read(child, value.emplace_back());
  }
}

}  // namespace

std::string ToXml(const KVMRXML& record) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  Write(document.append_child(KVMRXML::kElement), record);
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
  return text.str();
}

Result<KVMRXML> FromXml(std::string_view text) {
  // A name is read as it was typed, even if it is all spaces.
  constexpr unsigned kOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
  if (!parsed) return Failure(parsed.description());
  const pugi::xml_node root = document.child(KVMRXML::kElement);
  if (!root) return Failure("it is not a classic save");
  KVMRXML record;
  Read(root, record);
  // Must follow Read, which stores numbers unchecked and may leave enumerations at -1.
  record.Sanitize();
  return record;
}

}  // namespace dunmere
