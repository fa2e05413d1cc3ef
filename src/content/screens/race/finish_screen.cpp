/*
 * Assembles the screen shown after a race: a wallet, a header with tabs, three pages in one place
 * and a footer, with confetti and a prize pool added last. NewFinishMenu is the shared state: the
 * builders create widgets, store those it needs in its fields and bind the buttons to its methods.
 * Several parts start hidden or empty, since results are not filled in here. Order matters:
 * gameCanvas is set before the task board reads it, and the wallet exists before the prize pool
 * takes its counters.
 */
#include <fmt/format.h>

#include "content/kit/overlays.h"
#include "content/screens/progression/task_board.h"
#include "content/screens/race/confetti.h"
#include "content/screens/race/race_screens.h"
#include "core/game_session_settings.h"
#include "engine/base/containers.h"
#include "progression/tasks/tasks.h"
#include "progression/ticket_system.h"
#include "ui/race/game_canvas.h"
#include "ui/race/new_finish_menu.h"
#include "ui/widgets/display_widgets.h"
#include "ui/widgets/prize_pool.h"
#include "world/all_levels.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kSheetWidth = 1560.0f;
// It also sets the width of the next race's photo: 560 * 16 / 9 is about 996 of the sheet's 1560.
constexpr float kPageHeight = 560.0f;

void BuildWallet(Object& parent, NewFinishMenu& finish) {
    // The width of 0 is only a start: Fit below lets it follow the two prices, while the height
    // stays 72.
    const auto wallet = Fill(parent, kPanel, Image::kRound).Place(Align::TopRight, {-kMargin, -kSpace}, {0.0f, 72.0f});
    wallet.Fit(true, false).Row(kPadding, {kPadding, 0.0f});
    finish.cashCounter = Price(wallet, Currency::Cash, kButtonSize);
    finish.crystalCounter = Price(wallet, Currency::Crystals, kButtonSize);
}

void BuildTabs(Object& parent, NewFinishMenu& finish) {
    const auto tabs = Row(parent, kGap, Align::BottomRight).Flexible();
    auto& group = tabs.Add<ToggleGroup>();
    const auto add = [&](std::string term, std::string action, void (NewFinishMenu::*open)(bool)) {
        const auto tab = Tab(tabs, std::move(term)).Bind(std::move(action), finish, open);
        tab->SetGroup(&group);
        return tab;
    };
    // Switched on silently, because BuildPages has not run yet and ResultsPage is still unset when
    // the tabs are made.
    add("finish.results", "NewFinishMenu.OpenResultsPage", &NewFinishMenu::OpenResultsPage)->SetOnSilently(true);
    finish.tasksCount = Badge(add("finish.tasks", "NewFinishMenu.OpenTasksPage", &NewFinishMenu::OpenTasksPage));
    const auto next = add("finish.next", "NewFinishMenu.OpenParametersPage", &NewFinishMenu::OpenParametersPage);
    const auto notice = Badge(next);
    notice->SetText("!");
    finish.DailyEventNotification = notice;
}

void BuildHeader(Object& parent, NewFinishMenu& finish) {
    const auto header = Row(parent, kSpace).Height(150.0f);
    finish.checkIcon = Sprite::Icon("trophy", kGold);
    finish.crossIcon = Sprite::Icon("flag-checkered", kSilver);
    // Starts with an empty sprite; checkIcon and crossIcon are stored above as the two pictures
    // for it.
    finish.winStateIcon = Icon(header, Sprite(), 140.0f).Shadowed();
    finish.winState = Hero(header).TypeSize(124.0f).Shadowed();
    BuildTabs(header, finish);
}

// Each page stretches over the same parent, so the pages lie on top of one another and the tabs
// decide which one is seen.
Node<ScreenFadeAnimation> Page(Object& parent, std::string name) {
    return FadingScreen(parent, std::move(name)).Stretch().Row(kSpace);
}

