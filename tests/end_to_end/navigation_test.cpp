/*
 * Drives the garage's screens by tapping controls and judges where it has landed by the router's
 * state and the list of control actions in view. A route table feeds the parameterized tests:
 * set-up walks a route from the home screen and notes what was in view before each tap. The test
 * bodies then go back by button, by Escape and by double tap, and compare with those notes. The
 * plain tests cover the windows opened from the top bar, the order of analytics events, hurried
 * tab changes and the figures in the bar.
 */
#include "engine/base/enum_names.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "services/analytics/analytics_manager.h"
#include "support/game_test.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/background_blur.h"

namespace kv {
namespace {

using State = GarageUI::ScreenState;
using Actions = std::vector<std::string>;

// The same control does two jobs: on the home screen it opens Settings, as the first route shows,
// and elsewhere it goes back. A back tap too many can therefore open Settings instead of doing
// nothing.
constexpr std::string_view kBack = "Header.SettingsBackAction";

/// A screen, and the taps that lead to it from a first launch.
struct Route {
    State state;
    // In order, starting from the home screen. The last tap opens the screen itself, so whatever
    // is in view just before it is what going back must restore.
    std::vector<std::string_view> taps;
};

const Route kRoutes[] = {
    {State::Settings, {kBack}},
    {State::Tasks, {"HomeNew.OpenTasks"}},
    {State::Tasks, {"Header.OpenTasks"}},
    {State::TasksDaily, {"HomeNew.OpenDailyTasks"}},
    {State::EverydayPrize, {"HomeNew.OpenEverydays"}},
    {State::EverydayPrize, {"Header.OpenEverydayPrize"}},
    {State::Trials, {"Home.OpenTrials"}},
    {State::Career, {"Home.OpenCareer"}},
    {State::ChampionshipStage,
     {"Home.OpenCareer", "Championship.ClickAction(RookieCup)", "ChampionshipMenu.PlayChampionship"}},
    {State::Styling, {"HomeNew.OpenMyVehicles", "MyVehicles.OpenStyling"}},
    {State::MyVehicles, {"HomeNew.OpenMyVehicles"}},
    {State::BuyVehicle, {"HomeNew.OpenNewVehicleStore"}},
    {State::MapSelect, {"HomeNew.TabGameModes", "GameModes.SelectGameMode(Drift)"}},
    {State::CareerSeason, {"HomeNew.TabCareer", "CareerChapterSeason.Select"}},
};

// Opened from the top bar by a single tap, and over any screen in kRoutes. The tests use only the
// front tap, so a window that needs two would not fit here.
const Route kWindows[] = {
    {State::PlayerInfo, {"Header.OpenPlayerInfo"}},
    {State::Inventory, {"Header.OpenInventory"}},
    {State::Store, {"Header.OpenStore"}},
};

GarageUI& Router() {
    return *Scenes::Find<GarageUI>();
}

/// Tells one screen from another, and from none or two.
Actions OnScreen() {
    // Order and repeats count when two lists are compared, but labels do not: a screen that
    // differs only in its texts compares equal.
    Actions actions;
    for (const auto& control : UiInspection::VisibleControls()) actions.push_back(control.action);
    return actions;
}

class NavigationTest : public GameTest {
protected:
    /// Taps the same spot twice, whatever is there the second time.
    void DoubleTap(std::string_view action, double pause) {
        // A failed assertion here leaves only this helper, not the test that called it. It also
        // guards the dereference below.
        ASSERT_TRUE(game->CanTap(action));
        // Measured before the first tap, because the control may have moved or gone by the second.
        const Vec2 spot = Playthrough::FindControl(action)->pixels.Center();
        game->TapAt(spot);
        Wait(pause);
        game->TapAt(spot);
        Wait(1.5);
    }
};

class EveryScreenTest : public NavigationTest, public testing::WithParamInterface<Route> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const std::string_view tap : GetParam().taps) {
            // Overwritten on each pass, so after the loop it describes the screen just before the
            // last tap. For Styling that is MyVehicles, not the home screen.
            underneath = OnScreen();
            stateUnderneath = Router().currentScreen;
            // The state can still be Home after a tab is tapped, and then this keeps the list of
            // that tab, which is where going back ends.
            if (stateUnderneath == State::Home) home = underneath;
            Tap(tap);
        }
        screen = OnScreen();
    }

    Actions home;
    Actions underneath;
    State stateUnderneath = State::Home;
    Actions screen;
};

TEST_P(EveryScreenTest, BackReturnsToTheScreenUnderneath) {
    EXPECT_EQ(Router().currentScreen, GetParam().state);
    EXPECT_FALSE(HasControl("HomeNew.TabHome"));
    EXPECT_TRUE(LooksTidy());

    for (const Route& window : kWindows) {
        SCOPED_TRACE(EnumName(window.state));
        Tap(window.taps.front());
        EXPECT_EQ(Router().currentScreen, window.state);
        // The state alone could change while the old controls stay in view, so the controls must
        // differ too.
        EXPECT_NE(OnScreen(), screen);
        Tap(kBack);
        EXPECT_EQ(Router().currentScreen, GetParam().state);
        EXPECT_EQ(OnScreen(), screen);
    }

    // Escape has to go back one level only, even after three windows have been opened and closed
    // over the screen.
    game->PressKey(Keys::kEscape);
    Wait(1.0);
    EXPECT_EQ(Router().currentScreen, stateUnderneath);
    EXPECT_EQ(OnScreen(), underneath);
}

