/*
 * Covers where the partner list comes from and how it is checked against the device. The saved
 * list, or the built-in one, is used from Init until the server replies; a good reply replaces it
 * and is saved for the next start. UpdateInstalledApps then sends the packages to the native
 * plugin as one comma-separated text and reads its answer back by position. Package and icon names
 * are checked on the way in, so malformed ones neither enter the list nor reach the plugin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/server/ImageRequest.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "lobby/crosspromo/CrossPromoTestSupport.h"
#include "lobby/crosspromo/PartnerEntries.h"

namespace zentorra {
namespace {

using plugins::InstalledAppsPlugin;
using testing::PartnerJson;

class InstalledAppsTest : public testing::CrossPromoFixture {};

// The packages of ThreePartners as they must look after trimming, in the same order.
const std::vector<std::string> kThree = {"com.partner.one", "com.partner.two", "com.partner.three"};

std::string ThreePartners(const std::string& extra = {}) {
    // The first package has spaces around it and the third ends in an escaped tab that the JSON
    // parser turns into a real one, so both kinds of whitespace must be trimmed. `extra` follows
    // the array and has to start with a comma.
    return "{\"network_games\":[" + PartnerJson("One", "  com.partner.one ", "one.png") + "," +
           PartnerJson("Two", "com.partner.two", "two.png") + "," +
           PartnerJson("Three", "com.partner.three\\t", "three.png") + "]" + extra + "}";
}

TEST_F(InstalledAppsTest, AFirstOfflineRunUsesTheTenBuiltInPartnersAndStillAnnounces) {
    server.Answer("GET", kRoute, testsupport::ServerReply::Json("{\"error\":\"down\"}", 500));
    StartAndAnswer();
    EXPECT_EQ(server.RequestsTo("GET", kRoute).size(), 1u);
    // The failure is announced too, as an answer without a reply, so listeners do not wait
    // forever.
    EXPECT_EQ(answers->withReply, std::vector<bool>{false});
    EXPECT_TRUE(InstalledAppsPlugin::fetchedAndFailed());
    const auto& apps = InstalledAppsPlugin::PackagesToCheck();
    ASSERT_EQ(apps.size(), 10u);
    // The built-in partners are known by package alone, which leaves their names and icons empty.
    for (const auto& app : apps) {
        EXPECT_TRUE(app.uniqueName.empty());
        EXPECT_TRUE(app.assetName.empty());
        EXPECT_FALSE(app.isInstalled);
    }
    EXPECT_EQ(Packages(), InstalledAppsPlugin::defaultPackagesToUse());
    // A failed request saves nothing, so the built-in packages are not written over the player's
    // saved list.
    EXPECT_FALSE(prefs().HasKey(InstalledAppsPlugin::SAVE_GAME_NETWORK_KEY));
    InstalledAppsPlugin::UpdateInstalledApps();
    ASSERT_EQ(native->calls.size(), 1u) << "checked once the request failed";
    EXPECT_EQ(native->calls[0].rfind("check com.zentorra.partner.slots01,", 0), 0u)
        << native->calls[0];
    EXPECT_EQ(Installed(), std::vector<bool>(10, false)) << "the desktop reports none installed";

    // A second Init in the same run must not send the request again, even though the first one
    // failed.
    InstalledAppsPlugin::Init();
    world.StepFrames(5);
    EXPECT_EQ(server.RequestsTo("GET", kRoute).size(), 1u) << "one request a run, no retry";
}

TEST_F(InstalledAppsTest, TheServerListReplacesTheBuiltInOneTrimmedAndIsSavedWithoutPromotions) {
    AnswerPartners(ThreePartners());
    // Called before Init, so there is no reply yet and the native plugin must not be asked.
    InstalledAppsPlugin::UpdateInstalledApps();
    EXPECT_TRUE(native->calls.empty()) << "no check before the request answered";
    StartAndAnswer();
    EXPECT_EQ(answers->withReply, std::vector<bool>{true});
    EXPECT_TRUE(InstalledAppsPlugin::fetched());
    EXPECT_EQ(Packages(), kThree);
    EXPECT_EQ(InstalledAppsPlugin::PackagesToCheck()[1].GetGameName(), "Two");
    EXPECT_EQ(InstalledAppsPlugin::PackagesToCheck()[1].GetAssetName(), "two.png");
    // The reply has no "network_promos", which gives no value at all and not an empty list.
    EXPECT_FALSE(InstalledAppsPlugin::NetworkPromos().has_value()) << "no game of the week";
    const auto saved =
        ReadSavedPartnerEntries(prefs().GetString(InstalledAppsPlugin::SAVE_GAME_NETWORK_KEY));
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), 3u);
    EXPECT_EQ((*saved)[0].packageName, "com.partner.one") << "saved trimmed";
    InstalledAppsPlugin::UpdateInstalledApps();
    EXPECT_EQ(native->calls,
              std::vector<std::string>{"check com.partner.one,com.partner.two,com.partner.three"});
}

TEST_F(InstalledAppsTest, TheSavedListIsUsedAtTheNextStartBeforeTheReplyAndTheServersAfter) {
    prefs().SetString(InstalledAppsPlugin::SAVE_GAME_NETWORK_KEY,
                      "[" + PartnerJson("Saved", "com.saved.app", "saved.png") + "]");
    AnswerPartners(ThreePartners(",\"network_promos\":[" +
                                 PartnerJson("Promo", " com.promo.app ", "promo.png") + "]"));
    // Init is called directly because StartAndAnswer would step frames until the reply had already
    // replaced the saved list.
    InstalledAppsPlugin::Init();
    EXPECT_EQ(Packages(), std::vector<std::string>{"com.saved.app"});
    testsupport::StepUntil(world, [this] { return !answers->withReply.empty(); });
    Settle();
    EXPECT_EQ(Packages(), kThree);
    ASSERT_TRUE(InstalledAppsPlugin::NetworkPromos().has_value());
    ASSERT_EQ(InstalledAppsPlugin::NetworkPromos()->size(), 1u);
    // Promotions are kept as JSON objects, and the package is trimmed inside the object itself.
    const engine::Json* package =
        InstalledAppsPlugin::NetworkPromos()->front().Find("package_name");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->AsString().value_or(""), "com.promo.app");
}

TEST_F(InstalledAppsTest, ASavedListThatIsNotAnArrayOfValidEntriesGivesTheBuiltInOne) {
    const std::vector<std::string> builtIn = InstalledAppsPlugin::defaultPackagesToUse();
    // A saved list is taken whole or not at all: in the last case the valid "com.ok" is lost
    // because the second entry is incomplete. An empty array counts as no list. Entries in a
    // server reply are judged one by one instead, as the next test shows.
    for (const std::string& saved :
         {std::string(), std::string("[]"), std::string("{}"), std::string("not json"),
          std::string("[1]"), "[" + PartnerJson("Bad", "com/../x", "a.png") + "]",
          "[" + PartnerJson("Ok", "com.ok", "a.png") + ",{\"name\":\"half\"}]"}) {
        EXPECT_FALSE(ReadSavedPartnerEntries(saved).has_value()) << saved;
    }
    prefs().SetString(InstalledAppsPlugin::SAVE_GAME_NETWORK_KEY, "[{\"name\":\"half\"}]");
    AnswerPartners("{}");
    InstalledAppsPlugin::Init();
    // Read straight after Init with no frame stepped, so this is the fallback from the saved text
    // and not an effect of the "{}" reply.
    EXPECT_EQ(Packages(), builtIn);
}

TEST_F(InstalledAppsTest, OneBadEntryIsSkippedAndLoggedAndTheRestIsKeptAndSaved) {
    // Six entries, numbered from 0 in the log: 1 is a number, 2 lacks a package, 3 has slashes in
    // its package and 4 has a path as its icon. Entries 0 and 5 stay. An empty icon, as in entry
    // 5, is allowed.
    AnswerPartners("{\"network_games\":[" + PartnerJson("Good", "com.good.one", "good.png") +
                   ",5,{\"name\":\"No package\",\"asset\":\"x.png\"}," +
                   PartnerJson("Climber", "com.evil/../../x", "x.png") + "," +
                   PartnerJson("Path", "com.path.icon", "../../etc/passwd") + "," +
                   "{\"name\":7,\"package_name\":\"com.numbered\",\"asset\":\"\"}]}");
    // Must start before the reply is handled, because the skipped entries are logged at that
    // moment.
    engine::log::Capture log;
    StartAndAnswer();
    EXPECT_TRUE(log.Contains("entry 1 is not an object"));
    EXPECT_TRUE(log.Contains("entry 3 names a package or an icon that is not a plain name"));
    EXPECT_EQ(Packages(), (std::vector<std::string>{"com.good.one", "com.numbered"}));
    // Index 1 is the place in the kept list; in the reply this was entry 5.
    EXPECT_EQ(InstalledAppsPlugin::PackagesToCheck()[1].GetGameName(), "7")
        << "read in its text form";
    const auto saved =
        ReadSavedPartnerEntries(prefs().GetString(InstalledAppsPlugin::SAVE_GAME_NETWORK_KEY));
    ASSERT_TRUE(saved.has_value()) << "the next start reads the checked list";
    EXPECT_EQ(saved->size(), 2u);
}

TEST_F(InstalledAppsTest, TheNativeAnswerIsReadCharacterByCharacter) {
    AnswerPartners(ThreePartners());
    StartAndAnswer();
    struct Case {
        const char* answer;
        std::vector<bool> installed;
    };
    // Character i belongs to package i, '0' means not installed and another character means
    // installed, so "0x0" marks the second. A package beyond the end of the answer counts as
    // installed, as the third does with "00", while surplus characters as in "00001" are ignored.
    for (const Case& c : {Case{"010", {false, true, false}}, Case{"111", {true, true, true}},
                          Case{"00", {false, false, true}}, Case{"0x0", {false, true, false}},
                          Case{"00001", {false, false, false}}}) {
        native->answer = c.answer;
        InstalledAppsPlugin::UpdateInstalledApps();
        EXPECT_EQ(Installed(), c.installed) << c.answer;
    }
    // The plugin would now report anything as installed, so the two false results below must come
    // from the name check made before it is asked.
    native->answer = "1";
    native->calls.clear();
    EXPECT_FALSE(InstalledAppsPlugin::IsInstalled(""));
    EXPECT_FALSE(InstalledAppsPlugin::IsInstalled("com.bad/../package"));
    InstalledAppsPlugin::OpenApp("not a package", "utm_source=networkbonus");
    EXPECT_TRUE(native->calls.empty()) << "nothing malformed reaches the plugin";
    EXPECT_TRUE(InstalledAppsPlugin::IsInstalled("com.partner.two"));
    InstalledAppsPlugin::OpenApp("com.partner.two", "utm_source=networkbonus");
    EXPECT_EQ(native->calls,
              (std::vector<std::string>{"check com.partner.two",
                                        "open com.partner.two utm_source=networkbonus"}));
}

TEST_F(InstalledAppsTest, TenIconPrefetchesLeaveTheServerQueueToItsOwnRequests) {
    // Ten partners, each with its own icon, so that one list reply starts ten downloads.
    std::string games;
    for (int i = 0; i < 10; ++i) {
        if (i > 0) games += ",";
        games += PartnerJson("Game", "com.partner.g" + std::to_string(i),
                             "icon" + std::to_string(i) + ".png");
    }
    AnswerPartners("{\"network_games\":[" + games + "]}");
    server.AnswerWith("GET", "/cdn/network_games/<id>", [](const testsupport::RecordedRequest&) {
        engine::Texture picture(4, 4);
        const auto png = picture.EncodePng();
        return testsupport::ServerReply::Bytes(std::string(png->begin(), png->end()), "image/png");
    });
    // StartAndAnswer is avoided because it also waits for the downloads, and this test needs them
    // still under way.
    InstalledAppsPlugin::Init();
    testsupport::StepUntil(world, [this] { return !answers->withReply.empty(); });
    // The queue is free for the next request while the icons download.
    bool answered = false;
    // What the route answers does not matter, just that the callback runs. It would not run in
    // time if the icons occupied the requester's queue. The flag is captured by reference, which
    // works because the test waits for it in this same scope.
    App::ApiRequester()->DoGet("/api/other",
                               [&answered](const std::string&, const auto&) { answered = true; });
    testsupport::StepUntil(world, [&answered] { return answered; });
    EXPECT_TRUE(answered);
    Settle();
    EXPECT_EQ(server.RequestsTo("GET", "/cdn/network_games/<id>").size(), 10u);
    // The local file name is "networkgameicon" followed by the asset name, so "icon0.png" is
    // stored as "networkgameiconicon0.png".
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(
            net::ImageRequest::ImageInLocal("networkgameiconicon" + std::to_string(i) + ".png"))
            << i;
    }
}

}  // namespace
}  // namespace zentorra