void BuildCups(Object& parent, NewFinishMenu& finish) {
    const auto rows = Column(parent, kGap * 0.75f).Named("Cups").Hidden();
    finish.cupsLayout = rows;
    // The rows, cups and medals grow in step, so one index reaches all three for a place. Index 0
    // stands for first place, whose term is finish.place.1.
    for (int place = 0; place < Count(kPlaceColors); ++place) {
        const Color color = kPlaceColors[place];
        const auto row = Card(rows).Height(84.0f).Row(kSpace, {kSpace, 0.0f});
        const auto highlight = Fill(row, color.WithAlpha(0.2f), kControlRadius).Floating();
        highlight->borderWidth = 3.0f;
        highlight->borderColor = color;
        // Both icons fill this box of 56, so the cup and the medal take the same spot and the row
        // keeps its layout whichever is shown.
        const auto trophy = Box(row, "Trophy").Sized(Vec2(56.0f));
        finish.cups.push_back(Icon(trophy, TrophyIcon(true), 56.0f, color));
        finish.medals.push_back(Icon(trophy, TrophyIcon(false), 56.0f, color));
        Heading(row).Flexible();
        Caption(row, fmt::format("finish.place.{}", place + 1));
    }
}

void BuildDailyTarget(Object& parent, NewFinishMenu& finish) {
    const auto card = Card(parent).Height(112.0f).Row(kSpace, {kSpace, 0.0f}).Hidden();
    finish.TargetResult = card;
    Icon(card, "flag-checkered", 56.0f);
    Caption(card, "hud.target");
    finish.targetResultText = Heading(card).Flexible();
    finish.TargetResultCompleted = Chip(card, "finish.beaten", kGood, kOnAccent);
}

void BuildResult(Object& page, NewFinishMenu& finish, const GameSessionSettings& session) {
    const auto panel = Panel(page, "Result").Tint(kDensePanel).Flexible().Column(kGap, kPadding);
    const auto top = Row(panel, kGap, Align::Top);
    Caption(top, "finish.your_result").Flexible();
    // A session may have no current level; the caption is then left blank.
    Caption(top)->SetText(session.currentLevel ? session.currentLevel->LevelNameString : "");

    const auto score = Row(panel, kSpace, Align::Center).Flexible();
    finish.timeicon = Sprite::Icon("timer");
    finish.drifticon = Sprite::Icon("star-circle");
    finish.scoreIcon = Icon(score, Sprite(), 96.0f).Tint(kAccent);
    finish.resultText = Hero(score).TypeSize(120.0f);
    BuildCups(panel, finish);
    BuildDailyTarget(panel, finish);
}

// Gives back the number and not the disc, since the number is what changes. The disc's 68 matches
// the height of the row that holds both levels.
Node<Text> LevelDisc(Object& parent, Color fill, Color ink) {
    return Heading(Fill(parent, fill, Image::kRound).Sized(Vec2(68.0f))).TypeSize(kButtonSize).Tint(ink).Centered();
}

void BuildExperience(Object& parent, NewFinishMenu& finish) {
    const auto card = Card(parent, "Experience").Flexible().Column(kTight, {kSpace, 0.0f}, Align::Center);
    const auto gain = Row(card, kSpace);
    finish.plusXP = Price(gain, Currency::Xp, kTitleSize);
    finish.levelUpMark = Chip(gain, "finish.level_up", kXp, kNight);
    finish.curXP = Label(gain).Tint(kMuted).Aligned(Align::Right).Flexible();

    const auto levels = Row(card).Height(68.0f);
    finish.currentPlayerLevel = LevelDisc(levels, kXp, kNight);
    const auto bar = Fill(levels, kTrough, Image::kRound).Height(24.0f).Flexible();
    // Added before XPprogress, so it lies beneath it, and its paler colour shows only where it
    // reaches further than the other fill.
    finish.XPplusProgress = Fill(bar, Lerp(kXp, kText, 0.6f), Image::kRound);
    finish.XPprogress = Fill(bar, kXp.Scaled(0.8f), Image::kRound);
    finish.nextPlayerLevel = LevelDisc(levels, kControl, kText);
}

