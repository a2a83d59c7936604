/*
 * Checks what two tracking adapters hand to their services by reading back the log of each
 * service, one JSON object for each call. The adapter is a fixture member, so its start call is
 * already logged when a test body begins. A test then tracks events and filters the log by its
 * "call" field. Tokens appear there as fingerprints, so expected tokens are fingerprinted too, and
 * the raw values are searched for in the text of all services. The log grows through a test, so a
 * count for a single step needs the file deleted first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tracking/AdjustTracking.h"
#include "app/tracking/AmplitudePlugin.h"
#include "app/tracking/TrackingTestSupport.h"
#include "engine/log/Log.h"
#include "platform/CallLog.h"
#include "platform/NativeDevice.h"

namespace zentorra {
namespace {

using testing::Text;

constexpr const char* kAppToken = "app-token-secret";

// The token fingerprints of the attribution events sent, with their partner parameters.
struct SentEvent {
    std::string token;
    engine::Json parameters;
};

class AdjustTrackingTest : public testing::TrackingFixture {
protected:
    // The whole table is offered, buy_button included. Its value is the placeholder "token", which
    // the adapter refuses with a log message, so six of the seven keys end up linked.
    AdjustTrackingTest() {
        for (const auto& [key, token] : kTokens) adjust.AddEventToken(key, token);
    }

    // Returns the events in log order and skips other calls such as "start". The log is read from
    // its beginning each time, so a test that wants one step's events deletes the file before that
    // step.
    std::vector<SentEvent> Sent() const {
        std::vector<SentEvent> sent;
        for (const auto& line : AttributionLog()) {
            if (Text(line, "call") != "trackEvent") continue;
            // Find gives null for an absent field, so this relies on partnerParameters being in
            // each trackEvent line.
            sent.push_back({Text(line, "token"), *line.Find("partnerParameters")});
        }
        return sent;
    }
    // Gives the fingerprint as the log shows it. A key outside the table yields an empty string
    // rather than an error.
    static std::string Token(const std::string& key) {
        for (const auto& [k, token] : kTokens) {
            if (k == key) return platform::Fingerprint(token);
        }
        return "";
    }

    static inline const std::vector<std::pair<std::string, std::string>> kTokens = {
        {"level_up", "tok-level"},   {"level_up_3", "tok-level3"},   {"level_up_5", "tok-level5"},
        {"app_launched", "tok-app"}, {"game_initiated", "tok-game"}, {"revenue", "tok-revenue"},
        {"buy_button", "token"}};
    // Declared before the adapter because members are built in order: the capture is already
    // running when the adapter starts and when the constructor links the tokens.
    engine::log::Capture log;
    AdjustTracking adjust{kAppToken};
};

TEST_F(AdjustTrackingTest, StartsInProductionWithoutWritingItsToken) {
    const auto lines = AttributionLog();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Text(lines[0], "call"), "start");
    EXPECT_EQ(Text(lines[0], "environment"), "production");
    EXPECT_EQ(Text(lines[0], "logLevel"), "verbose");
    EXPECT_EQ(Text(lines[0], "appToken"), platform::Fingerprint(kAppToken));
    // One event is sent first so that the search below also covers a line that carries an event
    // token.
    adjust.trackEvent("Game Initiated", "", "");
    for (const auto& [key, token] : kTokens) {
        // The placeholder is also the name of a field in the log lines, so a search for it would
        // hit without any token having been written.
        if (token == "token") continue;
        EXPECT_EQ(AllServiceText().find(token), std::string::npos) << key;
        EXPECT_FALSE(log.Contains(token)) << key;
    }
    EXPECT_EQ(AllServiceText().find(kAppToken), std::string::npos);
    EXPECT_TRUE(adjust.isInitialized());
}

// Level "3" has a level_up_3 token, so one call gives two events, the general one first. Level "4"
// has none and gives just the general one.
TEST_F(AdjustTrackingTest, ALevelUpSendsTheGeneralEventAndTheLevelsOwnWhenItHasOne) {
    const struct {
        const char* level;
        std::vector<std::string> tokens;
    } cases[] = {
        {"3", {Token("level_up"), Token("level_up_3")}},
        {"4", {Token("level_up")}},
    };
    for (const auto& c : cases) {
        // Without this the second round would count the first round's two events as well, three
        // instead of one.
        engine::Files::Delete(dataDir / platform::DesktopAttribution::kLogFile);
        adjust.trackEvent("Current Level", "Level", c.level);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.tokens.size()) << c.level;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].token, c.tokens[i]) << c.level;
            EXPECT_EQ(Text(sent[i].parameters, "Level"), c.level);
        }
        // Two spellings are expected: "Level" is the caller's property and is in each event, while
        // the lower-case "level" is looked for in the general event at index 0.
        EXPECT_EQ(Text(sent[0].parameters, "level"), c.level) << "the general event carries it";
    }
    EXPECT_FALSE(log.Contains("has no token")) << "a level without a token field is expected";
}

TEST_F(AdjustTrackingTest, WithoutTheGeneralTokenTheLevelsOwnStillGoes) {
    // A second adapter with a single token leaves level_up unlinked, which the fixture's own
    // adapter can't show.
    AdjustTracking bare{kAppToken};
    bare.AddEventToken("level_up_5", "tok-level5");
    engine::Files::Delete(dataDir / platform::DesktopAttribution::kLogFile);
    bare.trackEvent("Current Level", "Level", "5");
    EXPECT_TRUE(
        log.Contains("level_up has no token (or is default 'token') for Adjust, not tracking."));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].token, Token("level_up_5"));
}

TEST_F(AdjustTrackingTest, EventKeysAreLowerCaseWithUnderscoresAndUnknownOnesAreLogged) {
    adjust.trackEvent("Game Initiated", "", "");
    // "Ad Clicked" becomes ad_clicked, which has no token: a message is logged and no event is
    // sent. The adapter still reports itself as working afterwards.
    adjust.trackEvent("Ad Clicked", "", "");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].token, Token("game_initiated"));
    EXPECT_TRUE(log.Contains("ad_clicked has no token for Adjust, not tracking."));
    EXPECT_TRUE(adjust.isWorking());
    EXPECT_EQ(adjust.errorMessage(), "Plugin initialized. Event Tracking is working correctly. ");
}

TEST_F(AdjustTrackingTest, PartnerParametersNameTheDeviceBrandAndTheEscapedModel) {
    auto device = testing::TestDevice();
    // The space, the slash and the two-byte UTF-8 letter exercise the percent-encoding: they
    // become %20, %2F and %CE%B2.
    device.model = "Pixel 7 Pro/β";
    // Installed after the adapter was built, so the expected model shows that the device is read
    // when an event is sent, not at construction.
    platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(device));
    adjust.trackEvent("app_launched", "Count", "1");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters.Write(),
              R"({"brand":"Pixel","model":"Pixel%207%20Pro%2F%CE%B2","Count":"1"})");
}

TEST_F(AdjustTrackingTest, ATokenIsLinkedOnceAndThePlaceholderNever) {
    // The fixture has already linked game_initiated, so this second token is dropped and the first
    // stays. The buy_button message checked below comes from the fixture's constructor.
    adjust.AddEventToken("game_initiated", "tok-other");
    EXPECT_TRUE(log.Contains("game_initiated's token was already added before!"));
    EXPECT_EQ(adjust.EventTokens().at("game_initiated"), "tok-game");
    EXPECT_TRUE(log.Contains("Token for buy_button is the default one. Not Adding."));
    EXPECT_FALSE(adjust.EventTokens().contains("buy_button"));
}

TEST_F(AdjustTrackingTest, AChargeIsRevenueInDollarsUnderTheRevenueToken) {
    engine::JsonObject options;
    adjust.trackCharge("4.99", options);
    adjust.trackCharge("not money", options);
    const auto lines = AttributionLog();
    // One line is the start call and one the 4.99 charge; "not money" is no amount and leaves no
    // line. The options are empty, so no transactionId is expected.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Text(lines[1], "token"), Token("revenue"));
    EXPECT_EQ(Text(lines[1], "revenue"), "4.99");
    EXPECT_EQ(Text(lines[1], "currency"), "USD");
    EXPECT_EQ(lines[1].Find("transactionId"), nullptr);
}

class AmplitudeTest : public testing::TrackingFixture {
protected:
    // Picks the log lines of one call, oldest first, so an index into the result follows the order
    // in which the plugin made those calls.
    std::vector<engine::Json> Calls(std::string_view call) const {
        std::vector<engine::Json> found;
        for (const auto& line : AnalyticsLog()) {
            if (Text(line, "call") == call) found.push_back(line);
        }
        return found;
    }
    AmplitudePlugin amplitude{"amplitude-key-secret", "device-1"};
};

TEST_F(AmplitudeTest, StartsWithTheDeviceAsUserWithoutWritingItsKey) {
    const auto init = Calls("init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(Text(init[0], "userId"), "device-1");
    EXPECT_EQ(AllServiceText().find("amplitude-key-secret"), std::string::npos);
    amplitude.identify("user-9");
    EXPECT_EQ(Text(Calls("setUserId").at(0), "userId"), "user-9");
    // Identifying a user is not an event, so the status still says that tracking is unused.
    EXPECT_EQ(amplitude.errorMessage(), "Plugin initialized. Event Tracking is not being used. ");
}

TEST_F(AmplitudeTest, AnEventKeepsTheCallersCreditsAndAlwaysCarriesThePurchases) {
    // The map passed in is changed by the call: "credits" is already set and stays,
    // "total_purchase" goes from "9" to "0", and num_purchase, level and xp are added.
    engine::JsonObject data{{"credits", "caller's"}, {"total_purchase", "9"}, {"x", 1}};
    amplitude.trackEvent("Real Purchase", data);
    EXPECT_EQ(Text(data, "credits"), "caller's");
    EXPECT_EQ(Text(data, "total_purchase"), "0") << "the player's, written into the caller's map";
    EXPECT_EQ(Text(data, "num_purchase"), "0");
    EXPECT_TRUE(data.Contains("level"));
    EXPECT_TRUE(data.Contains("xp"));
    const auto events = Calls("logEvent");
    ASSERT_EQ(events.size(), 1u);
    // The logged properties are compared with the changed map, so what was sent and what the
    // caller is left holding must be the same.
    EXPECT_EQ(events[0].Find("properties")->Write(), engine::Json(data).Write());
    const auto users = Calls("setUserProperties");
    ASSERT_EQ(users.size(), 1u);
    const engine::Json& user = *users[0].Find("properties");
    for (const char* key : {"bucket", "idfa", "fbauid", "alt_payer", "tarvo_crashed", "Balance",
                            "Last Seen", "Current Level", "total_transactions", "buyer",
                            "repeat_buyer", "lifetime_ads_clicked", "contact_us_button_active"}) {
        EXPECT_NE(user.Find(key), nullptr) << key;
    }
    EXPECT_EQ(Text(user, "buyer"), "False");
}

TEST_F(AmplitudeTest, APropertyOfAPairEventAndUserPropertiesGoAsGiven) {
    amplitude.trackEvent("Game Initiated", "First Time User", "1");
    amplitude.superProperty("Bucket", "A");
    amplitude.peopleProperty("Current Level", "3");
    const auto events = Calls("logEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Text(*events[0].Find("properties"), "First Time User"), "1");
    const auto users = Calls("setUserProperties");
    // The first of the three came with the tracked event. superProperty and peopleProperty add one
    // each, holding just the pair given, so the checks start at index 1.
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[1].Find("properties")->Write(), R"({"Bucket":"A"})");
    EXPECT_EQ(users[2].Find("properties")->Write(), R"({"Current Level":"3"})");
}

TEST_F(AmplitudeTest, RevenueIsThePriceOfTheRecordsProduct) {
    // The product id comes from the record's nested Purchase_Info object, under Sku, and the price
    // is the first argument. No quantity is passed; 1 is expected.
    amplitude.TrackRevenue(
        "19.99", engine::JsonObject{{"Purchase_Info", engine::JsonObject{{"Sku", "pack_5"}}}});
    const auto revenue = Calls("logRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(Text(revenue[0], "productId"), "pack_5");
    EXPECT_EQ(Text(revenue[0], "quantity"), "1");
    EXPECT_EQ(Text(revenue[0], "price"), "19.99");
}

}  // namespace
}  // namespace zentorra
