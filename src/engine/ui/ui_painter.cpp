/*
 * Turns boxes, pictures, frosted glass, icons and glyphs from canvas units into screen vertices
 * for the batches. `SetLook` comes before any drawing, since it derives the scale, the clip and
 * the upright test that the rest relies on. Boxes, pictures, glass and shadows are described by a
 * `Stencil`, which computes a vertex for any point, and go to `Emit`, which picks the triangles
 * that leave the fewest pixels to shade. Glyphs and icons get their quads from `GlyphQuad`.
 * Colours pass through `Shaded` for the look's effects and are then premultiplied, as the batches
 * blend them that way.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

namespace kv {
namespace {

using Source = UiBatches::Paint::Source;

constexpr float kFringe = 1.0f;         ///< Pixels beyond a shape that its antialiased edge may reach.
constexpr float kCornerBulge = 0.3f;    ///< How far a rounded corner cuts into its box, per unit of radius.
constexpr float kLargeShare = 0.03f;    ///< Of the screen: the inside of a larger shape is worth its own draw call.
constexpr float kMaxExactSize = 96.0f;  ///< Pixels. Larger glyphs come in steps, to spare the atlas.
constexpr float kMaxRasterSize = 384.0f;
constexpr float kMaxShiftedSize = 40.0f;  ///< Smaller glyphs are placed to a third of a pixel.
constexpr float kSizesPerOctave = 4.0f;

Color Premultiplied(Color color) {
    return color.Scaled(color.a);
}

/// The unit vector at an angle clockwise from the top.
Vec2 Heading(float degrees) {
    return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

bool CoversScreen(const Rect& pixels) {
    // Half a pixel of tolerance: a rectangle that starts 0.4 pixels inside the screen still covers
    // it.
    const Rect reach = pixels.Grown(Vec2(0.5f));
    return reach.Contains(Vec2(0.0f)) && reach.Contains(Vec2(Screen::Size()));
}

/// Whole pixels, but never none.
float CrispWidth(float pixels) {
    return std::max(std::round(pixels), 1.0f);
}

}  // namespace

/// Gives the vertex for any point of one shape. Points are in pixels from its centre, along its own axes.
class UiPainter::Stencil {
public:
    UiVertex model;  ///< What all its vertices share.
    Affine toScreen;
    // Without axes it gives every point the same place in the atlas, so plain boxes can share
    // batches with glyphs.
    Affine toTexture{{}, {}, GlyphAtlas::kSolid};
    Vec2 holeCenter;

    Stencil(const UiPainter& painter, const Rect& rect, Color color, const Shape& shape) {
        const Affine& object = painter.look.toScreen;
        // Dividing by the scale leaves axes one pixel long. It needs a scale above zero, so
        // callers test `Shows` first, which refuses a flat transform.
        const Vec2 right = object.x / painter.scale.x;
        // The up axis leans by the skew: at 0.2, a point 50 pixels above the centre moves 10 to
        // the right.
        toScreen = {right, object.y / painter.scale.y + right * shape.skew, object(rect.Center())};
        model.halfSize = rect.Size() * painter.scale * 0.5f;

        const float unit = std::min(painter.scale.x, painter.scale.y);
        const float radius = shape.cornerRadius * unit;
        const bool circle = radius >= model.halfSize.x && std::abs(model.halfSize.x - model.halfSize.y) < 0.5f;
        // The edges snap one by one, which could make a circle 10 by 11 pixels, so circles stay
        // where they are.
        if (painter.upright && !circle) SnapToPixels();
        // Comes after the snapping, which changes the half size. Capped at half the shorter side,
        // `kRound` makes a pill: a box of 100 by 40 pixels gets a radius of 20.
        model.cornerRadius = std::min({radius, model.halfSize.x, model.halfSize.y});
        if (shape.ringWidth > 0.0f) model.holeInset = std::max(shape.ringWidth * unit, 1.0f);
        if (shape.borderWidth > 0.0f) model.borderWidth = CrispWidth(shape.borderWidth * unit);
        model.secondColor = Premultiplied(painter.Shaded(shape.borderColor));

        near = Premultiplied(painter.Shaded(color));
        far = shape.gradientTo ? Premultiplied(painter.Shaded(*shape.gradientTo)) : near;
        // Scaled so that its product with a point runs from -0.5 to 0.5 across the shape. For
        // `Down`, the top edge gives -0.5, the near colour, and the bottom edge 0.5, the far one.
        gradient = (shape.gradient == Shape::Gradient::Down ? Vec2(0.0f, -0.5f) : Vec2(0.5f, 0.0f)) / model.halfSize;
        // A full radial fill may still cover less than a whole turn, so it is looked at too.
        if (shape.fillAmount < 1.0f || shape.fill == Shape::Fill::Radial) Cut(shape);
    }

    bool IsClear() const { return near.a <= 0.0f && far.a <= 0.0f; }
    bool IsCut() const { return cut; }
    /// Degrees clockwise from the top, the lower first, when a radial fill leaves part of the shape out.
    const std::optional<Vec2>& Wedge() const { return wedge; }

    // Reads the model, the texture mapping and the hole's centre as they are now, so these must be
    // set before the first call.
    UiVertex At(Vec2 point) const {
        UiVertex vertex = model;
        vertex.position = toScreen(point);
        vertex.uv = toTexture(point);
        vertex.fromCenter = point;
        vertex.fromHoleCenter = point - holeCenter;
        vertex.cuts = toCuts(point);
        vertex.color = Lerp(near, far, 0.5f + glm::dot(point, gradient));
        return vertex;
    }

    UiBatches::Quad QuadOf(Vec2 half) const {
        // Anticlockwise from the lower left, in the order that the batches connect them.
        return {At(-half), At({half.x, -half.y}), At(half), At({-half.x, half.y})};
    }

private:
    void SnapToPixels() {
        // Adding a half and rounding down treats halves alike on both edges. Edges at 8.2 and 12.4
        // go to 8 and 12, so the centre becomes 10 and the half size 2. The next line keeps at
        // least one pixel.
        const Vec2 low = glm::floor(toScreen.origin - model.halfSize + 0.5f);
        const Vec2 high = glm::max(glm::floor(toScreen.origin + model.halfSize + 0.5f), low + 1.0f);
        toScreen.origin = (low + high) * 0.5f;
        model.halfSize = (high - low) * 0.5f;
    }

    void Cut(const Shape& shape) {
        const float amount = Clamp01(shape.fillAmount);
        if (shape.fill == Shape::Fill::Radial) return CutWedge(shape.fillStart, shape.fillSweep * amount);

        const int axis = shape.fill == Shape::Fill::FromLeft || shape.fill == Shape::Fill::FromRight ? 0 : 1;
        const bool fromLow = shape.fill == Shape::Fill::FromLeft || shape.fill == Shape::Fill::FromBottom;
        (axis == 0 ? toCuts.x : toCuts.y).x = fromLow ? -1.0f : 1.0f;
        // Makes the first cut the distance inside the filled part; the second stays at 1, inside
        // everywhere. A quarter from the left of a box with half size 100 gives -50 - x, which is
        // positive left of -50.
        toCuts.origin.x = model.halfSize[axis] * (2.0f * amount - 1.0f);
        cut = true;
    }

    void CutWedge(float start, float sweep) {
        // A whole turn leaves nothing out, so it gets neither cuts nor a wedge.
        if (std::abs(sweep) >= 360.0f) return;
        // Each cut's direction points from one side of the wedge into it. From 0 to 90 degrees
        // they are right and up, so the cuts are x and y, and both are positive in the upper right
        // quarter.
        const Vec2 first = Heading(std::min(start, start + sweep) + 90.0f);
        const Vec2 last = Heading(std::max(start, start + sweep) - 90.0f);
        toCuts = {{first.x, last.x}, {first.y, last.y}, {}};
        // Beyond half a turn the two half planes no longer overlap in the wedge but make it up
        // together: for 0 to 270 degrees, a point is in it when it is right of the middle or below
        // it.
        model.cutsNeeded = std::abs(sweep) > 180.0f ? 1.0f : 2.0f;
        cut = true;
        wedge = Vec2(std::min(start, start + sweep), std::max(start, start + sweep));
    }

    Color near;
    Color far;
    Vec2 gradient;
    Affine toCuts{{}, {}, Vec2(1.0f)};
    bool cut = false;
    std::optional<Vec2> wedge;
};

void UiPainter::SetLook(const Look& newLook) {
    look = newLook;
    scale = {glm::length(look.toScreen.x), glm::length(look.toScreen.y)};
    // Also false for a mirrored look, whose axis has a negative part.
    upright = look.toScreen.x == Vec2(scale.x, 0.0f) && look.toScreen.y == Vec2(0.0f, scale.y);
    // Both edges are rounded, and the size is their difference, so clips that touch still touch in
    // pixels: 10.6 to 20.4 becomes 11 with a size of 9.
    const glm::ivec2 corner(look.clip.min + 0.5f);
    clip = {corner, glm::ivec2(look.clip.max + 0.5f) - corner};
}

bool UiPainter::Shows(const Rect& rect) const {
    return look.alpha > 0.0f && clip.z > 0 && clip.w > 0 && !look.toScreen.IsFlat() &&
           look.clip.Overlaps(look.toScreen.Around(rect));
}

void UiPainter::DrawBox(const Rect& rect, Color color, const Shape& shape) {
    DrawShape(rect, color, shape, PaintOf(Source::Atlas), {GlyphAtlas::kSolid, GlyphAtlas::kSolid});
}

void UiPainter::DrawPicture(const Rect& rect, Color tint, const Shape& shape, Texture& picture, const Rect& part) {
    DrawShape(rect, tint, shape, PaintOf(Source::Picture, &picture), part);
}

void UiPainter::DrawFrostedGlass(const Rect& rect, Color color, float blending, float cornerRadius) {
    // Fully blended, nothing of the scene would show through, so a plain box does without the
    // blurred picture.
    if (blending >= 1.0f) return DrawBox(rect, color, {.cornerRadius = cornerRadius});
    if (rect.IsEmpty() || color.a <= 0.0f || !Shows(rect)) return;

    // Only an opaque, upright box with square corners hides all that is behind it. What counts
    // against the screen is the part left after clipping.
    const bool solid = color.a * look.alpha >= 1.0f && cornerRadius <= 0.0f && upright;
    if (solid && CoversScreen(look.toScreen.Around(rect).Intersection(look.clip))) Graphics::NoteSceneCovered();

    Stencil stencil(*this, rect, kWhite.WithAlpha(color.a), {.cornerRadius = cornerRadius});
    const Vec2 perPixel = 1.0f / Vec2(Screen::Size());
    // Each point samples the scene at its own place on the screen: pixel (960, 540) of 1920 by
    // 1080 reads (0.5, 0.5). It builds on the stencil's transform, which may have been snapped.
    stencil.toTexture = Affine{{perPixel.x, 0.0f}, {0.0f, perPixel.y}} * stencil.toScreen;
    // Takes the place of the border colour, as the glass has no border; the alpha carries the
    // blending.
    stencil.model.secondColor = color.WithAlpha(blending);
    Emit(stencil, PaintOf(Source::BlurredScene), 0.0f, 0.0f, /*hollow=*/false);
}

