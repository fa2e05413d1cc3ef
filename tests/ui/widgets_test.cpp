/*
 * Builds widgets from the kit under one canvas on a 1920 by 1080 screen, drives them with
 * simulated touches and time, and checks the state they end in or the texts that are visible. The
 * tests share a fixture whose touch helpers step frames themselves, except for one that makes its
 * own simulation to choose the frame rate. Run moves on by seconds and Frames by single frames.
 * Many checks sit between two moments of a timer, so the durations within a test depend on each
 * other and have to be changed together.
 */
#include "content/kit/kit.h"
#include "content/kit/overlays.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/time/time.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"
#include "ui/widgets/background_blur.h"
#include "ui/widgets/color_widgets.h"
#include "ui/widgets/display_widgets.h"
#include "ui/widgets/fade_animation.h"
#include "ui/widgets/game_notification.h"
#include "ui/widgets/horizontal_toggler.h"
#include "ui/widgets/legacy/all_toggle_groups.h"
#include "ui/widgets/legacy/button_looks.h"
#include "ui/widgets/legacy/fitters.h"
#include "ui/widgets/legacy/flex_layout.h"
#include "ui/widgets/legacy/rect_animation.h"
#include "ui/widgets/legacy/tween_action.h"
#include "ui/widgets/prize_pool.h"
#include "ui/widgets/toggle_group_helper.h"
#include "ui/widgets/tooltips.h"

namespace kv {
namespace {

using namespace kit;
using testing::ElementsAre;

class WidgetsTest : public EngineTest {
protected:
    // The canvas below has a member initialiser, which runs before this body, so it already exists
    // when the size is set.
    WidgetsTest() { Screen::SetSize({1920, 1080}); }

    // Feeds touch 0 at the centre of the rectangle and steps one frame, so that the widget has
    // reacted when the call returns. A press stays down until a matching release, which lets a
    // test hold a widget.
    void Touch(const RectTransform& rect, bool down) {
        (down ? Input::FeedTouchDown : Input::FeedTouchUp)(0, rect.ScreenRect().Center());
        Frames(1);
    }

    // Press and release fall in separate frames, so a tap moves time on by two frames.
    void Tap(const RectTransform& rect) {
        Touch(rect, true);
        Touch(rect, false);
    }

