/*
 * Loads font files through FreeType, measures their glyphs and turns them into pictures.
 * Measurements are read in the font's own units and scaled to ems, so they do not depend on the
 * size last set on a face. `Rasterize` does change the shared face: it sets a size, loads an
 * outline into the face's one glyph slot, reshapes it there and copies out the rendered coverage.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/assets.h"

namespace kv {
namespace {

constexpr float kSlant = 0.2f;
constexpr float kSubpixels = 64.0f;  ///< FreeType counts in these.
constexpr FT_Fixed kFixedOne = 0x10000;

}  // namespace

const Font& Font::Of(Typeface typeface) {
    // All three files load on the first call, whichever typeface it asks for, so one unreadable
    // file makes that call throw.
    static const Font regular("Play-Regular.ttf");
    static const Font bold("Play-Bold.ttf");
    static const Font icons("materialdesignicons-webfont.ttf");
    return typeface == Typeface::Regular ? regular : (typeface == Typeface::Bold ? bold : icons);
}

Font::Font(std::string_view file) {
    const std::string path = Assets::PathOfFont(file).string();
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        // No destructor runs for a constructor that throws, so the library is released here.
        FT_Done_FreeType(library);
        throw std::runtime_error(fmt::format("{}: the font is missing or cannot be read", path));
    }
    emsPerUnit = 1.0f / static_cast<float>(face->units_per_EM);

    const unsigned capital = GlyphOf('H');
    FT_Load_Glyph(face, capital != 0 ? capital : FT_Get_Name_Index(face, "checkbox-blank"), FT_LOAD_NO_SCALE);
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    // Averages the glyph's top and bottom, where bottom is bearing minus height: bearing 1500,
    // height 1400 and 2000 units per em give (3000 - 1400) * 0.5 / 2000 = 0.4.
    middle = static_cast<float>(2 * metrics.horiBearingY - metrics.height) * 0.5f * emsPerUnit;
}

Font::~Font() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(library);
}

unsigned Font::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

float Font::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) * emsPerUnit;
}

float Font::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) * emsPerUnit;
}

unsigned Font::IconNamed(std::string_view name) {
    FT_Face icons = Of(Typeface::Icons).face;
    if (const unsigned glyph = FT_Get_Name_Index(icons, std::string(name).c_str())) return glyph;
    Log::Error("The icon font has no \"{}\"", name);
    return FT_Get_Name_Index(icons, "help");
}

GlyphPicture Font::Rasterize(const GlyphKey& key) {
    FT_Face face = Of(key.typeface).face;
    // Letters are hinted up and down only, which sharpens them and keeps their widths.
    const FT_Int32 hinting = key.typeface == Typeface::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // With no resolution given, FreeType takes 72 dpi, so a point is a pixel. Embedded bitmaps are
    // refused because the steps below need an outline.
    if (FT_Set_Char_Size(face, 0, RoundToInt(key.pixelSize * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(face, key.glyph, hinting | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    FT_GlyphSlot slot = face->glyph;
    // Moves each point right by 0.2 of its height: one 10 pixels up moves 2, and the baseline
    // stays.
    const FT_Matrix lean{kFixedOne, static_cast<FT_Fixed>(kSlant * kFixedOne), 0, kFixedOne};
    if (key.slanted) FT_Outline_Transform(&slot->outline, &lean);
    FT_Outline_Translate(&slot->outline, RoundToInt(key.shift * kSubpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphPicture picture;
    picture.size = glm::ivec2(bitmap.width, bitmap.rows);
    picture.corner = {slot->bitmap_left, slot->bitmap_top - picture.size.y};
    // FreeType's first row is the top one, so rows are copied in reverse. `pitch` may exceed the
    // width, and the padding is left behind.
    for (int row = picture.size.y - 1; row >= 0; --row) {
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), start, start + bitmap.width);
    }
    return picture;
}

}  // namespace kv