void UiPainter::DrawIcon(const Rect& rect, Color color, const Shape& shape, unsigned glyph) {
    if (shape.fillAmount <= 0.0f || !Shows(rect)) return;
    const float size = std::min(rect.Size().x, rect.Size().y);
    const Font& font = Font::Of(Typeface::Icons);
    // The advance and the middle are shares of the size, so this centres the glyph in the
    // rectangle.
    const Vec2 pen = rect.Center() - Vec2(font.Advance(glyph) * 0.5f, font.Middle()) * size;
    const GlyphKey key{Typeface::Icons, glyph};
    DrawGlyph(key, pen + shape.shadow.offset, size, shape.shadow.color * kWhite.WithAlpha(color.a));

    std::optional<UiBatches::Quad> quad = GlyphQuad(key, pen, size);
    if (!quad) return;
    // A square as large as the icon, used for its gradient and fill alone; the glyph's own picture
    // gives the outline.
    const Stencil stencil(*this, Rect{rect.Center(), rect.Center()}.Grown(Vec2(size * 0.5f)), color, shape);
    // The quad's corners are already in screen pixels and must go back to the stencil's axes
    // before it can judge them.
    const Affine fromScreen = stencil.toScreen.Inverse();
    for (UiVertex& corner : *quad) {
        const UiVertex shaped = stencil.At(fromScreen(corner.position));
        corner.color = shaped.color;
        corner.cuts = shaped.cuts;
        corner.cutsNeeded = shaped.cutsNeeded;
    }
    batches.AddQuad(PaintOf(Source::Atlas), *quad);
}

