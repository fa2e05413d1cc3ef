/*
 * Plays pointer events against buttons, toggles, sliders, lists, panels and a colour picker, and
 * checks who reacts and in what order. Bound callbacks append names to `heard`, which a test
 * compares with the sequence it expects. Down, Move, Up and Tap feed the input, while Run and
 * Frames let time pass for whatever coasts, fades or springs back.
 */
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/canvas_test.h"

namespace kv {
namespace {

using testing::ElementsAre;

class UiInput : public CanvasTest {
protected:
    Button& AddButton(Object& object, const std::string& name) {
        return object.Add<Button>().Bind(name, canvas, [this, name] { heard.push_back(name); });
    }

    /// Ten buttons "0".."9", each 100 high, in a window 300 high.
    ScrollView& AddList() {
        ScrollView& view = Box(root, {}, {400, 300}).Add<ScrollView>();
        Object& content = view.Content().Owner();
        content.Add<ColumnLayout>();
        for (int i = 0; i < 10; ++i) AddButton(Box(content, {}, {0, 100}), std::to_string(i));
        return view;
    }

    // Empties the list as it returns it, so the next check sees only what came later.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    const Vec2 kSpot{50, 50};
    std::vector<std::string> heard;
};

class Pedal final : public Component, public PointerHandler {
public:
    // Presses less releases: back at 0 once each press has had its one release, and below 0 if a
    // release came twice.
    int held = 0;

