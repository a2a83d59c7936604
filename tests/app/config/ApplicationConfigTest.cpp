/*
 * Checks how ApplicationConfig and AdjustConfig are filled from JSON, looked up by field name and
 * loaded in layers. Read merges into what is there: given members replace the old ones, absent
 * ones stay, and a member of the wrong form is skipped with a warning. Load starts from packed
 * values, puts a product's own asset over them and then the file named by an environment variable.
 * The fixtures capture the log, because the tests check both that faults are reported and that the
 * values involved never appear in the messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/ApplicationConfig.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"

namespace zentorra {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::Pair;

// Besides setting it, a test looks for this name in the log, since the error for a missing file
// has to mention it.
constexpr const char* kDeploymentVariable = "BREVANTO_PRODUCT_CONFIG";

// Text that doesn't parse fails the test and is printed, but the caller goes on with a default
// Json instead of stopping.
Json Parsed(std::string_view text) {
    auto json = Json::Parse(text);
    EXPECT_TRUE(json) << text;
    return json ? std::move(*json) : Json();
}

// Puts a semicolon after every text, the last one included: "Lobby" and "Slots" give
// "Lobby;Slots;". An empty list gives "", which differs from a list holding one empty text.
std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const auto& text : texts) all += text + ";";
    return all;
}

// True when any captured line, or the scene object it names, holds the text.
bool Logged(const engine::log::Capture& log, std::string_view text) {
    for (const auto& message : log.Messages()) {
        if (message.text.find(text) != std::string::npos ||
            message.context.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Quiet logs; each test reads what it logged from `log`.
class Config : public testing::Test {
protected:
    Config() { engine::log::SetEcho(false); }
    // Echo is a setting of the whole log, so it is switched back for tests that run later in the
    // same process.
    ~Config() override { engine::log::SetEcho(true); }

    // Collects from the start of the test, including what building a config logs. Tests that count
    // messages per case clear it first.
    engine::log::Capture log;
};

// The main key and the Android record's key differ, so a lookup that reads the wrong one shows.
ApplicationConfig WithAndroidRecord() {
    ApplicationConfig config;
    // Fields left out here keep the record's built-in values, which some lookups below rely on.
    config.Read(Parsed(R"({
        "APPLOVIN_SDK_KEY": "main-mediation-key",
        "gameName": "Main Game",
        "Free_Android": {
            "applovinSdkKey": "android-mediation-key",
            "adjustAppToken": "attribution-token",
            "packageName": "com.example.slots",
            "tapPaddingSide": -3,
            "tapButtonAlign": "Right",
            "icons": ["a.png", "b.png"]
        },
        "Free_Ios": {"KEYCHAIN_ACCESS_GROUP": "group"}
    })"));
    return config;
}

TEST_F(Config, KeyReadsTheAndroidRecordExceptForTheMediationKey) {
    const ApplicationConfig config = WithAndroidRecord();
    // Numbers come back as text, -3 as "-3", and the alignment as its name. androidPlatform and
    // tapPaddingButton are not in the JSON, so their answers are the record's defaults. Names must
    // match in case, and list fields such as icons have no text form here.
    const struct {
        std::string_view name;
        std::optional<std::string> value;
    } cases[] = {
        {"applovinSdkKey", "main-mediation-key"},
        {"adjustAppToken", "attribution-token"},
        {"packageName", "com.example.slots"},
        {"androidPlatform", "google|kindle"},
        {"tapPaddingSide", "-3"},
        {"tapPaddingButton", "44"},
        {"tapButtonAlign", "Right"},
        // Names no text or number field of the Android record carries.
        {"noSuchField", std::nullopt},
        {"", std::nullopt},
        {"PackageName", std::nullopt},
        {"gameName", std::nullopt},
        {"KEYCHAIN_ACCESS_GROUP", std::nullopt},
        {"icons", std::nullopt},
    };
    // The values are optionals, so a missing field (nullopt) is not the same as a field holding
    // empty text.
    for (const auto& c : cases) EXPECT_EQ(config.Key(c.name), c.value) << c.name;
}

TEST_F(Config, KeyWithoutAnAndroidRecordGivesOnlyTheMediationKey) {
    ApplicationConfig config;
    config.APPLOVIN_SDK_KEY = "main-mediation-key";
    // This key is read from the main config, so it needs no platform record. The other names have
    // nowhere to come from and give nullopt.
    EXPECT_EQ(config.Key("applovinSdkKey"), "main-mediation-key");
    EXPECT_EQ(config.Key("packageName"), std::nullopt);
    EXPECT_EQ(config.Key("tapPaddingSide"), std::nullopt);
}

TEST_F(Config, SupportEmailIsTheVipAddressAboveNinetyDollars) {
    ApplicationConfig withRecord = WithAndroidRecord();
    withRecord.vip_email = "vip@example.com";
    withRecord.Free_Android->supportEmail = "help@example.com";
    ApplicationConfig withoutRecord;
    withoutRecord.vip_email = "vip@example.com";
    // The limit itself still belongs to the ordinary address: 90 gives the record's email and 91
    // the VIP one. Without a record, amounts up to 90 have no address at all, while 91 still works
    // because the VIP address is in the main config. The int limits show that extreme amounts fall
    // on the right side.
    const struct {
        const ApplicationConfig* config;
        int amount;
        std::optional<std::string> email;
    } cases[] = {
        {&withRecord, INT_MIN, "help@example.com"}, {&withRecord, 0, "help@example.com"},
        {&withRecord, 90, "help@example.com"},      {&withRecord, 91, "vip@example.com"},
        {&withRecord, INT_MAX, "vip@example.com"},  {&withoutRecord, 90, std::nullopt},
        {&withoutRecord, 91, "vip@example.com"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.config->GetSupportEmail(c.amount), c.email) << c.amount;
    }
}

TEST_F(Config, ReadChangesOnlyTheMembersGiven) {
    ApplicationConfig config = WithAndroidRecord();
    // The nested record is merged in the same way as the outer one. Only its packageName changes;
    // replacing the whole record would lose the token, the padding and the alignment checked
    // below.
    config.Read(Parsed(R"({"gameName": "Other Game", "Free_Android": {"packageName": "p2"}})"));
    EXPECT_EQ(config.gameName, "Other Game");
    EXPECT_EQ(config.APPLOVIN_SDK_KEY, "main-mediation-key");
    // The JSON has never named this field or EnabledScenes, so both still hold their built-in
    // values.
    EXPECT_EQ(config.CurrencyName, "gold");
    EXPECT_THAT(config.EnabledScenes, ElementsAre("override_me"));
    ASSERT_NE(config.Free_Android, nullptr);
    EXPECT_EQ(config.Free_Android->packageName, "p2");
    EXPECT_EQ(config.Free_Android->adjustAppToken, "attribution-token");
    EXPECT_EQ(config.Free_Android->tapPaddingSide, -3);
    EXPECT_EQ(config.Free_Android->tapButtonAlign, TapButtonAlign::Right);
    ASSERT_NE(config.Free_Ios, nullptr);
    EXPECT_EQ(config.Free_Ios->KEYCHAIN_ACCESS_GROUP, "group");
    // Absent members are normal and give no warning.
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(Config, ReadAcceptsEveryFormOfAField) {
    using Reader = std::function<std::string(const ApplicationConfig&)>;
    // The readers turn fields of different types into text, so that one table can hold every case.
    const Reader padding = [](const ApplicationConfig& c) {
        return std::to_string(c.Free_Android->tapPaddingSide);
    };
    const Reader align = [](const ApplicationConfig& c) {
        return std::string(c.Free_Android->tapButtonAlign == TapButtonAlign::Left ? "Left"
                                                                                  : "Right");
    };
    const Reader scenes = [](const ApplicationConfig& c) { return Joined(c.EnabledScenes); };
    // A number counts as whole by its value, not its spelling: 12.0 reads as 12 and 1e2 as 100.
    // -2147483648 is the lowest 32-bit int and still fits. An empty list is a proper value and
    // replaces the default scene.
    const struct {
        std::string_view json;
        Reader read;
        std::string expected;
    } cases[] = {
        {R"({"Free_Android": {"tapPaddingSide": 12}})", padding, "12"},
        {R"({"Free_Android": {"tapPaddingSide": 12.0}})", padding, "12"},
        {R"({"Free_Android": {"tapPaddingSide": 1e2}})", padding, "100"},
        {R"({"Free_Android": {"tapPaddingSide": -2147483648}})", padding, "-2147483648"},
        {R"({"Free_Android": {"tapButtonAlign": "Left"}})", align, "Left"},
        {R"({"EnabledScenes": []})", scenes, ""},
        {R"({"EnabledScenes": ["Lobby", "Slots"]})", scenes, "Lobby;Slots;"},
    };
    for (const auto& c : cases) {
        // Starts afresh for each case. Its -3, Right and "override_me" differ from every expected
        // result, so a Read that did nothing would fail.
        ApplicationConfig config = WithAndroidRecord();
        config.Read(Parsed(c.json));
        EXPECT_EQ(c.read(config), c.expected) << c.json;
    }
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(Config, ReadMakesAndDropsPlatformRecords) {
    ApplicationConfig config;
    ASSERT_EQ(config.Free_Android, nullptr);
    // An empty object is enough to create a record, filled with its defaults. Members given inside
    // it go over those.
    config.Read(Parsed(R"({"Free_Android": {}, "Free_Ios": {"appName": "Pad"}})"));
    ASSERT_NE(config.Free_Android, nullptr);
    EXPECT_EQ(config.Free_Android->appName, "Slots Halcyra");
    EXPECT_EQ(config.Free_Android->tapPaddingButton, 44);
    ASSERT_NE(config.Free_Ios, nullptr);
    EXPECT_EQ(config.Free_Ios->appName, "Pad");

    // An explicit null drops the record, whereas leaving the name out, as with Free_Android here,
    // keeps it.
    config.Read(Parsed(R"({"Free_Ios": null})"));
    EXPECT_EQ(config.Free_Ios, nullptr);
    EXPECT_NE(config.Free_Android, nullptr);
}

TEST_F(Config, ReadSkipsMembersOfTheWrongFormWithAWarningThatNeverHoldsTheValue) {
    using Reader = std::function<std::string(const ApplicationConfig&)>;
    // Each case gives one member in a form it can't take and names the value that must survive.
    // 1.5 is not whole, and 2147483648 is one more than a 32-bit int holds. Lists are taken whole
    // or not at all: a good first element followed by 7 or null leaves the old list unchanged.
    const struct {
        std::string_view json;
        std::string_view field;  // as the warning names it
        Reader read;
        std::string kept;
    } cases[] = {
        {R"({"gameName": 987654321})", "ApplicationConfig.gameName",
         [](const ApplicationConfig& c) { return c.gameName; }, "Main Game"},
        {R"({"APPLOVIN_SDK_KEY": ["SECRET-in-list"]})", "ApplicationConfig.APPLOVIN_SDK_KEY",
         [](const ApplicationConfig& c) { return c.APPLOVIN_SDK_KEY; }, "main-mediation-key"},
        {R"({"EnabledScenes": "SECRET-scene"})", "ApplicationConfig.EnabledScenes",
         [](const ApplicationConfig& c) { return Joined(c.EnabledScenes); }, "override_me;"},
        {R"({"EnabledScenes": ["SECRET-scene", 7]})", "ApplicationConfig.EnabledScenes",
         [](const ApplicationConfig& c) { return Joined(c.EnabledScenes); }, "override_me;"},
        {R"({"Free_Android": "SECRET-record"})", "ApplicationConfig.Free_Android",
         [](const ApplicationConfig& c) { return c.Free_Android->packageName; },
         "com.example.slots"},
        {R"({"Free_Android": {"packageName": {"SECRET-key": 1}}})", "Free_Android.packageName",
         [](const ApplicationConfig& c) { return c.Free_Android->packageName; },
         "com.example.slots"},
        {R"({"Free_Android": {"tapPaddingSide": "SECRET-12"}})", "Free_Android.tapPaddingSide",
         [](const ApplicationConfig& c) { return std::to_string(c.Free_Android->tapPaddingSide); },
         "-3"},
        {R"({"Free_Android": {"tapPaddingSide": 1.5}})", "Free_Android.tapPaddingSide",
         [](const ApplicationConfig& c) { return std::to_string(c.Free_Android->tapPaddingSide); },
         "-3"},
        {R"({"Free_Android": {"tapPaddingSide": 2147483648}})", "Free_Android.tapPaddingSide",
         [](const ApplicationConfig& c) { return std::to_string(c.Free_Android->tapPaddingSide); },
         "-3"},
        {R"({"Free_Android": {"tapButtonAlign": "SECRET-Middle"}})", "Free_Android.tapButtonAlign",
         [](const ApplicationConfig& c) { return *c.Key("tapButtonAlign"); }, "Right"},
        {R"({"Free_Android": {"tapButtonAlign": 1}})", "Free_Android.tapButtonAlign",
         [](const ApplicationConfig& c) { return *c.Key("tapButtonAlign"); }, "Right"},
        {R"({"Free_Android": {"icons": ["SECRET-icon", null]}})", "Free_Android.icons",
         [](const ApplicationConfig& c) { return Joined(c.Free_Android->icons); }, "a.png;b.png;"},
    };
    for (const auto& c : cases) {
        ApplicationConfig config = WithAndroidRecord();
        // Cleared after the config is built, so the count below covers just the Read under test.
        log.Clear();
        config.Read(Parsed(c.json));
        EXPECT_EQ(c.read(config), c.kept) << c.json;
        // Stops the test on a mismatch, because front() on an empty list would be undefined.
        ASSERT_EQ(log.Messages().size(), 1u) << c.json;
        const auto& warning = log.Messages().front();
        EXPECT_EQ(warning.level, engine::log::Level::Warning);
        EXPECT_THAT(warning.text, testing::HasSubstr(std::string(c.field))) << c.json;
        EXPECT_FALSE(Logged(log, "SECRET")) << warning.text;
        // The numeric case can't carry the SECRET mark, so its digits are searched for separately.
        EXPECT_FALSE(Logged(log, "987654321")) << warning.text;
    }
}

TEST_F(Config, ReadGoesOnPastAMemberOfTheWrongForm) {
    ApplicationConfig config;
    // The faulty member comes first, so the two after it show that reading didn't end there.
    // gameName keeps its built-in text.
    config.Read(Parsed(R"({"gameName": 1, "companyName": "Maker", "CurrencyName": "gems"})"));
    EXPECT_EQ(config.gameName, "The game name");
    EXPECT_EQ(config.companyName, "Maker");
    EXPECT_EQ(config.CurrencyName, "gems");
}

// Loads with the deployment variable set (or unset) for the test's lifetime.
class Deployment : public Config {
protected:
    // Names a file holding `text`.
    void UseFile(std::string_view text) {
        const auto path = folder / "product.json";
        // A failed write leaves only this function, and the calling test carries on without the
        // variable being set here.
        ASSERT_TRUE(engine::Files::WriteAtomic(path, text));
        // emplace destroys the earlier ScopedEnv before it makes the new one, so undoing the old
        // setting can't overwrite the new. That matters to tests that call this more than once.
        variable.emplace(kDeploymentVariable, path.string());
    }
    // Unsets the variable, so a value from the machine's own environment can't reach the test.
    void UseNoFile() { variable.emplace(kDeploymentVariable, std::nullopt); }

    // Declared before the variable and so destroyed after it: the environment stops naming the
    // file before the folder goes.
    engine::test::TempDir folder;
    std::optional<engine::test::ScopedEnv> variable;
};

TEST_F(Deployment, WithoutADeploymentFileThePackedAssetsHold) {
    UseNoFile();
    const ApplicationConfig config = ApplicationConfig::Load();
    // A config that has read nothing says "The game name", so this text shows that the packed
    // asset was loaded.
    EXPECT_EQ(config.gameName, "Blackjack");
    EXPECT_EQ(config.gamePathName, "Blackjack");
    EXPECT_EQ(config.CurrencyName, "gold");
    EXPECT_EQ(config.APPLOVIN_SDK_KEY, "SDK Key for AppLovin");
    ASSERT_NE(config.Free_Android, nullptr);
    EXPECT_EQ(config.Free_Android->appName, "Blackjack");
    EXPECT_EQ(config.Free_Android->freeOrHd, "free");
    EXPECT_EQ(config.Free_Android->androidPlatform, "google");
    EXPECT_EQ(config.Free_Android->packageName, "Name of the Package");
    // The packed asset has no such record, and none is made up for it.
    EXPECT_EQ(config.Free_Ios, nullptr);
    EXPECT_EQ(config.GetServerURL(), "Production Server URL");

    const AdjustConfig adjust = AdjustConfig::Load();
    ASSERT_NE(adjust.ChooseConfig(), nullptr);
    // The packed record exists but each of its tokens is empty. The name is printed to show which
    // one fails.
    for (const auto& [name, token] : adjust.ChooseConfig()->Tokens()) EXPECT_EQ(token, "") << name;
    EXPECT_EQ(adjust.Free_Ios, nullptr);
    EXPECT_EQ(adjust.Hd_Kindle, nullptr);
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(Deployment, AProductsOwnAssetNamesItOverThePackedOneAndTheDeploymentStillWins) {
    UseNoFile();
    // The product's asset is a layer over the packed one, not a replacement, which is why the
    // currency and the platform below are still the packed ones.
    const ApplicationConfig slots = ApplicationConfig::Load("Brevanto");
    EXPECT_EQ(slots.gameName, "Brevanto");
    EXPECT_EQ(slots.gamePathName, "Brevanto");
    ASSERT_NE(slots.Free_Android, nullptr);
    EXPECT_EQ(slots.Free_Android->appName, "Brevanto");
    // What the product's asset leaves out stays as packed.
    EXPECT_EQ(slots.CurrencyName, "gold");
    EXPECT_EQ(slots.Free_Android->androidPlatform, "google");
    // A product without an asset of its own reads the packed one, quietly.
    EXPECT_EQ(ApplicationConfig::Load("Blackjack").gameName, "Blackjack");
    EXPECT_TRUE(log.Messages().empty());

    // The third layer: the file's name wins over "Brevanto", which itself replaced "Blackjack".
    UseFile(R"({"ApplicationConfig": {"gameName": "Deployed"}})");
    EXPECT_EQ(ApplicationConfig::Load("Brevanto").gameName, "Deployed");
}

TEST_F(Deployment, TheDeploymentFileReplacesPackedValuesAndItsKeysAreNeverLogged) {
    // Mixes good members with four of the wrong form, across both sections. Every value given as
    // text carries the same mark, apart from the server address, so a single search finds a leak.
    UseFile(R"({
        "ApplicationConfig": {
            "APPLOVIN_SDK_KEY": "S3CRET-mediation",
            "amplitudeApiKey": "S3CRET-analytics",
            "ProductionServerURL": "https://games.example.com",
            "EnabledScenes": ["S3CRET-scene", 3],
            "Free_Android": {
                "helpshiftApiKey": "S3CRET-support",
                "tapPaddingSide": "S3CRET-padding",
                "tapButtonAlign": "S3CRET-align"
            }
        },
        "AdjustConfig": {
            "Free_Android": {"signup": "S3CRET-signup", "revenue": ["S3CRET-revenue"]},
            "Hd_Ios": {"app_launched": "S3CRET-launch"}
        }
    })");
    const ApplicationConfig config = ApplicationConfig::Load();
    EXPECT_EQ(config.APPLOVIN_SDK_KEY, "S3CRET-mediation");
    // The lookup and the field agree, as the deployed key takes the place of the packed one in the
    // main config.
    EXPECT_EQ(config.Key("applovinSdkKey"), "S3CRET-mediation");
    EXPECT_EQ(config.amplitudeApiKey, "S3CRET-analytics");
    EXPECT_EQ(config.GetServerURL(), "https://games.example.com");
    EXPECT_EQ(config.Key("helpshiftApiKey"), "S3CRET-support");
    // The file doesn't name the game, so the packed name stays. The padding and the alignment
    // below stay for another reason: their new values were rejected.
    EXPECT_EQ(config.gameName, "Blackjack");
    EXPECT_EQ(config.Key("appName"), "Blackjack");
    EXPECT_EQ(config.Key("tapPaddingSide"), "20");
    EXPECT_EQ(config.Key("tapButtonAlign"), "Left");
    EXPECT_THAT(config.EnabledScenes, ElementsAre("override_me"));

    const AdjustConfig adjust = AdjustConfig::Load();
    ASSERT_NE(adjust.Free_Android, nullptr);
    EXPECT_EQ(adjust.Free_Android->signup, "S3CRET-signup");
    // A list is no token, so the packed empty text is kept, while signup beside it is replaced.
    EXPECT_EQ(adjust.Free_Android->revenue, "");
    ASSERT_NE(adjust.Hd_Ios, nullptr);
    EXPECT_EQ(adjust.Hd_Ios->app_launched, "S3CRET-launch");

    // Three come from the first Load, for EnabledScenes, tapPaddingSide and tapButtonAlign, and
    // one from the second, for revenue. Loading either config twice here would change the count.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 4u);
    EXPECT_FALSE(Logged(log, "S3CRET"));
}

TEST_F(Deployment, AFaultyDeploymentFileKeepsThePackedValuesWithAnErrorThatHoldsNoValue) {
    // Covers two kinds of fault. The cut-off object, the bare word and the empty file are not JSON
    // at all; the others parse, but the top level or the section is not an object.
    const std::string_view files[] = {
        R"({"ApplicationConfig": {"APPLOVIN_SDK_KEY": "S3CRET-mediation",)",
        R"(["S3CRET-mediation"])",
        R"({"ApplicationConfig": "S3CRET-mediation"})",
        R"({"ApplicationConfig": ["S3CRET-mediation"]})",
        "S3CRET-mediation",
        "",
    };
    for (const auto file : files) {
        // Writes over the same path each time, so one file is in force per round.
        UseFile(file);
        log.Clear();
        const ApplicationConfig config = ApplicationConfig::Load();
        EXPECT_EQ(config.APPLOVIN_SDK_KEY, "SDK Key for AppLovin") << file;
        EXPECT_EQ(config.gameName, "Blackjack") << file;
        // Asks for at least one error, leaving open how many messages a fault may cause.
        EXPECT_GE(log.Count(engine::log::Level::Error), 1u) << file;
        EXPECT_FALSE(Logged(log, "S3CRET")) << file;
    }
}

TEST_F(Deployment, AMissingDeploymentFileKeepsThePackedValuesWithAnError) {
    // The folder exists and the file doesn't, so it is the reading of the file that fails. Being
    // set but unreadable is an error, unlike an unset variable, which is quiet.
    variable.emplace(kDeploymentVariable, (folder / "missing.json").string());
    const ApplicationConfig config = ApplicationConfig::Load();
    EXPECT_EQ(config.gameName, "Blackjack");
    EXPECT_TRUE(Logged(log, kDeploymentVariable));
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1u);
}

TEST_F(Config, AdjustTokensComeInDeclarationOrder) {
    AdjustConfig config;
    // The members are given in reverse, and the token numbers follow the expected order. Tokens
    // returned in the order of the JSON would start with t11 and fail, as would an order sorted by
    // name.
    config.Read(Parsed(R"({"Free_Android": {
        "revenue": "t11", "level_up": "t10", "buy_button": "t9", "level_up_10": "t8",
        "level_up_5": "t7", "level_up_3": "t6", "level_up_2": "t5", "purchase_intent": "t4",
        "game_initiated": "t3", "signup": "t2", "app_launched": "t1"
    }})"));
    ASSERT_NE(config.ChooseConfig(), nullptr);
    EXPECT_THAT(
        config.ChooseConfig()->Tokens(),
        ElementsAre(Pair("app_launched", "t1"), Pair("signup", "t2"), Pair("game_initiated", "t3"),
                    Pair("purchase_intent", "t4"), Pair("level_up_2", "t5"),
                    Pair("level_up_3", "t6"), Pair("level_up_5", "t7"), Pair("level_up_10", "t8"),
                    Pair("buy_button", "t9"), Pair("level_up", "t10"), Pair("revenue", "t11")));
}

TEST_F(Config, AdjustReadsEachEditionIntoItsOwnRecord) {
    AdjustConfig config;
    // Each record gets its own letter, so two editions that were swapped or shared one record
    // would show up as a wrong signup.
    config.Read(Parsed(R"({
        "Free_Android": {"signup": "a"}, "Free_Ios": {"signup": "b"}, "Free_Kindle": {"signup": "c"},
        "Hd_Android": {"signup": "d"}, "Hd_Ios": {"signup": "e"}, "Hd_Kindle": {"signup": "f"},
        "Free_Ipad": {"signup": "g"}
    })"));
    // Holds pointers to the members of config, so the table is valid as long as config is.
    const std::pair<const std::shared_ptr<AdjustProductConfig>*, std::string> cases[] = {
        {&config.Free_Android, "a"}, {&config.Free_Ios, "b"}, {&config.Free_Kindle, "c"},
        {&config.Hd_Android, "d"},   {&config.Hd_Ios, "e"},   {&config.Hd_Kindle, "f"},
        {&config.Free_Ipad, "g"},
    };
    for (const auto& [record, signup] : cases) {
        // Checked before the dereference below; the expected letter in the message tells which
        // edition is missing.
        ASSERT_NE(*record, nullptr) << signup;
        EXPECT_EQ((*record)->signup, signup);
    }
}

}  // namespace
}  // namespace zentorra
