/*
 * Spends tickets and moves the clock to check how they come back, one an hour up to three.
 * CheckTickets is called before the remaining time is read, so both describe the same moment. The
 * last test also turns the clock back and compares the displayed count with what an attempt would
 * really do.
 */
#include "progression/ticket_system.h"
#include "support/hub_test.h"

namespace kv {
namespace {

constexpr double kHour = 3600.0;

class TicketsTest : public HubTest {
protected:
    // The system gives the time as a negative number while a ticket is pending, so the sign is
    // turned.
    double SecondsToNext() const { return -tickets.GetTimeToNextTicket().TotalSeconds(); }

    TicketSystem tickets;
};

TEST_F(TicketsTest, ThreeCanBeSpentAndOneComesBackEachHour) {
    for (int left = 2; left >= 0; --left) {
        ASSERT_TRUE(tickets.Attempt());
        EXPECT_EQ(tickets.CheckTickets(), left) << "on the whole hour";
        EXPECT_EQ(SecondsToNext(), kHour);
    }
    EXPECT_FALSE(tickets.Attempt());

    MoveClock(kHour + 2400.0);
    // After 1 h 40 min one ticket is back and 40 minutes count towards the next, which leaves 1200
    // s. The next move completes three hours, and a full stock clears the start time to 0.
    EXPECT_EQ(tickets.CheckTickets(), 1);
    EXPECT_EQ(SecondsToNext(), 1200.0);
    MoveClock(kHour + 1200.0);
    EXPECT_EQ(tickets.CheckTickets(), 3);
    EXPECT_EQ(tickets.lastTicketTime, 0);
}

TEST_F(TicketsTest, ARefillNeverBanksTicketsBeyondThree) {
    tickets.Restore(1);
    EXPECT_EQ(tickets.lastTicketTime, 0);
    tickets.Attempt();
    // Two tickets plus three must count as three, so the attempt after it leaves two.
    tickets.Restore(3);
    tickets.Attempt();
    EXPECT_EQ(tickets.CheckTickets(), 2);
}

TEST_F(TicketsTest, AClockSetBackTakesNoTicketAwayAndThePanelAgreesWithPlay) {
    // What the panel shows, checked against what Play would do.
    const auto shown = [this] {
        const int count = tickets.CheckTickets();
        const double next = SecondsToNext();
        if (count == TicketSystem::MAX_TICKETS) {
            EXPECT_EQ(next, 0.0);
        } else {
            EXPECT_GT(next, 0.0);
            EXPECT_LE(next, kHour);
        }
        // The attempt is made on a copy, so looking never spends a ticket of the system under
        // test.
        TicketSystem played = tickets;
        EXPECT_EQ(played.Attempt(), count > 0);
        return count;
    };
    for (const int spent : {1, 2, 3}) {
        for (const double back : {0.5 * kHour, 10.0 * kHour, 1000.0 * kHour}) {
            SCOPED_TRACE(testing::Message() << spent << " spent, " << back / kHour << " h back");
            tickets = {};
            for (int i = 0; i < spent; ++i) ASSERT_TRUE(tickets.Attempt());
            MoveClock(-back);
            EXPECT_EQ(shown(), 3 - spent);
            MoveClock(SecondsToNext());
            EXPECT_EQ(shown(), 4 - spent);
            MoveClock(back);
            // Half an hour may bring no further ticket while ten hours bring several, so only the
            // lower bound holds for every case.
            EXPECT_GE(shown(), 4 - spent);
        }
    }
}

}  // namespace
}  // namespace kv