    void OnPointerDown(const PointerEvent& /*event*/) override { ++held; }
    void OnPointerUp(const PointerEvent& /*event*/) override { --held; }
};

TEST_F(UiInput, AClickNeedsPressAndReleaseOnAnEnabledButton) {
    Button& button = AddButton(Box(root, {}, {100, 100}), "go");
    button.Owner().AddChild("Icon").Add<Image>();
    Control::onAnyClicked.Subscribe(&canvas, [this](Control&) { heard.push_back("sound"); });
    Tap(kSpot);
    EXPECT_THAT(TakeHeard(), ElementsAre("sound", "go"));

    // A press that leaves before release, one that arrives from outside, and a full tap on a
    // disabled button must all stay silent.
    Down(kSpot);
    Up({500, 500});
    Down({500, 500});
    Up(kSpot);
    button.interactable = false;
    Tap(kSpot);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(UiInput, TheFrontmostThingDecides) {
    AddButton(Box(root, {}, {100, 100}), "back");
    Canvas& other = Object::Create("Other").Add<Canvas>();
    CanvasGroup& group = other.Owner().Add<CanvasGroup>();
    Object& window = Box(other.Owner(), {}, {10, 10});
    AddButton(Box(window, {}, {100, 100}), "front");

    Tap(kSpot);
    EXPECT_THAT(TakeHeard(), ElementsAre("front"));
    // A disabled group still stops the tap: neither its own button nor the one behind hears it.
    group.interactable = false;
    Tap(kSpot);
    EXPECT_THAT(TakeHeard(), ElementsAre());
    // From here on the group stays disabled, so a tap that reached it would be lost. Each of the
    // three "back"s therefore proves the tap got past it: by not blocking, by lying behind, and by
    // being masked.
    group.blocksRaycasts = false;
    Tap(kSpot);
    group.blocksRaycasts = true;
    other.sortOrder = -1;
    Tap(kSpot);
    other.sortOrder = 1;
    // The window is only 10 by 10, so its mask cuts off the part of the button under the tap at
    // (50, 50).
    window.Add<Mask>();
    Tap(kSpot);
    EXPECT_THAT(heard, ElementsAre("back", "back", "back"));
}

TEST_F(UiInput, FingersAreIndependentAndAlwaysReleased) {
    Pedal& gas = Box(root, {}, {100, 100}).Add<Pedal>();
    Pedal& brake = Box(root, {200, 0}, {100, 100}).Add<Pedal>();
    Down(kSpot, 1);
    Down({250, 50}, 2);
    Down({900, 900}, 3);
    EXPECT_EQ(gas.held + brake.held, 2);
    EXPECT_TRUE(Pointers::IsHeldByUi(2));
    EXPECT_FALSE(Pointers::IsHeldByUi(3));

    // The pedal goes away under finger 1, which then lifts elsewhere. It must be released once in
    // all, and finger 2 must keep its own pedal.
    gas.Owner().SetActive(false);
    Up({900, 900}, 1);
    EXPECT_EQ(gas.held, 0);
    EXPECT_EQ(brake.held, 1);

    // A frame passes before finger 2 lifts, so the release comes after its target was destroyed.
    // `brake` must not be read from here on.
    brake.Owner().Destroy();
    Frames(1);
    Up({260, 50}, 2);
    Frames(1);
    EXPECT_FALSE(IsPointerOverUi());
}

TEST_F(UiInput, TwoFingersOnOneButtonClickOnce) {
    AddButton(Box(root, {}, {100, 100}), "buy");
    Down(kSpot, 1);
    Down(kSpot, 2);
    Up(kSpot, 1);
    Up(kSpot, 2);
    EXPECT_THAT(heard, ElementsAre("buy"));
}

TEST_F(UiInput, AClosingPanelSwallowsTheSecondTap) {
    AddButton(Box(root, {}, {100, 100}), "behind");
    PanelTween& panel = root.AddChild("Panel").Add<PanelTween>();
    AddButton(Box(panel.Owner(), {}, {100, 100}), "close").onClick.Subscribe(&panel, [&] { panel.OpenClose(); });
    panel.Snap(false);
    // With game time stopped, the panel can only finish if it moves in real time.
    Time::SetScale(0.0f);

    panel.OpenClose();
    Run(0.3);
    Tap(kSpot);
    // Lands while the panel fades out: it must neither close it again, which would reopen it, nor
    // fall through to the button behind.
    Tap(kSpot);
    EXPECT_THAT(TakeHeard(), ElementsAre("close"));
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_TRUE(panel.Owner().IsActive());

    Run(0.3);
    EXPECT_FALSE(panel.Owner().IsActive());
    Tap(kSpot);
    EXPECT_THAT(heard, ElementsAre("behind"));
}

TEST_F(UiInput, APanelReopenedWhileClosingStaysOpen) {
    PanelTween& panel = root.AddChild("Panel").Add<PanelTween>();
    panel.Snap(true);
    panel.Close(1.0f);
    Run(0.5);
    // A closing panel already counts as not open, so this turns it round. It goes on from its
    // present alpha, and the end of the abandoned closing must not switch it off later.
    panel.OpenClose(1.0f);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_NEAR(panel.Alpha(), 0.5f, 0.05f);
    Run(1.1);
    EXPECT_TRUE(panel.Owner().IsActive());
    EXPECT_EQ(panel.Alpha(), 1.0f);
}

TEST_F(UiInput, AGroupKeepsOneToggleOnAndTellsOnlyOfChanges) {
    ToggleGroup& group = root.Add<ToggleGroup>();
    // The return type is spelled out because plain deduction would drop the reference and return a
    // copy.
    const auto add = [&](std::string name, float x) -> Toggle& {
        Toggle& toggle = Box(root, {x, 0}, {100, 100}).Add<Toggle>();
        toggle.SetGroup(&group);
        return toggle.Bind(name, canvas, [this, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    };
    Toggle& a = add("a", 0);
    Toggle& b = add("b", 200);
    Object& tick = b.Owner().AddChild("Tick");
    b.SetLooks(&tick);

    b.SetOn(true);
    b.SetOn(true);
    Tap(kSpot);
    // Tapping the toggle that is on leaves it on and tells nobody, as the group needs one.
    Tap(kSpot);
    EXPECT_THAT(TakeHeard(), ElementsAre("b+", "b-", "a+"));
    EXPECT_FALSE(tick.IsActive());

    b.SetOnSilently(true);
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(tick.IsActive());
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(UiInput, ASliderFollowsThePointerEvenInAList) {
    ScrollView& list = AddList();
    Slider& slider = list.Content().Owner().Children()[0]->AddChild("Slider").Add<Slider>();
    // Inset by 50 on both sides, the track is 300 long. Value 2 lies a third of the way from 1 to
    // 4, hence a fill of 100.
    RectTransform& track = RectTransform::Create(slider.Owner(), "Track").Stretch({50, 0});
    RectTransform& fill = RectTransform::Create(track.Owner(), "Fill");
    slider.SetParts(&fill, nullptr);
    slider.SetRange(1, 4, /*onlyWholeNumbers=*/true);
    std::vector<float> values;
    slider.onValueChanged.Subscribe(&canvas, [&](float value) { values.push_back(value); });

    Down(slider.PixelOf(2));
    EXPECT_NEAR(fill.Length(0), 100, 0.01f);
    // 2.2 rounds back to 2, so nothing is told, and the 200 pixels upwards must not scroll the
    // list.
    Move(slider.PixelOf(2.2f) + Vec2(0, 200));
    Up({1000, 500});
    // Limited to 4, which the slider already holds after the release far to the right, so this is
    // no change.
    slider.SetValue(9);
    slider.SetValueSilently(1);
    EXPECT_THAT(values, ElementsAre(2, 4));
    EXPECT_EQ(list.Offset(), Vec2());
}

TEST_F(UiInput, ADragFromAButtonScrollsCoastsAndDoesNotClick) {
    ScrollView& list = AddList();
    Down(kSpot);
    // Five pixels of wobble still count as a click; the spot lies on the lowest of the three
    // visible rows, "2".
    Up(kSpot + Vec2(0, 5));
    EXPECT_THAT(TakeHeard(), ElementsAre("2"));

    Down(kSpot);
    for (float y = 70; y <= 150; y += 20) Move({50, y});
    EXPECT_NEAR(list.Offset().y, 100, 0.01f);
    Up({50, 150});
    Frames(5);
    EXPECT_GT(list.Offset().y, 150);

    Tap(kSpot);  // Only stops it.
    const Vec2 stopped = list.Offset();
    Run(1);
    EXPECT_EQ(list.Offset(), stopped);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(UiInput, AListStaysWithinItsContent) {
    ScrollView& list = AddList();
    Input::FeedHover(kSpot);
    Input::FeedWheel(-50);
    Run(0.5);
    // Ten rows make 1000, less the 300 of the window: the wheel cannot go past 700.
    EXPECT_EQ(list.Offset(), Vec2(0, 700));

    // Four rows, 400 high, remain, so the old offset would leave the window empty. The list must
    // correct itself without a frame passing.
    for (int i = 4; i < 10; ++i) list.Content().Owner().Children()[i]->SetActive(false);
    EXPECT_EQ(list.Content().ScreenRect().min.y, 0);

    Down({50, 10});
    Move({50, 290});
    // A drag may pull the content's end past the window's edge; letting go brings it back.
    EXPECT_GT(list.Content().ScreenRect().min.y, 0);
    Up({50, 290});
    Run(1);
    EXPECT_EQ(list.Content().ScreenRect().min.y, 0);
}

TEST_F(UiInput, InspectionReachesWhatIsScrolledOutOfView) {
    AddList();
    AddButton(Box(root, {-500, 0}, {100, 100}), "off screen");
    const std::vector<UiInspection::ControlInfo> controls = UiInspection::VisibleControls();
    // Ten, not eleven: the scrolled-away rows count, the button beyond the screen's edge does not.
    ASSERT_EQ(controls.size(), 10u);

    // The order matters: row 1 is in view at first and is hidden only once the list has scrolled
    // to row 8.
    for (const int index : {8, 1}) {
        Control& control = *controls[index].control;
        EXPECT_FALSE(UiInspection::Reaches(control.Transform().ScreenRect().Center(), control));
        UiInspection::ScrollIntoView(control.Owner());
        Tap(control.Transform().ScreenRect().Center());
    }
    EXPECT_THAT(heard, ElementsAre("8", "1"));
}

TEST_F(UiInput, ThePickerKeepsTheColourSetAndTheHueChosenOnAGrey) {
    ColorPicker& picker = Box(root, {}, {300, 300}).Add<ColorPicker>();
    const Color grey{0.123f, 0.123f, 0.123f, 0.5f};
    picker.SetColor(grey);
    EXPECT_EQ(picker.GetColor(), grey);

    // A third of the way along the hue strip is green. Grey has no hue of its own, so the choice
    // must be remembered until the drag, held to the top right corner, gives full saturation and
    // brightness. Alpha stays 0.5.
    Tap({100, 20});
    Down({150, 200});
    Up({900, 900});
    const Color picked = picker.GetColor();
    EXPECT_LT(glm::distance(Vec4(picked.r, picked.g, picked.b, picked.a), Vec4(0, 1, 0, 0.5f)), 0.01f);
}

}  // namespace
}  // namespace kv
