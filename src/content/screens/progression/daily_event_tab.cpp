/*
 * Builds the daily event tab: a mosaic of race tiles and a side panel with the stage prizes, the
 * tickets and the main button. One DailyEvent component ties them together; tiles report a
 * selection to it through SelectStage, and the panel's buttons call it to play, refill or watch a
 * video. The races share a ToggleGroup that must be stored in the event before the first tile is
 * made. Tiles, pips and prize columns are created once, in index order, and kept in the event's
 * lists.
 */
#include <fmt/format.h>

#include "content/scenes/garage_scene.h"
#include "content/screens/menus/track_photo.h"
#include "content/screens/progression/progression_pieces.h"
#include "content/screens/progression/progression_screens.h"
#include "core/game_manager.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "progression/daily_event/daily_event.h"
#include "progression/daily_event/daily_event_stage_race.h"
#include "progression/daily_event/stage_generator.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/home_new.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kSideWidth = 480.0f;
constexpr float kSmallButton = 80.0f;

/// Fills its rectangle with a few children side by side, or with more of them in two rows.
class Mosaic final : public LayoutGroup {
public:
    // Asks for no room of its own, so the size of the mosaic comes from its parent and not from
    // the tiles.
    float Measure(int /*axis*/) const override { return 0.0f; }

    void Arrange(int axis, float length) const override {
        const auto children = LaidOutChildren();
        const int count = Count(children);
        // Up to three children stay in one row. Five make two rows, with 5 / 2 = 2 above and 3
        // below, so an odd one goes to the lower row and its tiles are narrower.
        const int rows = count > kMostInOneRow ? 2 : 1;
        const int inTopRow = count / rows;
        for (int i = 0; i < count; ++i) {
            const bool top = i < inTopRow;
            const glm::ivec2 cell = top ? glm::ivec2(i, 0) : glm::ivec2(i - inTopRow, 1);
            const glm::ivec2 cells(top ? inTopRow : count - inTopRow, rows);
            // Runs once per axis: across, the child's own row is divided by its number of cells,
            // and down, the height is divided by the rows. Adding one gap to the length and taking
            // one off each cell makes the cells and the gaps between them fill the length exactly.
            // With no children the loop does not run, so there is no division by zero.
            const float pitch = (length + kGap) / static_cast<float>(cells[axis]);
            PlaceChild(*children[i], axis, pitch * static_cast<float>(cell[axis]), pitch - kGap);
        }
    }

private:
    static constexpr int kMostInOneRow = 3;
};

void AddRaceCaptions(Object& tile, DailyEventStageRace& race) {
    const auto captions = Box(tile, "Captions").Column(6.0f, 20.0f, Align::BottomLeft);
    const auto mode = Row(captions, kTight);
    race.modeIcon = Icon(mode, Sprite(), 30.0f);
    race.modeName = Caption(mode).TypeSize(24.0f).Tint(kText).Shadowed().Flexible();
    race.mapName = Heading(captions).TypeSize(kButtonSize).Shadowed();
    race.mapName->wrap = true;
    const auto target = Row(captions, kTight);
    race.targetIcon = Icon(target, "target", 34.0f, kGold);
    race.targetResult = Heading(target).TypeSize(kButtonSize).Tint(kGold);
}

DailyEventStageRace& AddRaceTile(Object& parent, DailyEvent& event, int index) {
    const auto tile = Panel(parent, "Race");
    auto& race = tile.Add<DailyEventStageRace>();
    race.dailyEvent = event;
    race.ID = index;
    race.mapImage = CaptionedPhoto(tile);

    const auto won = Fill(tile, kNight.WithAlpha(0.55f), kPanelRadius);
    DoneMark(won, 64.0f).Place(Align::TopRight, Vec2(-kGap), Vec2(64.0f));
    // The mark sits inside the veil, so this one handle shows or hides both.
    race.doneStatus = won;
    AddRaceCaptions(tile, race);

    const auto chosen = Outline(tile);
    IconButton(chosen, "play", kSmallButton)
        .Place(Align::TopRight, Vec2(-kGap), Vec2(kSmallButton))
        .Bind("DailyEventStageRace.Play", race, &DailyEventStageRace::Play);

    auto& toggle = tile.Add<Toggle>();
    toggle.showsStates = false;
    // The play button is a child of the outline, so both follow the toggle together and only the
    // selected race offers to be played.
    toggle.SetLooks(&chosen.Root());
    // Reads the group from the event, so BuildDailyEventTab has to set tg before it makes any
    // tile.
    toggle.SetGroup(event.tg.Get());
    toggle.Bind(fmt::format("DailyEvent.SelectStage({})", index), event, [&event, index](bool on) {
        // The tile that loses the selection calls this too, with false, and must not select its
        // own stage.
        if (on) event.SelectStage(index);
    });
    race.LevelButton = toggle;
    return race;
}

