/*
 * Each test sets values through the static Prefs functions inside a running Simulation, launches a
 * new one on the same temporary folder, and checks what came back from prefs.db. A value counts as
 * stored only once a frame has ended after it was set, and the file is written on another thread.
 * Tests therefore run a frame, and call Commit(true) where that thread must be done before the
 * surroundings change. The helper classes between the tests take something away for the length of
 * a scope, such as a lock, write permission or file space, and give it back in their destructors.
 */
#include "engine/storage/prefs.h"

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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
    // emplace destroys the Simulation already there before it builds the next, so a second call
    // acts as a restart on the same folder. If the new one throws, the optional is left empty.
    Simulation& Launch() { return simulation.emplace(Simulation::Settings{.dataFolder = folder.Path()}); }

    // Declared before the simulation so that it is destroyed after it: the folder has to outlast
    // the store that works in it.
    TempFolder folder;
    std::optional<Simulation> simulation;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestartAndOnlyFinishedFramesCount) {
    Launch();
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "a". The quote would end a text pasted into an SQL statement.
    Prefs::SetString("text", std::string("a\0'b", 4));
    Prefs::SetInt("number", -5);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetInt("gone", 1);
    simulation->Frames(1);
    Prefs::Delete("gone");
    simulation->Frames(1);
    // No frame ends after this, so the next launch must still find -5.
    Prefs::SetInt("number", 6);

    Launch();
    EXPECT_EQ(Prefs::GetString("text"), std::string("a\0'b", 4));
    EXPECT_EQ(Prefs::GetInt("number"), -5);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    // The key holds a text, so asking for a number gives the caller's default, not a conversion.
    EXPECT_EQ(Prefs::GetInt("text", 9), 9);
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(PrefsTest, FilesThatAreNoDatabaseAreAllKept) {
    for (const char* junk : {"the first file that is not a database", "the second file that is not a database"}) {
        // The store must let go of the file before it is replaced from outside. In the first round
        // there is nothing to reset.
        simulation.reset();
        ASSERT_TRUE(Files::Replace(folder.Path() / "prefs.db", junk));
        Launch();
        Prefs::SetInt("fresh", 1);
        simulation->Frames(1);
    }
    // By now two files have been set aside. The second must take a name of its own,
    // prefs.db.damaged2, or it would overwrite the first.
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
    // The last "cash" in the file is the one in the index, so the row in the table stays whole
    // while the index no longer leads to it. The replacement has the same length, which keeps
    // every other byte in its place.
    bytes.replace(bytes.rfind("cash"), 4, "zzzz");
    ASSERT_TRUE(Files::Replace(file, bytes));

    Launch();
    // Storing an existing key is the risky step here: looked up through the bad index it seems to
    // be new. The old row for "cash" must not win over the 2, and "cups" must survive although
    // nobody sets it again.
    Prefs::SetInt("cash", 2);
    simulation->Frames(1);
    Launch();
    EXPECT_EQ(std::pair(Prefs::GetInt("cash"), Prefs::GetInt("cups")), std::pair(2, 3));
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.db.damaged"), bytes);
}

TEST_F(PrefsTest, ASecondCopyCannotClaimTheFolder) {
    Launch();
    // The lock also works within one process: the simulation holds the folder while the second
    // object is built.
    EXPECT_THROW(PrefsDatabase{folder.Path()}, std::runtime_error);
}

/// The pages of a file, as the library lays them out.
std::vector<std::string> Pages(const std::string& bytes, std::size_t pageSize = 4096) {
    std::vector<std::string> pages;
    // The last piece is shorter if the size is no multiple of the page size. Joining the pieces in
    // order gives the same bytes again.
    for (std::size_t start = 0; start < bytes.size(); start += pageSize) pages.push_back(bytes.substr(start, pageSize));
    return pages;
}

/// The first byte of a page that holds rows of a table (as opposed to its index, or long values).
constexpr char kTableLeaf = 0x0d;

TEST_F(PrefsTest, ADamagedStretchCostsOnlyTheKeysOnItAndTheRestIsStoredAnew) {
    // The values alone take 400 * 80 = 32,000 bytes, so the rows spread over at least eight pages
    // and zeroing one of them leaves rows on both sides.
    constexpr int kKeys = 400;
    const auto key = [](int index) { return fmt::format("key{:03}", index); };
    const auto value = [](int index) { return fmt::format("{:080}", index); };
    Launch();
    for (int index = 0; index < kKeys; ++index) Prefs::SetString(key(index), value(index));
    simulation->Frames(1);
    simulation.reset();

    // Zero the rows of the table that hold a key in the middle, so that the table reads up to them, and on again
    // after them.
    const std::filesystem::path file = folder.Path() / "prefs.db";
    auto pages = Pages(Files::Read(file).value());
    // The search skips the first page, because there the 100-byte file header comes before the
    // type byte. The type is checked as well as the key, since the index holds "key200" too.
    const auto middle = std::find_if(pages.begin() + 1, pages.end(), [&](const std::string& page) {
        return page[0] == kTableLeaf && page.find(key(kKeys / 2)) != std::string::npos;
    });
    ASSERT_NE(middle, pages.end());
    std::fill(middle->begin(), middle->end(), '\0');
    const std::string damaged = fmt::format("{}", fmt::join(pages, ""));
    ASSERT_TRUE(Files::Replace(file, damaged));

    // The first launch finds the damage and stores the rest anew. The second shows that the new
    // file is whole and that the same keys are still there.
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        const auto& damage = Prefs::Damage();
        ASSERT_EQ(damage.has_value(), launch == 0) << "the second launch finds a whole file";
        const PrefsDatabase::Keys lost = launch == 0 ? damage->lost : PrefsDatabase::Keys{};
        if (launch == 0) {
            // Only a page of the table was zeroed. The index still holds the keys, so the lost
            // ones can be named although their rows are gone.
            EXPECT_TRUE(damage->allNamed);
            EXPECT_TRUE(lost.contains(key(kKeys / 2)));
            EXPECT_FALSE(lost.contains(key(0)) || lost.contains(key(kKeys - 1)));
            EXPECT_EQ(Files::Read(damage->keptAs), damaged);
        }
        for (int index = 0; index < kKeys; ++index) {
            // The second launch reports no damage, so there a key's absence is read from the store
            // itself.
            const bool gone = launch == 0 ? lost.contains(key(index)) : !Prefs::Has(key(index));
            EXPECT_EQ(Prefs::GetString(key(index)), gone ? "" : value(index)) << key(index);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db.damaged2"));
}

TEST_F(PrefsTest, AFolderNamedLikeAnAddressIsAFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    // SQLite can take a name that starts with "file:" as a URI. The first would then open a
    // database in memory and keep nothing, and the second would lead to a folder called "other".
    // The names are relative, because an absolute path would not start with "file:".
    for (const char* name : {"file:mem?mode=memory&x=", "file:other"}) {
        simulation.emplace(Simulation::Settings{.dataFolder = name});
        Prefs::SetInt("kept", 1);
        simulation->Frames(1);
        // The same folder is reached by its absolute path here, so the lock may not depend on how
        // the path is spelled.
        EXPECT_THROW(PrefsDatabase{folder.Path() / name}, std::runtime_error) << "the lock is on the same folder";
        simulation.emplace(Simulation::Settings{.dataFolder = name});
        EXPECT_EQ(Prefs::GetInt("kept"), 1) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / name / "prefs.db")) << name;
        simulation.reset();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "other"));
    std::filesystem::current_path(before);
}

