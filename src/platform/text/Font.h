#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_GlyphRec_;
struct FT_LibraryRec_;
struct FT_StrokerRec_;

namespace dw {

/// Ideographs, kana, hangul and their punctuation: a line may break between any two.
constexpr bool isWide(char32_t c) {
  return c >= 0x2e80;
}

/// The one typeface, which comes with the program. Its measures are in shares of
/// the font size and unhinted, so text takes the same room at every density.
class Font {
 public:
  struct Bitmap {
    int left = 0, top = 0, width = 0, height = 0;  ///< `top` counts up from the baseline.
    std::vector<std::uint8_t> coverage;
  };

  /// Throws `std::runtime_error` when there is no font.
  static Font& shared();
  ~Font();

  float advance(char32_t character);
  float kerning(char32_t left, char32_t right);
  /// All in pixels; `shift` moves the glyph right by a fraction of one.
  Bitmap render(char32_t character, float size, float outline, float shift);

 private:
  struct Metrics {
    unsigned index = 0;
    float advance = 0;
  };

  /// A letter's shape at a size and a shift, both in 64ths of a pixel.
  struct Shape {
    char32_t character = 0;
    long size = 0, shift = 0;
    FT_GlyphRec_* glyph = nullptr;
  };

  Font();
  const Metrics& metrics(char32_t character);
  /// The letter scaled, emboldened and shifted; null on a fault.
  FT_GlyphRec_* shape(char32_t character, float size, float shift);

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  FT_StrokerRec_* stroker_ = nullptr;
  std::unordered_map<char32_t, Metrics> metrics_;
  long size_ = 0;
  /// That of the last letter drawn with an outline: the letter itself comes next, in the same shape.
  Shape spare_;
};

}  // namespace dw
