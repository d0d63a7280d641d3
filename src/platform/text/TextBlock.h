#pragma once

#include <string_view>
#include <vector>

#include "platform/render/GlyphAtlas.h"
#include "platform/text/TextStyle.h"

namespace dw {

class Canvas;

/// Sets characters and inline boxes into lines and draws them: the engine behind labels and text fields.
class TextBlock {
 public:
  void clear();
  void addText(std::string_view text, const TextStyle& style);
  /// Room for something that the owner draws.
  void addBox(Size size);
  void layOut(const TextBox& box);

  Size size() const { return size_; }
  Size textSize() const { return textSize_; }
  int lineCount() const { return lineCount_; }
  bool overflows() const { return overflows_; }
  /// Below 1 when the text had to shrink.
  float fit() const { return fit_; }
  /// The size of the smallest letters as drawn, after shrinking; 0 without letters.
  float smallestFontSize() const;
  /// These count from the block's bottom-left corner.
  std::vector<Rect> boxes() const;
  /// Where a caret before that character stands; it has no width.
  Rect caret(std::size_t index, float fontSize) const;

  /// `origin` is the bottom-left corner; `color` tints the letters but not their outline.
  void draw(Canvas& canvas, Vec2 origin, Color color);

 private:
  struct Item {
    char32_t character = 0;  ///< 0 for a box.
    std::size_t style = 0;
    Size size;                              ///< Before shrinking.
    float x = 0, middle = 0, baseline = 0;  ///< From the block's top-left corner, y down.
    /// What is drawn in its place: 0 for itself, U'…' where a word is cut, and nothing after that.
    char32_t drawn = 0;
    bool cut = false;
  };
  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0, height = 0, fontSize = 0;
  };

  /// Also tells whether a word had to be cut.
  std::vector<Line> breakLines(const TextBox& box, bool& cutWord) const;
  /// A paragraph's last line does not hold a single ideograph alone when the line above can spare it one.
  void keepCompany(Line& previous, Line& last, float limit) const;
  /// Ends every word that is wider than a line with "…", as far into it as fits.
  void cutLongWords(float limit);
  void place(const std::vector<Line>& lines, const TextBox& box);
  void setGlyphs(GlyphAtlas& atlas, float scale);

  std::vector<TextStyle> styles_;
  std::vector<Item> items_;
  Size size_, textSize_;
  float fit_ = 1, emptyX_ = 0;
  int lineCount_ = 0;
  bool overflows_ = false;

  std::vector<GlyphQuad> outlines_, letters_;
  float glyphScale_ = 0, lastScale_ = 0;
  unsigned generation_ = 0;
};

}  // namespace dw
