/*
 * Hands gift links and notification payloads to the deeplink component through the desktop plugin
 * and checks which awards, stored keys and refusals come out. A test sets a text on the plugin,
 * calls PerformAction, which consumes it, and steps frames before reading the award list, the
 * preferences and the log. The fixture runs a store against a local test server, so a gift can be
 * followed from its award to the cash-out and on to the request the server receives. The Base64
 * test at the end needs none of that and calls the decoder directly.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/DeeplinkComponent.h"
#include "app/server/ServerHandler.h"
#include "engine/net/Reachability.h"
#include "platform/DesktopDeeplinkPlugin.h"
#include "store/Awards.h"
#include "store/StoreTestSupport.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"

namespace zentorra {
namespace {

class DeeplinkTest : public testing::StoreFixture {
protected:
    // Both calls sit in the body because StartStore needs the address of server, a member that is
    // built by then. component_ is therefore constructed before the plugin is installed and must
    // not count on it until PerformAction.
    DeeplinkTest() {
        StartStore(server.Url());
        plugin_ = &platform::DesktopDeeplinkPlugin::Install();
    }
    // Runs before the members are destroyed, so open transfers finish while server still exists.
    ~DeeplinkTest() override { testsupport::DrainTransfers(world); }

    // The link as the phone hands it over, then read as at a return to the foreground.
    bool Link(const std::string& action) {
        plugin_->SetAction(action);
        engine::log::Capture log;
        const bool taken = component_.PerformAction();
        world.StepFrames(2);
        // Read after the frames, so a prompt raised later than PerformAction itself still counts.
        // Each call overwrites the flag, which therefore speaks for the latest link alone.
        askedToUpdate_ = log.Contains("Deeplink: a newer client is needed for this gift");
        return taken;
    }
    bool Payload(const std::string& json) { return Link(Base64Encode(json)); }
    static std::size_t Awards() { return ServerHandler::Instance()->Awards().size(); }

    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
    DeeplinkComponent component_{"Brevanto", "NativeCallbacks"};
    platform::DesktopDeeplinkPlugin* plugin_ = nullptr;
    bool askedToUpdate_ = false;
};

struct LinkCase {
    const char* name;
    std::string action;  // as handed over; "" for a payload given as JSON
    // Rows built with fmt::format double the outer braces, fmt's escape for a single brace in the
    // result.
    std::string json;
    std::size_t awards;  // awards added
    // The whole preference after the row, not the change: a comma before each key, in order of
    // use.
    const char* usedKeys;
    // Compared with askedToUpdate_, since MustUpdate() is already false again by the time it is
    // read.
    bool mustUpdate;
    bool refused;  // logged as a parsing error
};

TEST_F(DeeplinkTest, EachLinkIsGrantedOnceThroughTheAwardsOrRefusedWithNothingChanged) {
    // The rows share one store and depend on their order: the first uses up gift-1 and later rows
    // build on the list left so far. ift and gift are parts of gift-1 and are still granted, so a
    // key has to match a whole entry. The expired row adds old to the list without an award, while
    // the version 6 row leaves its key unused, so the gift is not lost to an old client.
    const LinkCase cases[] = {
        {"valid", "", R"({"credits":500,"keys":3,"eggs":0,"onetimekey":"gift-1","promo":"spring"})",
         3, ",gift-1", false, false},
        {"used key", "", R"({"credits":500,"onetimekey":"gift-1"})", 0, ",gift-1", false, false},
        {"key inside a used one", "", R"({"credits":5,"onetimekey":"ift"})", 1, ",gift-1,ift",
         false, false},
        {"key that starts a used one", "", R"({"credits":5,"onetimekey":"gift"})", 1,
         ",gift-1,ift,gift", false, false},
        {"used key before the last", "", R"({"credits":5,"onetimekey":"gift-1"})", 0,
         ",gift-1,ift,gift", false, false},
        {"version 6", "", R"({"v":6,"credits":100,"onetimekey":"new"})", 0, ",gift-1,ift,gift",
         true, false},
        {"version 5", "", R"({"v":5,"powerups":2})", 1, ",gift-1,ift,gift", false, false},
        {"expired", "", R"({"expires":1000,"onetimekey":"old","credits":10})", 0,
         ",gift-1,ift,gift,old", false, false},
        {"negative", "", R"({"credits":-10})", 0, ",gift-1,ift,gift,old", false, true},
        {"huge", "", R"({"credits":1000001})", 0, ",gift-1,ift,gift,old", false, true},
        {"beyond 64 bits", "", R"({"keys":1e40})", 0, ",gift-1,ift,gift,old", false, true},
        {"bad base64", "eyJjcmVkaXRzIjo1fQ", "", 0, ",gift-1,ift,gift,old", false, true},
        {"base64 with blanks", "eyJj cmVkaXRzIjo1fQ==", "", 0, ",gift-1,ift,gift,old", false, true},
        {"not an object", "", "[1,2,3]", 0, ",gift-1,ift,gift,old", false, true},
        {"not JSON", "", "{credits:5}", 0, ",gift-1,ift,gift,old", false, true},
        {"amount as text", "", R"({"credits":"500"})", 0, ",gift-1,ift,gift,old", false, true},
        {"fractional amount", "", R"({"credits":2.5})", 0, ",gift-1,ift,gift,old", false, true},
        {"key as number", "", R"({"credits":5,"onetimekey":7})", 0, ",gift-1,ift,gift,old", false,
         true},
        {"empty key", "", R"({"credits":5,"onetimekey":""})", 0, ",gift-1,ift,gift,old", false,
         true},
        {"key with a comma", "", R"({"credits":5,"onetimekey":"a,b"})", 0, ",gift-1,ift,gift,old",
         false, true},
        {"key too long", "",
         fmt::format(R"({{"credits":5,"onetimekey":"{}"}})", std::string(129, 'k')), 0,
         ",gift-1,ift,gift,old", false, true},
        {"oversized", "", fmt::format(R"({{"credits":5,"promo":"{}"}})", std::string(5000, 'p')), 0,
         ",gift-1,ift,gift,old", false, true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This capture spans the whole row, including the shorter one inside Link, and supplies
        // the parsing error checked below.
        engine::log::Capture log;
        const std::size_t before = Awards();
        const engine::Decimal credits = player().credits();
        // Malformed Base64 has to go through Link untouched; Payload would encode it again into a
        // well-formed text.
        if (c.action.empty()) {
            Payload(c.json);
        } else {
            Link(c.action);
        }
        EXPECT_EQ(Awards() - before, c.awards);
        EXPECT_EQ(player().credits(), credits) << "nothing is paid before its receipt";
        EXPECT_EQ(prefs().GetString(DeeplinkComponent::kUsedKeysKey, ""), c.usedKeys);
        EXPECT_EQ(DeeplinkComponent::MustUpdate(), false) << "the presenter took the update prompt";
        EXPECT_EQ(log.Contains("Error parsing the deeplink: "), c.refused);
        EXPECT_FALSE(prefs().HasPendingWrites()) << "awards and the used key in one flush";
        EXPECT_EQ(askedToUpdate_, c.mustUpdate);
    }
    // The oversized row carries a promo too, but a refused link must not replace the one from the
    // first row.
    EXPECT_EQ(DeeplinkComponent::Promo(), "spring");
}

TEST_F(DeeplinkTest, TheGiftIsCashedAtItsReceiptAndItsBlobReachesTheServer) {
    // Registered, and the sync held meanwhile sent.
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return !server.RequestsTo("PUT", "/api/users/<id>").empty(); }));
    // Draining and clearing leave no earlier request in view().asked, so the exact comparison
    // below sees this gift's receipt and nothing else.
    testsupport::DrainTransfers(world);
    view().asked.clear();
    const engine::Decimal before = player().credits();
    ASSERT_TRUE(Payload(R"({"credits":750,"onetimekey":"once"})"));
    ASSERT_EQ(Awards(), 1u);
    // Taken as a copy, because the cash-out removes the award from the list and its id is still
    // needed for the call.
    const Award award = ServerHandler::Instance()->Awards()[0];
    EXPECT_EQ(view().asked, (std::vector<std::string>{
                                fmt::format("AwardReceipt {} credits 750 0 nostore 2", award.id)}));
    ServerHandler::Instance()->CashOutAward(award.id);
    EXPECT_EQ(player().credits() - before, engine::Decimal(750));
    ASSERT_TRUE(testsupport::StepUntil(
        world, [&] { return !server.RequestsTo("POST", "/api/blobs").empty(); }));
    EXPECT_FALSE(Payload(R"({"credits":750,"onetimekey":"once"})")) << "once per device";
    EXPECT_EQ(Awards(), 0u);
}

// The middle call sets no new action and finds nothing, as the first call consumed the text. An
// identical link handed over again is a new gift, hence two awards.
TEST_F(DeeplinkTest, ALinkWithoutKeyOrExpiryIsTakenEachTimeItIsHandedOverAndOnlyThen) {
    EXPECT_TRUE(Payload(R"({"keys":2})"));
    EXPECT_FALSE(component_.PerformAction()) << "handed over once";
    EXPECT_TRUE(Payload(R"({"keys":2})"));
    EXPECT_EQ(Awards(), 2u);
}

TEST_F(DeeplinkTest, ATappedNotificationCarriesPlainJson) {
    // Goes to PerformAction directly, since Link would set an action instead; the JSON is not
    // Base64 here.
    plugin_->SetNotificationData(R"({"credits":20})");
    EXPECT_TRUE(component_.PerformAction());
    world.StepFrames(2);
    EXPECT_EQ(Awards(), 1u);
}

TEST(DeeplinkBase64, DecodesOnlyTheCanonicalPaddedForm) {
    // TQ== carries 12 bits for the 8 of M and the 4 left over are zero; TR== differs in those
    // spare bits alone and is refused, so one value has one spelling. The other refusals are a
    // wrong length, too much padding, padding before the end, a character of the URL alphabet and
    // empty input.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TR==", std::nullopt},
        {"TQ=", std::nullopt},
        {"T===", std::nullopt},
        {"TQ==TWFu", std::nullopt},
        {"TW-u", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(DecodeBase64Strict(text), bytes) << text;
    EXPECT_EQ(DecodeBase64Strict(Base64Encode("{\"credits\":5}")), "{\"credits\":5}");
}

}  // namespace
}  // namespace zentorra
