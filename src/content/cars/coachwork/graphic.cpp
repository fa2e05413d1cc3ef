/*
 * Draws the marks of a graphic on a body's skin as seen through a projection. `SheetOf` lays an
 * area of the body out as a flat sheet, or `Pinned` lays one out in metres round a point, and
 * `ShapesOf` places the marks there as outlines. `DrawMark` then prints, embosses or presses them
 * through one shared stencil, which gathers the pressings, so the marks are drawn in their order.
 */
#include "content/cars/coachwork/graphic.h"

#include "engine/base/app_local.h"
#include "engine/storage/assets.h"

namespace kv::coachwork {
namespace {

constexpr std::string_view kFolder = "cars/graphics";
constexpr float kFirstFilm = 0.003f;  ///< m above the skin.
constexpr float kFilmStep = 0.0012f;
constexpr float kFrameHeight = 0.006f;

using Library = std::map<std::string, BodyGraphic>;
AppLocal<Library> library;

/// A view of the body, and where a graphic's positions (0, 0) and (1, 1) lie in it.
struct Sheet {
    Projection view;
    Vec2 zero;
    Vec2 one{1.0f};

    // With the default corners the position comes back unchanged, which lets a pinned sheet take
    // metres.
    Vec2 Place(Vec2 position) const { return zero + (one - zero) * position; }
};

Projection Within(Projection view, float limit) {
    // The limit is measured along the view's own outward axis, so the nose and the tail both pass
    // a positive one.
    view.origin = view.out * limit;
    view.reach = 0.0f;
    return view;
}

Sheet SheetOf(BodyGraphic::Area area, const Bodywork& body) {
    const CarDesign& car = body.design;
    const float side = car.HalfWidth();
    switch (area) {
        case BodyGraphic::Area::Nose:
            return {Within(kFromFront, car.AxleZ()), {0.0f, body.shell.Floor(car.NoseZ())}, {side, car.nose.height}};
        case BodyGraphic::Area::Tail:
            return {Within(kFromRear, car.AxleZ()), {0.0f, body.shell.Floor(car.TailZ())}, {side, car.tail.height}};
        case BodyGraphic::Area::Side:
            return {Within(kFromSide, side * 0.6f), {-car.AxleZ(), car.size.clearance}, {car.AxleZ(), car.flank.cowl}};
        case BodyGraphic::Area::Hood:
            return {Within(kFromAbove, car.nose.height - 0.16f), {0.0f, car.CowlZ()}, {side, car.NoseZ()}};
        case BodyGraphic::Area::Deck:
            return {Within(kFromAbove, car.tail.height - 0.14f), {0.0f, car.TailZ()}, {side, car.DeckZ()}};
        // The roof belongs to the cabin's separate skin, and its view below is used without a
        // limit.
        case BodyGraphic::Area::Roof: break;
    }
    return {kFromAbove, body.cabin.Roof().low, {side, body.cabin.Roof().high.y}};
}

/// The sheet in metres whose origin is the point of the skin at `position`.
Sheet Pinned(const Sheet& area, const Panel& skin, Vec2 position, Vec2 aim) {
    constexpr float kReach = 0.45f;
    const Projection& view = area.view;
    const std::optional<Corner> pin = Stencil(skin, view).Probe(area.Place(position));
    if (!pin) throw AssetError(kFolder, "a graphic is pinned beside the body");
    // The view is turned outwards first and raised second, with its axes kept at right angles. An
    // `aim` of (90, 0) makes the old `right` the new `out`, and the old `out` reversed the new
    // `right`.
    const Vec2 turn = aim * kDegToRad;
    const Vec3 level = view.out * std::cos(turn.x) + view.right * std::sin(turn.x);
    const Vec3 right = view.right * std::cos(turn.x) - view.out * std::sin(turn.x);
    return {{pin->position, right, view.up * std::cos(turn.y) - level * std::sin(turn.y),
             level * std::cos(turn.y) + view.up * std::sin(turn.y), kReach}};
}

std::vector<Shape> ShapesOf(const Mark& mark, const Sheet& sheet) {
    std::vector<Shape> shapes;
    for (int copy = 0; copy < mark.count; ++copy) {
        // The step is added before placing, so it is in the sheet's units: shares of an area, or
        // metres when pinned. Radii and widths are not scaled.
        const auto place = [&](Vec2 position) { return sheet.Place(position + mark.step * static_cast<float>(copy)); };
        if (mark.disc) shapes.push_back(Disc(place(Vec2(*mark.disc)), mark.disc->z));
        if (const auto& box = mark.box) {
            shapes.push_back(
                Rounded(Rectangle(place({(*box)[0], (*box)[1]}), place({(*box)[2], (*box)[3]})), mark.round));
        }
        if (!mark.shape.empty()) {
            std::vector<Vec2> points;
            for (const Vec2& point : mark.shape) points.push_back(place(point));
            shapes.push_back(Rounded(ShapeAround(points), mark.round));
        }
        for (std::size_t i = 1; i < mark.line.size(); ++i)
            shapes.push_back(Stroke(place(mark.line[i - 1]), place(mark.line[i]), mark.width));
    }
    return shapes;
}

void DrawBars(const Mark::Bars& bars, const Shape& shape, float lift, const Stencil& stencil, Panel& target) {
    const auto [low, high] = ExtentOf(shape);
    const auto share = [](int index, int count) {
        // Three bars lie at 1/4, 1/2 and 3/4, which leaves the edges free.
        return static_cast<float>(index + 1) / static_cast<float>(count + 1);
    };
    for (int row = 0; row < bars.rows; ++row) {
        const float y = Lerp(low.y, high.y, share(row, bars.rows));
        stencil.Print(Overlap(Stroke({low.x, y}, {high.x, y}, bars.width), shape), bars.finish, lift, target);
    }
    for (int column = 0; column < bars.columns; ++column) {
        const float x = Lerp(low.x, high.x, share(column, bars.columns));
        stencil.Print(Overlap(Stroke({x, low.y}, {x, high.y}, bars.width), shape), bars.finish, lift, target);
    }
}

void DrawMark(const Mark& mark, const Shape& shape, float film, Stencil& stencil, Panel& target) {
    if (mark.height > 0.0f) {
        stencil.Emboss(shape, mark.finish, mark.height, target);
    } else if (mark.height < 0.0f) {
        // `Press` takes a depth, so the negative one makes the frame stand out by 6 mm. Its
        // outline covers the mark too, so it must come before the recess.
        if (mark.frame) stencil.Press(Grown(shape, mark.frameWidth), *mark.frame, *mark.frame, -kFrameHeight, target);
        stencil.Press(shape, mark.finish, mark.frame.value_or(Finish::PaintShade), -mark.height, target);
    } else {
        stencil.Print(shape, mark.finish, film, target);
    }
    // A height of 0.02 lifts the bars by 0.02 more. At -0.05 the larger of -0.05 and 0.02 is
    // taken, which is two fifths of the depth.
    DrawBars(mark.bars, shape, film + kFilmStep + std::max(mark.height, -mark.height * 0.4f), stencil, target);
}

}  // namespace

const BodyGraphic& BodyGraphic::Named(const std::string& name) {
    if (library->empty()) {
        // `merge` keeps the entry that is already there, so of two files with a graphic of the
        // same name the first one listed wins.
        for (const std::string& file : Assets::List(kFolder)) library->merge(Assets::Load<Library>(file));
    }
    const auto found = library->find(name);
    if (found == library->end()) throw AssetError(kFolder, "there is no graphic named " + name);
    return found->second;
}

Stencil BodyGraphic::Draw(const Bodywork& body, Panel& target) const {
    const Panel& skin = area == Area::Roof ? body.cabinSkin : body.skin;
    Sheet sheet = SheetOf(area, body);
    if (at) sheet = Pinned(sheet, skin, *at, aim);
    Stencil stencil(skin, sheet.view);
    float film = kFirstFilm;
    for (const Mark& mark : marks) {
        for (const Shape& shape : ShapesOf(mark, sheet)) DrawMark(mark, shape, film, stencil, target);
        // Marks of heights 0, -0.02 and 0 get films of 3, 4.2 and 4.2 mm, as a raised or pressed
        // one adds no layer.
        if (mark.height == 0.0f) film += kFilmStep;
    }
    return stencil;
}

}  // namespace kv::coachwork
