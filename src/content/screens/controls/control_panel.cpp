/*
 * Draws the touch widgets and hands them over with no input behind them. A widget is a zone, the
 * rectangle whose place the layout decides, with a picture inside it. The controller is given the
 * zones, and the returned struct adds the parts that input has to move, such as the wheel and the
 * knobs. Button pictures share one kind of face that carries an unlit glow, and the glow is found
 * again from the zone, so a zone has to get its face before its pressed look is asked for.
 */
#include "content/screens/controls/control_panel.h"

#include "content/kit/kit.h"
#include "vehicles/input/custom_controller.h"
#include "vehicles/input/simple_joystick.h"

namespace kv {
using namespace kit;
namespace {

// Dark glass in a light rim reads over snow and over asphalt alike.
constexpr Color kGlass = kNight.WithAlpha(0.34f);
constexpr Color kRim = kWhite.WithAlpha(0.5f);
constexpr Color kInk = kWhite.WithAlpha(0.88f);
constexpr float kRimWidth = 4.0f;

constexpr float kArrowSize = 210.0f;
constexpr float kArrowInset = 137.5f;  // The middle of the basic layout's zone.
constexpr float kPedalRadius = 44.0f;
constexpr float kWheelSize = 400.0f;
// Leaves 12 of the track showing on either side of the knob: (148 - 124) / 2.
constexpr float kKnobSize = 124.0f;
constexpr float kTrackWidth = 148.0f;

/// The rectangle that takes the touches; the layout gives it its place and size.
RectTransform& Zone(Object& parent, std::string name, Align corner) {
    // Both anchors sit on one corner, so the zone does not stretch with its parent, and its
    // position is an offset from that corner.
    RectTransform& zone = Box(parent, std::move(name)).Hidden().Frame();
    zone.anchorMin = zone.anchorMax = FractionOf(corner);
    return zone;
}

Node<Image> Glass(Object& parent, float radius) {
    const auto glass = Fill(parent, kGlass, radius);
    glass->borderWidth = kRimWidth;
    glass->borderColor = kRim;
    return glass;
}

Node<Image> ButtonFace(RectTransform& zone, Vec2 size, float radius, Color lit) {
    const auto face = Glass(zone.Owner(), radius).Sized(size);
    // Floating keeps the glow out of the column that the pedals make of this face. The CanvasGroup
    // starts at alpha 0, and raising that one number brings in the wash and its border together.
    const auto glow = Box(face, "Pressed").Floating();
    glow.Add<CanvasGroup>().alpha = 0.0f;
    const auto wash = Fill(glow, lit.WithAlpha(0.45f), radius);
    wash->borderWidth = kRimWidth;
    wash->borderColor = lit;
    return face;
}

RectTransform& Arrow(Object& parent, std::string name, std::string_view icon, Align side) {
    RectTransform& zone = Zone(parent, std::move(name), Align::BottomLeft);
    const auto face = ButtonFace(zone, Vec2(kArrowSize), Image::kRound, kAccent);
    // The picture hangs from one edge of its zone and not from the middle, so it stays 137.5 from
    // that edge when the zone gets wider. The sign turns the inset inwards: +137.5 from the left
    // edge, -137.5 from the right one.
    face.Frame().anchorMin = face.Frame().anchorMax = FractionOf(side);
    face.Frame().anchoredPosition.x = side == Align::Left ? kArrowInset : -kArrowInset;
    Icon(face, icon, 150.0f, kInk);
    return zone;
}

void AddTreads(Object& pedal, int count, float width) {
    for (int i = 0; i < count; ++i) Fill(pedal, kRim, Image::kRound).Sized({width, 10.0f});
}

/// It has no caption, since it is mirrored on the left half of the screen.
RectTransform& GasPedal(Object& parent) {
    RectTransform& zone = Zone(parent, "Gas", Align::BottomRight);
    const auto face = ButtonFace(zone, {190.0f, 310.0f}, kPedalRadius, kGood).Column(kSpace, {}, Align::Center);
    Icon(face, "chevron-double-up", 116.0f, kInk);
    AddTreads(face, 3, 104.0f);
    return zone;
}

RectTransform& BrakePedal(Object& parent) {
    RectTransform& zone = Zone(parent, "Brake", Align::BottomRight);
    const auto face = ButtonFace(zone, {220.0f, 180.0f}, kPedalRadius, kBad).Column(kGap, {}, Align::Center);
    AddTreads(face, 2, 132.0f);
    Heading(face, "Touch.Brake").TypeSize(kButtonSize).Tint(kInk).Centered()->upperCase = true;
    return zone;
}

RectTransform& HandbrakeButton(Object& parent) {
    RectTransform& zone = Zone(parent, "Handbrake", Align::BottomRight);
    const auto face = ButtonFace(zone, Vec2(180.0f), Image::kRound, kAccentDeep);
    // The sign on a dashboard: a P in a ring, between two brake shoes.
    Fill(face, kInk, Image::kRound).Sized(Vec2(88.0f))->ringWidth = 7.0f;
    // The starts are half a turn apart, which puts the two arcs opposite each other. With a sweep
    // of 360 the amount is a share of the whole ring, so 70 / 360 leaves an arc of 70 degrees.
    for (const float start : {55.0f, 235.0f}) {
        const auto shoe = Fill(face, kInk, Image::kRound).Sized(Vec2(120.0f));
        shoe->ringWidth = 7.0f;
        shoe->fill = Image::Fill::Radial;
        shoe->fillStart = start;
        shoe->fillSweep = 360.0f;
        shoe->fillAmount = 70.0f / 360.0f;
    }
    Icon(face, "parking", 58.0f, kInk).Frame().anchoredPosition.x = 2.0f;
    return zone;
}

RectTransform& SteeringWheel(RectTransform& zone) {
    constexpr float kGrip = 48.0f;
    constexpr float kHub = 132.0f;
    // What is left between grip and hub: (400 - 132) / 2 - 48 = 86. A spoke that is set in by the
    // grip's 48 then ends at 134, where the hub begins.
    constexpr float kSpoke = (kWheelSize - kHub) * 0.5f - kGrip;
    const auto wheel = Box(zone.Owner(), "Picture").Sized(Vec2(kWheelSize));
    const auto ring = [&wheel](float size, float width, Color color) {
        const auto band = Fill(wheel, color, Image::kRound).Sized(Vec2(size));
        band->ringWidth = width;
        return band;
    };
    ring(kWheelSize, kGrip, kGlass);
    ring(kWheelSize, kRimWidth, kRim);
    // The inner rim is sized by its outer edge: 400 - 2 * (48 - 4) = 312. Its width of 4 brings it
    // to 304 across, level with the inside of the grip.
    ring(kWheelSize - 2.0f * (kGrip - kRimWidth), kRimWidth, kRim);
    Glass(wheel, kTight).Place(Align::Left, {kGrip, 0.0f}, {kSpoke, 44.0f});
    Glass(wheel, kTight).Place(Align::Right, {-kGrip, 0.0f}, {kSpoke, 44.0f});
    Glass(wheel, kTight).Place(Align::Bottom, {0.0f, kGrip}, {44.0f, kSpoke});
    Icon(Glass(wheel, Image::kRound).Sized(Vec2(kHub)), "flag-checkered", 64.0f, kInk);
    Fill(wheel, kAccent, 4.0f).Place(Align::Top, {}, {22.0f, kGrip});
    // The picture is returned and not the zone, so it can turn while the rectangle that takes the
    // touches stays still.
    return wheel.Frame();
}

ControlPanel::Slider SliderIn(RectTransform& zone, bool upright) {
    // The knob travels the zone less its margin, and just fits the track at either end.
    const float ends = (SimpleJoystick::kZoneMargin - kTrackWidth) * 0.5f;
    // The inset comes off both ends, so a zone of length L gives a track of L - kZoneMargin + 148.
    // The knob's centre covers L - kZoneMargin and so stops 74 from the track's end, in the middle
    // of the round cap.
    const auto track = Glass(zone.Owner(), Image::kRound).Stretch(ends);
    // `inwards` is a unit step away from the edge that the mark is placed on, with y pointing up.
    // kPadding gives it its length.
    const auto mark = [&track](std::string_view icon, Align side, Vec2 inwards) {
        Icon(track, icon, 0.0f, kInk).Place(side, inwards * kPadding, Vec2(84.0f));
    };
    if (upright) {
        mark("chevron-double-up", Align::Top, {0.0f, -1.0f});
        mark("chevron-down", Align::Bottom, {0.0f, 1.0f});
    } else {
        mark("chevron-left", Align::Left, {1.0f, 0.0f});
        mark("chevron-right", Align::Right, {-1.0f, 0.0f});
    }
    const auto knob = Fill(zone.Owner(), kWhite.WithAlpha(0.7f), Image::kRound).Sized(Vec2(kKnobSize));
    Icon(knob, upright ? "speedometer" : "steering", 68.0f, kNight.WithAlpha(0.8f));
    return {track, knob};
}

}  // namespace

ControlPanel BuildControlPanel(Object& parent) {
    const auto panel = Box(parent, "Panel").Hidden();
    Object& steering = Box(panel, "Steering");
    Object& pedals = Box(panel, "Pedals");

    // The panel is inactive at this point, so this function and then its caller can fill in the
    // controller before it comes to life.
    auto& controller = panel.Add<CustomController>();
    controller.Left = Arrow(steering, "Left", "chevron-left", Align::Left);
    controller.Right = Arrow(steering, "Right", "chevron-right", Align::Right);
    controller.Gas = GasPedal(pedals);
    controller.Rear = BrakePedal(pedals);
    controller.Handbrake = HandbrakeButton(panel);
    controller.Wheel = Zone(panel, "Wheel", Align::BottomLeft);
    controller.HorizontalSlider = Zone(panel, "Steering slider", Align::BottomLeft);
    controller.VerticalSlider = Zone(panel, "Gas slider", Align::BottomRight);
    // The last three initialisers draw into zones that were set just above, so those assignments
    // have to come first.
    return {.controller = controller,
            .steering = steering,
            .pedals = pedals,
            .wheel = SteeringWheel(*controller.Wheel),
            .horizontal = SliderIn(*controller.HorizontalSlider, false),
            .vertical = SliderIn(*controller.VerticalSlider, true)};
}

void BuildGearFace(RectTransform& zone) {
    // The size can stay empty, because Stretch makes the face follow the zone.
    const auto face = ButtonFace(zone, {}, Image::kRound, kAccent).Stretch().Column(0.0f, {}, Align::Center);
    face->borderColor = kAccent;
    Icon(face, "chevron-double-up", 130.0f, kAccent);
    Heading(face, "Touch.Shift").Tint(kInk).Centered()->upperCase = true;
}

// The zone must already hold a ButtonFace, whose glow brings the CanvasGroup that is looked up
// here. The wheel and slider zones are built without one.
CanvasGroup& PressedLookOf(const RectTransform& button) {
    return *button.Owner().FindInChildren<CanvasGroup>();
}

}  // namespace kv
