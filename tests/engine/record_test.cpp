/*
 * Small records declared with KV_FIELDS are written to JSON and read back, in the strict way that
 * throws at a value that does not fit and in the mending way that keeps the rest and notes what it
 * changed. The expected texts and messages are spelled out in full, so the order of members, the
 * form of numbers and the wording are all part of what is tested. Further tests compare the traces
 * of records, load an asset that does not exist, and check the stored form of a DateTime.
 */
#include "engine/storage/record.h"

#include "engine/storage/assets.h"
#include "engine/time/date_time.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values have gaps: Soft is 0, Hard 5 and Wet 6. A 2 lies within the range and still is no
// tyre, which the tests below use.
enum class Tyre { None = -1, Soft, Hard = 5, Wet };

std::string_view StoredName(Tyre tyre) {
    // Wet is written as "Rain" in the name form, and reading then refuses "Wet". Hard keeps the
    // name it has in the code.
    return tyre == Tyre::Wet ? "Rain" : "";
}

struct Lap {
    float seconds = 0.0f;
    Tyre tyre = Tyre::Soft;
    KV_FIELDS(seconds, tyre)
};

struct Logbook {
    // The defaults of name and count are not zero values, so a member that kept its default can be
    // told from one that was cleared.
    std::string name = "new";
    std::int64_t date = 0;
    int count = 7;
    std::vector<Lap> laps;
    std::vector<bool> flags;
    KV_FIELDS(name, date, count, laps, flags)
};

TEST(RecordTest, BothFormsKeepOrderShortFloatsAndEveryBitOfAStoredTime) {
    // The date needs more than the 53 bits a double holds exactly, so it comes back whole only if
    // it never passes through one.
    const Logbook book{"a", -8583031540854775807, 1, {{0.1f, Tyre::Hard}, {2.0f, Tyre::Wet}}, {true}};
    const std::string numbers = ToJson(book);
    const std::string names = ToJson(book, {.enums = EnumForm::Name});
    // 0.1f is written as 0.1, the shortest text that gives the same float, and not with the digits
    // it has as a double.
    EXPECT_EQ(numbers, R"({"name":"a","date":-8583031540854775807,"count":1,)"
                       R"("laps":[{"seconds":0.1,"tyre":5},{"seconds":2.0,"tyre":6}],"flags":[true]})");
    EXPECT_THAT(names, HasSubstr(R"("tyre":"Hard"},{"seconds":2.0,"tyre":"Rain"})"));
    EXPECT_EQ(ToJson(FromJson<Logbook>(numbers)), numbers);
    // The reader is not told which form it gets; it takes numbers and names alike.
    EXPECT_EQ(ToJson(FromJson<Logbook>(names)), numbers);
}

TEST(RecordTest, AbsentMembersKeepTheirDefaults) {
    // A null counts as absent, and an unknown member is passed over without an error.
    const auto book = FromJson<Logbook>(R"({"name":null,"unknown":[1]})");
    EXPECT_EQ(book.name, "new");
    EXPECT_EQ(book.count, 7);
}

struct Stint {
    int laps = 1;
    std::optional<Tyre> tyre;
    KV_CHECKED_FIELDS(laps, tyre)
    void Check(RecordIo& io) {
        // An optional member lets the check tell a missing tyre from Soft. When mending, the
        // failure removes the whole stint from its list.
        if (!tyre) io.Fail("a stint without a tyre");
        // When mending, a number out of range moves to the nearer end: 0 becomes 1 and 500 becomes
        // 99.
        io.Bound("laps", laps, 1, 99, 1);
    }
};

struct Race {
    Logbook book;
    std::vector<Stint> stints;
    KV_FIELDS(book, stints)
};

