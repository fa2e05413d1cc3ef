/*
 * Builds a wheel as one panel, turned round the x axis with its outer face towards positive x.
 * Turned profiles are lists of points, each a place along the axis and a radius. The tyre is open
 * in the middle of its outer face, and the rim fills that opening with a lip, a dark barrel, a
 * backing disc, a hub and the spokes. Both halves work from the same rim radius, and their edges
 * overlap a little so that no gap shows.
 */
#include "content/cars/coachwork/wheel.h"

namespace kv::coachwork {
namespace {

constexpr int kSegments = 26;

void AddTyre(const CarDesign::Wheel& size, bool whitewall, Panel& wheel) {
    constexpr float kKnob = 0.016f;
    const float face = size.width / 2.0f;
    const float rim = size.radius * size.rim;
    // The knobs need room to stand out, so a knobbly tread is turned 0.016 lower.
    const float tread = size.radius - (size.knobbly ? kKnob : 0.0f);
    const float wall = Lerp(rim, tread, 0.5f);
    wheel.AddTurned({}, kRight,
                    {{-face, 0.0f},
                     {-face, tread - 0.025f},
                     {0.03f - face, tread},
                     {face - 0.035f, tread},
                     {face - 0.008f, tread - 0.014f},
                     {face + 0.004f, wall}},
                    kSegments, Finish::Rubber);
    // A strip of its own, because it may have another finish. It starts at the last point of the
    // profile above and ends 0.004 inside the rim's radius, under the lip.
    wheel.AddTurned({}, kRight, {{face + 0.004f, wall}, {face - 0.008f, rim - 0.004f}}, kSegments,
                    whitewall ? Finish::Plate : Finish::Rubber);
    if (!size.knobbly) return;
    constexpr int kKnobs = 26;
    for (int i = 0; i < kKnobs; ++i) {
        const Quat turn = AngleAxis(360.0f * static_cast<float>(i) / kKnobs, kRight);
        // Knobs alternate between the two halves of the tread. Their number has to be even, or the
        // last and the first would sit side by side.
        const float x = (i % 2 == 0 ? 0.5f : -0.5f) * face;
        wheel.AddBox(turn * Vec3(x, size.radius - 0.026f, 0.0f), {face, 0.048f, 0.1f}, Finish::Rubber, turn);
    }
}

/// `side` is 0 for a single spoke, and -1 or 1 for the halves of a pair.
void AddSpoke(const RimStyle& style, float face, float radius, float angle, float side, Panel& wheel) {
    constexpr float kThickness = 0.035f;
    Net net;
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        // The bend is quickest near the hub: halfway along, t * (1.6 - 0.6 * t) is 0.65, so 65% of
        // the change in depth is done.
        const float x = face - radius * Lerp(style.depth.x, style.depth.y, t * (1.6f - 0.6f * t));
        // Both ends run on into the hub and the lip, which hides where the spoke stops.
        const float y = radius * Lerp(style.hub * 0.7f, 1.0f - style.lip * 0.7f, t);
        const float z = radius * side * Lerp(style.split.x, style.split.y, t);
        const float half = radius * Lerp(style.width.x, style.width.y, t) / 2.0f;
        const Quat turn = AngleAxis(angle + style.twist * t * t, kRight);
        // Puts the middle of a split spoke at distance y from the axis, not beyond it. The max
        // keeps the root real where the split is wider than y.
        const float reach = std::sqrt(std::max(y * y - z * z, 0.0f));
        net.push_back({turn * Vec3(x - kThickness, reach, z - half * 1.2f), turn * Vec3(x, reach, z - half),
                       turn * Vec3(x, reach, z + half), turn * Vec3(x - kThickness, reach, z + half * 1.2f)});
    }
    wheel.AddSurface(net, Finish::Rim, net[1][0] - kRight);
}

void AddRim(const RimStyle& style, float face, float radius, Panel& wheel) {
    const float inner = radius * (1.0f - style.lip);
    const float hubFace = face - radius * style.depth.x + 0.004f;
    const float hub = radius * style.hub;
    // Behind the deeper end of the spokes. They are 0.035 thick, so at least 0.006 stays free
    // between them and the disc.
    const float back = std::min(hubFace, face - radius * style.depth.y) - 0.045f;
    wheel.AddTurned({}, kRight,
                    {{face - 0.01f, radius + 0.004f},
                     {face + 0.002f, radius - 0.006f},
                     {face - 0.004f - radius * style.depth.y, inner}},
                    kSegments, style.chromeLip ? Finish::Chrome : Finish::Rim);
    wheel.AddTurned({}, kRight, {{face - 0.004f - radius * style.depth.y, inner}, {back - 0.03f, inner * 0.8f}},
                    kSegments, Finish::Void);
    // Wider than the barrel's end at 0.8, because 16 sides are coarser than 26: the middle of a
    // side lies at 0.83 * cos(11.25°), about 0.814.
    wheel.AddTurned({}, kRight, {{back - 0.03f, inner * 0.83f}, {back, inner * 0.78f}, {back, 0.0f}}, 16, Finish::Iron);
    wheel.AddTurned({}, kRight, {{back, hub * 1.05f}, {hubFace, hub}, {hubFace + 0.004f, hub * 0.5f}},
                    style.hub > 0.4f ? 20 : 10, Finish::Rim);
    if (style.hubCap) {
        wheel.AddTurned({}, kRight, {{hubFace, hub * 0.78f}, {hubFace + 0.026f, hub * 0.6f}, {hubFace + 0.04f, 0.0f}},
                        16, Finish::Chrome);
    } else {
        wheel.AddTurned({}, kRight, {{hubFace + 0.002f, hub * 0.54f}, {hubFace + 0.006f, 0.0f}},
                        style.hub > 0.4f ? 20 : 10, Finish::RimShade);
    }

    // Without a split both halves would fall on the same place, so a single spoke is made.
    const bool paired = style.split != Vec2();
    for (int i = 0; i < style.spokes; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(style.spokes);
        AddSpoke(style, face, radius, angle, paired ? 1.0f : 0.0f, wheel);
        if (paired) AddSpoke(style, face, radius, angle, -1.0f, wheel);
    }
}

}  // namespace

Panel MakeWheel(const CarDesign::Wheel& size, const RimStyle& style) {
    Panel wheel;
    AddTyre(size, style.whitewall, wheel);
    AddRim(style, size.width / 2.0f, size.radius * size.rim, wheel);
    return wheel;
}

}  // namespace kv::coachwork
