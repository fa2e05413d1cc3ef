/*
 * Builds the speed displays of a race: a corner dial with revs and gear, a large drag gauge with
 * its gear button, and readouts that float by the car. Both dials are put together from the same
 * face, arcs, readout and gear badge, and Arc turns shares of the sweep into degrees so that
 * callers need no angles. The drag gauge and the floating readouts start hidden, and their
 * components hold the texts to update; the corner dial gives its speed text back to the caller.
 */
#include "content/screens/controls/touch_controls.h"
#include "content/screens/race/race_canvas.h"
#include "content/screens/race/race_screens.h"
#include "engine/render/camera.h"
#include "ui/race/game_canvas.h"
#include "ui/race/rpm.h"
#include "ui/race/speed_dial.h"
#include "ui/race/vehicle_speed.h"

namespace kv {

using namespace kit;

namespace {

// Both dials open downwards. Degrees, clockwise from the top.
constexpr float kDialStart = -125.0f;
// The sweep ends at -125 + 250 = 125, so the dial is even on both sides and leaves a gap of 110
// degrees at the bottom.
constexpr float kDialSweep = 250.0f;

/// Keeps its text over a point that travels with `carrier`.
class PinnedToWorld final : public Component {
public:
    static constexpr int kStepOrder = 1000;  ///< After the cameras have moved.

    PinnedToWorld(Object& carrierObject, Vec3 localPoint) : carrier(carrierObject), point(localPoint) {}

private:
    void OnLateFrame() override {
        const Camera* camera = Camera::Main();
        // Without a main camera the text stays where it was last placed.
        if (camera)
            RectTransform::Of(Owner()).SetScreenPosition(Vec2(camera->WorldToScreen(carrier->PointToWorld(point))));
    }

    Ref<Object> carrier;
    Vec3 point;
};

Node<Image> DialFace(Object& parent) {
    const auto face = Fill(parent, kNight.WithAlpha(0.74f), Image::kRound).Named("Dial");
    face->borderWidth = 2.0f;
    face->borderColor = kOutline;
    return face;
}

/// A band `inset` inside the dial's edge, between two shares of its sweep.
Node<Image> Arc(Object& face, Color color, float inset, float width, float from = 0.0f, float to = 1.0f) {
    const auto arc = Fill(face, color, Image::kRound).Stretch(inset);
    arc->ringWidth = width;
    arc->fill = Image::Fill::Radial;
    // Shares of 0.5 to 1.0, for example, start at -125 + 125 = 0, the top of the dial, and sweep
    // 125 degrees.
    arc->fillStart = kDialStart + kDialSweep * from;
    arc->fillSweep = kDialSweep * (to - from);
    return arc;
}

// The box and the unit's offset scale with size: at 78 the number gets about 164 by 98, and the
// unit sits about 45 below its centre.
Node<Text> Readout(Object& face, float size, float y) {
    const auto speed =
        Title(face).TypeSize(size).Centered().Place(Align::Center, {0.0f, y}, {size * 2.1f, size * 1.25f});
    speed->SetText("0");
    Caption(face, "hud.kmh").TypeSize(22.0f).Centered().Place(Align::Center, {0.0f, y - size * 0.58f}, {140.0f, 30.0f});
    return speed;
}

Node<Text> GearBadge(Object& face, float size) {
    const auto badge = Fill(face, kText, kGap * 0.75f).Place(Align::Bottom, {0.0f, kGap}, Vec2(size));
    return Heading(badge).TypeSize(size * 0.72f).Tint(kNight).Centered();
}

}  // namespace

Node<Text> BuildSpeedDial(Object& parent, GameCanvas& canvas) {
    constexpr int kTicks = 10;
    constexpr float kHalfTick = 0.004f;
    const auto face = DialFace(parent).Place(Align::TopRight, {-kMargin, -kSpace}, Vec2(256.0f));
    Arc(face, kFaint, 10.0f, 14.0f, 0.0f, SpeedDial::kRedlineStart);
    Arc(face, kBad.WithAlpha(0.45f), 10.0f, 14.0f, SpeedDial::kRedlineStart, 1.0f);
    for (int tick = 0; tick <= kTicks; ++tick) {
        // Eleven ticks, with centres squeezed into 0.004 to 0.996. Each is 0.008 of the sweep, or
        // 2 degrees, so the first and last end exactly at the ends of the dial.
        const float at = Lerp(kHalfTick, 1.0f - kHalfTick, static_cast<float>(tick) / kTicks);
        Arc(face, kMuted, 30.0f, 8.0f, at - kHalfTick, at + kHalfTick);
    }

    auto& dial = face.Add<SpeedDial>();
    dial.gameCanvas = canvas;
    dial.normal = kAccent;
    dial.redline = kBad;
    // It has the inset and width of the two track arcs, so it covers them exactly as it fills. A
    // fillAmount of 0 leaves it empty at the start.
    dial.revs = Arc(face, kAccent, 10.0f, 14.0f);
    dial.revs->fillAmount = 0.0f;
    dial.gear = GearBadge(face, 48.0f);
    return {*Readout(face, 78.0f, 14.0f), face, face};
}

RPM& BuildDragGauge(Object& parent) {
    constexpr int kSegments = 36;
    constexpr float kSegmentFill = 0.76f;
    const auto holder = Box(parent, "Drag").Hidden();
    auto& gauge = holder.Add<RPM>();

    const auto face = DialFace(holder).Place(Align::BottomLeft, {kMargin, kPadding}, Vec2(400.0f));
    for (int i = 0; i < kSegments; ++i) {
        const auto start = static_cast<float>(i);
        // Each of the 36 slots spans about 6.9 degrees and 76% of it is drawn, which leaves a gap
        // of about 1.7 degrees between segments.
        gauge.rpmImages.push_back(
            Arc(face, gauge.WhitePassive, 14.0f, 40.0f, start / kSegments, (start + kSegmentFill) / kSegments));
    }
    // Laid out so that the gauge's turn brings it inside the green segments.
    gauge.RecommendZone = Arc(face, kGood, 62.0f, 6.0f, 0.03f, 0.33f);
    gauge.currentSpeed = Readout(face, 104.0f, 24.0f);
    gauge.info = GearBadge(face, 88.0f);

    const auto gear = BuildGearButton(holder).Place(Align::BottomRight, {-kMargin, 104.0f}, Vec2(280.0f));
    gauge.gearButton = gear.Root();
    Chip(holder, "hud.shift_hint", kPanel)
        .Place(Align::BottomRight, {-kMargin, kPadding}, {0.0f, 46.0f})
        .Fit(true, false);
    return gauge;
}

VehicleSpeed& BuildWorldSpeedometer(Object& parent) {
    Object& carrier = parent.AddChild("Speedometer");
    carrier.SetActive(false);
    auto& speedometer = carrier.Add<VehicleSpeed>();
    // A child of the carrier, so the readouts are hidden and shown with it. Their points are local
    // to the carrier too, so they follow the car only while the carrier moves with it.
    const auto canvas = NewCanvas(&carrier, "Readouts", kSceneOrder - 1);
    // Beside the car as the camera sees it; and over the bonnet, for the driver.
    for (const Vec3& point : {Vec3(-1.7f, 0.6f, 0.0f), Vec3(0.0f, 0.6f, 4.0f)}) {
        const auto readout = Title(canvas).Centered().Shadowed().Sized({200.0f, 80.0f});
        readout.Add<PinnedToWorld>(carrier, point);
        speedometer.speedInfo.push_back({readout});
    }
    return speedometer;
}

}  // namespace kv
