/*
 * Lays out the trials screen: a list of trial buttons and, beside it, one panel with the status,
 * goals and reward. A single Trials component on the screen holds references to these parts, and
 * the builders fill it in as they go. Each list entry puts a trial task and its TrialUI on the
 * same tile and links them both ways. Pressing an entry calls back into Trials with its index.
 */
#include <fmt/format.h>

#include "content/scenes/garage_scene.h"
#include "content/screens/menus/track_photo.h"
#include "content/screens/progression/progression_pieces.h"
#include "content/screens/progression/progression_screens.h"
#include "content/tracks/track_picture.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "progression/task_catalogue.h"
#include "progression/trials/trial_task.h"
#include "progression/trials/trials.h"
#include "progression/trials/trials_goal_manager.h"
#include "ui/menus/garage_ui.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kListWidth = 620.0f;
constexpr int kGoalRows = 4;

TrialUI& AddTrialButton(Object& list, Trials& screen, const TrialInfo& info) {
    // The caller appends the button after this returns, so the current count is the index it will
    // get: 0 for the first, 1 for the next.
    const int index = Count(screen.trials);
    const auto tile = Tile(list, info.taskID).Flexible();
    // The index is captured by value but the screen by reference, so the Trials component must
    // outlive this action.
    tile.Bind(fmt::format("Trials.ChooseTrial({})", index), screen, [&screen, index] { screen.ChooseTrial(index); });

    // The prefix of the id picks the class, and an id without it becomes a TestTrial. The cast
    // gives both branches of the conditional the common type TrialTask&.
    const bool collecting = info.taskID.starts_with(CollectingTrial::kClassName);
    TrialTask& trial = collecting ? static_cast<TrialTask&>(tile.Add<CollectingTrial>()) : tile.Add<TestTrial>();
    trial.taskID = info.taskID;
    trial.TaskTerm = info.TaskTerm;
    trial.StartHoursFromLaunch = info.StartHoursFromLaunch;
    trial.HoursToEnd = info.HoursToEnd;

    auto& button = tile.Add<TrialUI>();
    button.trial = trial;
    trial.TrialUi = button;
    CaptionedPhoto(tile, TrackPicture(collecting ? "Coast.village" : "Harbour.quay"));
    const auto caption = Row(tile).Dock(Align::Bottom, 72.0f, {kPadding, kSpace});
    button.buttonBG = Fill(caption, kFaint, Image::kRound).Sized(Vec2(24.0f));
    Title(caption, info.TaskTerm).TypeSize(48.0f).Flexible();
    button.prize = Outline(tile);
    return button;
}

void AddStatus(Object& panel, Trials& trials) {
    const auto status = Row(panel, kSpace).Height(72.0f);
    trials.statusInfo = Title(status).TypeSize(48.0f);
    trials.timer = IconLabel(status, "timer-sand", {}, kGold, 44.0f);
    Spacer(status);
    Caption(status, "trial.goals");
    trials.trialProgress = Heading(status);
    trials.progressSlider = ProgressBar(panel, kGold);
}

TrialGoalUI& AddGoalRow(Object& list) {
    const auto card = Card(list, "Goal").Height(148.0f).Row(kSpace, {kSpace, 0.0f});
    auto& row = card.Add<TrialGoalUI>();
    // The sprite is still empty. What is stored is the emblem's icon, 100 * 0.6 = 60 in size, and
    // not the patch around it.
    row.Icon = Emblem(card, {}, 100.0f);
    const auto body = Column(card, kGap, Align::Left).Flexible();
    const auto line = Row(body);
    row.Name = Heading(line).TypeSize(kButtonSize).Flexible();
    row.ProgressText = Caption(line);
    row.ProgressSlider = ProgressBar(body, kGood);
    return row;
}

TrialsGoalManager& AddGoals(Object& panel) {
    const auto list = Column(panel).Flexible();
    auto& goals = list.Add<TrialsGoalManager>();
    for (int i = 0; i < kGoalRows; ++i) goals.TrialGoalUis.emplace_back(AddGoalRow(list));
    // The icons follow the order of GoalSubject and the terms below that of Statistic, so an index
    // into one list does not fit the other. A subject beyond the table in IconOf throws here and
    // stops the screen from being built.
    for (const GoalSubject subject : EnumValues<GoalSubject>()) goals.Icons.push_back(IconOf(subject));
    for (const EnumMember& statistic : EnumMembers<Statistic>()) {
        goals.GoalTerms.push_back(fmt::format("goal.{}", statistic.name));
    }
    return goals;
}

}  // namespace

void BuildTrialsScreen(const GarageLayers& layers) {
    const auto screen = SlidingScreen(layers.screens, "Trials").Row(kSpace);
    layers.router.AddScreen(GarageUI::ScreenState::Trials, *screen);
    // Comes before the list, because each tile takes its index from this component and calls it
    // when pressed.
    auto& trials = screen.Add<Trials>();
    trials.garageUI = layers.router;
    trials.Animation = screen;
    layers.router.trials = trials;

    const auto list = Column(screen, kSpace).Width(kListWidth);
    for (const TrialInfo& info : TaskCatalogue::Shared().trials) {
        trials.trials.emplace_back(AddTrialButton(list, trials, info));
    }

    const auto panel = Panel(screen, "Trial").Flexible().Column(kGap, kPadding);
    AddStatus(panel, trials);
    trials.GoalManager = AddGoals(panel);
    trials.tooltip = IconLabel(panel, "information-outline", "trial.about", kMuted);
    trials.getRewardButton =
        PrimaryButton(panel, "task.claim").Bind("Trials.GetTrialReward", trials, &Trials::GetTrialReward).Hidden();
}

}  // namespace kv
