/*
 * Builds SVG drawings from recipe lines by hanging reusable pieces into the slots of template
 * documents. ComposeLooks loads one Kit, turns each recipe line into a Look, and has Compose make
 * one drawing per part: parse the part afresh, distribute the pieces, fill in the variables, then
 * hand the document to MakeDrawing. The layers of a Look are handles into documents that the Kit
 * owns, so the Kit must outlive them.
 */
#include "LookComposer.h"

#include <fmt/core.h>

#include <list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "SvgLoader.h"

namespace dunmere::art {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

/// Deeper than this, pieces must be using one another in a circle.
constexpr int kMaxNesting = 16;

struct Layer {
  pugi::xml_node piece;
  std::string colour;  ///< Empty for the piece's own.
};

struct Look {
  std::string name;
  std::string origin;
  Table variables;
  std::vector<Layer> layers;
};

class Kit {
 public:
  Kit(const fs::path& file, SourceFiles& files) : folder_(file.parent_path()), files_(files) {
    const auto kit = files.Json(file);
    parts_ = kit.at("parts").get<Table>();
    palette_ = kit.at("palette").get<Table>();
    variables_ = kit.at("variables").get<Table>();
    for (const auto& name : kit.at("pieces")) ReadPieces(folder_ / name.get<std::string>());
  }

  /// Reads "NAME variable=value piece piece:colour ...".
  Look ReadRecipe(const std::string& line, const std::string& origin) const {
    // The kit's variables serve as defaults; a recipe can override them but not add new names.
    Look look{.origin = origin, .variables = variables_};
    std::istringstream words(line);
    words >> look.name;
    for (std::string word; words >> word;) {
      // With "guard shade=red hat coat:blue", "shade" is set to the palette's red, "hat" becomes a
      // layer with an empty colour, and "coat" a layer in the palette's blue.
      const size_t split = word.find_first_of("=:");
      const std::string key = word.substr(0, split);
      const std::string value = split == std::string::npos ? "" : PaletteOrPlain(word.substr(split + 1), origin);
      if (word.find('=') == std::string::npos) {
        look.layers.push_back({Piece(key, origin), value});
      } else if (look.variables.contains(key)) {
        look.variables[key] = value;
      } else {
        throw BakeError(origin, "there is no variable " + key);
      }
    }
    return look;
  }

  void Compose(const Look& look, std::vector<Drawing>& drawings) const {
    for (const auto& [part, file] : parts_) {
      pugi::xml_document document = files_.Svg(folder_ / file);
      // Layers go in by recipe order and SVG paints later siblings on top, so for "coat hat" the
      // hat covers the coat where both fill the same slot.
      for (const Layer& layer : look.layers) Distribute(layer.piece, layer.colour, document, look, 0);
      // Follows the distribution so that variables inside the pieces are replaced too, and
      // precedes MakeDrawing, which reads the viewBox and file references from these attributes.
      FillInVariables(document.child("svg"), look);
      Drawing drawing = MakeDrawing(std::move(document), folder_ / file, files_);
      drawing.name = look.name + "/" + part;
      // Replaces the part's file that MakeDrawing put here, so that a rendering error points at
      // the recipe line.
      drawing.origin = look.origin;
      drawings.push_back(std::move(drawing));
    }
  }

 private:
  void ReadPieces(const fs::path& file) {
    for (pugi::xml_node piece : documents_.emplace_back(files_.Svg(file)).child("svg").children()) {
      // Ids share one namespace across all piece files. A child without an id is stored under the
      // empty name, so a second such child counts as a duplicate.
      const std::string id = piece.attribute("id").value();
      if (!pieces_.emplace(id, piece).second) throw BakeError(file, "there are two pieces named \"" + id + "\"");
    }
  }

  pugi::xml_node Piece(const std::string& name, const std::string& origin) const {
    const auto found = pieces_.find(name);
    if (found == pieces_.end()) throw BakeError(origin, "there is no piece " + name);
    return found->second;
  }

  pugi::xml_node UsedPiece(pugi::xml_node use, const Look& look, int depth) const {
    // Depth starts at 0, so a chain of 17 uses passes and the next one throws. Without the limit a
    // circle would recurse until the stack ran out.
    if (depth > kMaxNesting) throw BakeError(look.origin, "a piece uses itself");
    // "hats.svg#cap" gives "cap". Without a "#", npos + 1 wraps to 0 and the whole text is the
    // name.
    const std::string reference = use.attribute("href").value();
    return Piece(reference.substr(reference.find('#') + 1), look.origin);
  }

