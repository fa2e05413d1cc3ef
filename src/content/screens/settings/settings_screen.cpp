/*
 * Builds the options page in three columns: controls, then driving aids and sound, then graphics,
 * language and links. The Add functions each fill a section and store its switches, sliders and
 * groups in SettingsNew, whose methods handle the changes. The shared helpers Section, Option and
 * SwitchOption give the rows one look and one pattern of text keys. Links appear only for
 * configured addresses, and a list of keys takes their place when there are none. The layout
 * editor and the rating window are made along with the page and opened by buttons on it.
 */
#include "content/screens/settings/settings_screen.h"

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "content/screens/controls/layout_editor.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/text/localization.h"
#include "services/config/config.h"
#include "services/config/links.h"
#include "ui/menus/rate_window.h"
#include "ui/menus/settings_new.h"
#include "ui/widgets/display_widgets.h"
#include "ui/widgets/toggle_group_helper.h"
#include "vehicles/input/custom_controller.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kRowHeight = 88.0f;
constexpr float kLeastSensitivity = 1.0f;
constexpr float kMostSensitivity = 5.0f;
constexpr float kMostPanelHeight = 904.0f;

// The term serves first as the panel's name and then as its heading, so it may only be moved in
// the second use.
Node<Image> Section(Object& column, std::string term, std::string_view icon) {
    const auto panel = Panel(column, term).Column(kTight, {kPadding, kSpace}, Align::TopLeft);
    IconLabel(panel, icon, std::move(term), kAccent, kButtonSize).Height(52.0f)->bold = true;
    return panel;
}

struct OptionRow {
    Node<RectTransform> row;  ///< Has room for the control.
    Node<Text> about;
};

/// The option's name over a line that explains it (by default the term's ".about"), and room for its control.
OptionRow Option(Object& section, const std::string& term, std::string about = {}) {
    const auto row = Row(section).Height(kRowHeight);
    // The words take the spare width, so the control that a caller adds to the row ends up at the
    // right.
    const auto words = Column(row, 0.0f, Align::Left).Flexible();
    Label(words, term);
    // For "settings.abs" this gives "settings.abs.about", so a new option needs both texts unless
    // its caller passes an explanation.
    if (about.empty()) about = term + ".about";
    return {row, Label(words, std::move(about)).TypeSize(kCaptionSize - 2.0f).Tint(kMuted)};
}

// The operation only labels the binding, and the handler does the work. Nothing ties the two
// together, so a renamed method needs its string changed by hand.
Ref<Toggle> SwitchOption(Object& section, const std::string& term, SettingsNew& screen, std::string_view operation,
                         void (SettingsNew::*handler)(bool)) {
    return Switch(Option(section, term).row).Bind(fmt::format("SettingsNew.{}", operation), screen, handler);
}

// AddListener is not told which toggle is meant, so the toggle has to be in the list before the
// call.
void AddToGroup(ToggleGroupHelper& group, Toggle& toggle) {
    group.toggles.emplace_back(toggle);
    group.AddListener();
}

void AddControls(Object& column, SettingsNew& screen) {
    const auto section = Section(column, "settings.controls", "steering").Flexible();
    const auto grid = Box(section, "Schemes").Flexible().Grid({0.0f, 174.0f}, 2, 12.0f, {0.0f, kTight});
    // The group sits on the screen's own object, as does the one for languages, so the two must be
    // told apart by their fields and not by a search for the component.
    screen.ControlsTG = screen.Owner().Add<ToggleGroupHelper>();

    // The position of an icon is the numeric value of its ControlScheme, from 0 to 5. The same
    // number picks the text key, is passed to SetControlType and is the toggle's index in the
    // group, so a new or moved scheme needs its icon at the matching place.
    constexpr std::string_view kIcons[] = {"swap-horizontal", "screen-rotation", "car",
                                           "steering",        "keyboard",        "pencil"};
    for (int i = 0; i < Count(kIcons); ++i) {
        const std::string term = fmt::format("settings.scheme.{}", EnumName(static_cast<ControlScheme>(i)));
        const auto tile = ToggleTile(grid).Column(2.0f, 12.0f, Align::Center);
        tile.Root().Get<Image>().color = kCard;
        Icon(tile, kIcons[i], 52.0f);
        Heading(tile, term).TypeSize(kBodySize).Centered();
        Label(tile, term + ".about").TypeSize(kCaptionSize - 2.0f).Tint(kMuted).Centered();
        // The group turns the chosen one on again when it is tapped off; only a new choice counts.
        tile.Bind(fmt::format("SettingsNew.SetControlType({})", i), screen, [&screen, i](bool isOn) {
            // Turning a tile off also calls this, hence the test of isOn.
            if (isOn && screen.ControlsTG->activeToggle != screen.ControlsTG->toggles[i]) screen.SetControlType(i);
        });
        // Joined only after the handler is bound. The comparison in the handler needs activeToggle
        // to hold the former choice, and it would find no difference if the group had already
        // moved on to this tile.
        AddToGroup(*screen.ControlsTG, *tile);
    }

    const auto slider = DragSlider(Option(section, "settings.sensitivity").row).Width(300.0f);
    // The range is set before the handler is bound, so a value that it pushes from 0 up to 1 does
    // not count as a change by the player.
    slider->SetRange(kLeastSensitivity, kMostSensitivity);
    screen.SteerSens = slider.Bind("SettingsNew.ChangeSens", screen, &SettingsNew::ChangeSens);

    // Kept as a reference, which the lambda below relies on: it captures by reference and runs
    // long after this function has returned. A local handle in its place would be gone by then.
    PanelTween& editor = BuildLayoutEditor(screen.Owner());
    SecondaryButton(section, "settings.edit_layout", "pencil").Bind("CustomController.Open", screen, [&] {
        // Editing the layout also chooses the custom scheme, so the player drives with what is
        // being edited. The index is right only because the tiles were added in the order of the
        // enum.
        screen.ControlsTG->ActivateToggle(static_cast<int>(ControlScheme::Custom));
        editor.Open();
    });
}