TEST(RecordTest, MendingKeepsWhatFitsAndSaysWhatDidNot) {
    // A member that does not fit keeps its default, while an element of a list is left out. The
    // notes count positions in the text as it was read, so the third lap is laps[2] even though
    // laps[1] was dropped.
    const struct {
        std::string json;
        std::string mended;  ///< Of the record, as it is written again.
        std::vector<std::string> notes;
    } cases[] = {
        {R"({"book":{"name":null,"count":3000000000,"date":1e300}})",
         R"({"book":{"name":"new","date":0,"count":7,"laps":[],"flags":[]},"stints":[]})",
         {"book.name: null; it keeps its default", "book.date: expected a whole number; it keeps its default",
          "book.count: the number is too large; it keeps its default"}},
        {R"({"book":{"laps":[{"seconds":1},7,{"seconds":3e39,"tyre":2}],"flags":[true,"x",false]}})",
         R"({"book":{"name":"new","date":0,"count":7,"laps":[{"seconds":1.0,"tyre":0},{"seconds":0.0,"tyre":0}],)"
         R"("flags":[true,false]},"stints":[]})",
         {"book.laps[1]: expected an object; it is left out",
          "book.laps[2].seconds: expected a number; it keeps its default",
          "book.laps[2].tyre: unknown value 2; it keeps its default",
          "book.flags[1]: expected true or false; it is left out"}},
        {R"({"book":[],"stints":[{"laps":0,"tyre":5},{"laps":2,"tyre":null},{"laps":500,"tyre":6}]})",
         R"({"book":{"name":"new","date":0,"count":7,"laps":[],"flags":[]},)"
         R"("stints":[{"laps":1,"tyre":5},{"laps":99,"tyre":6}]})",
         {"book: expected an object; it keeps its default", "stints[0].laps: 0 is out of range; it takes 1",
          "stints[1]: a stint without a tyre; it is left out", "stints[2].laps: 500 is out of range; it takes 99"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.json);
        JsonNotes notes;
        EXPECT_EQ(ToJson(FromJsonMending<Race>(entry.json, notes)), entry.mended);
        // The notes follow the order in which the record declares its members: in the first case
        // date comes before count, although the text has them the other way round.
        EXPECT_EQ(notes, entry.notes);
        EXPECT_THROW(FromJson<Race>(entry.json), JsonError);
    }
    JsonNotes notes;
    // If the outermost value is no object there is nothing to mend, so this throws as well.
    EXPECT_THAT([&] { FromJsonMending<Race>("[]", notes); }, ThrowsMessage<JsonError>(HasSubstr("expected an object")));
}

TEST(RecordTest, ErrorsNameThePlace) {
    // 3000000000 is whole but above the 2147483647 an int can hold, so its message differs from
    // that for 1e30. The 100,000 open brackets must end in an error and not use up the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"laps":[{},{"seconds":"x"}]})", "laps[1].seconds: expected a number"},
        {R"({"laps":[{"tyre":2}]})", "laps[0].tyre: unknown value 2"},
        {R"({"laps":[{"tyre":"Wet"}]})", "unknown name \"Wet\""},
        {R"({"count":3000000000})", "count: the number is too large"},
        {R"({"date":1e30})", "date: expected a whole number"},
        {"{\n\"name\":", "line 2"},
        {"[]", "expected an object"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { FromJson<Logbook>(entry.first); }, ThrowsMessage<JsonError>(HasSubstr(entry.second)));
    }
}

using AssetTest = EngineTest;

TEST(RecordTest, RecordsHaveOneTraceExactlyWhenTheyHaveOneText) {
    const Logbook base{"ab", 3, 1, {{0.1f, Tyre::Hard}}, {true, false}};
    // Each record is a copy of base with one change, so a difference in trace can come only from
    // that change.
    const auto with = [&base](const std::function<void(Logbook&)>& change) {
        Logbook changed = base;
        change(changed);
        return changed;
    };
    // The changes are picked to be easy to miss: a zero byte at the end of a text, a changed sign,
    // a bit as high as 62, and 129 against 1, which differ in a single bit.
    const Logbook others[] = {
        with([](Logbook& book) { book.name = "a"; }),
        with([](Logbook& book) { book.name = std::string("ab\0", 3); }),
        with([](Logbook& book) { book.date = 4; }),
        with([](Logbook& book) { book.date = -3; }),
        with([](Logbook& book) { book.date = 3 + (std::int64_t{1} << 62); }),
        with([](Logbook& book) { book.count = 128 + 1; }),
        with([](Logbook& book) { book.laps[0].seconds = 0.2f; }),
        with([](Logbook& book) { book.laps[0].tyre = Tyre::Wet; }),
        with([](Logbook& book) { book.laps.push_back({}); }),
        with([](Logbook& book) { book.flags = {true}; }),
        with([](Logbook& book) {
            book.flags = {false, true};
        }),
    };
    for (const EnumForm form : {EnumForm::Integer, EnumForm::Name}) {
        EXPECT_EQ(TraceOf(base, form), TraceOf(with([](Logbook&) {}), form));
        for (const Logbook& other : others) {
            EXPECT_NE(TraceOf(other, form), TraceOf(base, form)) << ToJson(other, {.enums = form});
        }
    }
    // Under names an enumeration is written as its name, which may be all that differs between two texts.
    EXPECT_NE(TraceOf(base, EnumForm::Integer), TraceOf(base, EnumForm::Name));
}

TEST_F(AssetTest, AMissingAssetIsNamed) {
    EXPECT_THAT([] { Assets::Load<Logbook>("no/such.json"); }, ThrowsMessage<AssetError>(HasSubstr("no/such.json")));
}

TEST(DateTimeTest, TheStoredFormIsNegativeAndExact) {
    // The added ten-millionth of a second shows whether the stored form keeps fractions that
    // small.
    const DateTime time = DateTime::Parse("2030-03-01T23:59:58")->AddSeconds(1e-7);
    EXPECT_LT(time.ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(time.ToBinary()), time);
    // 31 days of January, 28 of February and 1 of March, as 2030 is no leap year.
    EXPECT_EQ(time.DayOfYear(), 60);
    // Two seconds after 23:59:58 is the next day, and Date drops the small fraction that is left.
    EXPECT_EQ(time.AddSeconds(2).Date().ToString(), "2030-03-02T00:00:00");
    // A date without a time of day is not accepted.
    EXPECT_FALSE(DateTime::Parse("2030-03-01"));
}

}  // namespace
}  // namespace kv
