/*
 * Measures and renders single characters of the one shipped font through FreeType. Metrics are
 * cached as shares of the em, so they serve every size, while shapes are loaded for the wanted
 * size, thickened and turned into coverage bitmaps. Rendering an outline keeps a copy of the shape
 * for the plain letter expected next. The face, its current size and the spare glyph are state
 * shared by all callers.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/Files.h"

namespace dw {
namespace {

constexpr const char* kFontFile = "fonts/wqy_wmh.ttf";
// Light letters on dark ground look thin; this much of the size is added to every stem.
constexpr float kWeight = 1.f / 32, kWideWeight = 1.f / 50;

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos fixed(float pixels) {
  return std::lround(pixels * 64);
}

}  // namespace

Font& Font::shared() {
  static Font font;
  return font;
}

Font::Font() {
  const Path path = SearchPaths::shipped().find(kFontFile).value_or(kFontFile);
  if (FT_Init_FreeType(&library_) || FT_New_Face(library_, path.c_str(), 0, &face_) ||
      FT_Stroker_New(library_, &stroker_)) {
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot open the font " + path.string());
  }
}

Font::~Font() {
  // The glyph and the stroker belong to the library and must go before it. Closing the library
  // also frees the face.
  FT_Done_Glyph(spare_.glyph);
  FT_Stroker_Done(stroker_);
  FT_Done_FreeType(library_);
}

const Font::Metrics& Font::metrics(char32_t character) {
  const auto [entry, added] = metrics_.try_emplace(character);
  if (added) {
    const unsigned index = FT_Get_Char_Index(face_, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
    // A share of the em, to be multiplied by the size: 0.5 at size 32 is 16 pixels.
    entry->second = {index, static_cast<float>(advance) / face_->units_per_EM};
  }
  return entry->second;
}

float Font::advance(char32_t character) {
  return metrics(character).advance;
}

float Font::kerning(char32_t left, char32_t right) {
  if (isWide(left) || isWide(right)) return 0;
  FT_Vector kerning{};
  FT_Get_Kerning(face_, metrics(left).index, metrics(right).index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face_->units_per_EM;
}

FT_Glyph Font::shape(char32_t character, float size, float shift) {
  // At 72 dots per inch a point is a pixel. The face keeps its size, so it is set only on a
  // change.
  if (size_ != fixed(size)) FT_Set_Char_Size(face_, 0, size_ = fixed(size), 72, 72);
  if (FT_Load_Glyph(face_, metrics(character).index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
    return nullptr;
  FT_Outline& shape = face_->glyph->outline;
  const FT_Pos weight = fixed(size * (isWide(character) ? kWideWeight : kWeight));
  FT_Outline_EmboldenXY(&shape, weight, weight / 2);
  // Thickening grows the shape to the right and upwards, so half of the growth is taken back on
  // each axis to keep it centred. At size 32 a narrow letter gains 1 pixel across and half a pixel
  // in height.
  FT_Outline_Translate(&shape, fixed(shift) - weight / 2, -weight / 4);
  FT_Glyph glyph = nullptr;
  return FT_Get_Glyph(face_->glyph, &glyph) ? nullptr : glyph;
}

Font::Bitmap Font::render(char32_t character, float size, float outline, float shift) {
  const Shape wanted{character, fixed(size), fixed(shift)};
  const bool spare = spare_.glyph && spare_.character == wanted.character && spare_.size == wanted.size &&
                     spare_.shift == wanted.shift;
  // Taking the spare hands over its ownership, so it serves one call and is freed at the end like
  // a fresh shape.
  FT_Glyph glyph = spare ? std::exchange(spare_.glyph, nullptr) : shape(character, size, shift);
  if (!glyph) return {};
  if (outline > 0) {
    // The letter itself comes next, in the same shape: loading it again costs about as much as stroking.
    FT_Done_Glyph(std::exchange(spare_.glyph, nullptr));
    FT_Glyph copy = nullptr;
    if (!FT_Glyph_Copy(glyph, &copy)) spare_ = {wanted.character, wanted.size, wanted.shift, copy};
    FT_Stroker_Set(stroker_, fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border, which gives the letter grown by `outline` on every
    // side, filled and not hollow.
    FT_Glyph_StrokeBorder(&glyph, stroker_, false, true);
  }
  Bitmap result;
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = drawn->bitmap;
    result = {drawn->left, drawn->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    for (int y = 0; y < result.height; ++y) {
      // Rows in the bitmap may be padded, so each starts at a multiple of pitch but only `width`
      // bytes are copied.
      const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace dw
