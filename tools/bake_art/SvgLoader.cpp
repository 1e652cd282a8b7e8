/*
 * Turns an SVG document into one that stands alone, together with its box and anchor points.
 * MakeDrawing reads the box and anchors, then a Linker copies in the files referred to, directly
 * or through one another, and rewrites ids and references to match. ForEachElement is the tree
 * walk that the linking here and the composing of looks rest on.
 */
#include "SvgLoader.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace dunmere::art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAnchorPrefix = "at-";
constexpr std::string_view kUrlStart = "url(";

void SetAttribute(pugi::xml_node node, const char* name, const char* value) {
  // Removing first avoids a second attribute of the same name, which XML forbids.
  node.remove_attribute(name);
  node.append_attribute(name) = value;
}

/// Gathers a document and all that it refers to. The ids of each other file get a prefix of their own.
class Linker {
 public:
  Linker(pugi::xml_node root, SourceFiles& files) : root_(root), files_(files) {}

  void Link(const fs::path& file) {
    // The main document keeps its ids, as its prefix is empty.
    prefixes_[file.lexically_normal()] = "";
    Rename(root_, file.lexically_normal());
    while (!pending_.empty()) {
      const fs::path next = pending_.back();
      pending_.pop_back();
      // Content of <defs> is not painted by itself, only where something refers to it.
      pugi::xml_node copy = root_.append_child("defs");
      const pugi::xml_document other = files_.Svg(next);
      pugi::xml_node whole = copy.append_copy(other.child("svg"));
      // As a plain group it no longer applies its own viewBox. The emptied id becomes just the
      // file's prefix in Rename, which is what a reference without "#" resolves to.
      whole.set_name("g");
      SetAttribute(whole, "id", "");
      // Covers only the new copy; going over the whole root again would prefix ids twice. It may
      // also queue further files.
      Rename(copy, next);
    }
    // Checked last, because a reference can come before its target or point into a file that was
    // still pending.
    for (const auto& [id, reference] : wanted_) {
      if (!ids_.contains(id)) throw BakeError(file, "refers to " + reference + ", which does not exist");
    }
  }

 private:
  void Rename(pugi::xml_node top, const fs::path& file) {
    ForEachElement(top, [&](pugi::xml_node element) {
      for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        std::string value = attribute.value();
        if (name == "id") {
          value = *ids_.insert(prefixes_[file] + value).first;
        } else if (name == "href" || name == "xlink:href") {
          value = Resolve(value, file);
        } else {
          value = ResolveUrls(value, file);
        }
        attribute.set_value(value.c_str());
      }
    });
  }

  std::string ResolveUrls(std::string value, const fs::path& file) {
    for (size_t at = value.find(kUrlStart); at != std::string::npos; at = value.find(kUrlStart, at)) {
      at += kUrlStart.size();
      const size_t length = value.find(')', at) - at;
      std::string reference = value.substr(at, length);
      // Quotes are dropped, so "url('#a')" in the main document becomes "url(#a)".
      std::erase_if(reference, [](char c) { return c == '\'' || c == '"'; });
      value.replace(at, length, Resolve(reference, file));
    }
    return value;
  }

  /// A reference without "#" means the whole of the other file, in that file's own coordinates.
  std::string Resolve(const std::string& reference, const fs::path& from) {
    if (reference.starts_with("data:")) return reference;
    const size_t hash = reference.find('#');
    // Paths are relative to the file that holds the reference. From "a/b.svg", "../c.svg#clip"
    // means "c.svg", and if that is the first other file the result is "#file1-clip".
    const fs::path file = hash == 0 ? from : (from.parent_path() / reference.substr(0, hash)).lexically_normal();
    if (!fs::is_regular_file(file)) throw BakeError(from, "refers to " + reference + ", which does not exist");
    // Queues each file once, so files that refer to one another in a circle still come to an end.
    if (!prefixes_.contains(file)) {
      prefixes_.emplace(file, "file" + std::to_string(prefixes_.size()) + "-");
      pending_.push_back(file);
    }
    const std::string id = prefixes_[file] + (hash == std::string::npos ? "" : reference.substr(hash + 1));
    wanted_[id] = reference;
    return "#" + id;
  }

  pugi::xml_node root_;
  SourceFiles& files_;
  std::map<fs::path, std::string> prefixes_;
  std::vector<fs::path> pending_;
  std::set<std::string> ids_;
  std::map<std::string, std::string> wanted_;
};

Box ReadViewBox(pugi::xml_node root, const fs::path& file) {
  std::string text = root.attribute("viewBox").value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  Box box{};
  // A missing viewBox reads as empty text and fails here too. The sides must be positive because
  // bitmap sizes are derived from them.
  if (!(in >> box[0] >> box[1] >> box[2] >> box[3]) || box[2] <= 0 || box[3] <= 0) {
    throw BakeError(file, "needs a viewBox of four numbers");
  }
  return box;
}

}  // namespace

void ForEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
  // Comes before the children are read, so elements that `visit` adds below this node are visited
  // as well.
  visit(node);
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) ForEachElement(child, visit);
  }
}

Drawing MakeDrawing(pugi::xml_document document, const fs::path& file, SourceFiles& files) {
  pugi::xml_node root = document.child("svg");
  Drawing drawing{.origin = file, .box = ReadViewBox(root, file)};
  for (pugi::xml_node circle : root.children("circle")) {
    const std::string id = circle.attribute("id").value();
    if (!id.starts_with(kAnchorPrefix)) continue;
    // A circle with the id "at-hand" gives the point "hand" at its centre. Only direct children of
    // the root count, and a missing coordinate reads as 0.
    drawing.points[id.substr(kAnchorPrefix.size())] = {circle.attribute("cx").as_double(),
                                                       circle.attribute("cy").as_double()};
  }
  Linker(root, files).Link(file);

  // The box fills a whole number of pixels exactly, so that tiles meet without a seam.
  root.remove_attribute("width");
  root.remove_attribute("height");
  SetAttribute(root, "preserveAspectRatio", "none");
  SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
  // Copied content may use "xlink:href" while the declaration stood on its own file's root, so
  // this root declares the prefix.
  SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");

  std::ostringstream out;
  document.save(out, "", pugi::format_raw);
  drawing.svg = out.str();
  return drawing;
}

}  // namespace dunmere::art
