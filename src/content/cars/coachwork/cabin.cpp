/*
 * Shapes the right half of a cabin as a wall between two rings, the foot on the shell and the
 * eaves at the roof's edge, then closes it with a domed roof and paints the glass on. A station
 * says how far round the ring a point lies, from the middle of the front, past the side, to the
 * middle of the rear; a level runs from 0 at the foot to 1 at the eaves. The constructor fixes the
 * rings and the roof's measures, and the other methods only read them.
 */
#include "content/cars/coachwork/cabin.h"

#include "content/cars/coachwork/stencil.h"

namespace kv::coachwork {
namespace {

constexpr float kWallTop = 0.84f;  ///< The level at which the roof's edge starts to roll.
constexpr float kPlinth = 0.05f;   ///< m of upright wall below the foot, for a clean line where it enters the shell.
constexpr float kPlanSquare = 0.86f;

// The stations that bound the glass.
constexpr float kWindscreenEdge = 0.53f;
// The gaps between these stations are the pillars: 0.53 to 0.72 at the front and 2.22 to 2.56 at
// the rear.
constexpr float kSideGlassFront = 0.72f;
constexpr float kSideGlassRear = 2.22f;
constexpr float kBacklightEdge = 2.56f;

void Glaze(Stencil& stencil, const Shape& glass, Finish frame) {
    constexpr float kFrameWidth = 0.014f;
    // The frame is painted first and the glass over it, which leaves a border 14 mm wide.
    stencil.Paint(Grown(glass, kFrameWidth), frame);
    stencil.Paint(glass, Finish::Glass);
}

}  // namespace

Cabin::Cabin(const CarDesign& car, const Shell& body) : design(car), shell(body) {
    const CarDesign::Cabin& cabin = car.cabin;
    // A short backlight wraps round less: at 0.8 m the limit is 0.2 + 0.2 = 0.4.
    const float rearWrap = std::min(cabin.wrap, 0.2f + cabin.backlight * 0.25f);
    foot = {{car.CowlZ(), cabin.wrap, kPlanSquare}, {car.DeckZ(), rearWrap, kPlanSquare}};
    eaves = {{car.CowlZ() - cabin.screen, cabin.wrap * 0.55f, kPlanSquare},
             {car.DeckZ() + cabin.backlight, rearWrap * 0.7f, kPlanSquare}};
    // `Foot` reads the `foot` ring, so this has to come after it is set.
    roofHalfWidth = Foot(1.5f).x - cabin.tumble;
    peakZ = Lerp(eaves.front.z, eaves.rear.z, 0.4f);

    // The roof must end less steeply than the glass that it runs into.
    constexpr float kShareOfRake = 0.22f;
    // The roof falls as a square, so its slope at the eaves is twice the fall over the run. The
    // cap thus holds it to 0.44 of the glass's mean rake. With a rake of 0.6 and a run of 0.6 m,
    // the fall is at most 0.079 m and the end slope 0.26. `screen` and `backlight` are divisors,
    // so neither may be zero.
    frontFall = std::min(cabin.dome,
                         kShareOfRake * (car.size.height - car.flank.cowl) / cabin.screen * (eaves.front.z - peakZ));
    rearFall = std::min(cabin.slope,
                        kShareOfRake * (car.size.height - car.flank.deck) / cabin.backlight * (peakZ - eaves.rear.z));
}

Extent Cabin::Roof() const {
    return {{0.0f, eaves.rear.z}, {roofHalfWidth, eaves.front.z}};
}

// Highest on the centre line at `peakZ`, where it equals the car's height. The eaves must lie
// apart in z, or the runs on either side of the peak would be zero and divide by it.
float Cabin::RoofHeight(float x, float z) const {
    const float fall = z > peakZ ? frontFall * Square((z - peakZ) / (eaves.front.z - peakZ))
                                 : rearFall * Square((z - peakZ) / (eaves.rear.z - peakZ));
    return design.size.height - fall - design.cabin.dome * 0.8f * Square(x / roofHalfWidth);
}

Vec3 Cabin::Foot(float station) const {
    const Vec2 place = foot.At(station);
    const float ledge = design.flank.shoulder * 1.3f + design.flank.edge * 0.75f;
    // The squared share keeps the front nearly parallel: halfway back only a quarter of the taper
    // applies.
    const float taper = design.cabin.taper * Square(InverseLerp(foot.front.z, foot.rear.z, place.y));
    const float x = place.x * (shell.HalfWidth(place.y) - ledge - taper);
    return {x, shell.Height(x, place.y) + 0.004f - design.flank.edge * 0.1f * Square(place.x), place.y};
}

Vec3 Cabin::Eaves(float station) const {
    const Vec2 place = eaves.At(station);
    const float taper = design.cabin.taper * 0.7f * Square(InverseLerp(eaves.front.z, eaves.rear.z, place.y));
    const float x = place.x * (roofHalfWidth - taper);
    return {x, RoofHeight(x, place.y), place.y};
}

Vec3 Cabin::Wall(float station, float level) const {
    constexpr float kSideBow = 0.09f;
    constexpr float kScreenBow = 0.2f;
    const Vec3 from = Foot(station);
    const Vec3 span = Eaves(station) - from;
    // Zero at both ends, so the wall still meets the foot and the eaves exactly, and 0.25 halfway
    // up. There the side bulges by up to 0.0225 m, and the screens by 5% of their lean, away from
    // the cabin.
    const float bow = level * (1.0f - level);
    return from + span * level + Vec3(kSideBow * foot.At(station).x, 0.0f, -kScreenBow * span.z) * bow;
}

Panel Cabin::Loft() const {
    const HeightField lid = [this](float x, float z) { return RoofHeight(x, z); };
    // At most 0.4 of the roof's length at each end, so the ends of the spine cannot cross: a roof
    // 1 m long keeps 0.2 m between them.
    const float spineInset = std::min(0.5f, (eaves.front.z - eaves.rear.z) * 0.4f);
    Net paths;
    for (const float station : Stations(7, 6)) {
        Path& path = paths.emplace_back(Path{Foot(station) - kUp * kPlinth, Foot(station)});
        for (const float level : Steps(0.0f, kWallTop, 3)) path.push_back(Wall(station, level));
        // The roof's edge rolls over a longer run at the front and rear than along the sides.
        const float run = Lerp(0.11f, 0.2f, Frontness(station) + Rearness(station));
        CloseOver(path, Eaves(station), lid, run,
                  Lerp(eaves.front.z - spineInset, eaves.rear.z + spineInset, station - 1.0f), 2);
    }
    return Skin(paths, lid, {0.0f, design.flank.cowl, (eaves.front.z + eaves.rear.z) / 2.0f});
}

/// As (x, y), reaching across the centre line.
Shape Cabin::Screen(float pillarStation, float low, float high) const {
    const float middle = pillarStation < 1.0f ? 0.0f : kLastStation;
    // The higher of the two, so that the window gets a level lower edge although the wall's foot
    // rises or falls across the car.
    const float sill = std::max(Wall(middle, low).y, Wall(pillarStation, low).y);
    std::vector<Vec2> points;
    for (const Vec3& point : {Wall(pillarStation, low), Wall(pillarStation, 0.5f), Wall(pillarStation, high),
                              Wall(Lerp(middle, pillarStation, 0.4f), high)}) {
        points.emplace_back(point.x, std::max(point.y, sill));
        points.emplace_back(-point.x, std::max(point.y, sill));
    }
    points[0].y = points[1].y = sill;
    return Rounded(ShapeAround(points), 0.05f);
}

Shape Cabin::SideWindows() const {
    constexpr float kSill = 0.08f;
    constexpr float kHead = 0.85f;
    const auto flat = [this](float station, float level) { return kFromSide.Flatten(Wall(station, level)); };
    const Vec2 frontFoot = flat(kSideGlassFront, kSill);
    std::vector<Vec2> points{frontFoot,
                             flat(kSideGlassFront, 0.5f),
                             flat(kSideGlassFront + 0.03f, kHead - 0.06f),
                             flat(kSideGlassRear, kSill),
                             flat(kSideGlassRear, 0.5f),
                             flat(kSideGlassRear, kHead - 0.06f)};
    for (const float station : Steps(1.05f, 1.95f, 3)) points.push_back(flat(station, kHead));

    // The sill clears the highest point of the waistline; the rear pillar takes its share from the back.
    const Vec2 rearFoot = flat(kSideGlassRear, kSill) + Vec2(design.cabin.pillar.x, 0.0f);
    const Vec2 rearTop = flat(kSideGlassRear, kHead) + Vec2(design.cabin.pillar.y, 0.0f);
    const Vec2 sillRear(rearFoot.x, shell.Height(Foot(1.9f).x, rearFoot.x) + 0.03f + design.cabin.kick);
    // This corner and `aboveRear` are pushed out beyond the glass, and the last one lies a metre
    // higher, so the region trims only along the sill and the rear pillar.
    const Vec2 sillFront = frontFoot + (frontFoot - sillRear) * 0.2f;
    const Vec2 aboveRear = rearTop + (rearTop - sillRear) * 0.3f;
    const Shape allowed = ShapeAround({sillFront, sillRear, aboveRear, {sillFront.x, aboveRear.y + 1.0f}});
    return Rounded(Overlap(ShapeAround(points), allowed), 0.06f);
}

std::vector<float> Cabin::Posts() const {
    const Extent glass = ExtentOf(SideWindows());
    std::vector<float> posts;
    // A share of 0 is the front of the glass and 1 the rear: glass from 0.8 to -1.2 with a share
    // of 0.5 gives -0.2. `AddDoors` ends the first door at the first post and the second near the
    // next, so the shares must run from front to rear.
    for (const float share : design.cabin.posts) posts.push_back(Lerp(glass.high.x, glass.low.x, share));
    return posts;
}

Panel Cabin::MakeSkin(Panel& details) const {
    Panel skin = Loft();
    // Recolours every facet, so it must come before the glazing, which it would otherwise paint
    // over.
    if (design.cabin.roof != CarDesign::Roof::Painted) {
        for (Facet& facet : skin.facets)
            facet.finish = design.cabin.roof == CarDesign::Roof::Black ? Finish::GlossBlack : Finish::GlossWhite;
    }
    const Finish frame = design.cabin.chrome ? Finish::Chrome : Finish::Plastic;

    Stencil front(skin, kFromFront);
    Glaze(front, Screen(kWindscreenEdge, 0.07f, 0.87f), frame);
    // Each stencil starts from the skin that the last one left, so a result not taken back here
    // would lose its window.
    skin = front.Result();

    // A long fastback keeps some paint below its window.
    Stencil rear(skin, kFromRear);
    // The lower edge rises with the length of the backlight: level 0.13 at 0.8 m, 0.2 at 1.1 m and
    // 0.27 at 1.4 m.
    const Shape rearWindow =
        Screen(kBacklightEdge, Lerp(0.13f, 0.27f, InverseLerp(0.8f, 1.4f, design.cabin.backlight)), 0.85f);
    Glaze(rear, rearWindow, frame);
    const Extent backlight = ExtentOf(rearWindow);
    if (design.body != CarBodyKind::Classic)
        rear.Print(Rectangle({-0.14f, Lerp(backlight.low.y, backlight.high.y, 0.89f)},
                             {0.14f, Lerp(backlight.low.y, backlight.high.y, 0.95f)}),
                   Finish::BrakeLamp, 0.003f, details);
    skin = rear.Result();

    Stencil side(skin, kFromSide);
    const Shape windows = SideWindows();
    Glaze(side, windows, frame);
    for (const float z : Posts()) {
        // Leans backwards and overshoots the glass at both ends; the overlap with the windows
        // trims it to fit.
        const Shape post = Stroke({z + 0.02f, design.flank.cowl - 0.2f}, {z - 0.06f, design.size.height},
                                  design.cabin.chrome ? 0.03f : 0.075f);
        side.Print(Overlap(post, windows), design.cabin.chrome ? Finish::Chrome : Finish::Plastic, 0.004f, details);
    }
    return side.Result();
}

}  // namespace kv::coachwork
