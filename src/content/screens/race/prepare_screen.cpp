/*
 * Builds the briefing before the start: the mode and the targets on the left, the keys on the
 * right, and a row of buttons along the bottom. BuildPrepareScreen creates the RacePrepareScreen
 * first, because the helpers store their texts, icons and rows in it. Many of these are made empty
 * or hidden and get their content through those references later. The session decides which keys
 * are listed and which trophies are drawn.
 */
#include "content/screens/race/race_screens.h"
#include "core/game_session_settings.h"
#include "ui/race/game_canvas.h"
#include "ui/race/pause_menu.h"
#include "ui/race/race_prepare_screen.h"
#include "ui/race/target_result_info.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kBriefingWidth = 620.0f;

struct KeyHint {
    std::vector<std::string> keys;
    std::string term;
};

// Lists the rows in the order in which they are shown. Each string in keys becomes a key cap of
// its own, so steering gets four: two letters and two arrows. Drag has no rows for gas, brake,
// steering or handbrake, only the one for shifting.
std::vector<KeyHint> KeysFor(GameModes mode) {
    const KeyHint pause{{"Esc"}, "race.keys.pause"};
    const KeyHint start{{"Enter"}, "race.start"};
    if (mode == GameModes::Drag) return {{{"Shift"}, "race.keys.shift"}, pause, start};
    return {{{"W", "<icon=arrow-up>"}, "race.keys.gas"},
            {{"S", "<icon=arrow-down>"}, "race.keys.brake"},
            {{"A", "D", "<icon=arrow-left>", "<icon=arrow-right>"}, "race.keys.steer"},
            {{"Space"}, "race.keys.handbrake"},
            pause,
            start};
}

void BuildKeys(Object& parent, GameModes mode) {
    const auto panel =
        Panel(parent, "Keys").Tint(kDensePanel).Place(Align::TopRight, Vec2(-kMargin), {460.0f, 0.0f}).Fit(false, true);
    panel.Column(kGap, kPadding);
    Caption(panel, "race.keys");
    for (const KeyHint& hint : KeysFor(mode)) {
        const auto row = Row(panel, kTight).Height(48.0f);
        // The flexible label takes up the spare width, which pushes the key caps to the right end
        // of the row.
        Label(row, hint.term).Flexible();
        for (const std::string& key : hint.keys) KeyCap(row, key);
    }
}

void BuildModePanel(Object& parent, RacePrepareScreen& prepare, const GameSessionSettings& session) {
    // The panel is built only as high as its header. The description is docked from that same
    // height downwards, so it lies below the panel's edge until the panel is made taller through
    // prepare.panel. Both must use kHeaderHeight, or the text would overlap the header or leave a
    // gap.
    const auto panel = Panel(parent, "Mode").Tint(kDensePanel).Height(RacePrepareScreen::kHeaderHeight);
    prepare.panel = panel.Frame();

    const auto header = Row(panel, kSpace).Dock(Align::Top, 80.0f, {kPadding, kSpace, kPadding, 0.0f});
    const auto disc = Fill(header, kAccent, Image::kRound).Sized(Vec2(80.0f));
    disc->gradientTo = kAccentDeep;
    prepare.modeIcon = Icon(disc, Sprite(), 50.0f).Tint(kOnAccent);
    BuildRaceHeading(header, session).Flexible();

    const auto info = Column(panel, 0.0f);
    // The height follows the text, so the frame of modeInfo tells how much room the description
    // needs.
    info.Dock(Align::Top, 0.0f, {kPadding, RacePrepareScreen::kHeaderHeight, kPadding, 0.0f}).Fit(false, true);
    prepare.modeInfo = info;
    prepare.modeName = Title(info).TypeSize(72.0f);
    prepare.discriptionText = Paragraph(info);
}

// Rows are made hidden, so a target without a result need not appear. The prizes get fixed widths
// instead of fitting their text, which keeps the amounts in straight columns from row to row.
TargetResultInfo& BuildTargetRow(Object& parent, std::string_view trophy, Color color) {
    const auto row = Card(parent, "Target").Height(84.0f).Row(kGap, {kGap, 0.0f}).Hidden();
    auto& info = row.Add<TargetResultInfo>();
    info.icon = Icon(row, trophy, 52.0f, color);
    info.result = Heading(row).Flexible();
    info.moneyPrize = Price(row, Currency::Cash, kBodySize).Fit(false, false).Width(150.0f);
    info.xpPrize = Price(row, Currency::Xp, kBodySize).Fit(false, false).Width(124.0f);
    return info;
}

void BuildTargets(Object& parent, RacePrepareScreen& prepare, const GameSessionSettings& session) {
    const bool mission = session.modeType == GameSessionSettings::ModeType::CareerNew;
    const auto panel = Panel(parent, "Targets").Tint(kDensePanel).Column(kGap * 0.75f, kPadding);
    Caption(panel, "race.targets");
    // The order of the colours becomes the order of resultInfos, so index 0 is the gold row. The
    // target with the flag is kept in a field of its own and does not shift these indexes.
    for (const Color color : kPlaceColors) {
        prepare.resultInfos.emplace_back(BuildTargetRow(panel, TrophyIcon(mission), color));
    }
    prepare.championshipTaret = BuildTargetRow(panel, "flag-checkered", kText);

    // The first prize of a mission counts parts, not cash.
    if (!mission) return;
    // The loop above has filled the list, so front() is the gold row.
    Text& firstPrize = *prepare.resultInfos.front()->moneyPrize;
    firstPrize.color = kGold;
    // The price's icon has no reference of its own, so it is found by going from the text to its
    // parent and taking the first image there. A change in how Price nests its parts must keep
    // that icon first.
    firstPrize.Owner().Parent()->FindInChildren<Image>()->sprite = Sprite::Icon("engine", kGold);
}

}  // namespace

void BuildPrepareScreen(GameCanvas& canvas, const GameSessionSettings& session) {
    const auto screen = Reveal(canvas.Owner(), "Prepare");
    auto& prepare = screen.Add<RacePrepareScreen>();
    prepare.gameCanvas = canvas;
    prepare.animation = screen;
    canvas.racePrepareScreen = prepare;

    const auto briefing = Column(screen).Dock(Align::Left, kBriefingWidth, kMargin);
    BuildModePanel(briefing, prepare, session);
    BuildTargets(briefing, prepare, session);
    BuildKeys(screen, session.GameMode);

    const auto buttons = Row(screen, kSpace, Align::Bottom).Dock(Align::Bottom, 120.0f, kMargin);
    // The pause menu is built after this screen, so there is nothing to bind to yet. The lambda
    // looks it up in the canvas when the button is pressed.
    SecondaryButton(buttons, "race.garage", "home").Bind("PauseMenu.BackToGarage", canvas, [&canvas] {
        canvas.pauseMenu->BackToGarage();
    });
    // Keeps the way out at the left end and pushes the camera and start buttons to the right.
    Spacer(buttons);
    IconButton(buttons, "video-switch", 120.0f)
        .Bind("RacePrepareScreen.ChangeCam", prepare, &RacePrepareScreen::ChangeCam);
    PrimaryButton(buttons, "race.start", "play")
        .Sized({460.0f, 120.0f})
        .Bind("RacePrepareScreen.Play", prepare, &RacePrepareScreen::Play);
}

}  // namespace kv