void UiPainter::DrawGlyph(GlyphKey key, Vec2 pen, float size, Color color) {
    // The whole size is allowed on every side of the pen, as the glyph's real extent is not looked
    // up yet.
    if (color.a <= 0.0f || !Shows(Rect{pen, pen}.Grown(Vec2(size)))) return;
    std::optional<UiBatches::Quad> quad = GlyphQuad(key, pen, size);
    if (!quad) return;
    const PackedColor packed = Premultiplied(Shaded(color));
    for (UiVertex& corner : *quad) corner.color = packed;
    batches.AddQuad(PaintOf(Source::Atlas), *quad);
}

Color UiPainter::Shaded(Color color) const {
    if (look.greyness > 0.0f) {
        // Fills darken more than the light text on them, which stays readable.
        const float lightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        // White stays at 1, while a lightness of 0.5 drops to 0.5 * 0.625 = 0.3125.
        const float grey = lightness * Lerp(0.5f, 1.0f, Square(lightness));
        color = Lerp(color, {grey, grey, grey, color.a}, look.greyness);
    }
    if (look.highlight > 0.0f) color = Lerp(color, kWhite.WithAlpha(color.a), look.highlight);
    // The alpha is set after the scaling, so brightness has no influence on it.
    return color.Scaled(look.brightness).WithAlpha(Clamp01(color.a) * look.alpha);
}

