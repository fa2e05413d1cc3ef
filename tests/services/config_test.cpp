/*
 * Feeds good and broken configuration files to the config reader and checks the values, links and
 * messages that come out. Values are kept after the first read, so a change on disk shows only
 * after a reload. The last test covers the network checks, which work without any configuration.
 */
#include <sys/stat.h>

#include <functional>

#include "engine/platform/network.h"
#include "services/config/links.h"
#include "services/internet_checker.h"
#include "services/services_test.h"

namespace kv {
namespace {

using ConfigTest = ServicesTest;

TEST_F(ConfigTest, JunkCountsAsAbsentAndSpoilsNoOtherValue) {
    // In turn: nothing, a list instead of an object, a text cut short, nesting deep enough to
    // exhaust a parser that recurses, and a number too large for a double.
    for (const std::string& junk : {std::string(), std::string("[1]"), std::string(R"({"passPhrase": "cut)"),
                                    std::string(100'000, '['), std::string(R"({"passPhrase": 1e999})")}) {
        Configure(junk);
        EXPECT_EQ(Config::PassPhrase(), "");
        EXPECT_EQ(Config::Switch("Interstitial", "0"), "0");
    }

    // Each value is judged by its own type. The wrong ones count as absent, while "b" and the pass
    // phrase beside them stay readable.
    Configure(R"({"Interstitial": [], "links": 7, "serviceIds": {"a": {}, "b": "id"}, "passPhrase": "secret"})");
    EXPECT_EQ(Config::Switch("Interstitial", "0"), "0");
    EXPECT_FALSE(Links::Has(Link::StorePage));
    EXPECT_EQ(Config::ServiceId("a"), "");
    EXPECT_EQ(Config::ServiceId("b"), "id");
    EXPECT_EQ(Config::PassPhrase(), "secret");
}

TEST_F(ConfigTest, TheFileIsReadOnceAndOnlyWhenItIsAFileOfSaneSize) {
    Configure(R"({"passPhrase": "secret"})");
    // Changes the file behind the reader's back; without a reload the old value must remain.
    ASSERT_TRUE(Files::Replace(DataFolder() / "config.json", R"({"passPhrase": "changed"})"));
    EXPECT_EQ(Config::PassPhrase(), "secret");

    const std::filesystem::path file = DataFolder() / "config.json";
    // The last case holds 2 × 1048576 letters plus 18 characters of JSON around them, which makes
    // the 2097170 bytes in its message.
    const std::pair<std::function<void()>, const char*> specials[] = {
        {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "it is a pipe"},
        {[&] { std::filesystem::create_symlink("/dev/zero", file); }, "it is a device"},
        {[&] { std::filesystem::create_directory(file); }, "it is a folder"},
        {[&] { ASSERT_TRUE(Files::Replace(file, R"({"passPhrase": ")" + std::string(2 << 20, 'x') + R"("})")); },
         "it holds 2097170 bytes, more than the 1048576"},
    };
    for (const auto& [make, why] : specials) {
        std::filesystem::remove_all(file);
        make();
        testing::internal::CaptureStderr();
        // Drops the value kept from before, so the check below also shows that a refused file
        // leaves nothing behind.
        Config::Reload();
        EXPECT_EQ(Config::PassPhrase(), "");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file.string() + " is not read: " + why));
    }
    std::filesystem::remove_all(file);
}

TEST_F(ConfigTest, OnlyHttpsAndMailAddressesOpen) {
    // Besides foreign schemes this tries an address with no host, and spaces or line breaks at the
    // start, middle and end.
    for (const char* unsafe : {"", "https://", "http://example.org", "file:///etc/passwd", "--help",
                               "https://example.org/a b", "https://example.org/\n", " https://example.org"}) {
        Configure(Json{{"links", {{"StorePage", unsafe}, {"SupportMail", unsafe}}}}.dump());
        EXPECT_FALSE(Links::Has(Link::StorePage)) << unsafe;
        EXPECT_FALSE(Links::Open(Link::StorePage)) << unsafe;
        EXPECT_FALSE(Links::OpenSupportMail("a", "b")) << unsafe;
    }

    Configure(R"({"links": {"StorePage": "https://example.org/?id=1", "SupportMail": "mailto:help@example.org"}})");
    EXPECT_TRUE(Links::Open(Link::StorePage));
    EXPECT_TRUE(Links::OpenSupportMail("Kavorun Support", "A&B"));
    // Only the two accepted links were handed to the system. In the mail, the ampersand becomes
    // %26, since a bare one would start a new field.
    EXPECT_THAT(Sim().OpenedLinks(),
                testing::ElementsAre("https://example.org/?id=1",
                                     "mailto:help@example.org?subject=Kavorun%20Support&body=A%26B"));
}

TEST_F(ConfigTest, APingNeedsANumericAddressAndARoute) {
    // With no route even the machine's own address gets no answer.
    Network::SetReachability(Network::Reachability::NotReachable);
    EXPECT_FALSE(Hub().InternetChecker->IsReachable());
    EXPECT_FALSE(Network::Ping("127.0.0.1").IsDone());

    // Lifts the forced state again, so the ping is really tried.
    Network::SetReachability(std::nullopt);
    EXPECT_TRUE(Network::Ping("127.0.0.1").IsDone());
    // A host name is not looked up, so this ping never completes.
    EXPECT_FALSE(Network::Ping("localhost").IsDone());
}

}  // namespace
}  // namespace kv
