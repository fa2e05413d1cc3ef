#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kv {

enum class Typeface : std::uint8_t { Regular, Bold, Icons };

/// Says exactly which picture of a glyph is wanted.
struct GlyphKey {
    Typeface typeface = Typeface::Regular;
    unsigned glyph = 0;
    float pixelSize = 0.0f;  ///< Of the em.
    float shift = 0.0f;      ///< To the right, 0..1 of a pixel.
    bool slanted = false;

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphPicture {
    glm::ivec2 size{0};
    glm::ivec2 corner{0};                ///< The lower left, from the pen on the baseline.
    std::vector<std::uint8_t> coverage;  ///< Bottom row first.
};

/// One of the game's font files. Lengths are in ems, and glyph 0 stands for one that the font lacks.
class Font {
public:
    /// Loaded once for the process. Throws `std::runtime_error` when the file cannot be read.
    static const Font& Of(Typeface typeface);
    static GlyphPicture Rasterize(const GlyphKey& key);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    /// How far above the baseline the middle of a capital, or of an icon, is.
    float Middle() const { return middle; }

    /// An unknown name logs an error and gives a question mark.
    static unsigned IconNamed(std::string_view name);

private:
    explicit Font(std::string_view file);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    float emsPerUnit = 0.0f;
    float middle = 0.0f;
};

}  // namespace kv