UiBatches::Paint UiPainter::PaintOf(Source source, Texture* picture) const {
    return {.source = source, .picture = picture, .clip = clip};
}

void UiPainter::DrawShape(const Rect& rect, Color color, const Shape& shape, const UiBatches::Paint& paint,
                          const Rect& part) {
    if (rect.IsEmpty() || shape.fillAmount <= 0.0f) return;
    // Drawn first to lie beneath, and before the test below, since a shadow can be in sight when
    // its box is not.
    if (shape.shadow.color.a > 0.0f) DrawShadow(rect, color, shape);
    if (!Shows(rect.Grown({std::abs(shape.skew) * rect.Size().y, 0.0f}))) return;

    Stencil stencil(*this, rect, color, shape);
    const bool bordered = shape.borderWidth > 0.0f && shape.borderColor.a > 0.0f;
    // A clear box is still drawn for the sake of a visible border.
    if (stencil.IsClear() && !bordered) return;

    // Texture units for each pixel, from the snapped size, so the part still ends at the shape's
    // edges. With a half size of 50 and a part from 0 to 1 it is 0.01, and the right edge reads
    // 0.5 + 50 * 0.01 = 1. A box's part has no size and stays on one texel.
    const Vec2 perPixel = part.Size() * 0.5f / stencil.model.halfSize;
    stencil.toTexture = {{perPixel.x, 0.0f}, {0.0f, perPixel.y}, part.Center()};
    const bool ring = shape.ringWidth > 0.0f;
    // Without a border the width is -1, which must not shrink the rim below zero.
    const float rim = ring ? stencil.model.holeInset : std::max(stencil.model.borderWidth, 0.0f);
    Emit(stencil, paint, 0.0f, rim, ring || stencil.IsClear());
}