/// The library's own connection to a file, as another program would hold it.
class OtherProgram {
public:
    // The statement in hold opens a transaction that is never committed, so its lock lasts as long
    // as the object.
    OtherProgram(const std::filesystem::path& file, const char* hold) {
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, hold, nullptr, nullptr, nullptr);
        // This runs inside the open transaction. Closing the connection rolls it back, so the
        // extra table does not stay in the file.
        sqlite3_exec(database, "CREATE TABLE IF NOT EXISTS other(x); INSERT INTO other VALUES(1)", nullptr, nullptr,
                     nullptr);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() { sqlite3_close(database); }

private:
    sqlite3* database = nullptr;
};

/// While it lives, this thread, and the threads it starts, may not write where the permissions forbid it, as root
/// otherwise may. The store's writer thread is started with the store, so a test that writes through it holds one of
/// these from before the launch.
class WithoutAccessOverride {
public:
    WithoutAccessOverride() : before(SetOverride(false)) {}
    WithoutAccessOverride(const WithoutAccessOverride&) = delete;
    WithoutAccessOverride& operator=(const WithoutAccessOverride&) = delete;
    ~WithoutAccessOverride() { SetOverride(before); }

private:
    /// Whether it was allowed before.
    static bool SetOverride(bool allowed) {
        // This version of the call spreads the capability bits over two 32-bit words, hence the
        // array of two; CAP_DAC_OVERRIDE is in the first. Process id 0 means the calling thread,
        // so the object must be destroyed on the thread that made it.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, 2> data{};
        if (syscall(SYS_capget, &header, data.data()) != 0) return false;
        constexpr std::uint32_t kOverride = 1u << CAP_DAC_OVERRIDE;
        const bool was = (data[0].effective & kOverride) != 0;
        // A capability can be made effective only if it is permitted, so raising it is masked with
        // the permitted set. Clearing leaves the permitted set alone, which is what lets the
        // destructor raise it again.
        data[0].effective =
            allowed ? data[0].effective | (data[0].permitted & kOverride) : data[0].effective & ~kOverride;
        syscall(SYS_capset, &header, data.data());
        return was;
    }

