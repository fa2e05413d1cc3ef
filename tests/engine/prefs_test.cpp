#include "engine/storage/prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/files.h"
#include "engine/storage/prefs_database.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

class PrefsTest : public testing::Test {
protected:
    Simulation& Launch() { return simulation.emplace(Simulation::Settings{.dataFolder = folder.Path()}); }

    TempFolder folder;
    std::optional<Simulation> simulation;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestartAndOnlyFinishedFramesCount) {
    Launch();
    Prefs::SetString("text", std::string("a\0'b", 4));
    Prefs::SetInt("number", -5);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetInt("gone", 1);
    simulation->Frames(1);
    Prefs::Delete("gone");
    simulation->Frames(1);
    Prefs::SetInt("number", 6);

    Launch();
    EXPECT_EQ(Prefs::GetString("text"), std::string("a\0'b", 4));
    EXPECT_EQ(Prefs::GetInt("number"), -5);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetInt("text", 9), 9);
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(PrefsTest, FilesThatAreNoDatabaseAreAllKept) {
    for (const char* junk : {"the first file that is not a database", "the second file that is not a database"}) {
        simulation.reset();
        ASSERT_TRUE(Files::Replace(folder.Path() / "prefs.db", junk));
        Launch();
        Prefs::SetInt("fresh", 1);
        simulation->Frames(1);
    }
    Launch();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.db.damaged"), "the first file that is not a database");
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.db.damaged2"), "the second file that is not a database");
}

TEST_F(PrefsTest, ADamagedIndexLosesNeitherOldNorNewValues) {
    Launch();
    Prefs::SetInt("cash", 1);
    Prefs::SetInt("cups", 3);
    simulation->Frames(1);
    simulation.reset();

    // The index follows the table in the file.
    const std::filesystem::path file = folder.Path() / "prefs.db";
    std::string bytes = Files::Read(file).value();
    bytes.replace(bytes.rfind("cash"), 4, "zzzz");
    ASSERT_TRUE(Files::Replace(file, bytes));

    Launch();
    Prefs::SetInt("cash", 2);
    simulation->Frames(1);
    Launch();
    EXPECT_EQ(std::pair(Prefs::GetInt("cash"), Prefs::GetInt("cups")), std::pair(2, 3));
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.db.damaged"), bytes);
}

TEST_F(PrefsTest, ASecondCopyCannotClaimTheFolder) {
    Launch();
    EXPECT_THROW(PrefsDatabase{folder.Path()}, std::runtime_error);
}

/// While it lives, no file of this process can grow beyond 32 KB.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{32 * 1024, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST_F(PrefsTest, AFullDiskIsReportedOnceDamagesNothingAndIsTriedAgain) {
    const std::string large(100'000, 'x');
    Launch();
    Prefs::SetString("save", "small");
    simulation->Frames(1);
    // The file is written on a thread of its own, which the disk must not fill up under nor empty out under.
    Prefs::Commit(/*urgent=*/true);

    int reports = 0;
    Prefs::OnWriteFailed.Subscribe(&Object::Create("dialog"), [&](const std::string&) { ++reports; });
    {
        const FullDisk full;
        Prefs::SetString("save", large);
        simulation->Run(10.0);
        Prefs::Commit(/*urgent=*/true);
    }
    EXPECT_EQ(reports, 1);
    Launch();
    EXPECT_EQ(Prefs::GetString("save"), "small");

    {
        const FullDisk full;
        Prefs::SetString("save", large);
        simulation->Frames(1);
    }
    simulation->Run(3.0);
    Launch();
    EXPECT_EQ(Prefs::GetString("save"), large);
}

TEST_F(PrefsTest, AKillLeavesEachFramesKeysAllStoredOrAllNot) {
    for (int round = 0; round < 20; ++round) {
        simulation.reset();
        int firstFrameStored[2];
        ASSERT_EQ(pipe(firstFrameStored), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Launch();
            for (int frame = Prefs::GetInt("paid") + 1;; ++frame) {
                Prefs::SetInt("paid", frame);
                Prefs::SetString("goods", std::string(20'000, 'x') + std::to_string(frame));
                simulation->Frames(1);
                if (firstFrameStored[1] < 0) continue;
                Prefs::Commit(/*urgent=*/true);
                close(std::exchange(firstFrameStored[1], -1));
            }
        }
        close(firstFrameStored[1]);
        char none = 0;
        ASSERT_EQ(read(firstFrameStored[0], &none, 1), 0);
        close(firstFrameStored[0]);
        usleep(static_cast<useconds_t>(round * 700));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Launch();
        ASSERT_GT(Prefs::GetInt("paid"), round);
        ASSERT_EQ(Prefs::GetString("goods").substr(20'000), std::to_string(Prefs::GetInt("paid")));
    }
}

}  // namespace
}  // namespace kv