void UiPainter::DrawShadow(const Rect& rect, Color color, const Shape& shape) {
    const Shadow& shadow = shape.shadow;
    const Rect cast{rect.min + shadow.offset, rect.max + shadow.offset};
    if (!Shows(cast.Grown(Vec2(shadow.blur)))) return;

    Shape outline = shape;
    outline.borderWidth = 0.0f;
    outline.gradientTo.reset();
    // A box that fades out takes its shadow along, but a translucent one casts a full shadow.
    const float presence = shape.borderWidth > 0.0f ? 1.0f : Clamp01(color.a * 2.0f);
    // An alpha of 0.5 or more casts the full shadow, 0.25 half of it. A box with a border counts
    // as present at any alpha, as the border may be all there is of it.
    Stencil stencil(*this, cast, shadow.color * kWhite.WithAlpha(presence), outline);

    // Nothing is drawn under the box itself, where it would show through.
    const Vec2 offset = shadow.offset * scale;
    const float blur = std::max(shadow.blur * scale.y, 1.0f);
    // The box as seen from the middle of its shadow, along the stencil's leaning axes. At skew 0.2
    // and an offset of 10 pixels down, going 10 down those axes also leads 2 to the left, so the
    // hole lies at (-2, 10).
    stencil.holeCenter = -Vec2(offset.x - offset.y * shape.skew, offset.y);
    stencil.model.holeInset = 0.0f;
    // The soft edge is twice the blur wide, half of it on each side of the outline: a blur of 8
    // gives 1/16.
    stencil.model.sharpness = 0.5f / blur;
    // Further inside than the offset, the box covers its shadow completely, so the middle can be
    // left out.
    Emit(stencil, PaintOf(Source::Atlas), blur, glm::length(stencil.holeCenter), /*hollow=*/true);
}

/// A part of a ring, such as a gauge's segment, is drawn as a band round the part alone: its square would have
/// many times the pixels to shade.
bool UiPainter::EmitWedge(const Stencil& stencil, const UiBatches::Paint& paint) {
    constexpr float kMostDegreesAStep = 15.0f;
    constexpr int kMostSteps = 24;
    const UiVertex& model = stencil.model;
    const Vec2 half = model.halfSize;
    // Compared with the longer side, so that a pill does not pass for a circle.
    const bool round = model.cornerRadius >= std::max(half.x, half.y) - kFringe;
    // Within this of the middle nothing shows; the cuts' edges reach this far beyond their lines.
    const float inside = std::min(half.x, half.y) - model.holeInset - 2.0f * kFringe;
    // On false nothing has been added, and the caller draws the shape in the usual way. That goes
    // for a hole off the centre too, since the band's inner line runs round the middle of the
    // shape.
    if (!stencil.Wedge() || !round || stencil.holeCenter != Vec2(0.0f) || inside < 4.0f * kFringe) return false;

    const float low = stencil.Wedge()->x;
    const float high = stencil.Wedge()->y;
    // A quarter turn takes 6 steps of 15 degrees, and a narrow wedge at least one.
    const int steps = std::clamp(CeilToInt((high - low) / kMostDegreesAStep), 1, kMostSteps);
    const float step = (high - low) / static_cast<float>(steps);
    // The outer line runs outside the circle, which touches each of its pieces halfway along.
    const float outside = (std::max(half.x, half.y) + 2.0f * kFringe) / std::cos(step * 0.5f * kDegToRad);
    std::array<UiVertex, kMostSteps + 1> outer;
    std::array<UiVertex, kMostSteps + 1> inner;
    for (int i = 0; i <= steps; ++i) {
        const float degrees = low + step * static_cast<float>(i);
        // The two ends move a pixel out of the wedge, to leave room for the soft edges of its
        // cuts.
        const Vec2 aside = i == 0 ? -Heading(low + 90.0f) : i == steps ? -Heading(high - 90.0f) : Vec2(0.0f);
        const Vec2 way = Heading(degrees);
        outer[static_cast<std::size_t>(i)] = stencil.At(way * outside + aside * kFringe);
        inner[static_cast<std::size_t>(i)] = stencil.At(way * inside + aside * kFringe);
    }
    const auto count = static_cast<std::size_t>(steps + 1);
    // One point more than there are steps; the rest of the arrays stays unused.
    batches.AddBand(paint, std::span(outer).first(count), std::span(inner).first(count));
    return true;
}

