/*
 * Builds the right half of the accessories that stand on the hood, the deck or the roof, and lists
 * them by name. The functions read the body and add to the target panel, taking heights from the
 * shell or the cabin so that a part follows the design it is put on. Spoilers and wings first ask
 * `HasDeck` which edge carries them, and what rides on the roof is mostly placed through `OnRoof`.
 * Parts are commonly sunk a little into the surface, which hides the joint.
 */
#include "content/cars/coachwork/accessories.h"
#include "content/cars/coachwork/stencil.h"

namespace kv::coachwork {
namespace {

/// Without a deck to stand on, spoilers go on the rear edge of the roof.
bool HasDeck(const Bodywork& body) {
    const CarDesign::Cabin& cabin = body.design.cabin;
    const bool fastback = cabin.backlight > 0.8f;
    const bool pickUp = cabin.rear > 1.2f;
    // A `rear` above 1.2 rules a deck out whatever the backlight is. Below 0.25, a backlight above
    // 0.8 still gives one.
    return (cabin.rear >= 0.25f || fastback) && !pickUp;
}

float SpoilerHalfWidth(const Bodywork& body) {
    // This is the base that the wings scale: `HoopWing` stays within it at 0.92 and `RaceWing`
    // goes past it at 1.06.
    return HasDeck(body) ? body.design.HalfWidth() * 0.8f : body.cabin.Roof().high.x * 0.95f;
}

/// A point on top of the car, `ahead` of the middle of the edge that carries spoilers.
Vec3 SpoilerSeat(const Bodywork& body, float x, float ahead) {
    if (HasDeck(body)) {
        // The edge's z is read on the centre line whatever `x` is, while the height is read at the
        // place itself, so a foot that stands off centre still meets the surface.
        const float z = body.shell.Wall(kLastStation, 1.0f).z + ahead;
        return {x, body.shell.Height(x, z), z};
    }
    const float z = body.cabin.Roof().low.y + ahead;
    return {x, body.cabin.RoofHeight(x, z), z};
}

/// A blade that grows out of the edge, `rise` high and overhanging by `reach`.
void Lip(const Bodywork& body, float rise, float reach, Finish finish, Panel& target) {
    const bool deck = HasDeck(body);
    const float length = 0.14f + rise;
    Net rings;
    for (const float along : Steps(0.0f, 1.0f, 6)) {
        // Seven rings run from the middle of the rear, at station 3, round the corner to station
        // 2.44.
        const float station = kLastStation - along * 0.56f;
        const Vec3 edge = deck ? body.shell.Wall(station, 1.0f) : body.cabin.Wall(station, 0.9f);
        const auto top = [&](float ahead) {
            // Points further ahead are drawn towards the centre line, by 12% at 0.3 m, so the
            // blade's root is narrower than its edge.
            const float x = edge.x * (1.0f - ahead * 0.4f);
            return Vec3(x, deck ? body.shell.Height(x, edge.z + ahead) : body.cabin.RoofHeight(x, edge.z + ahead),
                        edge.z + ahead);
        };
        // The blade keeps its full size over the first 70% of the way and shrinks to a quarter at
        // its outer end.
        const float fade = 1.0f - 0.75f * SmoothRamp(0.7f, 1.0f, along);
        // On a roof the blade rises half as much and reaches back further: a `reach` of 0.03
        // becomes 0.18 m.
        const Vec3 tip =
            top(0.0f) + Vec3(0.0f, deck ? rise : rise * 0.5f, deck ? -reach : -reach * 2.0f - 0.12f) * fade;
        // The front edge is sunk 6 mm so that the blade seems to grow out of the surface.
        const Vec3 root = top(length + (deck ? 0.04f : 0.12f)) - kUp * 0.006f;
        rings.push_back({root, Lerp(root, tip, 0.55f) - kUp * (rise * 0.14f * fade), tip, tip - kUp * 0.018f,
                         edge + Vec3(0.0f, 0.0f, 0.012f)});
    }
    target.AddSolid(std::move(rings), finish);
}

/// The section of a wing whose trailing edge is at `tail`.
Path Aerofoil(Vec3 tail, float chord, float pitch) {
    Path section;
    for (const Vec2& point : {Vec2(0.0f, 0.0f), Vec2(0.45f, -0.01f), Vec2(0.9f, 0.03f), Vec2(1.0f, -0.01f),
                              Vec2(0.88f, -0.08f), Vec2(0.45f, -0.11f), Vec2(0.0f, -0.03f)}) {
        // The section is scaled by the chord and turned about its trailing edge, so its first
        // point stays at `tail` whatever the pitch.
        section.push_back(tail + Euler(pitch, 0.0f, 0.0f) * Vec3(0.0f, point.y, point.x) * chord);
    }
    return section;
}

/// A painted wing that bends down into its own feet.
void HoopWing(const Bodywork& body, Panel& target) {
    const float half = SpoilerHalfWidth(body) * 0.92f;
    const float rise = HasDeck(body) ? 0.17f : 0.11f;
    const Vec3 tail = SpoilerSeat(body, 0.0f, HasDeck(body) ? -0.02f : -0.12f) + kUp * rise;
    const Vec3 corner = tail + Vec3(half, -0.015f, 0.04f);
    target.AddSolid({Aerofoil(tail, 0.26f, 9.0f), Aerofoil(tail + Vec3(half * 0.6f, -0.004f, 0.012f), 0.26f, 9.0f),
                     Aerofoil(corner, 0.25f, 9.0f)},
                    Finish::Paint);
    const Vec3 inset(-0.035f, 0.0f, 0.0f);
    const float ahead = HasDeck(body) ? 0.17f : 0.14f;
    // The foot is sunk 6 cm into the surface, and the negative `inset` thickens the slab inwards
    // from the wing's end.
    const Vec3 foot = SpoilerSeat(body, half, ahead) - kUp * 0.06f;
    target.AddSlab(
        {corner + Vec3(0.0f, 0.012f, -0.01f), corner + Vec3(0.0f, -0.022f, 0.25f), foot + kForward * 0.28f, foot},
        inset, Finish::Paint);
}

void RaceWing(const Bodywork& body, float rise, float chord, Panel& target) {
    const bool deck = HasDeck(body);
    const float half = SpoilerHalfWidth(body) * 1.06f;
    // Without a deck the wing sits lower and further back: a `rise` of 0.36 becomes 0.22 m, and
    // the tail moves from 10 to 22 cm behind the edge.
    const Vec3 tail = SpoilerSeat(body, 0.0f, deck ? -0.1f : -0.22f) + kUp * (deck ? rise : rise * 0.62f);
    const Vec3 tip = tail + Vec3(half, 0.0f, 0.03f);
    target.AddSolid({Aerofoil(tail, chord, 12.0f), Aerofoil(tip, chord * 0.92f, 12.0f)}, Finish::Carbon);
    target.AddSlab({tip + Vec3(0.0f, 0.05f, -0.03f), tip + Vec3(0.0f, 0.0f, chord), tip + Vec3(0.0f, -0.11f, chord),
                    tip + Vec3(0.0f, -0.12f, 0.06f)},
                   kRight * 0.012f, Finish::Paint);
    // One strut, halfway out, gives a pair once the half is mirrored.
    const float x = half * 0.5f;
    const Vec3 foot = SpoilerSeat(body, x, 0.13f) - kUp * 0.03f;
    target.AddSlab(
        {tail + Vec3(x, -0.03f, chord * 0.25f), tail + Vec3(x, -0.06f, chord * 0.6f), foot + kForward * 0.14f, foot},
        kRight * 0.016f, Finish::Carbon);
}

/// An intake that opens forwards at `mouth` and sinks into the surface `length` behind it.
void Scoop(const HeightField& surface, Vec2 mouth, Vec3 size, Finish finish, Panel& target) {
    // The points follow the surface beneath them, so the scoop keeps its height over a curved hood
    // or roof. Those at -0.2 lie below the surface and hide the lower edge.
    const auto section = [&](float back, float width, float height) {
        Path path;
        for (const Vec2& point : {Vec2(-1.0f, -0.2f), Vec2(-0.9f, 0.7f), Vec2(-0.7f, 0.98f), Vec2(0.0f, 1.05f),
                                  Vec2(0.7f, 0.98f), Vec2(0.9f, 0.7f), Vec2(1.0f, -0.2f)}) {
            // One on the centre line is completed by its mirror image.
            if (mouth.x == 0.0f && point.x < 0.0f) continue;
            const float x = mouth.x + point.x * width * size.x / 2.0f;
            const float z = mouth.y - back * size.z;
            path.push_back({x, surface(x, z) + point.y * height * size.y - 0.002f, z});
        }
        return path;
    };
    // A point one metre under the mouth's surface tells `AddSurface` which side is the inner one.
    const Vec3 inside(mouth.x, surface(mouth.x, mouth.y) - 1.0f, mouth.y - size.z);
    Path opening = section(0.03f, 0.88f, 0.8f);
    // The first three sections make a rim with some thickness, from the opening out to the full
    // outline. The last has height 0, which puts its points 2 mm under the surface and closes the
    // back.
    target.AddSurface({opening, section(0.0f, 0.88f, 0.8f), section(0.0f, 1.0f, 1.0f), section(0.3f, 1.03f, 0.92f),
                       section(0.65f, 0.96f, 0.55f), section(1.0f, 0.85f, 0.0f)},
                      finish, inside);
    // A centred scoop has a half section that starts at the top of the centre line, so it needs
    // this corner at the bottom to close the opening squarely.
    opening.push_back({mouth.x, opening.back().y, opening.back().z});
    target.AddPolygon(opening, kForward, Finish::Void);
}

void HoodScoop(const Bodywork& body, float x, Vec3 size, Panel& target) {
    const CarDesign& car = body.design;
    // The mouth is at 62% of the hood and the length at most 55% of it, so the scoop ends ahead of
    // the cowl. On a hood of 1 m a length of 0.8 is cut to 0.55, which leaves 7 cm.
    size.z = std::min(size.z, (car.NoseZ() - car.CowlZ()) * 0.55f);
    Scoop([&](float atX, float z) { return body.shell.Height(atX, z); }, {x, Lerp(car.CowlZ(), car.NoseZ(), 0.62f)},
          size, Finish::Paint, target);
}

void RoofScoop(const Bodywork& body, Panel& target) {
    const Extent roof = body.cabin.Roof();
    // With the mouth 18 cm behind the front edge, this leaves at least 12 cm of roof behind the
    // scoop.
    const float length = std::min(0.7f, roof.high.y - roof.low.y - 0.3f);
    Scoop([&](float x, float z) { return body.cabin.RoofHeight(x, z); }, {0.0f, roof.high.y - 0.18f},
          {0.4f, 0.08f, length}, Finish::Carbon, target);
}

void Blower(const Bodywork& body, Panel& target) {
    const float z = Lerp(body.design.CowlZ(), body.design.NoseZ(), 0.42f);
    const Vec3 base(0.0f, body.shell.Height(0.0f, z), z);
    target.AddBox(base + Vec3(0.075f, 0.0f, 0.0f), {0.15f, 0.12f, 0.36f}, Finish::Steel);
    // The ribs are 14 mm wider and 15 mm taller than the casing, so they stand out of it. Both
    // start at the centre line.
    for (const float along : Steps(-0.14f, 0.14f, 4))
        target.AddBox(base + Vec3(0.082f, 0.0f, along), {0.164f, 0.135f, 0.018f}, Finish::Chrome);
    // A radius of 64 mm at 62 mm from the centre line makes the trumpet just meet its mirror
    // image.
    const Vec3 mouth = base + Vec3(0.062f, 0.115f, 0.2f);
    target.AddTurned(mouth, kForward,
                     {{-0.36f, 0.0f}, {-0.33f, 0.045f}, {-0.05f, 0.055f}, {0.0f, 0.064f}, {-0.015f, 0.05f}}, 12,
                     Finish::Chrome);
    target.AddTurned(mouth, kForward, {{-0.015f, 0.05f}, {-0.016f, 0.0f}}, 12, Finish::DarkRed);
}

Vec3 OnRoof(const Bodywork& body, float across, float along, float above) {
    const Extent roof = body.cabin.Roof();
    const float x = roof.high.x * across;
    // On a roof from z -0.9 to 0.6, `along` 0 is at -0.74 and 1 at 0.4, which keeps parts off both
    // edges. A negative `above` sinks them in.
    const float z = Lerp(roof.low.y + 0.16f, roof.high.y - 0.2f, along);
    return {x, body.cabin.RoofHeight(x, z) + above, z};
}

void Fin(const Bodywork& body, Panel& target) {
    const Vec3 rear = OnRoof(body, 0.0f, 0.0f, -0.008f);
    const Vec3 front(0.0f, body.cabin.RoofHeight(0.0f, rear.z + 0.2f) - 0.004f, rear.z + 0.2f);
    target.AddSlab({rear, rear + Vec3(0.0f, 0.068f, -0.01f), rear + Vec3(0.0f, 0.06f, 0.06f), front}, kRight * 0.012f,
                   Finish::GlossBlack);
}

void Rails(const Bodywork& body, Panel& target) {
    constexpr float kAcross = 0.8f;
    // The two ends are sunk 2 cm into the roof and the points between them stand 4 cm above it, so
    // the tube bends down into its own feet.
    Path rail{OnRoof(body, kAcross, 0.0f, -0.02f)};
    for (const float along : Steps(0.07f, 0.93f, 4)) rail.push_back(OnRoof(body, kAcross, along, 0.04f));
    rail.push_back(OnRoof(body, kAcross, 1.0f, -0.02f));
    target.AddTube(rail, 0.018f, Finish::Steel);
}

void CrossBars(const Bodywork& body, float height, Panel& target) {
    for (const float along : {0.2f, 0.8f}) {
        const Vec3 foot = OnRoof(body, 0.82f, along, -0.02f);
        // `height` is not counted from the roof, so the bar is level however the roof curves, and
        // its foot alone follows the roof.
        target.AddTube({{0.0f, height, foot.z}, {foot.x - 0.04f, height, foot.z}, foot}, 0.016f, Finish::Plastic);
    }
}

void RoofBox(const Bodywork& body, Panel& target) {
    const float height = body.design.size.height + 0.045f;
    const Vec3 rear = OnRoof(body, 0.0f, 0.0f, 0.0f);
    const Vec3 front = OnRoof(body, 0.0f, 1.0f, 0.0f);
    // With 1 m between the two points the box is 1.3 m long. When there is no deck, the shift
    // below puts its rear end at `rear.z` and the extra 0.3 m hangs over the front.
    const float length = Clamp(front.z - rear.z + 0.3f, 1.1f, 1.7f);
    // It leaves the rear edge of the roof free for a spoiler.
    const float middle = std::max((front.z + rear.z) / 2.0f, HasDeck(body) ? -kInfinity : rear.z + length / 2.0f);
    CrossBars(body, height, target);
    Net net;
    // The rings run from the rear to the front, with z as a share of the length. Those at the ends
    // have no width or height, so they shrink to a point and close the box.
    for (const Vec3& ring :
         {Vec3(0.0f, 0.0f, -0.5f), Vec3(0.8f, 0.8f, -0.49f), Vec3(1.0f, 1.0f, -0.4f), Vec3(1.0f, 1.0f, 0.0f),
          Vec3(0.9f, 0.75f, 0.3f), Vec3(0.65f, 0.35f, 0.47f), Vec3(0.0f, 0.0f, 0.5f)}) {
        Path& path = net.emplace_back();
        for (const Vec2& point : {Vec2(0.0f, -0.06f), Vec2(0.27f, -0.06f), Vec2(0.33f, 0.0f), Vec2(0.31f, 0.09f),
                                  Vec2(0.22f, 0.145f), Vec2(0.0f, 0.16f)}) {
            path.push_back({point.x * ring.x, height + 0.07f + point.y * ring.y, middle + ring.z * length});
        }
    }
    target.AddSurface(net, Finish::GlossBlack);
}

void Basket(const Bodywork& body, Panel& target) {
    const float height = body.design.size.height + 0.05f;
    const Vec3 rear = OnRoof(body, 0.85f, 0.0f, 0.0f);
    const Vec3 front = OnRoof(body, 0.85f, 1.0f, 0.0f);
    CrossBars(body, height, target);
    // Two hoops with cut corners make the basket's rim, and the short posts below span the 10 cm
    // between them.
    for (const float y : {height, height + 0.1f}) {
        target.AddTube({{0.0f, y, front.z},
                        {front.x - 0.06f, y, front.z},
                        {front.x, y, front.z - 0.06f},
                        {rear.x, y, rear.z + 0.06f},
                        {rear.x - 0.06f, y, rear.z},
                        {0.0f, y, rear.z}},
                       0.015f, Finish::Plastic);
    }
    for (const float along : Steps(0.1f, 0.9f, 3)) {
        const float z = Lerp(rear.z, front.z, along);
        target.AddBox({front.x / 2.0f, height, z}, {front.x, 0.014f, 0.05f}, Finish::Plastic);
        target.AddBox({front.x, height + 0.05f, z}, {0.016f, 0.1f, 0.02f}, Finish::Plastic);
    }
    target.AddBox({front.x * 0.42f, height + 0.05f, front.z + 0.02f}, {front.x * 0.84f, 0.075f, 0.05f},
                  Finish::Plastic);
    // Four lamps end at 80% of the basket's half width, inside the housing's 84%, and stand 5 mm
    // out of its front.
    for (const float across : Steps(0.1f, 0.72f, 3)) {
        target.AddBox({front.x * across, height + 0.05f, front.z + 0.045f}, {front.x * 0.16f, 0.05f, 0.01f},
                      Finish::HeadLamp);
    }
}

}  // namespace

const AccessoryTable& HighAccessories() {
    // The table is built on the first call and then kept, so references to it stay valid.
    static const AccessoryTable accessories{
        {"lip", [](auto& body, auto& target) { Lip(body, 0.025f, 0.02f, Finish::Paint, target); }},
        {"lip.black", [](auto& body, auto& target) { Lip(body, 0.055f, 0.03f, Finish::Carbon, target); }},
        {"ducktail", [](auto& body, auto& target) { Lip(body, 0.13f, 0.06f, Finish::Paint, target); }},
        {"wing.hoop", HoopWing},
        {"wing.low", [](auto& body, auto& target) { RaceWing(body, 0.17f, 0.26f, target); }},
        {"wing.race", [](auto& body, auto& target) { RaceWing(body, 0.36f, 0.34f, target); }},
        {"scoop.low",
         [](auto& body, auto& target) {
             HoodScoop(body, 0.0f, {0.56f, 0.05f, 0.7f}, target);
         }},
        {"scoop.twin",
         [](auto& body, auto& target) {
             // The scoop reaches from about 0.12 to 0.36 m, clear of the centre line, so it is
             // built whole and its mirror image is the second one.
             HoodScoop(body, 0.24f, {0.24f, 0.05f, 0.6f}, target);
         }},
        {"scoop.tall",
         [](auto& body, auto& target) {
             HoodScoop(body, 0.0f, {0.5f, 0.1f, 0.8f}, target);
         }},
        {"blower", Blower},
        {"roofScoop", RoofScoop},
        {"fin", Fin},
        {"rails", Rails},
        {"roofBox", RoofBox},
        {"basket", Basket},
    };
    return accessories;
}

}  // namespace kv::coachwork