TEST_P(EveryScreenTest, DoubleTapsLeaveExactlyOneScreen) {
    for (const double pause : {0.0, 0.25}) {
        // Two levels up, as from Styling through MyVehicles, both taps go back. One level up, the
        // second tap lands on the button that opens Settings from home and must not do so.
        DoubleTap(kBack, pause);
        ASSERT_EQ(Router().currentScreen, State::Home);
        EXPECT_EQ(OnScreen(), home);
        // Only a screen with a button of its own on the home screen can be opened again in one double tap.
        if (stateUnderneath != State::Home || GetParam().state == State::Settings) return;

        // Leaves the screen open again, which is where the next pass starts. Routes that return
        // above are tried with the zero pause only.
        DoubleTap(GetParam().taps.back(), pause);
        EXPECT_EQ(OnScreen(), screen);
    }
}

// The index keeps the names unique where two routes lead to one state: the two routes to Tasks
// become Tasks1 and Tasks2.
INSTANTIATE_TEST_SUITE_P(Garage, EveryScreenTest, testing::ValuesIn(kRoutes), [](const auto& info) {
    return std::string(EnumName(info.param.state)) + std::to_string(info.index);
});

TEST_F(NavigationTest, EachWindowHasContentOfItsOwnAndSurvivesADoubleTap) {
    const Actions home = OnScreen();
    for (const Route& window : kWindows) {
        SCOPED_TRACE(EnumName(window.state));
        DoubleTap(window.taps.front(), 0.1);
        // The top bar stays in view over a window, so its own controls prove nothing; at least one
        // other must be there.
        EXPECT_THAT(OnScreen(), testing::Contains(testing::Not(testing::StartsWith("Header."))));
        EXPECT_FALSE(HasControl("HomeNew.TabHome"));
        DoubleTap(kBack, 0.1);
        EXPECT_EQ(OnScreen(), home);
    }
}

TEST_F(NavigationTest, WindowsReplaceEachOtherAndTheShopReportsWhatIsUnderThem) {
    Tap("HomeNew.TabGameModes");
    Tap("GameModes.SelectGameMode(Time)");
    const Actions tracks = OnScreen();

    // The windows follow one another without being closed, yet the single back tap below must
    // reach the tracks. The loop ends on Store and the double tap hits it twice more, but only two
    // openings may be reported.
    for (const Route& window : kWindows) game->Tap(window.taps.front());
    DoubleTap("Header.OpenStore", 0.1);
    EXPECT_TRUE(Shows("Store"));
    Tap(kBack);

    EXPECT_EQ(OnScreen(), tracks);
    EXPECT_TRUE(Shows("Tracks"));
    EXPECT_THAT(Events("shop_opened"),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("map_select"))));
}

TEST_F(NavigationTest, ClosingTheShopReportsTheScreenUnderItOnce) {
    const auto opened = [this] {
        std::vector<std::string> screens;
        for (const std::string& line : Events("screen_open")) {
            // Keeps the lines of one service, so that an event written for several services is not
            // counted more than once.
            if (!line.starts_with(R"({"service":"events1")")) continue;
            // 15 is the length of the searched text, so the index points at the first letter of
            // the value, and the next quote ends it.
            const std::size_t name = line.find(R"("screen_name":")") + 15;
            screens.push_back(line.substr(name, line.find('"', name) - name));
        }
        return screens;
    };
    // "home" is logged before any tap; the four taps add shop, home, career and shop. The pop-up
    // adds fast_crystals, its end adds shop again, and the last back tap adds career.
    Tap("Header.OpenStore");
    Tap(kBack);
    Tap("Home.OpenCareer");
    Tap("Header.OpenStore");
    // A pop-up over the shop, which leaves the shop on top of the remembered screens.
    Hub().AnalyticsManager->OnScreenChange(VORLAN::AnalyticsManager::ParameterScreenTypes::fast_crystals);
    Hub().AnalyticsManager->OnBackToLastScreen();
    Tap(kBack);

    EXPECT_THAT(opened(),
                testing::ElementsAre("home", "shop", "home", "career", "shop", "fast_crystals", "shop", "career"));
}

TEST_F(NavigationTest, HurriedTabsEndOnTheLastOneWhoseBackdropSurvivesAScreen) {
    Tap("HomeNew.TabDailyEvent");
    const Actions dailyEvent = OnScreen();
    // The round ends on the tab it began with, so the list taken above is what must be in view at
    // the end.
    for (const char* tab : {"HomeNew.TabCareer", "HomeNew.TabHome", "HomeNew.TabGameModes", "HomeNew.TabDailyEvent"}) {
        game->Tap(tab);
    }
    Tap("Header.OpenTasks");
    Tap(kBack);

    EXPECT_EQ(OnScreen(), dailyEvent);
    // The backdrop is not a control, so comparing the lists would not notice a wrong one.
    EXPECT_EQ(Router().background->colorState, BackgroundBlur::ColorState::DarkBlur);
}

TEST_F(NavigationTest, TheTopBarFollowsTheProfile) {
    EXPECT_TRUE(LooksTidy());
    // The expected labels include what a new profile already holds: 20 000 + 99 980 000 makes 100
    // 000 000, and 5 + 12 340 makes 12 345.
    Hub().Player.AddMoney(99'980'000);
    Hub().Player.AddCrystals(12'340);
    Hub().Player.AddXPWithoutBoost(620);

    EXPECT_EQ(LabelOf("Header.OpenPlayerInfo"), "2 120/1000");
    // Money and crystals share one action, so the index tells them apart: 0 is money, 1 is
    // crystals.
    EXPECT_EQ(LabelOf("Header.OpenStore", 0), "100000000");
    EXPECT_EQ(LabelOf("Header.OpenStore", 1), "12345");
    EXPECT_TRUE(LooksTidy());
}

}  // namespace
}  // namespace kv
