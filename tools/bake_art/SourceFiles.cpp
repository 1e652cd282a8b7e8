/*
 * Reads each source once, keeps its text, and lists the files read as a Make rule. Json and Svg
 * both go through Text, so whatever they parse is recorded as well.
 */
#include "SourceFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Drawing.h"

namespace dunmere::art {
namespace {

std::string EscapedForMake(const std::filesystem::path& file) {
  std::string escaped;
  for (const char c : file.string()) {
    // Make would take a bare space as the end of a name and "#" as the start of a comment.
    if (c == ' ' || c == '#') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

const std::string& SourceFiles::Text(const std::filesystem::path& file) {
  // One key for each spelling of a path: "a/../b.svg" and "b.svg" share an entry.
  const auto key = std::filesystem::absolute(file).lexically_normal();
  if (const auto known = texts_.find(key); known != texts_.end()) return known->second;
  std::ifstream in(key, std::ios::binary);
  if (!in) throw BakeError(key, "cannot be read");
  // References into a std::map survive later insertions, so callers can keep the text while other
  // files are read.
  return texts_[key] = std::string(std::istreambuf_iterator<char>(in), {});
}

nlohmann::ordered_json SourceFiles::Json(const std::filesystem::path& file) {
  try {
    return nlohmann::ordered_json::parse(Text(file), nullptr, true, /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& error) {
    throw BakeError(file, error.what());
  }
}

pugi::xml_document SourceFiles::Svg(const std::filesystem::path& file) {
  // Each call parses a new document that the caller may change; load_buffer works on a copy, so
  // the stored text stays as it was.
  const std::string& text = Text(file);
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(parsed.offset, std::ssize(text)), '\n');
    throw BakeError(fmt::format("{}:{}", file.string(), line), parsed.description());
  }
  if (!document.child("svg")) throw BakeError(file, "has no <svg> element");
  return document;
}

std::string SourceFiles::DependencyRule(const std::filesystem::path& target) const {
  std::string rule = EscapedForMake(target) + ":";
  for (const auto& [file, text] : texts_) rule += " " + EscapedForMake(file);
  return rule + "\n";
}

}  // namespace dunmere::art
