/*
 * Checks writing and reading of ISO 8601 times against the process's time zone, which the TimeZone
 * guard sets for a scope and then puts back.
 */
#include "engine/time/iso_8601.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace kv {
namespace {

/// Puts the process into a time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // The value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* current = std::getenv("TZ")) before = current;
        setenv("TZ", rule, 1);
        tzset();
    }

    ~TimeZone() {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, in which case the destructor removes the variable again
    // instead of setting it to something.
    std::optional<std::string> before;
};

TEST(Iso8601, WritesLocalTimeAndKeepsTheInstantInAnotherZone) {
    const DateTime instant = *ParseIso8601("2030-01-01T02:00:00.25Z");
    std::string text;
    {
        // POSIX rules count westwards, so this is UTC-3:30, and 02:00 UTC becomes 22:30 on the
        // last day of the year before.
        const TimeZone west("WEST3:30");
        text = ToIso8601(instant);
    }
    EXPECT_EQ(text, "2029-12-31T22:30:00.25-03:30");

    // This zone is UTC+9. The text with its offset still means the same instant, while 11:00
    // without a zone is read as local time and is 02:00 UTC.
    const TimeZone east("EAST-9");
    EXPECT_EQ(ParseIso8601(text), instant);
    EXPECT_EQ(ParseIso8601("2030-01-01T11:00:00.2500000"), instant);
    EXPECT_EQ(ParseIso8601(ToIso8601(DateTime())), DateTime());
}

TEST(Iso8601, RefusesWhatIsNoTime) {
    // Among these are a day that its month lacks, an hour of 24, an offset of one digit and
    // letters after the Z.
    for (const char* text : {"", "soon", "2030-01-01", "2030-02-30T00:00:00", "2030-01-01T24:00:00",
                             "2030-01-01T00:00:00+2", "2030-01-01T00:00:00Zulu"}) {
        EXPECT_FALSE(ParseIso8601(text)) << text;
    }
}

}  // namespace
}  // namespace kv