void AddAssists(Object& column, SettingsNew& screen) {
    const auto section = Section(column, "settings.driving", "shield").Flexible();
    // No switch is given a state here. The references are stored so that the screen can bring the
    // switches in line with the saved options.
    screen.ABST = SwitchOption(section, "settings.abs", screen, "SwitchABS", &SettingsNew::SwitchABS);
    screen.TCST = SwitchOption(section, "settings.tcs", screen, "SwitchTCS", &SettingsNew::SwitchTCS);
    screen.ESPT = SwitchOption(section, "settings.esp", screen, "SwitchESP", &SettingsNew::SwitchESP);
    screen.SlomoT = SwitchOption(section, "settings.slomo", screen, "SwitchSloMo", &SettingsNew::SwitchSloMo);
    screen.WorldSpeed =
        SwitchOption(section, "settings.speed", screen, "SwitchWorldSpeed", &SettingsNew::SwitchWorldSpeed);
}

void AddSound(Object& column, SettingsNew& screen) {
    const auto section = Section(column, "settings.sound", "volume-high");
    screen.MusicT = SwitchOption(section, "settings.music", screen, "SwitchMusic", &SettingsNew::SwitchMusic);
    screen.SoundsT = SwitchOption(section, "settings.effects", screen, "SwitchSounds", &SettingsNew::SwitchSounds);
}

void AddGraphics(Object& column, SettingsNew& screen) {
    const auto section = Section(column, "settings.graphics", "weather-sunny");
    screen.ShadowsT = SwitchOption(section, "settings.shadows", screen, "SwitchShadows", &SettingsNew::SwitchShadows);
    screen.AntianalisingT =
        SwitchOption(section, "settings.antialiasing", screen, "SwitchAntialiasing", &SettingsNew::SwitchAntialiasing);

    // The line under the name tells the step that the slider stands on.
    const std::vector<std::string> steps{"settings.smoke.none", "settings.smoke.light", "settings.smoke.thick"};
    // The first step doubles as the explanation, so the row reads correctly while the slider is at
    // 0, before any change has been reported.
    const OptionRow smoke = Option(section, "settings.smoke", steps.front());
    const auto slider = DragSlider(smoke.row).Width(220.0f);
    // Whole numbers make the value usable as an index into steps: 0 is none, 1 is light and 2 is
    // thick. A change of kMostSmoke needs a matching change in the list.
    slider->SetRange(0.0f, SettingsNew::kMostSmoke, /*onlyWholeNumbers=*/true);
    screen.SmokeSlider = slider.Bind("SettingsNew.ChangeSmoke", screen, &SettingsNew::ChangeSmoke);
    auto& step = smoke.row.Add<TextForSlider>();
    step.text = smoke.about;
    step.textFills = steps;
    // A second listener beside ChangeSmoke: one applies the setting, the other only rewrites the
    // line of text.
    slider->onValueChanged.Subscribe(&step, &TextForSlider::UpdateText);
}

/// At the end of a row that has room for them.
void AddDevelopmentButtons(Object& row, SettingsNew& screen) {
    Spacer(row);
    SecondaryButton(row, "settings.add_crystals", kCrystalIcon)
        .Bind("SettingsNew.AddCrystals", screen, &SettingsNew::AddCrystals);
    SecondaryButton(row, "settings.add_level", "star").Bind("SettingsNew.AddPLevel", screen, &SettingsNew::AddPLevel);
}

void AddLanguages(Object& column, SettingsNew& screen) {
    const auto row = Row(Section(column, "settings.language", "translate").Flexible(), 12.0f).Height(kRowHeight);
    screen.LangTG = screen.Owner().Add<ToggleGroupHelper>();
    // The tabs are made in the order of this list, so a language and its toggle share an index.
    screen.languages = Localization::Languages();
    for (const std::string& language : screen.languages) {
        const auto tab = Tab(row, "language." + language);
        tab.Bind(fmt::format("Localization.SetLanguage({})", language), screen, [language](bool isOn) {
            // Choosing a language also turns the former tab off, and that call must not set the
            // old language again. The lambda holds its own copy of the name and does not depend on
            // the list staying as it is.
            if (isOn) Localization::SetLanguage(language);
        });
        AddToGroup(*screen.LangTG, *tab);
    }
    // The extra buttons need the value "1" exactly; any other text leaves them out.
    if (Config::Switch("DevelopmentButtons") == "1") AddDevelopmentButtons(row, screen);
}

