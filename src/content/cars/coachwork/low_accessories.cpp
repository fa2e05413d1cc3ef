/*
 * Builds the right half of the accessories round the lower body and its two ends, and lists them
 * by name. Splitters, skirts and bumpers are sections that `Sweep` draws along the shell's wall,
 * over stations that `RoundEnd` and `BetweenArches` choose to stay clear of the wheel arches. The
 * other parts are placed from the design's measures, the shell or a probe of the skin. The
 * functions read the body and add to the target panel.
 */
#include "content/cars/coachwork/accessories.h"
#include "content/cars/coachwork/stencil.h"

namespace kv::coachwork {
namespace {

/// Draws a section of (outwards, up) points along the wall at one level.
void Sweep(const Bodywork& body, const std::vector<float>& stations, float level, const std::vector<Vec2>& section,
           Finish finish, Panel& target) {
    Net rings;
    for (const float station : stations) {
        const Vec3 base = body.shell.Wall(station, level);
        const Vec3 outwards = body.shell.Outwards(station);
        Path& ring = rings.emplace_back();
        // The section turns with the wall, as its x follows the outward direction at that station.
        // A negative x lies inside the body, which hides the section's inner edge.
        for (const Vec2& point : section) ring.push_back(base + outwards * point.x + kUp * point.y);
    }
    target.AddSolid(std::move(rings), finish);
}

/// From the centre line of one end round to its wheel arch.
std::vector<float> RoundEnd(const Bodywork& body, bool front) {
    const float arch = body.design.AxleZ() + body.design.ArchRadius() + 0.03f;
    const float middle = front ? 0.0f : kLastStation;
    const float step = front ? 0.02f : -0.02f;
    // Walks away from the centre line until the next step would come within 3 cm of the arch. The
    // absolute value lets the same test serve both ends of the car.
    float last = middle;
    while (std::abs(body.shell.Wall(last + step, 0.3f).z) > arch) last += step;
    return Steps(middle, last, 9);
}

std::vector<float> BetweenArches(const Bodywork& body) {
    const float end = body.design.AxleZ() - body.design.ArchRadius() - 0.01f;
    // With the axles at 1.3 and an arch radius of 0.35, this goes from z 0.94 back to -0.94.
    // `Rail` relies on the front coming first.
    return Steps(body.shell.StationAt(end), body.shell.StationAt(-end), 4);
}

/// How far along the car the nose (`end` 1) or the tail (-1) is at that point.
float SurfaceZ(const Bodywork& body, float end, Vec2 point) {
    const auto hit = Stencil(body.skin, end > 0.0f ? kFromFront : kFromRear).Probe(point);
    // When the view misses the skin at that point, the design's own end of the car stands in.
    return hit ? hit->position.z : (end > 0.0f ? body.design.NoseZ() : body.design.TailZ());
}

void Splitter(const Bodywork& body, float reach, Panel& target) {
    // The section starts 6 cm inside the wall and drops towards its outer edge, `reach` metres
    // out, where it is 18 mm thick.
    Sweep(body, RoundEnd(body, true), 0.0f,
          {{-0.06f, 0.012f}, {reach * 0.5f, 0.008f}, {reach, -0.012f}, {reach, -0.03f}, {-0.06f, -0.03f}},
          Finish::Carbon, target);
}

void Skirts(const Bodywork& body, float reach, Panel& target) {
    // The upper edge starts on the wall 8 cm above its foot, so the skirt slopes outwards from the
    // body.
    Sweep(body, BetweenArches(body), 0.0f,
          {{0.0f, 0.08f}, {0.04f, 0.06f}, {reach * 0.7f, 0.01f}, {reach, -0.01f}, {reach, -0.03f}, {-0.02f, -0.03f}},
          Finish::Carbon, target);
}

void Diffuser(const Bodywork& body, Panel& target) {
    constexpr float kHalfWidth = 0.4f;
    const float z = body.design.TailZ() + 0.05f;
    const float y = body.shell.Floor(z);
    // The lower edge hangs 7 cm below the floor at the tail, but not below the car's clearance.
    const float low = std::max(body.design.size.clearance, y - 0.07f);
    target.AddSlab({{0.0f, y + 0.07f, z + 0.2f},
                    {0.0f, y + 0.025f, z - 0.01f},
                    {0.0f, y + 0.005f, z - 0.01f},
                    {0.0f, low, z + 0.5f}},
                   kRight * kHalfWidth, Finish::Plastic);
    // One step gives two fins, at a third of the half width and at its outer end, so the mirrored
    // whole has four.
    for (const float x : Steps(kHalfWidth / 3.0f, kHalfWidth, 1)) {
        target.AddSlab({{x, y + 0.025f, z + 0.1f}, {x, y + 0.025f, z - 0.01f}, {x, low, z + 0.04f}, {x, low, z + 0.5f}},
                       kRight * 0.016f, Finish::Plastic);
    }
}

void Canards(const Bodywork& body, Panel& target) {
    for (const float level : {0.2f, 0.38f}) {
        // The blade climbs as it runs back round the front corner. Its front tip touches the wall,
        // its outer edge stands 7 cm off, and its rear is sunk 2 cm into the body.
        const Vec3 front = body.shell.Wall(0.5f, level);
        const Vec3 middle = body.shell.Wall(0.65f, level + 0.04f);
        const Vec3 rear = body.shell.Wall(0.8f, level + 0.12f);
        target.AddSlab(
            {front, middle + body.shell.Outwards(0.65f) * 0.07f, rear + kRight * 0.07f, rear - kRight * 0.02f},
            kUp * 0.01f, Finish::Carbon);
    }
}

void Pipes(const Bodywork& body, std::initializer_list<float> shares, float radius, float rise, Panel& target) {
    for (const float share : shares) {
        const Vec2 place(share * body.design.HalfWidth(), body.shell.Floor(body.design.TailZ()) + rise);
        // The skin is probed at the pipe's top edge and not at its centre, and the mouth ends 2 cm
        // behind what is found there.
        const Vec3 mouth(place, SurfaceZ(body, -1.0f, place + Vec2(0.0f, radius)) - 0.02f);
        target.AddTurned(mouth, -kForward, {{-0.22f, radius}, {0.0f, radius}, {0.0f, radius * 0.8f}}, 12,
                         Finish::Chrome);
        // A shallow dark cone closes the pipe 2 cm inside its mouth. It starts at the rim's inner
        // radius so that the two surfaces meet.
        target.AddTurned(mouth, -kForward, {{0.0f, radius * 0.8f}, {-0.02f, 0.0f}}, 12, Finish::Void);
    }
}

void Bumpers(const Bodywork& body, float height, Finish finish, Panel& target) {
    const float half = height / 2.0f;
    const std::vector<Vec2> section{{-0.02f, half},          {0.035f, half},  {0.058f, half * 0.45f},
                                    {0.058f, -half * 0.45f}, {0.035f, -half}, {-0.02f, -half}};
    for (const bool front : {true, false}) {
        const std::vector<float> round = RoundEnd(body, front);
        // The sweep stops at 90% of the way to the arch, so the bumper's end stays well clear of
        // it.
        Sweep(body, Steps(round.front(), Lerp(round.front(), round.back(), 0.9f), 8), front ? 0.33f : 0.36f, section,
              finish, target);
    }
}

void WideArches(const Bodywork& body, Panel& target) {
    // Both axles are equally far from the car's origin, so the rear one is the front one negated.
    for (const float axleZ : {body.design.AxleZ(), -body.design.AxleZ()})
        body.AddArchLip(axleZ, 0.15f, 0.034f, Finish::Paint, target);
}

void RallyArches(const Bodywork& body, Panel& target) {
    const CarDesign& car = body.design;
    for (const float axleZ : {car.AxleZ(), -car.AxleZ()}) {
        body.AddArchLip(axleZ, 0.085f, 0.02f, Finish::Plastic, target);
        // The mud flap hangs just behind the arch. A wheel radius of 0.32 and a clearance of 0.15
        // give a top at 0.36 and a bottom at 0.06, so it is 0.3 m tall.
        const float top = car.wheel.radius + 0.04f;
        const float bottom = car.size.clearance * 0.4f;
        target.AddBox({car.HubX() + 0.04f, (top + bottom) / 2.0f, axleZ - car.ArchRadius() - 0.005f},
                      {car.wheel.width + 0.06f, top - bottom, 0.014f}, Finish::DarkRed, Euler(6.0f, 0.0f, 0.0f));
    }
}

void SpotLamp(Vec3 centre, float radius, Panel& target) {
    target.AddTurned(centre, kForward,
                     {{-0.08f, 0.0f}, {-0.05f, radius * 0.8f}, {0.012f, radius}, {0.012f, radius * 0.86f}}, 12,
                     Finish::GlossBlack);
    // The lens starts at the radius where the housing's rim ends, 2 mm behind it, and bulges out
    // past it.
    target.AddTurned(centre, kForward, {{0.01f, radius * 0.86f}, {0.025f, 0.0f}}, 12, Finish::HeadLamp);
}

void SpotLamps(const Bodywork& body, Panel& target) {
    const float y = Lerp(body.shell.Floor(body.design.NoseZ()), body.design.nose.height, 0.62f);
    const float z = body.design.NoseZ() + 0.07f;
    // The bar starts on the centre line, passes under both lamps, and its end turns back to 13 cm
    // behind the tip of the nose.
    target.AddTube({{0.0f, y - 0.09f, z - 0.02f}, {0.4f, y - 0.09f, z - 0.04f}, {0.45f, y - 0.11f, z - 0.2f}}, 0.016f,
                   Finish::Steel);
    SpotLamp({0.11f, y, z}, 0.085f, target);
    SpotLamp({0.31f, y - 0.01f, z - 0.02f}, 0.075f, target);
}

void BullBar(const Bodywork& body, Panel& target) {
    const float z = body.design.NoseZ() + 0.1f;
    const float low = body.shell.Floor(z);
    const float high = body.design.nose.height - 0.12f;
    // The tube's last point is 5 cm behind the tip of the nose, so the bar runs back towards the
    // body and does not end in mid-air.
    target.AddTube({{0.0f, high, z},
                    {0.33f, high, z},
                    {0.41f, high - 0.08f, z},
                    {0.41f, low + 0.1f, z + 0.02f},
                    {0.41f, low, z - 0.15f}},
                   0.028f, Finish::Plastic);
}

void SpareWheel(const Bodywork& body, Panel& target) {
    const Vec3 centre(0.0f, body.design.tail.height - 0.12f, body.design.TailZ() + 0.06f);
    // The wheel is turned whole in a panel of its own, so that the cut below cannot remove facets
    // that `target` already holds.
    Panel wheel;
    wheel.AddTurned(centre, -kForward, {{0.0f, 0.35f}, {0.19f, 0.35f}, {0.23f, 0.32f}, {0.235f, 0.24f}}, 20,
                    Finish::Rubber);
    wheel.AddTurned(centre, -kForward, {{0.23f, 0.24f}, {0.26f, 0.2f}, {0.27f, 0.0f}}, 20, Finish::Paint);
    // Facets whose centre lies left of the centre line go, as the target holds the right half. The
    // sum of the three x values has the same sign as their mean.
    std::erase_if(wheel.facets, [](const Facet& f) {
        return f.corners[0].position.x + f.corners[1].position.x + f.corners[2].position.x < 0.0f;
    });
    target.Append(wheel);
}

void Rail(const Bodywork& body, float radius, Finish finish, Panel& target) {
    const std::vector<float> side = BetweenArches(body);
    const Vec3 front = body.shell.Wall(side.front(), 0.0f);
    const Vec3 rear = body.shell.Wall(side.back(), 0.0f);
    const Vec3 out(0.06f, 0.0f, 0.0f);
    // Both ends are tucked 5 cm inside the wall, and the tube runs 6 cm outside it in between. The
    // bends take 12 cm at either end.
    target.AddTube({front + Vec3(-0.05f, 0.0f, -0.04f), front + out - kForward * 0.16f, rear + out + kForward * 0.16f,
                    rear + Vec3(-0.05f, 0.0f, 0.04f)},
                   radius, finish);
}

}  // namespace

const AccessoryTable& LowAccessories() {
    // `FindAccessory` asks this table first, so a name that is also in the high table would be
    // taken from here.
    static const AccessoryTable accessories{
        {"splitter", [](auto& body, auto& target) { Splitter(body, 0.065f, target); }},
        {"splitter.race", [](auto& body, auto& target) { Splitter(body, 0.12f, target); }},
        {"skirts", [](auto& body, auto& target) { Skirts(body, 0.075f, target); }},
        {"skirts.race", [](auto& body, auto& target) { Skirts(body, 0.13f, target); }},
        {"diffuser", Diffuser},
        {"canards", Canards},
        {"exhaust.small", [](auto& body, auto& target) { Pipes(body, {0.55f}, 0.032f, 0.02f, target); }},
        {"exhaust.twin", [](auto& body, auto& target) { Pipes(body, {0.6f}, 0.052f, 0.06f, target); }},
        {"exhaust.quad",
         [](auto& body, auto& target) {
             // At a half width of 0.9 m the pipes are 10.4 cm apart, centre to centre, which
             // leaves about 1 cm between them. The mirror image makes them four.
             Pipes(body, {0.54f, 0.655f}, 0.047f, 0.06f, target);
         }},
        {"exhaust.centre", [](auto& body, auto& target) { Pipes(body, {0.065f}, 0.05f, 0.075f, target); }},
        {"bumpers.chrome", [](auto& body, auto& target) { Bumpers(body, 0.075f, Finish::Chrome, target); }},
        {"bumpers.black", [](auto& body, auto& target) { Bumpers(body, 0.13f, Finish::Plastic, target); }},
        {"arches.wide", WideArches},
        {"arches.rally", RallyArches},
        {"spotLamps", SpotLamps},
        {"bullBar", BullBar},
        {"spareWheel", SpareWheel},
        {"steps", [](auto& body, auto& target) { Rail(body, 0.035f, Finish::Steel, target); }},
        {"sidePipes", [](auto& body, auto& target) { Rail(body, 0.04f, Finish::Chrome, target); }},
    };
    return accessories;
}

}  // namespace kv::coachwork
