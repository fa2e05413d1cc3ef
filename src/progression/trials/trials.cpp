/*
 * Runs the trials screen: Init prepares each trial and tints its button, ChooseTrial fills the
 * panel for one of them, and OnFrame keeps its countdown moving. ShowStatus picks the moment to
 * count to and stores it in trialTimer, from which later refreshes work. Init has to come first,
 * as it creates the goals and windows that the panel reads.
 */
#include "progression/trials/trials.h"

#include "core/player_profile.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/trials/trial_task.h"
#include "progression/trials/trials_goal_manager.h"

namespace kv {
namespace {

constexpr Color kRunningTint{0.0f, 1.0f, 0.0f};
// For a window that has not opened yet as well as for one that is over.
constexpr Color kClosedTint{0.5f, 0.5f, 0.5f};
constexpr float kCountdownStep = 1.0f;  ///< Seconds.

}  // namespace

void Trials::Init() {
    for (const Ref<TrialUI>& button : trials) {
        TrialTask& trial = *button->trial;
        trial.InitTask();
        button->buttonBG->color = trial.isAvailable ? kRunningTint : kClosedTint;
        // Comes after the window's tint, so that a completed trial is white whether or not it is
        // running.
        if (trial.Completed) button->buttonBG->color = kWhite;
    }
}

void Trials::ChooseTrial(int id) {
    // An id outside the list leaves the current choice and the panel as they were.
    if (!HasIndex(trials, id)) return;
    CurrentTrial = id;
    const TrialTask& trial = *trials[id]->trial;

    ShowStatus(trial);
    GoalManager->UpdateGoals(trial.Goals);
    for (int i = 0; i < Count(trials); ++i) trials[i]->prize->SetActive(i == id);
    getRewardButton->SetActive(false);
    tooltip->SetActive(true);
    trialProgress->SetText(trial.GetTrialProgress());
    progressSlider->SetValue(trial.GetGoalsProgress());
}

void Trials::ShowStatus(const TrialTask& trial) {
    const DateTime now = WallClock::Now();
    // Asks the clock again instead of reading isAvailable, which dates from Init and may be out of
    // date by now.
    const bool running = trial.IsRunningAt(now);
    const bool ahead = now < trial.startTime;

    statusInfo->SetTerm(running ? "Ends in" : ahead ? "Start in" : "Finished");
    trialTimer = running ? trial.endTime : trial.startTime;
    // Hiding the timer's parent also stops the countdown, because OnFrame checks it first.
    timer->Owner().Parent()->SetActive(running || ahead);
    timer->SetText(GetTrialTime());
}

void Trials::OnFrame() {
    if (!timer->Owner().Parent()->IsActive()) return;
    // Counts down to the next refresh, so the text is rebuilt about once a second and not on every
    // frame.
    time -= Time::Delta();
    if (time >= 0.0f) return;
    timer->SetText(GetTrialTime());
    time = kCountdownStep;
}

std::string Trials::GetTrialTime() {
    trialTimerTime = trialTimer - WallClock::Now();
    return FormatCountdown(trialTimerTime);
}

}  // namespace kv
