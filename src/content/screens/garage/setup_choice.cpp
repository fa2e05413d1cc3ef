/*
 * Builds the popup in which a player picks a race, drift or rally setup and installs it for free
 * or for cash. One ChooseSetupScreen handles the input: the tiles pass it a bool when they are
 * toggled, and the buttons call its install and close methods. The builder also stores the header,
 * description and install buttons in it, to be filled in later.
 */
#include "content/kit/kit.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/cars/choose_setup_screen.h"
#include "garage/cars/my_vehicles.h"
#include "ui/menus/garage_ui.h"

namespace kv {

using namespace kit;

namespace {

// The group is stored in the screen before the first tile is added, because the lambda reads it
// back from there. Sharing one group is what links the three toggles.
void AddSetupTiles(Object& window, ChooseSetupScreen& screen) {
    const auto row = Row(window, kSpace).Height(230.0f);
    screen.setupToggle = row.Add<ToggleGroup>();
    const auto add = [&](std::string term, std::string_view icon, Color color, std::string action,
                         void (ChooseSetupScreen::*select)(bool)) {
        const auto tile = ToggleTile(row).Flexible().Column(kTight, kSpace, Align::Center);
        // The face is 14% of the way from the window colour to the setup's own colour, while the
        // icon takes that colour in full.
        tile.Root().Get<Image>().color = Lerp(kWindow, color, 0.14f);
        Icon(tile, icon, 110.0f, color);
        Heading(tile, std::move(term)).Centered();
        tile.Bind(std::move(action), screen, select)->SetGroup(screen.setupToggle.Get());
    };
    add("setup.race", "flag-checkered", kCrystals, "ChooseSetupScreen.SelectRaceSetup",
        &ChooseSetupScreen::SelectRaceSetup);
    add("setup.drift", "weather-windy", kXp, "ChooseSetupScreen.SelectDriftSetup",
        &ChooseSetupScreen::SelectDriftSetup);
    add("setup.rally", "terrain", kBronze, "ChooseSetupScreen.SelectRallySetup", &ChooseSetupScreen::SelectRallySetup);
}

}  // namespace

void BuildSetupChoice(Object& popups, GarageUI& router) {
    const auto root = FadingScreen(popups, "ChooseSetup").Stretch();
    root->animationSpeed = 0.2f;
    auto& screen = root.Add<ChooseSetupScreen>();
    screen.garageUI = router;
    screen.anim = root;
    // This goes through router.myVehicles, so that must be set before the popup is built.
    router.myVehicles->chooseSetupScreen = screen;

    const auto window = Popup(root, "Popup", {1100.0f, 0.0f});
    window->Snap(true);
    Title(window, "garage.choose_setup");
    CloseButton(window).Bind("ChooseSetupScreen.Close", screen, &ChooseSetupScreen::Close);
    AddSetupTiles(window, screen);

    const auto about = Card(window).Height(180.0f).Column(4.0f, kSpace, Align::TopLeft);
    screen.selectedSetupHeader = Heading(about);
    screen.selectedSetupDesc = Paragraph(about);

    const auto footer = Row(window, kSpace).Height(kControlHeight);
    Paragraph(footer, "garage.setup_note").TypeSize(kCaptionSize).Flexible();
    // Both install buttons are built here, 420 wide each. The flexible note takes the width they
    // leave.
    screen.installFreeButton =
        PrimaryButton(footer, "garage.install_free")
            .Width(420.0f)
            .Bind("ChooseSetupScreen.InstallFreeSetup", screen, &ChooseSetupScreen::InstallFreeSetup);
    screen.installPriceButton =
        PriceButton(footer, Currency::Cash, "Install")
            .button.Width(420.0f)
            .Bind("ChooseSetupScreen.InstallPaidSetup", screen, &ChooseSetupScreen::InstallPaidSetup);
}

}  // namespace kv
