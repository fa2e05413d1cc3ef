// A deal is played twice with the same seed: once to its end, to learn what the player has before and after it, and
// once in a process that is killed on the way. The next launch must find one of those two states.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "soak/deals.h"
#include "soak/frame_watcher.h"
#include "soak/holdings.h"
#include "soak/screen_checks.h"
#include "soak/trial_runner.h"

namespace kv::Soak {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::nanoseconds;

constexpr int kFrameRate = 20;
constexpr float kBootShare = 0.2f;

using Signal = std::function<void()>;
/// Plays the game's part of a trial. It may be killed from its last call of `begin` on.
using Play = std::function<Holdings(const Simulation::Settings& settings, const Signal& begin)>;

Holdings PlayFirstBoot(const Simulation::Settings& settings, const Signal& begin) {
    begin();
    Playthrough game(settings);
    game.Until(Phase::garage);
    return Holdings::Now();
}

/// What the first play of a deal learns for the second.
struct Rehearsal {
    Holdings before;
    std::optional<int> quietFrames;  ///< Until the holdings first change. A kill in these would show nothing.
};

Play PlayDeal(const Deal& deal, Rehearsal& rehearsal) {
    return [&deal, &rehearsal](const Simulation::Settings& settings, const Signal& begin) {
        int frames = 0;
        Playthrough game(settings);
        game.Until(Phase::garage);
        GiveFortune();
        Settle(game);
        deal.approach(game);
        rehearsal.before = Holdings::Now();
        // The file is written on a thread of its own, a little after each frame: the deal starts from what is stored.
        Prefs::Commit(/*urgent=*/true);

        const auto look = [&] {
            if (!rehearsal.quietFrames && Holdings::Now() != rehearsal.before) rehearsal.quietFrames = frames - 1;
            if (frames == rehearsal.quietFrames.value_or(frames)) begin();
            ++frames;
        };
        look();
        FrameWatcher::Install(look);
        deal.close(game);
        return Holdings::Now();
    };
}

/// The system does it, so it may strike in the middle of a write.
void KillThisProcessIn(Duration delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto nanoseconds = std::lldiv(delay.count() + 1, std::nano::den);
    const itimerspec when{.it_value = {nanoseconds.quot, nanoseconds.rem}};
    timer_t timer{};
    Require(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &when, nullptr) == 0,
            "no timer could be set");
}

/// False when the play was over before the kill came.
bool PlayUntilKilled(const Play& play, const Simulation::Settings& settings, Duration delay) {
    const int victim = StartProcess();
    if (victim == 0) {
        // The child must not return into the trial, which would then go on twice.
        try {
            play(settings, [delay] { KillThisProcessIn(delay); });
        } catch (const std::exception& error) {
            fmt::print(stderr, "FAULT before the kill: {}\n", error.what());
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(victim, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    Require(status == 0 || killed, "the game ended by itself, with status {}", status);
    return killed;
}

}  // namespace

void RunKill(Trial& trial) {
    Simulation::Settings settings{.dataFolder = trial.folder / "whole", .seed = trial.seed, .fps = kFrameRate};
    const Deal* deal = trial.random.Chance(kBootShare) ? nullptr : &trial.Pick(Deals());
    const std::string_view name = deal ? deal->name : "booting";
    Log::Info("{}", name);

    Rehearsal rehearsal;
    const Holdings& before = rehearsal.before;
    const Play play = deal ? PlayDeal(*deal, rehearsal) : PlayFirstBoot;
    Clock::time_point start;
    const Holdings after = play(settings, [&start] { start = Clock::now(); });
    const Duration length = Clock::now() - start;
    Require(after != before, "the deal changed nothing");

    // Most of the writing comes early. A kill that comes too late is tried again, sooner.
    auto delay = std::chrono::duration_cast<Duration>(length * trial.random.Value() * trial.random.Value());
    settings.dataFolder = trial.folder / "killed";
    for (; !PlayUntilKilled(play, settings, delay); delay /= 2) std::filesystem::remove_all(settings.dataFolder);
    if (std::filesystem::exists(settings.dataFolder / "prefs.db-journal")) ++trial.tally["in the middle of a write"];

    Playthrough game(settings);
    game.Until(Phase::garage);
    const Holdings found = Holdings::Now();
    Require(found == after || (deal && found == before), "the player has\n{}\nwhich is neither\n{}\nnor\n{}",
            ToJson(found), ToJson(before), ToJson(after));
    Require(Log::RecentErrors().empty(), "the next launch logged an error");
    FindWayHome(game);

    ++trial.tally[fmt::format("kills while {}", name)];
    if (deal) ++trial.tally[found == after ? "deals kept whole" : "deals undone whole"];
}

}  // namespace kv::Soak
