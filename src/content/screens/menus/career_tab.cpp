/*
 * Builds the career tab from the balance data: one panel per chapter, each with a race, a drift
 * and a rally ladder of season tiles. The CareerNew component on the page collects the chapters,
 * and a tile passes its click to its own CareerChapterSeason. The prompt for a car of the wrong
 * class is built first, among the popups rather than on the page. GameManager::Access and its
 * Support must be set by then, because the class icons come from there.
 */
#include <fmt/format.h>

#include "content/kit/kit.h"
#include "content/screens/menus/menu_screens.h"
#include "content/tracks/track_picture.h"
#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/career_balance.h"
#include "data/support.h"
#include "progression/seasons/career_new.h"
#include "progression/seasons/choose_career_car_screen.h"
#include "ui/menus/garage_ui.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kTileHeight = 168.0f;

Sprite KlassSprite(Enums::Klass klass) {
    return GameManager::Access->Support->allKlasses.Find(klass).KlassSprite;
}

// Builds one season's tile, with the photo on the left and the name, cups and class on the right.
// The cups text starts empty.
void AddSeason(Object& row, const CareerSeasonRecord& season) {
    const auto button = Tile(row, season.seasonID).Flexible().Row(kGap, 12.0f);
    button.Root().Get<Image>().color = kControl.WithAlpha(0.7f);
    auto& tile = button.Add<CareerChapterSeason>();
    tile.seasonID = season.seasonID;
    tile.clickButton = button.Bind("CareerChapterSeason.Select", tile, &CareerChapterSeason::Select);

    // The photo shows the track of the season's first mission. A season therefore needs at least
    // one mission, since front() on an empty list is undefined.
    const auto photo = Photo(button, TrackPicture(season.missions.front().trackID), kControlRadius).Width(220.0f);
    // The veil is a child of the photo, so it darkens the picture and leaves the texts beside it
    // readable. The tile keeps it as its locked look.
    const auto veil = Fill(photo, kNight.WithAlpha(0.55f), kControlRadius);
    Icon(veil, "lock", 56.0f);
    tile.lockedLook = veil;

    const auto facts = Column(button, 0.0f, Align::TopLeft).Flexible();
    tile.seasonNameText = Heading(facts, season.nameTerm).TypeSize(kBodySize).Flexible();
    tile.seasonNameText->wrap = true;
    const auto foot = Row(facts, kTight).Height(48.0f);
    Icon(foot, "trophy", 38.0f, kGold);
    tile.totalCups = Heading(foot).TypeSize(kButtonSize).Tint(kGold).Flexible();
    tile.targetKlass = Icon(foot, KlassSprite(season.klass), 44.0f);
}

// Returns the row that holds the season tiles. Its first child is the column with the icon and
// caption, so the tiles start at the second. With no seasons the row is still built, with just
// that column.
Object& AddLadder(Object& panel, std::string term, std::string_view icon,
                  const std::vector<CareerSeasonRecord>& seasons) {
    const auto row = Row(panel).Height(kTileHeight);
    const auto kind = Column(row, kTight, Align::Center).Width(130.0f);
    Icon(kind, icon, 60.0f, kMuted);
    Caption(kind, std::move(term)).Centered();
    for (const CareerSeasonRecord& season : seasons) AddSeason(row, season);
    return row;
}

CareerChapter& AddChapter(Object& list, const CareerBalance::CareerChapter& record) {
    const auto panel = Panel(list, "Chapter").Column(kGap, kSpace);
    auto& chapter = panel.Add<CareerChapter>();
    // The chapter takes its class from its first season, so it must have at least one. The tiles
    // show the class of their own season, which this line does not check against the chapter's.
    chapter.klass = record.GetSeasons().at(0)->klass;

    const auto head = Row(panel, kSpace).Height(64.0f);
    // The title's term is made from the id: chapter 2 would use "menu.chapter.2".
    chapter.chapterName = Title(head, fmt::format("menu.chapter.{}", record.chapterID)).TypeSize(48.0f);
    Label(head, "menu.chapter.hint").Tint(kMuted).TypeSize(kCaptionSize).Flexible();
    Caption(head, "menu.class");
    Icon(head, KlassSprite(chapter.klass), 56.0f);

    chapter.raceSeasonsParent = AddLadder(panel, "setup.race", "timer", record.raceSeasons);
    chapter.driftSeasonsParent = AddLadder(panel, "setup.drift", "weather-windy", record.driftSeasons);
    chapter.rallySeasonsParent = AddLadder(panel, "setup.rally", "terrain", record.rallySeasons);
    return chapter;
}

ChooseCareerCarScreen& BuildClassPrompt(Object& popups, GarageUI& router) {
    using Prompt = ChooseCareerCarScreen;
    const auto fade = FadingScreen(popups, "ChooseCareerCar").Stretch();
    fade->animationSpeed = 0.2f;
    auto& prompt = fade.Add<Prompt>();
    // Reads router.homeNew at this moment, so the home screen has to be built before the career
    // tab. Otherwise the prompt would keep whatever the router held earlier.
    prompt.homeNew = router.homeNew;
    prompt.anim = fade;

    const auto window = Popup(fade, "Prompt", {960.0f, 0.0f});
    window->Snap(true);
    Title(window, "menu.wrong_class");
    const auto reason = Row(window, kSpace).Height(150.0f);
    prompt.KlassIcon = Icon(reason, Sprite(), 150.0f);
    Paragraph(reason, "menu.wrong_class.about").Flexible();
    const auto buttons = Row(window);
    SecondaryButton(buttons, "My Vehicles", "wrench")
        .Flexible()
        .Bind("ChooseCareerCarScreen.Select", prompt, &Prompt::Select);
    PrimaryButton(buttons, "menu.buy_car", "car").Flexible().Bind("ChooseCareerCarScreen.Buy", prompt, &Prompt::Buy);
    CloseButton(window).Bind("ChooseCareerCarScreen.Cancel", prompt, &Prompt::Cancel);
    return prompt;
}

}  // namespace

void BuildCareerTab(Object& page, Object& popups, GarageUI& router) {
    auto& career = page.Add<CareerNew>();
    career.garageUI = router;
    career.chooseCareerCarScreen = BuildClassPrompt(popups, router);
    router.careerNew = career;

    const auto list = Scroller(page).Column(kSpace);
    career.scroll = list;
    // Panels are added in the order of the balance data, and career.chapters keeps that same
    // order.
    for (const auto& chapter : BalanceManager::Career().careerChapters) {
        career.chapters.emplace_back(AddChapter(list, chapter));
    }
}

}  // namespace kv
