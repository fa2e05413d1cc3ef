/*
 * Builds the pause menu with its settings page, and the panels shown while the player looks around
 * the car. Both builders put a controller on a holder under the canvas, register it there, and
 * bind the buttons to its methods. The menu and the settings page are siblings under the pause
 * holder, so either can open and close without the other. The overview hints are created outside
 * the display, and their controller is given the positions to move them between.
 */
#include "content/screens/race/race_screens.h"
#include "content/screens/settings/settings_screen.h"
#include "core/game_session_settings.h"
#include "ui/menus/settings_new.h"
#include "ui/race/game_canvas.h"
#include "ui/race/overview_ui_animation.h"
#include "ui/race/pause_menu.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kHintWidth = 500.0f;

Node<Image> BuildHint(Object& parent, Align corner, float x, std::string_view icon, std::string term) {
    const auto hint = Fill(parent, kPanel, kPanelRadius).Place(corner, {x, kMargin}, {kHintWidth, 80.0f});
    IconLabel(hint.Row(0.0f, {}, Align::Center), icon, std::move(term));
    return hint;
}

/// Over the pause menu, with a top bar of its own.
void AddSettings(Object& holder, PauseMenu& pause) {
    pause.settings = BuildSettingsScreen(holder);
    Object& page = pause.settings->Animation->Owner();
    // The page fills only the space under the top bar. The negative inset makes the cover reach
    // two bar heights past each edge of it, which takes in the bar as well, so the pause menu does
    // not show around the options.
    const auto cover = Box(page, "Cover").Stretch(-2.0f * kTopBarHeight);
    cover.Add<Image>(Lerp(kNight, kControl, 0.3f));
    // The cover is created after the options, so without this move to the first place it would be
    // drawn over them.
    cover.Root().SetSiblingIndex(0);

    // The negative top inset lifts the bar out of the page, so that its lower edge ends kSpace
    // above the page's top. As a child of the page it still slides along with it.
    const auto bar = Row(page, kSpace).Dock(Align::Top, kTopBarHeight, {0.0f, -kTopBarHeight - kSpace, 0.0f, 0.0f});
    IconButton(bar, "arrow-left", 84.0f).Bind("PauseMenu.CloseSettings", pause, &PauseMenu::CloseSettings);
    Title(bar, "Settings");
}

}  // namespace

void BuildPauseScreen(GameCanvas& canvas, const GameSessionSettings& session) {
    const auto holder = Box(canvas.Owner(), "Pause");
    auto& pause = holder.Add<PauseMenu>();
    pause.gameCanvas = canvas;
    canvas.pauseMenu = pause;

    // The menu keeps to one side, so that a change of camera can be seen.
    const auto screen = Reveal(holder, "Menu", {-kMargin, 0.0f});
    pause.animation = screen;
    // The menu slides in from kMargin to the left. The scrim is that much wider on the right, so
    // that its edge does not bare a strip of the display during the slide.
    auto& scrim = Box(screen, "Scrim").Stretch({0.0f, 0.0f, -kMargin, 0.0f}).Add<Image>(kScrim);
    scrim.gradient = Image::Gradient::Right;
    scrim.gradientTo = kScrim.WithAlpha(0.15f);

    // The height of 0 is only a start: Fit takes the height from the contents, so buttons can be
    // added without changing a number.
    const auto menu = Panel(screen).Place(Align::Left, {kMargin, 0.0f}, {620.0f, 0.0f}).Fit(false, true);
    menu.Column(kGap, kMargin);
    Hero(menu, "pause.title");
    BuildRaceHeading(menu, session);
    Box(menu).Height(kTight);
    PrimaryButton(menu, "pause.continue", "play").Bind("PauseMenu.ClosePause", pause, &PauseMenu::ClosePause);
    SecondaryButton(menu, "race.camera", "video-switch").Bind("PauseMenu.ChangeCam", pause, &PauseMenu::ChangeCam);
    SecondaryButton(menu, "pause.overview", "rotate-3d").Bind("PauseMenu.Overview", pause, &PauseMenu::Overview);
    SecondaryButton(menu, "Settings", "settings").Bind("PauseMenu.OpenSettings", pause, &PauseMenu::OpenSettings);

    const auto exits = Row(menu).Height(kControlHeight);
    // A daily event shows a ticket in place of the replay arrow, but the button calls the same
    // method.
    SecondaryButton(exits, "pause.restart", session.isDailyEventMode() ? "ticket" : "replay")
        .Flexible()
        .Bind("PauseMenu.RestartRace", pause, &PauseMenu::RestartRace);
    DangerButton(exits, "race.garage", "home")
        .Flexible()
        .Bind("PauseMenu.BackToGarage", pause, &PauseMenu::BackToGarage);
    // Comes last so that the settings lie in front of the menu.
    AddSettings(holder, pause);
}

void BuildOverviewPanels(GameCanvas& canvas) {
    const auto holder = Box(canvas.Owner(), "Overview").Hidden();
    auto& overview = holder.Add<OverviewUIAnimation>();
    overview.gameCanvas = canvas;
    canvas.overviewUI = overview;

    // The first and last x put a hint 500 wide just outside its edge, and the middle one rests it
    // kMargin inside. The right hint hangs from the opposite edge, so its positions are the same
    // with the sign turned: 500, -kMargin, 500.
    overview.leftXPositions = {-kHintWidth, kMargin, -kHintWidth};
    overview.rightXPositions = -overview.leftXPositions;
    // The starting x equals the first position in the list above, so the hint does not jump when
    // the animation begins. The frame is what gets stored, because the position is what changes.
    overview.left = BuildHint(holder, Align::BottomLeft, -kHintWidth, "rotate-3d", "overview.turn").Frame();
    overview.right = BuildHint(holder, Align::BottomRight, kHintWidth, "magnify-plus", "overview.zoom").Frame();

    const auto buttons =
        Reveal(holder, "Back", {0.0f, kMargin}).Place(Align::TopLeft, {kMargin, -kPadding}, {500.0f, kControlHeight});
    overview.BackButtonAnimation = buttons;
    const auto row = buttons.Row(kSpace);
    SecondaryButton(row, "Back", "chevron-left")
        .Flexible()
        .Bind("OverviewUIAnimation.OnBackButtonPressed", overview, &OverviewUIAnimation::OnBackButtonPressed);
    SecondaryButton(row, "overview.share", "share-variant")
        .Flexible()
        .Bind("OverviewUIAnimation.Share", overview, &OverviewUIAnimation::Share);
}

}  // namespace kv
