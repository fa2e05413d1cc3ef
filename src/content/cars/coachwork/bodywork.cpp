/*
 * Builds the right half of a car's body from its design: a skin for the shell, another for the
 * cabin, and a panel of details that stand on both. The constructor does it all in a fixed order.
 * The shell's skin is trimmed under the cabin, each arch gets its lip and is then cut open, and
 * the floor, doors and mirror follow. Later steps probe and print on the skin as earlier ones left
 * it. Side views are flattened to (z, y), with z growing towards the front.
 */
#include "content/cars/coachwork/bodywork.h"

#include "content/cars/coachwork/fittings.h"
#include "content/cars/coachwork/stencil.h"

namespace kv::coachwork {
namespace {

// `Arch` makes its straight ends one step long, so the loops that sample it must take this same
// number of steps to hit the points where the curve begins and ends.
constexpr int kArchSteps = 14;
constexpr float kShutLine = 0.008f;  ///< m wide.
constexpr float kFilm = 0.002f;      ///< m above the skin.

}  // namespace

// Members are built in the order the header declares them. `details` has to stay ahead of
// `cabinSkin` there, because `MakeSkin` adds the brake lamp and the window posts to it.
Bodywork::Bodywork(const CarDesign& car)
    : design(car), shell(car), cabin(car, shell), skin(shell.MakeSkin()), cabinSkin(cabin.MakeSkin(details)) {
    TrimUnderCabin();
    for (const float axleZ : {design.AxleZ(), -design.AxleZ()}) {
        const bool clad = design.flank.cladding;
        // The lip takes its root from the skin, so it is fitted before the arch is cut out of it.
        AddArchLip(axleZ, clad ? 0.075f : 0.055f, clad ? 0.008f : 0.0f, clad ? Finish::Plastic : Finish::Paint,
                   details);
        OpenArch(axleZ);
    }
    AddUnderside();
    AddDoors();
    AddMirror();
    BuildIn(design.fittings, *this);
}

// Drops the facets of the shell that the cabin hides. The outline is drawn in to 0.9 of the
// cabin's width, so some skin still runs in under the wall and no gap shows at the join.
void Bodywork::TrimUnderCabin() {
    std::vector<Vec2> foot;
    for (const float station : Stations(3, 2)) {
        const Vec2 point = kFromAbove.Flatten(cabin.Wall(station, 0.0f)) * Vec2(0.9f, 1.0f);
        // Mirrored, so that the centre line runs through the inside of the outline. With the right
        // half alone, corners at x = 0 would lie on an edge and fail the test for being inside.
        foot.insert(foot.end(), {point, point * Vec2(-1.0f, 1.0f)});
    }
    const std::vector<Edge> edges = EdgesOf(ShapeAround(foot));
    const auto covered = [&edges](const Corner& corner) {
        const Vec2 point = kFromAbove.Flatten(corner.position);
        return std::all_of(edges.begin(), edges.end(),
                           [point](const Edge& edge) { return edge.Distance(point) < 0.0f; });
    };
    // A facet goes only if all its corners are covered; one that straddles the outline stays
    // whole.
    std::erase_if(skin.facets,
                  [&](const Facet& facet) { return std::all_of(facet.corners.begin(), facet.corners.end(), covered); });
}

Vec2 Bodywork::Arch(float axleZ, float turn, float margin) const {
    // The first and last steps are straight, from the sill up to the height of the hub.
    constexpr float kStraight = 1.0f / kArchSteps;
    const float angle = kPi * InverseLerp(kStraight, 1.0f - kStraight, turn);
    const Vec2 round(std::cos(angle), std::max(0.0f, std::sin(angle)));
    const float exponent = Lerp(2.0f, 4.0f, design.flank.archSquare);
    // Stretches the unit circle to a superellipse. With `archSquare` at 1 the exponent is 4: at 45
    // degrees the sum is 0.25 + 0.25, so the stretch is 1.19 and the arch grows a shoulder. At 0
    // the exponent is 2, the stretch is 1 and the arch stays round.
    const float stretch =
        std::pow(std::pow(std::abs(round.x), exponent) + std::pow(round.y, exponent), -1.0f / exponent);
    const Vec2 point = Vec2(axleZ, design.wheel.radius) + round * ((design.ArchRadius() + margin) * stretch);
    // The two ends drop to just above the floor, while the points between are held at least 1 cm
    // above it.
    return {point.x, turn <= 0.0f || turn >= 1.0f ? std::min(shell.Floor(point.x) + 0.004f, point.y)
                                                  : std::max(point.y, shell.Floor(point.x) + 0.01f)};
}

void Bodywork::AddArchLip(float axleZ, float width, float reach, Finish finish, Panel& target) const {
    const Stencil side(skin, kFromSide);
    Net net;
    for (const float turn : Steps(0.0f, 1.0f, kArchSteps)) {
        // Over a low wing there may be less body than the lip would like.
        Vec2 outer;
        std::optional<Corner> root;
        // Draws the lip in, 1 cm at a time, until it meets skin that still faces sideways. `outer`
        // is set only in here, so `width` must be more than 0.015. If no probe hits, the shell's
        // half width serves as the root.
        for (float margin = width; (!root || root->normal.x < 0.45f) && margin > 0.015f; margin -= 0.01f) {
            outer = Arch(axleZ, turn, margin);
            root = side.Probe({outer.x, std::max(outer.y, shell.Floor(outer.x) + 0.015f)});
        }
        const float rootX = root ? root->position.x : shell.HalfWidth(outer.x);
        const bool atSill = turn <= 0.0f || turn >= 1.0f;
        const float x = rootX + reach + (atSill ? 0.012f : Clamp((design.HalfWidth() - rootX) * 0.7f, 0.01f, 0.04f));
        // Slightly inside the opening, so that the lip covers the cut edge.
        const Vec2 inner = Arch(axleZ, turn, -0.004f - reach * 0.1f);
        const auto at = [&](float across, float towardsRoot) {
            const Vec2 point = Lerp(inner, outer, towardsRoot);
            return Vec3(across, point.y, point.x);
        };
        net.push_back({at(rootX - 0.004f, 1.0f), at(Lerp(rootX, x, 0.85f), 0.5f), at(x, 0.3f), at(x, 0.0f),
                       at(rootX - 0.05f, 0.0f)});
    }
    target.AddSurface(net, finish, Vec3(-10.0f, design.wheel.radius, axleZ));
}

void Bodywork::OpenArch(float axleZ) {
    // The inner wall of the well, 12 cm inboard of the tyre. `AddUnderside` works out the same
    // value, and the two must agree for the floor to meet the well.
    const float wellX = design.HubX() - design.wheel.width / 2.0f - 0.12f;
    // Keeps the well 3 cm below the shell, or it would show through a low hood.
    const auto underLid = [this](float x, Vec2 point) {
        return Vec3(x, std::min(point.y, shell.Height(x, point.x) - 0.03f), point.x);
    };
    // Starts on the ground, so that the cut goes right through the sill.
    std::vector<Vec2> opening{{axleZ - design.ArchRadius(), 0.0f}, {axleZ + design.ArchRadius(), 0.0f}};
    Net well(3);
    for (const float turn : Steps(0.0f, 1.0f, kArchSteps)) {
        const Vec2 point = Arch(axleZ, turn, 0.0f);
        opening.push_back(point);
        well[0].push_back(underLid(shell.HalfWidth(point.x) - 0.035f, point));
        well[1].push_back(underLid(wellX, point));
        well[2].push_back({wellX, shell.Floor(point.x), point.x});
    }
    // Only the side is cut: the hood of a low car lies below the tops of its arches.
    Stencil side(skin, {{wellX + 0.1f, 0.0f, 0.0f}, kForward, kUp, kRight, 0.0f});
    side.CutOut(ShapeAround(opening));
    skin = side.Result();
    details.AddSurface(well, Finish::Void, Vec3(-3.0f, 3.0f, axleZ));
}

void Bodywork::AddUnderside() {
    // The floor narrows to this between the arches' ends, to leave room for the wheels.
    const float wellX = design.HubX() - design.wheel.width / 2.0f - 0.12f;
    const float archStart = design.AxleZ() - design.ArchRadius();
    const float archEnd = design.AxleZ() + design.ArchRadius();
    const auto floorAt = [this](float x, float z) { return Vec3(x, shell.Floor(z) + 0.005f, z); };
    const auto addFloor = [&](float x, float from, float to) {
        details.AddPolygon({floorAt(0.0f, from), floorAt(x, from), floorAt(x, to), floorAt(0.0f, to)}, -kUp,
                           Finish::Void);
    };
    addFloor(shell.HalfWidth(0.0f) - 0.045f, -archStart, archStart);
    for (const float end : {1.0f, -1.0f}) {
        addFloor(wellX, end * archStart, end * archEnd);
        Path overhang{floorAt(0.0f, end * archEnd)};
        for (const float along : Steps(0.0f, 1.0f, 6)) {
            const Vec3 point = shell.Wall(end > 0.0f ? along : kLastStation - along, 0.0f);
            // The wall's foot also passes beside the wheel; only the part beyond the arch bounds
            // the overhang.
            if (std::abs(point.z) > archEnd) overhang.push_back(point);
        }
        overhang.push_back(floorAt(overhang.back().x, end * archEnd));
        details.AddPolygon(overhang, -kUp, Finish::Void);
    }
}

void Bodywork::AddDoors() {
    const Stencil side(skin, {{design.HalfWidth() * 0.7f, 0.0f, 0.0f}, kForward, kUp, kRight, 0.0f});
    const Extent glass = ExtentOf(cabin.SideWindows());
    const std::vector<float> posts = cabin.Posts();
    const float sill = design.size.clearance + 0.1f;
    // The furthest from the middle that a door may reach at sill height, 10 cm short of either
    // arch.
    const float archClear = design.AxleZ() - design.ArchRadius() - 0.1f;
    const float aboveArch = design.wheel.radius + design.ArchRadius();
    const auto line = [&](std::vector<Vec2> points) {
        for (std::size_t i = 1; i < points.size(); ++i)
            side.Print(Stroke(points[i - 1], points[i], kShutLine), Finish::PaintShade, kFilm, details);
    };
    const auto handle = [&](float doorEnd) {
        const float z = doorEnd + 0.17f;
        // Where the probe finds no skin, the door goes without a handle.
        if (const auto seat = side.Probe({z, shell.Wall(shell.StationAt(z), 0.86f).y})) {
            side.Print(Rounded(Rectangle({z - 0.05f, seat->position.y - 0.03f}, {z + 0.05f, seat->position.y + 0.012f}),
                               0.02f),
                       Finish::PaintShade, kFilm, details);
            details.AddBox(seat->position + Vec3(0.008f, 0.0f, 0.0f), {0.026f, 0.022f, 0.16f},
                           design.cabin.chrome ? Finish::Chrome : Finish::Paint);
        }
    };

    // Both edges follow the glass until an arch is in the way. With the axle at 1.3 and an arch
    // radius of 0.38, `archClear` is 0.82, so glass that starts at 0.9 gives a hinge at 0.82, not
    // 0.94.
    const float hinge = std::min(glass.high.x + 0.04f, archClear);
    const float latch = std::max(posts.empty() ? glass.low.x + 0.1f : posts.front(), -archClear);
    line({{hinge - 0.04f, design.size.height},
          {hinge, aboveArch},
          {hinge, sill + 0.06f},
          {hinge - 0.05f, sill},
          {latch + 0.14f, sill},
          {latch + 0.04f, sill + 0.1f},
          {latch, aboveArch},
          {latch - 0.02f, design.size.height}});
    handle(latch);
    if (design.cabin.doors > 1) {
        const float end = std::max(posts.size() > 1 ? posts[1] - 0.05f : glass.low.x + 0.05f, -design.AxleZ() + 0.1f);
        // The rear door may reach back over the arch, but its foot may not, so the line steps
        // backwards as it climbs.
        const float foot = std::max(end, -archClear);
        line({{latch + 0.14f, sill},
              {foot + 0.04f, sill},
              {foot - 0.02f, aboveArch - 0.14f},
              {end, aboveArch + 0.11f},
              {end - 0.02f, design.size.height}});
        handle(end);
    }
    if (design.flank.cladding)
        side.Emboss(Rectangle({-archClear - 0.09f, 0.0f}, {archClear + 0.09f, sill + 0.02f}), Finish::Plastic, 0.012f,
                    details);
}

void Bodywork::AddMirror() {
    const float z = ExtentOf(cabin.SideWindows()).high.x - 0.17f;
    const float x = cabin.Wall(1.0f, 0.1f).x;
    const Vec3 root(x - 0.02f, shell.Height(x, z) + 0.01f, z);
    const Vec3 centre = root + Vec3(0.14f, 0.07f, -0.01f);
    const bool small = design.body == CarBodyKind::Classic;
    const Vec3 size = small ? Vec3(0.13f, 0.09f, 0.06f) : Vec3(0.19f, design.size.height > 1.6f ? 0.14f : 0.1f, 0.1f);
    const Quat swept = Euler(0.0f, 14.0f, 0.0f);
    const Finish cap =
        small ? Finish::Chrome : (design.cabin.roof == CarDesign::Roof::Black ? Finish::GlossBlack : Finish::Paint);
    details.AddTube({root, centre - Vec3(0.03f, 0.02f, 0.0f)}, 0.016f, small ? Finish::Chrome : Finish::Plastic);
    details.AddPod(centre, size, 0.5f, cap, swept);
    // The offset is turned by `swept` too, so the glass stays on the back of the pod.
    details.AddBox(centre - swept * Vec3(0.0f, 0.0f, size.z * 0.43f), {size.x * 0.72f, size.y * 0.64f, size.z * 0.18f},
                   Finish::Glass, swept);
}

}  // namespace kv::coachwork