/// `reach` is how far the shape shows beyond its edge, and `rim` how far inside it still differs from its middle.
void UiPainter::Emit(const Stencil& stencil, UiBatches::Paint paint, float reach, float rim, bool hollow) {
    // A soft shadow has a reach and goes on below. The default inset lies beyond `kFar`, so solid
    // shapes do too.
    if (reach == 0.0f && stencil.model.holeInset < UiVertex::kFar && EmitWedge(stencil, paint)) return;
    const Vec2 half = stencil.model.halfSize;
    const UiBatches::Quad outer = stencil.QuadOf(half + reach + kFringe);
    // Half of the largest middle box that the edge, the rim and the round corners leave alone.
    // With a half size of 100, a radius of 20 and no rim, it is 100 - (6 + 1) = 93.
    const Vec2 middle = half - (rim + stencil.model.cornerRadius * kCornerBulge + kFringe);
    const bool large =
        4.0f * middle.x * middle.y > kLargeShare * static_cast<float>(Screen::Width() * Screen::Height());
    // One quad does when there is no middle, or when a filled shape is small or cut. A cut may
    // cross the middle, which then could not go to the shader without edges. At 1920 by 1080,
    // large means more than 62208 pixels.
    if (middle.x <= 0.0f || middle.y <= 0.0f || !(hollow || (large && !stencil.IsCut()))) {
        return batches.AddQuad(paint, outer);
    }

    const UiBatches::Quad inner = stencil.QuadOf(middle);
    // Frame and middle share the inner corners, so they meet without overlapping; a translucent
    // shape would show an overlap as a darker or brighter seam.
    batches.AddFrame(paint, outer, inner);
    paint.edgeless = true;
    if (!hollow) batches.AddQuad(paint, inner);
}

/// A glyph at rest is drawn texel for pixel; one that is scaled or turned is stretched from the next larger step.
std::optional<UiBatches::Quad> UiPainter::GlyphQuad(GlyphKey key, Vec2 pen, float size) {
    const float pixels = size * std::max(scale.x, scale.y);
    if (pixels < 1.0f) return std::nullopt;

    Affine toScreen{.origin = look.toScreen(pen)};
    // Any other scale than the resting one is taken for motion, which would otherwise fill the
    // atlas with a new size at each frame.
    if (upright && scale == Vec2(look.restingScale) && pixels <= kMaxExactSize) {
        const float places = pixels < kMaxShiftedSize && key.typeface != Typeface::Icons ? 3.0f : 1.0f;
        const float slot = std::round(toScreen.origin.x * places);
        // At 10.4 with three places, the slot is 31: the glyph goes to pixel 10 with a shift of
        // 1/3. Each glyph thus has at most three shifts in the atlas.
        toScreen.origin = {std::floor(slot / places), std::round(toScreen.origin.y)};
        key.shift = (slot - toScreen.origin.x * places) / places;
        // Quarters of a pixel let nearly equal sizes share an entry.
        key.pixelSize = std::round(pixels * 4.0f) / 4.0f;
    } else {
        // Four steps for each doubling: 100 pixels take the step of about 107.6 and are drawn
        // slightly reduced. Above `kMaxRasterSize` the picture is enlarged instead.
        const float step = std::exp2(std::ceil(std::log2(pixels) * kSizesPerOctave) / kSizesPerOctave);
        key.pixelSize = std::min(step, kMaxRasterSize);
        // Brings the step's texels back to the size that was asked for, with the look's turn and
        // scale.
        toScreen.x = look.toScreen.x * (size / key.pixelSize);
        toScreen.y = look.toScreen.y * (size / key.pixelSize);
    }

    const GlyphAtlas::Entry& entry = batches.Atlas().Find(key);
    // An entry without size has nothing to draw.
    if (entry.size == Vec2()) return std::nullopt;
    const auto corner = [&](float right, float up) {
        // The same offset moves the corner on the screen and in the atlas, so one texel of the
        // entry stays one unit of `toScreen`.
        const Vec2 offset = entry.size * Vec2(right, up);
        return UiVertex{toScreen(entry.corner + offset), (entry.place + offset) / batches.Atlas().Extent()};
    };
    return UiBatches::Quad{corner(0.0f, 0.0f), corner(1.0f, 0.0f), corner(1.0f, 1.0f), corner(0.0f, 1.0f)};
}

}  // namespace kv
