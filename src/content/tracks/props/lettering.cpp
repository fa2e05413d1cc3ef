/*
 * Draws words as flat strokes: each character is looked up in a table, and each of its strokes
 * becomes a chain of quads in one plane. The grid is scaled to the asked height, then moved so
 * that the middle of the word lands on the origin, and the cursor steps on by one cell per
 * character. Push and Pop enclose it all, so the caller's transform is unchanged.
 */
#include "content/tracks/props/lettering.h"

#include "engine/base/containers.h"
#include "engine/base/strings.h"
#include "engine/render/mesh_builder.h"

namespace kv {
namespace {

/// Strokes through the points of a grid 4 wide and 6 high: two digits a point, and a blank between strokes.
struct Glyph {
    char letter;
    std::string_view strokes;
};

constexpr Glyph kGlyphs[] = {
    {'A', "000516364540 0242"},
    {'F', "000646 0333"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'K', "0006 461340 0313"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'R', "00063645443303 2340"},
    {'S', "003041423313040516 1646"},
    {'T', "2026 0646"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'3', "063645443313 3342413000"},
    {'6', "46160501103041423303"},
};

constexpr float kGridHeight = 6.0f;
constexpr float kAdvance = 6.0f;
constexpr float kHalfStroke = 0.58f;

void AddStroke(MeshBuilder& kit, Vec2 from, Vec2 to) {
    const Vec2 direction = Normalized(to - from);
    const bool slanted = from.x != to.x && from.y != to.y;
    // The ends run on past the points so that strokes close their corners: by 0.41 when upright or
    // level, by 0.23 when slanted.
    const Vec2 along = direction * (slanted ? kHalfStroke * 0.4f : kHalfStroke * 0.7f);
    const Vec2 left = Vec2(-direction.y, direction.x) * kHalfStroke;
    kit.Quad(Vec3(from - along - left, 0.0f), Vec3(from - along + left, 0.0f), Vec3(to + along + left, 0.0f),
             Vec3(to + along - left, 0.0f));
}

}  // namespace

void AddLettering(MeshBuilder& kit, std::string_view text, float height) {
    kit.Push().Scale(Vec3(height / kGridHeight));
    // A glyph fills 4 of its 6 units, so a single letter starts at 1 - 3 = -2 and ends at 2.
    kit.Translate({1.0f - kAdvance * static_cast<float>(text.size()) / 2.0f, -kGridHeight / 2.0f, 0.0f});
    for (const char letter : text) {
        const Glyph* glyph = FindIf(kGlyphs, [letter](const Glyph& each) { return each.letter == letter; });
        for (const std::string_view stroke : Split(glyph ? glyph->strokes : "", ' ')) {
            const auto point = [stroke](std::size_t i) { return Vec2(stroke[i] - '0', stroke[i + 1] - '0'); };
            for (std::size_t i = 2; i + 1 < stroke.size(); i += 2) AddStroke(kit, point(i - 2), point(i));
        }
        kit.Translate({kAdvance, 0.0f, 0.0f});
    }
    kit.Pop();
}

}  // namespace kv
