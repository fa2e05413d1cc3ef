/*
 * Runs a series of trials, each in a forked child, so that a crash or a hang ends one trial and
 * not the series. The parent keeps up to `jobs` children going and takes each result from the exit
 * status. A child's memory is lost to the parent, so its log and its tally travel through files in
 * the trial's folder. Folders of trials that pass are deleted, and those that fail stay.
 */
#include "soak/trial_runner.h"

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace kv::Soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogFile = "log.txt";
constexpr std::string_view kTallyFile = "tally.json";
constexpr int kLogLinesShown = 12;

class SeriesRun {
public:
    explicit SeriesRun(const Series& toRun)
        : series(toRun), root(fs::temp_directory_path() / fmt::format("kavorun-{}-{}", series.name, getpid())) {}

    // `jobs` must be at least 1, or the first pass would wait with no child running.
    bool Run(int jobs) {
        if (series.prepare) series.prepare(root / "prepared");
        // Trials need empty folders, and this also removes what `prepare` wrote there. What they
        // need of it must live elsewhere, such as in memory, which `fork` copies to each child.
        fs::remove_all(root);

        std::uint64_t seed = series.firstSeed;
        const int count = series.available ? std::min(series.count, series.available()) : series.count;
        // A count of 10 at 4 per trial gives trials of 4, 4 and 2, with consecutive seeds.
        for (int left = count; left > 0; left -= series.countPerTrial, ++seed) {
            if (Count(running) >= jobs) AwaitOne();
            Start(Trial(seed, std::min(left, series.countPerTrial), root / std::to_string(seed)));
        }
        while (!running.empty()) AwaitOne();

        for (const auto& [what, times] : tally) fmt::print("{:>10}  {}\n", times, what);
        fmt::print("{}: {} of {} trials failed\n", series.name, failures, seed - series.firstSeed);
        if (failures == 0) fs::remove_all(root);
        return failures == 0;
    }

private:
    void Start(Trial trial) {
        fs::create_directories(trial.folder);
        const int process = StartProcess();
        // The child ends here and must never return into the parent's loop, where it would start
        // trials of its own.
        if (process == 0) std::exit(Attempt(trial));
        running.emplace(process, std::move(trial));
    }

    int Attempt(Trial& trial) const {
        if (!std::freopen((trial.folder / kLogFile).c_str(), "a", stderr)) return EXIT_FAILURE;
        // Without a buffer, the last lines before a crash still reach the file.
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        Log::SetThreshold(Log::Level::Info);
        // SIGALRM kills the child unless it is handled, and `Report` calls that a hang. A patience
        // of 0 sets no alarm.
        alarm(series.patience);
        try {
            series.run(trial);
        } catch (const std::exception& error) {
            fmt::print(stderr, "FAULT: {}\n", error.what());
            return EXIT_FAILURE;
        }
        return Files::Append(trial.folder / kTallyFile, ToJson(trial.tally)) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    void AwaitOne() {
        int status = 0;
        // Takes whichever child ends first. Its id must be in `running`, so `prepare` has to reap
        // any child that it starts.
        const Trial trial = std::move(running.extract(wait(&status)).mapped());
        // Zero means a normal exit with success, and so a tally file that was written.
        if (status != 0) return Report(trial, status);

        const auto counted = FromJson<Tally>(Files::Read(trial.folder / kTallyFile).value());
        for (const auto& [what, times] : counted) tally[what] += times;
        fs::remove_all(trial.folder);
    }

    void Report(const Trial& trial, int status) {
        ++failures;
        const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        const std::string_view how = signal == 0 ? "a fault" : signal == SIGALRM ? "a hang" : strsignal(signal);
        fmt::print("FAILED with {}: {} --seed {} --count {} (see {})\n", how, series.name, trial.seed, trial.count,
                   trial.folder.string());

        // A child that failed before it opened its log has none, which must not stop the series.
        const std::string log = Files::Read(trial.folder / kLogFile).value_or("");
        const auto lines = Split(Trim(log), '\n');
        fmt::print("    {}\n", fmt::join(lines.end() - std::min(Count(lines), kLogLinesShown), lines.end(), "\n    "));
    }

    const Series& series;
    const fs::path root;
    std::map<int, Trial> running;  ///< By process.
    Tally tally;
    int failures = 0;
};

}  // namespace

bool RunSeries(const Series& series, int jobs) {
    return SeriesRun(series).Run(jobs);
}

int StartProcess() {
    // Text still in a buffer would be copied to the child and printed by both.
    std::fflush(nullptr);
    const int process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    return process;
}

}  // namespace kv::Soak