void AddStages(Object& side, DailyEvent& event) {
    const auto steps = Row(side, kTight).Height(14.0f);
    event.Stages = StepPips(steps, kDailyStageCount, kGold);
    for (const Ref<ColorToggler>& step : event.Stages) step->SwapColors();

    for (int i = 0; i < kDailyStageCount; ++i) {
        // The prize table needs an entry for each stage, and the game manager with its support
        // data must exist before the tab is built.
        const auto box = GameManager::Access->Support->allBoxes.Find(kDailyStagePrizes[i]);
        const auto info = Column(side, 6.0f, Align::Center).Flexible();
        Title(info, fmt::format("stage.{}", i + 1)).TypeSize(44.0f).Centered();
        Label(info, "event.prize").TypeSize(kCaptionSize).Tint(kMuted).Centered();
        Picture(info, box.icon).Flexible().Frame().maxSize.y = 190.0f;
        Heading(info, box._term).TypeSize(kButtonSize).Centered();
        Label(info, "event.boxes").TypeSize(kCaptionSize).Tint(kMuted).Centered();
        // One column per stage, so that the index in prizesInfo is the stage's index.
        event.prizesInfo.push_back(info);
    }
}

void AddTickets(Object& side, DailyEvent& event) {
    const auto card = Card(side, "Tickets").Column(kTight, kGap);
    const auto held = Row(card, kTight);
    Caption(held, "event.tickets").Flexible();
    for (int i = 0; i < TicketSystem::MAX_TICKETS; ++i) event.Tickets.push_back(IconPip(held, "ticket", 56.0f));

    const auto recovery = Column(card, 12.0f);
    // The timer and both offers are inside this column, so one handle covers all that concerns
    // getting tickets back.
    event.TicketsRecovery = recovery;
    const auto wait = Row(recovery);
    Label(wait, "event.next_ticket").TypeSize(kCaptionSize).Tint(kMuted).Flexible();
    event.timer = Heading(wait).TypeSize(kCaptionSize);

    const auto offers = Row(recovery, kTight);
    event.RecoverByVideoButton = SecondaryButton(offers, "event.video", "movie")
                                     .Height(kSmallButton)
                                     .Bind("DailyEvent.WatchVideo", event, &DailyEvent::WatchVideo);
    const auto [refill, price] = PriceButton(offers, Currency::Crystals, "event.refill");
    refill.Height(kSmallButton).Flexible().Bind("DailyEvent.RestoreAll", event, &DailyEvent::RestoreAll);
    // Written once from DailyEvent's own constant, so there is no second copy of the number here
    // to keep in step.
    price->SetText(std::to_string(DailyEvent::kRefillPrice));
}

}  // namespace

void BuildDailyEventTab(const GarageLayers& layers) {
    const auto page = Row(layers.dailyEventTab, kSpace);
    auto& event = page.Add<DailyEvent>();
    event.garageUI = layers.router;
    // The tab has no sliding panel of its own and borrows the tween held by the home screen, so
    // homeNew must be set in the router before this runs.
    event.Animation = layers.router.homeNew->dailyEventAnim;
    layers.router.dailyEvent = event;

    const auto tiles = Box(page, "Races").Flexible();
    tiles.Add<Mosaic>();
    event.tg = tiles.Add<ToggleGroup>();
    for (int i = 0; i < kMostDailyRaces; ++i) event.races.emplace_back(AddRaceTile(tiles, event, i));

    const auto side = Panel(page, "Stage").Width(kSideWidth).Column(kGap, kSpace);
    AddStages(side, event);
    AddTickets(side, event);
    const auto button = PrimaryButton(side, "Play").Bind("DailyEvent.PlayOrGet", event, &DailyEvent::PlayOrGet);
    // One button serves for playing and for collecting the prize; the event keeps both the button
    // and its label so that the wording can change with the case.
    event.GetPrizeButton = button;
    event.PlayOrGetBtnText = button;
    event.FinishedNote = Paragraph(side, "event.finished").Tint(kGood).Centered().Height(kControlHeight).Hidden();
}

}  // namespace kv