    Node<Canvas> canvas = NewCanvas(nullptr, "Canvas");
};

TEST_F(WidgetsTest, AClosingScreenSwallowsTapsAndReopeningKeepsItActive) {
    int taps = 0;
    const auto screen = FadingScreen(canvas, "Screen");
    const auto button = PrimaryButton(screen, "OK").Sized({300, 96}).Bind("Test.Tap", *screen, [&] { ++taps; });

    screen->OpenCloseDelay(0.4f);
    Run(1.0);
    Tap(button.Frame());
    screen->OpenClose();
    // Comes in the frames right after closing starts. The count stays at 1 only if the screen
    // refuses taps while it is still on its way out.
    Tap(button.Frame());
    EXPECT_EQ(taps, 1);

    // Reopens two frames into the close. If the earlier close still switched the object off at its
    // end, the root would be inactive after this second.
    screen->OpenClose();
    Run(1.0);
    EXPECT_TRUE(screen.Root().IsActive());
    screen->OpenClose();
    Run(0.5);
    EXPECT_FALSE(screen.Root().IsActive());
}

TEST(AnimationTest, TimersThatLandExactlyOnZeroStillEnd) {
    // At 8 frames a second a frame lasts 0.125 s, which a float holds exactly, so a 0.5 s timer
    // reaches exactly zero after four frames. An end test that waits for a value below zero would
    // miss that frame.
    Simulation simulation({.fps = 8});
    const auto box = Box(NewCanvas(nullptr, "Canvas")).Place(Align::Center, {}, {100, 50});

    auto& motion = box.Add<RectAnimation>();
    motion.rect = box;
    // The order matters: the start is taken from the first placement and the end from the second,
    // and SetStart comes before the animation that has to arrive at x 40 and width 200.
    motion.GetStart();
    box.Place(Align::Center, {40, 0}, {200, 50});
    motion.GetEnd();
    motion.SetStart();
    motion.ChangeState(true, 0.5f);
    simulation.Frames(4);
    EXPECT_EQ(box->anchoredPosition.x, 40.0f);
    EXPECT_EQ(box->sizeDelta.x, 200.0f);

    auto& fade = box.Add<FadeAnimation>();
    fade.alphaController = box.Add<CanvasGroup>();
    fade.disableOnMin = true;
    fade.ChangeState(false, 0.5f);
    simulation.Frames(4);
    EXPECT_FALSE(box.Root().IsActive());
}

TEST_F(WidgetsTest, TheBackdropWorksWhilePausedAndGoesAwayWhenTransparent) {
    BackgroundBlur& backdrop = BuildBackdrop(canvas);
    // With the scale at zero, scaled time stands still. Both 0.4 s changes must still finish
    // within their 0.6 s, so they have to run on unscaled time.
    Time::SetScale(0.0f);
    backdrop.SetBGColor(BackgroundBlur::ColorState::DarkBlur, 0.4f);
    Run(0.6);
    EXPECT_EQ(backdrop.bgImage->spriteBlending, backdrop.states[1].blending);
    backdrop.SetBGColor(99, 0.4f);
    Run(0.6);
    EXPECT_FALSE(backdrop.Owner().IsActive());
}

TEST_F(WidgetsTest, ALoopTogglesItsTweenUntilStopped) {
    const auto panel = Reveal(canvas, "Panel");
    auto& action = canvas.Add<TweenAction>();
    action.Tween = panel;
    // Opens the panel at once and toggles it a second later. The check at 1.5 s finds it closed,
    // and the next toggle would be due at 2 s.
    action.StartLoop(1.0f);
    EXPECT_TRUE(panel->IsOpen());
    Run(1.5);
    EXPECT_FALSE(panel->IsOpen());
    action.StopLoop();
    // Runs to 2.5 s, past the toggle that was due at 2 s, so a loop that was still going would
    // have opened the panel again.
    Run(1.0);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(WidgetsTest, ASecondToastWaitsItsTurnAndTheStripThenCloses) {
    GameNotification& toasts = BuildToastStrip(canvas);
    toasts.ShowBoostNotification(24, false);
    Run(1.0);
    EXPECT_THAT(UiInspection::VisibleTexts(), testing::Contains("+24 h"));
    // Asked for one second after the first toast, which is still up. By 5 s the second has taken
    // its turn, and by 7 s the strip is closed and empty. The flag picks minutes over hours.
    toasts.ShowBoostNotification(5, true);
    Run(4.0);
    EXPECT_THAT(UiInspection::VisibleTexts(), testing::Contains("+5 m"));
    Run(2.0);
    EXPECT_FALSE(toasts.isShowing);
    EXPECT_THAT(UiInspection::VisibleTexts(), testing::IsEmpty());
}

TEST_F(WidgetsTest, RewardBurstsFlyToTheCounterAndAreReused) {
    const auto counter = Box(canvas).Place(Align::TopRight, {}, Vec2(100));
    PrizePool& pool = BuildPrizePool(canvas, *counter, *counter);
    const auto inFlight = [&] {
        return std::count_if(pool.moneyPrize.begin(), pool.moneyPrize.end(), [](auto& o) { return o->IsActive(); });
    };
    // Four bursts asked for in the same frame leave three active objects, so the fourth call adds
    // none of its own.
    for (int i = 0; i < 4; ++i) pool.ShowMoneyPrize({300, 300});
    EXPECT_EQ(inFlight(), 3);
    Run(3.0);
    EXPECT_EQ(inFlight(), 0);
    // The burst is inactive by now, but its first child keeps the place where the flight ended,
    // which has to be within 10 units of the counter.
    const Vec2 landed = RectTransform::Of(*pool.moneyPrize[0]->Children()[0]).ScreenPosition();
    EXPECT_LT(glm::distance(landed, counter->ScreenPosition()), 10.0f);
}

TEST_F(WidgetsTest, AConvertedGroupKeepsExactlyOneToggleOn) {
    auto& engineGroup = canvas.Add<ToggleGroup>();
    const auto row = Row(canvas);
    const auto first = Tab(row, "Yes"), second = Tab(row, "No");
    first->SetGroup(&engineGroup);
    second->SetGroup(&engineGroup);
    canvas.Add<AllToggleGroups>().ReplaceOldToggleGroup();
    Frames(1);

    auto& group = canvas.Root().Get<ToggleGroupHelper>();
    group.ActivateToggle(0);
    // There are two toggles, at 0 and 1, so index 2 is past the end and has to leave the first one
    // on.
    group.ActivateToggle(2);
    std::vector<bool> heard;
    second->onValueChanged.Subscribe(&group, [&](bool on) { heard.push_back(on); });
    Tap(second.Frame());
    EXPECT_FALSE(first->IsOn());
    Tap(second.Frame());
    EXPECT_TRUE(second->IsOn());
    // The first tap turns the toggle on. The second turns it off, and the group turns it back on
    // because no other is on, which makes three changes.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(WidgetsTest, APipSetBeforeItIsFirstShownTakesTheLastState) {
    const auto hidden = Row(canvas).Hidden();
    const auto pips = StepPips(hidden, 2);
    for (const auto& pip : pips) pip->ChangeState(true);
    pips[1]->ChangeState(false);
    // No frame runs between this and the checks, so activation itself has to apply the stored
    // state. The second pip was told true and then false, and the last one counts.
    hidden.Root().SetActive(true);
    EXPECT_EQ(pips[0]->Owner().Get<Image>().color, kAccent);
    EXPECT_EQ(pips[1]->Owner().Get<Image>().color, kFaint);
}

TEST_F(WidgetsTest, ATooltipShowsWhileHeldOnTheSideThatHasRoom) {
    const auto widget = Box(canvas).Place(Align::TopRight, Vec2(-20), Vec2(80));
    widget.Add<TooltipAnimation>().term = "Loading";
    const TooltipWindow& window = BuildTooltipWindow(canvas);

    Touch(*widget, true);
    Run(0.3);
    EXPECT_THAT(UiInspection::VisibleTexts(), ElementsAre("Loading"));
    // Both offsets are negative: next to a widget in the top right corner, the room is to the left
    // and below.
    EXPECT_EQ(window.tween->Transform().anchoredPosition, Vec2(-36.0f));
    Touch(*widget, false);
    EXPECT_FALSE(window.tween->IsOpen());
}

TEST_F(WidgetsTest, SmallDisplaysStayWithinTheirTables) {
    auto& steps = canvas.Add<TextForSlider>();
    steps.text = Label(canvas);
    steps.textFills = {"No", "Yes"};
    // With two texts, 1.9 has to be cut to index 1, as rounding would give 2. The 7 that follows
    // is held at the last entry.
    steps.UpdateText(1.9f);
    steps.UpdateText(7.0f);
    EXPECT_EQ(steps.text->GetText(), "Yes");

    auto& look = canvas.Add<ButtonState>();
    look.background = look.icon = Card(canvas);
    // The same label as the slider's, so the button's text replaces "Yes" here.
    look.text = steps.text;
    look.states = {{kGood, {}, "OK"}, {kBad, {}, "Cancel"}};
    look.SetState(5);
    EXPECT_EQ(look.text->GetText(), "Cancel");

    auto& swatch = canvas.Add<CheckTextColor>();
    swatch.image = Card(canvas);
    swatch.icon = Card(canvas);
    swatch.ChangeColor({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(swatch.icon->color, kBlack);
}

TEST_F(WidgetsTest, ThePagerHighlightsTheFirstTabThatIsShown) {
    auto& pager = canvas.Add<HorizontalToggler>();
    pager.scroll = Scroller(canvas, ScrollView::Direction::Horizontal);
    pager.scroll->Content().sizeDelta.x = 6000.0f;
    // The first tab is hidden, so the highlight has to start on index 1.
    pager.tabs2 = {Label(canvas).Hidden(), Label(canvas), Label(canvas)};
    Run(2.0);
    EXPECT_GT(pager.tabs2[1]->color.r, 0.99f);
    // With 6000 units of content and three tabs, -4000 is two thirds of the way along, where the
    // third page begins.
    pager.StartRoutine(pager.PageChanger(-4000.0f));
    Run(2.0);
    EXPECT_GT(pager.tabs2[2]->color.r, 0.99f);
    EXPECT_LT(pager.tabs2[1]->color.r, 0.51f);
}

TEST_F(WidgetsTest, AFlexRowSharesSpareRoomAndNeverGoesBelowTheMinimum) {
    const auto row = Box(canvas).Sized({510, 100});
    auto& layout = row.Add<FlexLayout>();
    layout.spacing = 10.0f;
    layout.childForceExpandWidth = false;
    const auto narrow = Box(row).Width(100).Flexible(1), wide = Box(row).Width(100).Flexible(2);
    narrow->minSize.x = wide->minSize.x = 60.0f;
    // The row has 510 - 10 = 500 for its boxes, which prefer 200 in total. The spare 300 is split
    // 1 to 2, giving 100 + 100 = 200 and 100 + 200 = 300.
    EXPECT_EQ(narrow->Length(0), 200.0f);
    EXPECT_EQ(wide->Length(0), 300.0f);

    // Even the minimums need 60 + 10 + 60 = 130, so the boxes overflow the row instead of
    // shrinking below 60.
    row.Width(50);
    EXPECT_EQ(wide->Length(0), 60.0f);

    auto& fitter = row.Add<MyContentFitter>();
    fitter.horizontalFit = MyContentFitter::FitMode::PreferredSize;
    fitter.useAnimation = fitter.useClamp = true;
    // The content prefers 100 + 10 + 100 = 210, which the clamp cuts to 180. The width is
    // animated, hence the tolerance in the check.
    fitter.horizontalClamp = {0.0f, 180.0f};
    Run(2.0);
    EXPECT_NEAR(row->Length(0), 180.0f, 0.1f);
}

TEST_F(WidgetsTest, ANarrowGridDropsAColumn) {
    const auto panel = Box(canvas).Sized({800, 400}).Grid(Vec2(1), 0, 0.0f);
    auto& fitter = panel.Add<GridLayoutAutoWidth>();
    fitter.rect = panel;
    fitter.gridLayout = panel;
    fitter.Calculate();
    // Four square cells of 200 fill the panel's width of 800.
    EXPECT_EQ(fitter.gridLayout->cellSize, Vec2(200.0f));
}

}  // namespace
}  // namespace kv
