#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Fonts.h"
#include "ui/Theme.h"
#include "ui/text/RichText.h"

namespace dunmere::ui {

inline constexpr float kUnlimited = 1e6f;

struct TextStyle {
  float size = kBodyText;
  /// It shrinks as far as this to fit.
  float minSize = kSmallText;
  Weight weight = Weight::Regular;
  /// Where short lines sit: 0 left, 0.5 in the middle, 1 right.
  float align = 0;
  bool wraps = true;
  /// A dark edge, for text that lies on a picture.
  bool isOutlined = false;
};

/// A rich text, broken into lines and shrunk to fit a box. What still does not fit ends in an ellipsis.
class TextBlock {
 public:
  TextBlock(Fonts& fonts, std::string_view markup, const TextStyle& style, Vec2 limit = {kUnlimited, kUnlimited});

  Vec2 Size() const { return size_; }
  /// Some of it is left out, or a word had to be broken.
  bool IsCut() const { return isCut_; }
  bool LacksGlyphs() const { return lacksGlyphs_; }

  /// `place` takes the block (origin at its top left, y down) into the list's space. In the world, flip its y.
  void Draw(DrawList& list, const Transform& place, Color color, int order = 0) const;

 private:
  struct Line {
    int begin;
    int end;
    float width;
  };

  float Advance(int letter) const;
  float Width(int begin, int end) const;
  bool BreakLines(Vec2 limit);
  void Truncate(Vec2 limit);
  void DrawLetters(DrawList& list, const Transform& place, Color color, int outline, int order) const;

  Fonts* fonts_;
  TextStyle style_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  Vec2 size_;
  bool isCut_ = false;
  bool lacksGlyphs_ = false;
};

}  // namespace dunmere::ui