void BuildRewards(Object& page, NewFinishMenu& finish) {
    const auto panel = Panel(page, "Rewards").Tint(kDensePanel).Flexible().Column(kGap, kPadding);
    Caption(panel, "finish.rewards");

    const auto cash = Card(panel, "Cash").Flexible(0.8f).Row(kGap, {kSpace, 0.0f});
    finish.plusCash = Price(cash, Currency::Cash, 76.0f);
    Spacer(cash);
    finish.AddX3Button =
        SecondaryButton(cash, "finish.triple", "movie")
            .Bind("NewFinishMenu.GetExtraMoneyForVideo", finish, &NewFinishMenu::GetExtraMoneyForVideo);
    BuildExperience(panel, finish);

    const auto bonus = Fill(panel, kGold.WithAlpha(0.14f), kControlRadius).Height(112.0f).Hidden();
    bonus.Column(0.0f, {kSpace, 0.0f}, Align::Center);
    Outline(bonus, kGold, kControlRadius)->ringWidth = 2.0f;
    finish.bonusTitle = Caption(bonus).Tint(kGold).Centered();
    finish.bonusPrize = Heading(bonus).Centered();
}

void BuildTicketRecovery(Object& parent, NewFinishMenu& finish) {
    // Hidden and stored as a whole, so the waiting time and both ways to get tickets appear
    // together.
    const auto recovery = Column(parent).Named("Recovery").Hidden();
    finish.TicketsRecovery = recovery;
    const auto wait = Row(recovery);
    Caption(wait, "finish.next_ticket").Flexible();
    finish.timer = Heading(wait).TypeSize(kBodySize);
    finish.RecoverByVideoButton = SecondaryButton(recovery, "finish.one_ticket", "movie")
                                      .Bind("NewFinishMenu.WatchVideo", finish, &NewFinishMenu::WatchVideo);
    const PricedButton refill = PriceButton(recovery, Currency::Crystals, "finish.all_tickets");
    refill.button.Bind("NewFinishMenu.RestoreAll", finish, &NewFinishMenu::RestoreAll);
    // The label is made from the menu's own constant, so the price shown follows any change to it.
    refill.amount->SetText(std::to_string(NewFinishMenu::kTicketRefillPrice));
}

void BuildNextRace(Object& page, NewFinishMenu& finish) {
    const auto photo = Photo(page).Width(kPageHeight * 16.0f / 9.0f);
    // The component sits on the photo and uses that same photo as its icon, so a new sprite for
    // panelIcon replaces the picture of the track.
    finish.map = photo.Add<TextIconPanel>();
    finish.map->panelIcon = photo;
    const auto band = Shade(photo, kNight.WithAlpha(0.0f), kNight, kPanelRadius).Dock(Align::Bottom, 200.0f);
    finish.map->panelText = Title(band).Stretch(kPadding).Aligned(Align::BottomLeft);

    const auto panel = Panel(page, "Mode").Tint(kDensePanel).Flexible().Column(kGap, kPadding);
    const auto mode = Column(panel, kTight, Align::Center).Flexible();
    finish.mode = mode.Add<TextIconPanel>();
    finish.mode->panelIcon = Icon(mode, Sprite(), 128.0f).Tint(kAccent);
    finish.mode->panelText = Title(mode).Centered();
    BuildTicketRecovery(panel, finish);
}