  /// Numbers, "#rrggbb" and "$variable" stand for themselves.
  std::string PaletteOrPlain(const std::string& value, const std::string& origin) const {
    if (value.empty() || std::isalpha(static_cast<unsigned char>(value[0])) == 0) return value;
    const auto found = palette_.find(value);
    if (found == palette_.end()) throw BakeError(origin, "there is no colour " + value);
    return found->second;
  }

  /// Puts each element of a piece that names a slot into that slot, if this part has it.
  void Distribute(pugi::xml_node node, std::string colour, pugi::xml_node part, const Look& look, int depth) const {
    // The outermost colour wins: one from the recipe beats any "color" attribute, and one found
    // here holds for everything below.
    if (colour.empty()) colour = PaletteOrPlain(node.attribute("color").value(), look.origin);
    if (const pugi::xml_attribute name = node.attribute("slot")) {
      const auto isSlot = [&](pugi::xml_node n) { return std::string_view(name.value()) == n.attribute("id").value(); };
      // When the part lacks the slot, find_node returns a null node. Pugixml turns calls on it
      // into no-ops that yield more null handles, until Copy returns at its null parent.
      pugi::xml_node layer = part.find_node(isSlot).append_child("g");
      if (!colour.empty()) {
        layer.append_attribute("fill") = colour.c_str();
        layer.append_attribute("color") = colour.c_str();
      }
      Copy(node, layer, look, depth);
    } else if (node.name() == std::string_view("use")) {
      Distribute(UsedPiece(node, look, depth), colour, part, look, depth + 1);
    } else {
      for (pugi::xml_node child : node.children()) Distribute(child, colour, part, look, depth);
    }
  }

  /// Copies `node` under `parent`, with each <use> replaced by the piece that it names.
  void Copy(pugi::xml_node node, pugi::xml_node parent, const Look& look, int depth) const {
    if (!parent) return;
    pugi::xml_node copy = parent.append_copy(node);
    for (const char* name : {"id", "slot", "color"}) copy.remove_attribute(name);
    // The visit may change the tree, since ForEachElement reads an element's children only after
    // visiting it. The pieces added here are walked again, but their own uses have already become
    // groups.
    ForEachElement(copy, [&](pugi::xml_node element) {
      if (element.name() != std::string_view("use")) return;
      const pugi::xml_node piece = UsedPiece(element, look, depth);
      element.set_name("g");
      element.remove_attribute("href");
      Copy(piece, element, look, depth + 1);
    });
  }

  void FillInVariables(pugi::xml_node root, const Look& look) const {
    ForEachElement(root, [&](pugi::xml_node element) {
      for (pugi::xml_attribute attribute : element.attributes()) {
        std::string text = attribute.value();
        for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
          // A name is a run of lowercase letters. In "translate($dx,0)" the "$" is at 10 and the
          // "," at 13, so three characters are replaced. If the name ends the text, the length is
          // huge, and substr and replace clamp it.
          const size_t length = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 1) - at;
          const auto found = look.variables.find(text.substr(at, length).substr(1));
          if (found == look.variables.end()) throw BakeError(look.origin, "unknown variable in " + text);
          text.replace(at, length, found->second);
        }
        attribute.set_value(text.c_str());
      }
    });
  }

  fs::path folder_;
  SourceFiles& files_;
  Table parts_;
  Table palette_;
  Table variables_;
  // Owns the nodes that `pieces_` points to. A list never relocates its elements as it grows.
  std::list<pugi::xml_document> documents_;
  std::map<std::string, pugi::xml_node> pieces_;
};

}  // namespace

std::vector<Drawing> ComposeLooks(const fs::path& kitFile, const fs::path& recipes, SourceFiles& files) {
  const Kit kit(kitFile, files);
  std::vector<Drawing> drawings;
  std::istringstream lines(files.Text(recipes));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before the skip, so that blank lines and "#" lines keep the reported numbers true to
    // the file.
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    kit.Compose(kit.ReadRecipe(line, fmt::format("{}:{}", recipes.string(), number)), drawings);
  }
  return drawings;
}

}  // namespace dunmere::art
