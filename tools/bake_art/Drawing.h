#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>

namespace dunmere::art {

/// Left, top, width and height in SVG units.
using Box = std::array<double, 4>;
using Point = std::array<double, 2>;

/// One sprite before it is rendered: a document that refers to no other file.
struct Drawing {
  std::string name;    ///< Within its atlas, such as "food" or "12/head".
  std::string origin;  ///< What to blame when it is broken.
  std::string svg;
  Box box{};
  std::map<std::string, Point> points;
  double scale = 1;  ///< Pixels per SVG unit.
};

class BakeError : public std::runtime_error {
 public:
  BakeError(const std::string& origin, const std::string& problem) : std::runtime_error(origin + ": " + problem) {}
};

}  // namespace dunmere::art