    // Guards can be nested: an inner one finds the override already off, remembers false and
    // leaves it off for the outer one.
    bool before;
};

/// While it lives, the folder may not be written, also by a process that may otherwise write anywhere.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path path) : folder(std::move(path)) {
        using enum std::filesystem::perms;
        // Only the folder loses its write permission, not the files in it. What fails is creating,
        // renaming or removing entries, such as the journal a database needs beside it.
        std::filesystem::permissions(folder, owner_read | owner_exec | group_read | group_exec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { std::filesystem::permissions(folder, std::filesystem::perms::owner_all); }

private:
    std::filesystem::path folder;
    WithoutAccessOverride noOverride;
};

TEST_F(PrefsTest, AFileThatCannotBeUsedAtStartIsNamedWithWhatToDo) {
    const std::filesystem::path file = folder.Path() / "prefs.db";
    Launch();
    Prefs::SetInt("kept", 1);
    simulation->Frames(1);
    simulation.reset();
    const std::string whole = Files::Read(file).value();
    // The first page stays, so the file still looks like a database, while everything after it is
    // zeros. The size is unchanged.
    const std::string damaged = whole.substr(0, 4096) + std::string(whole.size() - 4096, '\0');

    const struct {
        const char* name;
        // The result is a shared_ptr<void> so that each case can return a holder of its own type.
        // Releasing it undoes the arrangement.
        std::function<std::shared_ptr<void>()> arrange;
        const char* says;
    } kCases[] = {
        {"a folder in the file's place",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
             // A shared_ptr made from a null pointer and a deleter still runs the deleter, which
             // here removes the folder again.
             return std::shared_ptr<void>(nullptr, [&](void*) { std::filesystem::remove(file); });
         },
         "is a folder"},
        {"a damaged file in a folder that may not be written",
         [&] {
             EXPECT_TRUE(Files::Replace(file, damaged));
             return std::make_shared<ReadOnlyFolder>(folder.Path());
         },
         "is damaged, and the game cannot repair it"},
        {"another program that holds the file",
         [&] {
             EXPECT_TRUE(Files::Replace(file, whole));
             return std::make_shared<OtherProgram>(file, "BEGIN EXCLUSIVE");
         },
         "is in use by another program"},
        {"another copy of the game",
         [&] {
             EXPECT_TRUE(Files::Replace(file, whole));
             return std::make_shared<PrefsDatabase>(folder.Path());
         },
         "Another copy of the game"},
    };
    for (const auto& [name, arrange, says] : kCases) {
        SCOPED_TRACE(name);
        std::string message;
        std::optional<std::string> before;
        {
            // The holder must live until the file has been read a second time, because releasing
            // it may already change what is there.
            const auto held = arrange();
            before = Files::Read(file);
            try {
                Launch();
            } catch (const std::runtime_error& error) {
                message = error.what();
            }
            // The comparison is made inside EXPECT_TRUE so that a failure does not print the bytes
            // of both files.
            EXPECT_TRUE(Files::Read(file) == before) << "nothing is changed";
        }
        EXPECT_THAT(message, testing::HasSubstr(says));
        EXPECT_THAT(message, testing::HasSubstr(folder.Path().string())) << "it names the file or its folder";
        EXPECT_THAT(message, testing::HasSubstr("start"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db.damaged"));
    }
}

/// While it lives, no file of this process can grow beyond 32 KB.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. With the hard limit kept, the destructor may raise it
        // again without privileges. The limit holds for the whole process, the writer thread
        // included.
        const rlimit full{32 * 1024, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST_F(PrefsTest, LongTextsWrittenEveryFrameReuseTheirMemoryAndEachKeyKeepsItsOwnLastText) {
    Launch();
    // Long enough for their memory to be kept; they grow and shrink, and frames do not wait for the writer.
    const auto text = [](char letter, int round) {
        // The lengths go 150,000, 190,000, 230,000 and round again, plus the digits of the round,
        // which make each text different.
        return std::string(static_cast<std::size_t>(150'000 + (round % 3) * 40'000), letter) + std::to_string(round);
    };
    std::string memory;
    std::string lastLong;
    for (int round = 0; round < 30; ++round) {
        memory.assign(text('a', round));
        // A copy is kept because the next exchange moves the text away; the length is taken before
        // it for the same reason.
        lastLong = memory;
        const std::size_t length = memory.size();
        memory = Prefs::ExchangeString("long", std::move(memory));
        // In the first round the key is new, so there is no earlier text whose memory could come
        // back.
        if (round > 0) {
            EXPECT_GE(memory.capacity(), 150'000u) << "the replaced text's memory is handed back";
        }
        EXPECT_EQ(Prefs::GetString("long").size(), length);
        Prefs::SetString("other", text('b', round * 7));
        simulation->Frames(1);
    }
    memory.assign(lastLong);
    EXPECT_EQ(Prefs::ExchangeString("long", std::move(memory)), lastLong) << "an unchanged text is given back";
    EXPECT_EQ(Prefs::ExchangeString("new", "short"), "");
    simulation->Frames(1);

    Launch();
    EXPECT_EQ(Prefs::GetString("long"), lastLong);
    EXPECT_EQ(Prefs::GetString("other"), text('b', 29 * 7));
    EXPECT_EQ(Prefs::GetString("new"), "short");
}

TEST_F(PrefsTest, AFullDiskIsReportedOnceDamagesNothingAndIsTriedAgain) {
    const std::string large(100'000, 'x');
    Launch();
    Prefs::SetString("save", "small");
    simulation->Frames(1);
    // The file is written on a thread of its own, which the disk must not fill up under nor empty out under.
    Prefs::Commit(/*urgent=*/true);

    int reports = 0;
    Prefs::OnWriteFailed.Subscribe(&Object::Create("dialog"), [&](const Prefs::WriteFailure&) { ++reports; });
    {
        const FullDisk full;
        Prefs::SetString("save", large);
        // Many frames pass while the value cannot be stored, yet the failure may be reported only
        // once.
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
    // Nothing is set again after the limit is lifted. The store itself must have kept the large
    // text and tried once more.
    simulation->Run(3.0);
    Launch();
    EXPECT_EQ(Prefs::GetString("save"), large);
}

TEST_F(PrefsTest, AFailedWriteSaysWhyAndIsToldAgainWhenMoreIsLeftUnsaved) {
    const std::filesystem::path file = folder.Path() / "prefs.db";
    // BEGIN IMMEDIATE takes only the right to write, so unlike BEGIN EXCLUSIVE it need not keep
    // others from reading.
    const struct {
        WriteProblem problem;
        std::function<std::shared_ptr<void>()> arrange;
    } kCases[] = {
        {WriteProblem::ReadOnly, [&] { return std::make_shared<ReadOnlyFolder>(folder.Path()); }},
        {WriteProblem::Locked, [&] { return std::make_shared<OtherProgram>(file, "BEGIN IMMEDIATE"); }},
        {WriteProblem::Full, [&] { return std::make_shared<FullDisk>(); }},
    };
    // The guard inside ReadOnlyFolder is made after the launch and would not reach the writer
    // thread, which is already running by then.
    const WithoutAccessOverride noOverride;
    for (const auto& [problem, arrange] : kCases) {
        SCOPED_TRACE(static_cast<int>(problem));
        std::filesystem::remove(file);
        Launch();
        Prefs::SetString("save", "small");
        simulation->Frames(1);
        Prefs::Commit(true);
        std::vector<WriteProblem> told;
        Prefs::OnWriteFailed.Subscribe(&Object::Create("dialog"),
                                       [&](const Prefs::WriteFailure& failure) { told.push_back(failure.problem); });
        {
            const auto held = arrange();
            Prefs::SetString("save", std::string(100'000, 'x'));
            simulation->Run(5.0);
            Prefs::Commit(true);  // The frames ran faster than the disk.
            EXPECT_EQ(told, std::vector{problem}) << "once, while nothing new is left unsaved";
            // A further unsaved key is what makes the store speak up again; time alone did not.
            Prefs::SetInt("more", 1);
            simulation->Run(3.0);
            Prefs::Commit(true);
            EXPECT_EQ(told, std::vector(2, problem)) << "again, for what was set since";
            ASSERT_TRUE(Prefs::Unsaved());
            EXPECT_EQ(Prefs::Unsaved()->problem, problem);
            EXPECT_EQ(Prefs::Unsaved()->file, file);
        }
        simulation->Run(3.0);
        Prefs::Commit(true);
        EXPECT_FALSE(Prefs::Unsaved());
        // Recovery is silent: the count stays at the two failures told before.
        EXPECT_EQ(told.size(), 2u);
    }
}

TEST_F(PrefsTest, AKillLeavesEachFramesKeysAllStoredOrAllNot) {
    for (int round = 0; round < 20; ++round) {
        // A fork copies only the calling thread, so no store with its writer thread may be alive
        // at this point.
        simulation.reset();
        int firstFrameStored[2];
        ASSERT_EQ(pipe(firstFrameStored), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Launch();
            // The child goes on from the last stored frame and never leaves this loop; only the
            // kill ends it.
            for (int frame = Prefs::GetInt("paid") + 1;; ++frame) {
                Prefs::SetInt("paid", frame);
                Prefs::SetString("goods", std::string(20'000, 'x') + std::to_string(frame));
                simulation->Frames(1);
                // Only the first frame is waited for. After that the descriptor is -1 and frames
                // run on freely, so the kill can land in the middle of a write.
                if (firstFrameStored[1] < 0) continue;
                Prefs::Commit(/*urgent=*/true);
                close(std::exchange(firstFrameStored[1], -1));
            }
        }
        // The parent must close its copy of the write end, or the read below would never see the
        // end of the pipe.
        close(firstFrameStored[1]);
        char none = 0;
        ASSERT_EQ(read(firstFrameStored[0], &none, 1), 0);
        close(firstFrameStored[0]);
        // The delay grows from 0 to 13.3 milliseconds over the rounds, so that the kill hits
        // different moments.
        usleep(static_cast<useconds_t>(round * 700));
        kill(writer, SIGKILL);
        // Waiting makes sure the child is gone, and its locks with it, before the folder is opened
        // again.
        waitpid(writer, nullptr, 0);

        Launch();
        // Each round stores at least one more frame than the last, so after round 0 the number is
        // at least 1.
        ASSERT_GT(Prefs::GetInt("paid"), round);
        // After its 20,000 letters the text ends in the number of its frame. If it differs from
        // "paid", only half of a frame was stored.
        ASSERT_EQ(Prefs::GetString("goods").substr(20'000), std::to_string(Prefs::GetInt("paid")));
    }
}

}  // namespace
}  // namespace kv
