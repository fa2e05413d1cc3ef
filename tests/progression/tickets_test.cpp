#include "progression/ticket_system.h"
#include "support/hub_test.h"

namespace kv {
namespace {

constexpr double kHour = 3600.0;

class TicketsTest : public HubTest {
protected:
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
    tickets.Restore(3);
    tickets.Attempt();
    EXPECT_EQ(tickets.CheckTickets(), 2);
}

TEST_F(TicketsTest, AClockSetBackCostsThreeHoursAtMost) {
    tickets.Attempt();
    MoveClock(-100.0 * kHour);
    EXPECT_EQ(tickets.CheckTickets(), 0);
    MoveClock(kHour);
    EXPECT_EQ(tickets.CheckTickets(), 1);
}

}  // namespace
}  // namespace kv