void BuildPages(Object& parent, NewFinishMenu& finish, const GameSessionSettings& session) {
    const auto pages = Box(parent, "Pages").Height(kPageHeight);
    const auto results = Page(pages, "Results");
    finish.ResultsPage = results;
    BuildResult(results, finish, session);
    BuildRewards(results, finish);

    const auto tasks = Page(pages, "Tasks");
    finish.TasksPage = tasks;
    const auto board = Panel(tasks, "Board").Tint(kDensePanel).Flexible().Column(kGap, kPadding);
    Caption(board, "finish.tasks_done");
    // All brings daily and lifetime tasks together on one board. This board belongs to the game
    // canvas, where the garage's boards get the router instead.
    finish.tasks = BuildTaskBoard(Box(board).Flexible(), TaskSelection::All);
    // Read from finish, so BuildFinishScreen must set gameCanvas before it builds the pages.
    finish.tasks->gameCanvas = finish.gameCanvas;

    const auto next = Page(pages, "Next race");
    finish.ParametersPage = next;
    BuildNextRace(next, finish);
}

void BuildFooter(Object& parent, NewFinishMenu& finish, const GameSessionSettings& session) {
    constexpr float kHeight = 112.0f;
    const auto footer = Row(parent, kSpace).Height(kHeight);
    SecondaryButton(footer, "race.garage", "home")
        .Sized({340.0f, kHeight})
        .Bind("NewFinishMenu.BackToGarage", finish, &NewFinishMenu::BackToGarage);
    Spacer(footer);

    const auto tickets = Fill(footer, kPanel, kControlRadius).Row(kTight, {kSpace, 0.0f}).Hidden();
    finish.DailyEventAction = tickets;
    for (int i = 0; i < TicketSystem::MAX_TICKETS; ++i) finish.Tickets.push_back(IconPip(tickets, "ticket", 64.0f));

    // A daily event or a CareerNew race offers to go on, and other sessions offer another go. Only
    // the wording and the icon are chosen here, once, while building; GreenButtonAction is bound
    // in both cases.
    const bool leadsOn = session.isDailyEventMode() || session.modeType == GameSessionSettings::ModeType::CareerNew;
    PrimaryButton(footer, leadsOn ? "finish.next" : "finish.again", leadsOn ? "play" : "replay")
        .Sized({460.0f, kHeight})
        .Bind("NewFinishMenu.GreenButtonAction", finish, &NewFinishMenu::GreenButtonAction);
}

}  // namespace

void BuildFinishScreen(GameCanvas& canvas, const GameSessionSettings& session) {
    const auto holder = Box(canvas.Owner(), "Finish");
    // Placed on the holder and not on the fading Menu inside it, so deactivating the menu's object
    // does not switch this component off.
    auto& finish = holder.Add<NewFinishMenu>();
    finish.gameCanvas = canvas;
    finish.allLevels = &AllLevels::Shared();
    canvas.newFinishMenu = finish;

    const auto screen = FadingScreen(holder, "Menu").Stretch();
    finish.menu = screen;
    // Oversized, so that it still covers the screen while the menu grows.
    Shade(screen, kNight.WithAlpha(0.72f), kNight.WithAlpha(0.4f)).Stretch(-2.0f * kMargin);
    BuildWallet(screen, finish);
    // The header, pages and footer have fixed heights of 150 + 560 + 112 = 822, which leaves 78 of
    // the sheet's 900 for the gaps between them. Raising one of these heights means checking this
    // sum.
    const auto sheet = Column(screen, kSpace, Align::Center).Place(Align::Center, {0.0f, -kGap}, {kSheetWidth, 900.0f});
    BuildHeader(sheet, finish);
    BuildPages(sheet, finish, session);
    BuildFooter(sheet, finish, session);
    // Added after the sheet, so that the flakes fall in front of it.
    finish.celebration = BuildConfetti(screen);
    // Takes the transforms of the wallet's counters, so BuildWallet must have run. The pool hangs
    // on the holder, outside the menu, and so does not fade with it.
    canvas.prizePool = BuildPrizePool(holder, finish.cashCounter->Transform(), finish.crystalCounter->Transform());
}

}  // namespace kv