PanelTween& BuildRateWindow(Object& parent) {
    // Gets a canvas of its own, ten orders above the scene's, so that it is drawn over the
    // settings it was opened from.
    const auto popup = Popup(NewCanvas(&parent, "Rating", kSceneOrder + 10), "RateWindow", {900.0f, 0.0f});
    auto& window = popup.Add<RateWindow>();
    CloseButton(popup).Bind("RateWindow.Close", *popup, [popup] { popup->Close(); });
    Title(popup, "rate.title").Centered();
    Paragraph(popup, "rate.about").Centered();

    const auto stars = Row(popup, kGap, Align::Center).Height(130.0f);
    // The loop runs over the window's own array, so its size decides how many stars there are.
    // Numbers start at 0: the first star passes 0 to SetStarNumber.
    for (int i = 0; i < Count(window.Stars); ++i) {
        const auto star = Icon(stars, "star", 130.0f);
        window.Stars[i] = star;
        star.Add<Button>().Bind(fmt::format("RateWindow.SetStarNumber({})", i), window,
                                [&window, i] { window.SetStarNumber(i); });
    }
    return *popup;
}

/// Only what has an address gets a button. False when nothing has.
bool AddLinks(Object& column, SettingsNew& screen) {
    // Keeps an address, its icon, the label of the binding and the method together, so that a new
    // page takes one more entry in the table and no new code.
    struct Page {
        Link link;
        std::string_view icon;
        std::string_view operation;
        void (SettingsNew::*open)();
    };
    constexpr Page kPages[] = {
        {Link::StorePage, "shopping", "OpenStorePage", &SettingsNew::OpenStorePage},
        {Link::PhotoPage, "camera", "OpenPhotoPage", &SettingsNew::OpenPhotoPage},
        {Link::MessagePage, "message-text", "OpenMessagePage", &SettingsNew::OpenMessagePage},
        {Link::VideoChannel, "video", "OpenVideoChannel", &SettingsNew::OpenVideoChannel},
        {Link::PersonalPage, "web", "OpenPersonalLink", &SettingsNew::OpenPersonalLink},
    };
    // Tested before the panel is made, so that no empty panel is left behind and the caller can
    // use the space.
    if (!FindIf(kPages, [](const Page& page) { return Links::Has(page.link); })) return false;

    constexpr float kSize = 78.0f;
    // The button's 78 plus one kGap above and one below.
    const auto row = Panel(column, "Links").Row(kTight, kGap, Align::Center).Height(kSize + 2.0f * kGap);
    for (const Page& page : kPages) {
        if (!Links::Has(page.link)) continue;
        IconButton(row, page.icon, kSize).Bind(fmt::format("SettingsNew.{}", page.operation), screen, page.open);
    }
    // The rating window needs both the store page and the support mail. With only one of them,
    // neither the star button nor the window is made.
    if (Links::Has(Link::StorePage) && Links::Has(Link::SupportMail)) {
        PanelTween& rating = BuildRateWindow(screen.Owner());
        IconButton(row, "star", kSize).Bind("RateWindow.Open", rating, [&rating] { rating.Open(); });
    }
    return true;
}

void AddKeys(Object& column) {
    const auto section = Section(column, "settings.keys", "keyboard");
    const auto line = [&section](std::string term, std::initializer_list<const char*> keys) {
        const auto row = Row(section, kTight).Height(50.0f);
        Label(row, std::move(term)).Flexible();
        for (const char* key : keys) KeyCap(row, key);
    };
    line("settings.keys.drive", {"W", "A", "S", "D"});
    line("settings.keys.handbrake", {"Space"});
    line("settings.keys.shift", {"Shift"});
}

}  // namespace

// The component sits on an outer object and the sliding page is a child of it. What is added to
// screen.Owner(), such as the layout editor and the rating window, therefore does not slide with
// the page.
SettingsNew& BuildSettingsScreen(Object& parent) {
    auto& screen = Box(parent, "Settings").Add<SettingsNew>();
    const auto page = SlidingScreen(screen.Owner(), "Page");
    screen.Animation = page;

    const auto columns = Row(page, kSpace);
    // Stops the panels from stretching without limit on a tall display.
    columns.Frame().maxSize.y = kMostPanelHeight;
    // Of the width shared out, the controls get 1.15 parts of 3.15, about 37 percent, and the
    // other two columns about 32 percent each. The tiles stand two abreast and need the extra
    // room.
    AddControls(Column(columns).Flexible(1.15f), screen);

    const auto middle = Column(columns).Flexible();
    AddAssists(middle, screen);
    AddSound(middle, screen);

    const auto right = Column(columns).Flexible();
    AddGraphics(right, screen);
    AddLanguages(right, screen);
    // The two share one place: the keys are listed only when there was no link to show.
    if (!AddLinks(right, screen)) AddKeys(right);
    return screen;
}

}  // namespace kv
