/*
 * Fills a scrolling grid with one row for each catalogue task that matches a selection, then adds
 * a Tasks component to that grid. Within a row, a Task knows the goal, a UITask holds the texts
 * and buttons, and the two are linked while the row is built. For the garage, two such boards,
 * lifetime and daily, are wrapped in sliding screens and handed to the router.
 */
#include "content/screens/progression/task_board.h"

#include "content/scenes/garage_scene.h"
#include "content/screens/progression/progression_pieces.h"
#include "content/screens/progression/progression_screens.h"
#include "progression/tasks/daily_tasks.h"
#include "progression/tasks/global_tasks.h"
#include "progression/tasks/task_reward.h"
#include "progression/tasks/tasks.h"
#include "progression/tasks/ui_task.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/prize_pool.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kColumns = 2;
constexpr float kRowHeight = 212.0f;
constexpr float kDailyRowHeight = 252.0f;  ///< Its six rows fill the screen.
constexpr Vec2 kActionSize{236.0f, 80.0f};

/// Gives the task of the class that the id names, and the picture of what it counts.
std::pair<Task&, Sprite> AddTask(Object& row, const TaskInfo& info) {
    // Counter classes are tried first. A class name that is neither a counter nor a statistic
    // makes value() below throw, so each catalogue entry must name one of the two.
    if (const auto counter = CounterOfTaskClass(info.ClassName())) {
        auto& task = row.Add<CounterTask>(*counter);
        task.requiredAmount = info.requiredAmount;
        return {task, IconOf(SubjectOf(*counter))};
    }
    const Statistic statistic = StatisticOfTaskClass(info.ClassName()).value();
    auto& task = row.Add<StatisticTask>(statistic);
    task.requiredAmount = info.requiredAmount;
    // Only a statistic task is narrowed to a vehicle, car type, game mode and level; for a counter
    // task those fields of the info are not read.
    task.scope = {info.vehicle, info.carType, info.gameMode, info.levelID};
    return {task, IconOf(SubjectOf(statistic))};
}

/// The icon that stands before a price's amount.
PrizeIcon& PrizeIconOf(Text& amount) {
    // The icon is looked up through the text's parent, so the amount must have a parent with an
    // Image beneath it.
    Image& image = *amount.Owner().Parent()->FindInChildren<Image>();
    auto& icon = image.Owner().Add<PrizeIcon>();
    icon.icon = image;
    icon.CashSprite = SpriteOf(Currency::Cash);
    icon.CrystalSprite = SpriteOf(Currency::Crystals);
    return icon;
}

/// It covers the prize, clear of the button that a double tap would hit.
void AddDoubleOffer(Object& slot, UITask& ui, Currency currency) {
    const auto panel = Reveal(slot, "Double").Floating();
    const auto [button, amount] = PriceButton(panel, currency);
    button.Stretch().Bind("UITask.DoubleReward", ui, &UITask::DoubleReward);
    // The movie sign is created after the price, so it is moved to index 0 to stand before it.
    Icon(button, "movie", 36.0f).Root().SetSiblingIndex(0);

    auto& offer = panel.Add<TaskAnimation>();
    offer.animation = panel;
    offer.doubleButton = button;
    offer.prizeCount = amount;
    offer.PrizeIcon = PrizeIconOf(*amount);
    ui.TaskAnimation = offer;
}

void AddPrize(Object& row, UITask& ui) {
    // Any kind other than cash is shown as crystals, on the prize and on the offer alike. AddRow
    // must therefore set TaskRewardType before it calls this.
    const bool cash = TaskReward::Of(ui.TaskRewardType).kind == TaskReward::Kind::cash;
    const Currency currency = cash ? Currency::Cash : Currency::Crystals;
    const auto side = Column(row, kTight, Align::Center).Width(kActionSize.x);

    const auto slot = Row(side, 0.0f, Align::Center).Height(kActionSize.y);
    ui.TaskPrizeCount = Price(slot, currency);
    ui.PrizeIcon = PrizeIconOf(*ui.TaskPrizeCount);
    AddDoubleOffer(slot, ui, currency);

    ui.PrizeButton =
        PrimaryButton(side, "task.claim").Height(kActionSize.y).Bind("UITask.GetPrize", ui, &UITask::GetPrize);
    // As tall as the claim button and hidden at first, so one can take the other's place without
    // moving the prize above.
    ui.Received = IconLabel(side, "check-circle", "task.received", kGood).Height(kActionSize.y).Hidden();
}

void AddRow(Object& grid, const TaskInfo& info) {
    const auto row = Panel(grid, info.taskID).Row(kSpace, {kSpace, 0.0f});
    auto& ui = row.Add<UITask>();
    ui.TaskRewardType = info.reward;
    // The pair holds a Task&, so the assignments below change the component on the row and not a
    // copy.
    const auto [task, icon] = AddTask(row, info);
    task.taskUI = ui;
    task.TaskTerm = info.TaskTerm;
    task.difficultyRate = info.difficultyRate;

    Emblem(row, icon, 120.0f);
    const auto middle = Column(row, 12.0f, Align::Left).Flexible();
    ui.TaskNameUI = Heading(middle).TypeSize(kButtonSize);
    ui.TaskNameUI->wrap = true;
    ui.TaskProgressSliderUI = ProgressBar(middle, kGood);
    ui.TaskProgressSliderUI->Owner().Get<Image>().color = kOutline;
    ui.TaskProgressTextUI = Caption(middle);
    AddPrize(row, ui);
}

// The term names two texts: task.daily gives the title and task.daily.about the line that explains
// it.
Tasks& BuildScreen(const GarageLayers& layers, GarageUI::ScreenState state, TaskSelection selection,
                   std::string_view icon, const std::string& term) {
    const auto screen = SlidingScreen(layers.screens, "Objectives").Column();
    layers.router.AddScreen(state, *screen);
    IntroBand(screen, icon, term, term + ".about");

    Tasks& board = BuildTaskBoard(Box(screen).Flexible(), selection);
    board.garageUI = layers.router;
    board.Animation = screen;
    return board;
}

}  // namespace

Tasks& BuildTaskBoard(Object& parent, TaskSelection selection) {
    const float rowHeight = selection == TaskSelection::Daily ? kDailyRowHeight : kRowHeight;
    const auto grid = Scroller(parent).Grid({0.0f, rowHeight}, kColumns);
    for (const TaskInfo& info : TaskCatalogue::Shared().tasks) {
        // For Lifetime the right-hand comparison is false, so a daily task gives true == false and
        // is left out. All lets both kinds through.
        if (selection == TaskSelection::All || info.IsDaily() == (selection == TaskSelection::Daily))
            AddRow(grid, info);
    }
    auto& board = grid.Add<Tasks>();
    // Runs after the loop, when the rows are already in the grid.
    board.PrepareTasks();
    return board;
}

void BuildTaskScreens(const GarageLayers& layers) {
    using State = GarageUI::ScreenState;
    layers.router.tasks = BuildScreen(layers, State::Tasks, TaskSelection::Lifetime, "trophy-award", "task.lifetime");
    layers.router.tasksDaily =
        BuildScreen(layers, State::TasksDaily, TaskSelection::Daily, "calendar-check", "task.daily");
}

}  // namespace kv
