/*
 * Checks the ways a player reaches support: the support SDK's screens, a mail link filled with
 * account facts, and a button for recent spenders. The fixture puts a recording URL opener and a
 * scoped support SDK in place, so the tests read what was opened or called as plain strings.
 * Player spending is the shared input: it affects the tags, the mail address and the button. The
 * last test takes the opener alone and checks which links it accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/EmailSupport.h"
#include "ads/HelpshiftPlugin.h"
#include "ads/SupportButtons.h"
#include "app/AppTestSupport.h"
#include "app/config/ApplicationConfig.h"
#include "platform/SupportSdk.h"
#include "platform/UrlOpener.h"
#include "services/ContactsPlugin.h"

namespace zentorra {
namespace {

class SupportTest : public testing::AppFixture {
protected:
    SupportTest() : app_(testing::BuildScoredApp()) {
        auto config = std::make_shared<ApplicationConfig>();
        config->gameName = "Brevanto Blackjack";
        config->vip_email = "vip@example.com";
        config->Free_Android = std::make_shared<AndroidConfig>();
        config->Free_Android->supportEmail = "help@example.com";
        app_.appConfig = config;
        App::Player()->support = "S-42";
    }

    platform::UrlOpener::Scoped opener_{std::make_unique<platform::RecordingUrlOpener>()};
    platform::SupportSdk::Scoped sdk_{platform::SupportSdk::MakeDefault()};
    App& app_;
};

struct TagCase {
    int vip;
    float spent;
    bool watcher;
    bool crashed;
    std::vector<std::string> tags;
};

// The vectors are compared whole, so the order of the tags counts. The level is padded to two
// digits, and only the highest band reached is added: 19 gives vip_15+, 20 gives vip_20+ without
// the lower ones, and 9 gives no band.
TEST_F(SupportTest, TagsNameThePurchaserTheWatcherTheCrashAndTheVipBand) {
    const TagCase cases[] = {
        {0, 0, false, false, {"vip_00"}},
        {3, 0, true, false, {"watcher", "vip_03"}},
        {9, 1.99f, false, false, {"purchaser", "vip_09"}},
        {10, 1.99f, true, true, {"purchaser", "watcher", "tarvo_crashed", "vip_10", "vip_10+"}},
        {19, 0, false, false, {"vip_19", "vip_15+"}},
        {20, 0, false, false, {"vip_20", "vip_20+"}},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.vip);
        // Sets the total rather than adding to it: the row for level 19 spends 0 after a row with
        // 1.99 and has no purchaser tag.
        App::Player()->TotalPurchase(c.spent);
        prefs().SetInt("reward_watcher", c.watcher ? 1 : 0);
        prefs().SetInt("tarvo_crashed", c.crashed ? 1 : 0);
        EXPECT_EQ(HelpshiftPlugin::GetTags(c.vip), c.tags);
    }
}

TEST_F(SupportTest, ScreensOpenOnlyAfterTheSetUp) {
    engine::log::Capture log;
    HelpshiftPlugin::ShowSupport();
    HelpshiftPlugin::ShowFAQs();
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2u);
    EXPECT_TRUE(platform::SupportSdk::Current().Calls().empty());
    HelpshiftPlugin::Init("NativeCallbacks", "key", "domain", "app", nullptr);
    // The second set-up must do nothing. One set-up accounts for calls 0 and 1 and the two screens
    // for calls 2 and 3; a repeated one would make the log longer.
    HelpshiftPlugin::Init("NativeCallbacks", "key", "domain", "app", nullptr);
    HelpshiftPlugin::ShowSupport();
    HelpshiftPlugin::ShowFAQs();
    const auto& calls = platform::SupportSdk::Current().Calls();
    ASSERT_EQ(calls.size(), 4u) << "installed once";
    EXPECT_EQ(calls[2], "conversation showSearchOnNewConversation=yes");
    EXPECT_EQ(calls[3], "faqs");
}

// Form encoding would write a blank as a plus sign, which a mail program may show as it is. Here
// the typed plus becomes %2B and each blank %20, so no plus may remain in the link.
TEST_F(SupportTest, TheSupportMailCarriesTheFactsWithBlanksAsPercent20) {
    EmailSupport::OpenEmail("Leave Feedback", "a+b c");
    const auto& opened = platform::UrlOpener::Current().Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "mailto:help@example.com?subject=%5BBrevanto%20Blackjack%5D%20Leave%20Feedback"
              "&body=a%2Bb%20c%0D%0A%0D%0A%0D%0A"
              "%3D%3D%3DDO%20NOT%20DELETE%20THIS%20INFORMATION%3D%3D%3D%0ADevice%20ID%3A%20abc123"
              "%20Platform%3A%20Test%20OS%201%20Model%3A%20Test%20Model"
              "%0A%20Version%3A157%0ASupport%20ID%3A%20S-42%0D%0A%0D%0A%0D%0A");
    EXPECT_EQ(opened[0].find('+'), std::string::npos);
    // With 95 spent the link goes to the VIP address. Calling rfind with position 0 tests for a
    // prefix.
    App::Player()->TotalPurchase(95);
    EXPECT_EQ(EmailSupport::Link("x", "").rfind("mailto:vip@example.com?", 0), 0u);
}

// The ampersand has to be escaped, or it would end the body field: 12&34 becomes 12%2634.
TEST_F(SupportTest, TheMailComposerLinkEscapesSubjectAndBody) {
    ContactsPlugin::sendMail("Save my progress", "code: 12&34", "me@example.com");
    EXPECT_EQ(platform::UrlOpener::Current().Opened().back(),
              "mailto:me@example.com?subject=Save%20my%20progress&body=code%3A%2012%2634");
}

TEST_F(SupportTest, TheConversationButtonShowsOnlyToARecentSpender) {
    struct Case {
        const char* name;
        float spent;
        double daysAgo;
        bool shown;
    };
    const Case cases[] = {{"never purchased", 0, 400, false},
                          {"purchased yesterday", 4.99f, 1, true},
                          {"purchased 31 days ago", 4.99f, 31, false}};
    auto& button = engine::GameObject::Create("ContactUs");
    auto& object = engine::GameObject::Create("Toggle");
    object.SetActive(false);
    object.AddComponent<ToggleHelpShift>().helpShiftButton = &button;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App::Player()->TotalPurchase(c.spent);
        App::Player()->last_purchase = clock().UtcNow().AddSeconds(-c.daysAgo * 86400);
        // The toggle decides when it becomes active, so it is switched on for each row and off
        // again afterwards.
        object.SetActive(true);
        EXPECT_EQ(button.ActiveSelf(), c.shown);
        object.SetActive(false);
    }
}

// The scheme is matched without regard to case, and a line break inside an https link is enough to
// refuse it. Refused links are not recorded either, so three of the eight are counted.
TEST(UrlOpener, OpensOnlyWebAndMailLinks) {
    platform::RecordingUrlOpener opener;
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/app", true},  {"HTTP://example.com", true},
        {"mailto:a@example.com", true},     {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},     {"; rm -rf /", false},
        {"https://example.com/\nx", false}, {"", false},
    };
    for (const auto& [url, opens] : cases) EXPECT_EQ(opener.Open(url), opens) << url;
    EXPECT_EQ(opener.Opened().size(), 3u);
}

}  // namespace
}  // namespace zentorra
