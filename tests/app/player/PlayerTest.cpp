/*
 * Checks how a Player is created, saved, loaded and merged, with most of the weight on never
 * losing or inventing a balance. Initialize either writes a complete new record or loads the
 * stored one, SaveState writes it back, and UpdateData applies a server reply and saves. Some
 * tests set values through prefs(), while others close the store and edit its SQLite file directly
 * to get forms that the prefs interface does not write. Economy's level and the tracker list live
 * outside the player, so tests set or clear them themselves.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "app/AppTestSupport.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

using engine::Decimal;

Decimal D(const char* text) {
    return *Decimal::Parse(text);
}

class PlayerTest : public testing::AppFixture {
protected:
    // The tracker member is already built here, since member initializers run before the
    // constructor body. It is taken off the shared manager again in the destructor so that it does
    // not hear events after the test.
    PlayerTest() { TrackerManager::Instance().addTracker(tracker); }
    ~PlayerTest() override { TrackerManager::Instance().removeTracker(tracker); }

    Player& MakePlayer() { return engine::GameObject::Create("App").AddComponent<Player>(); }
    // Players made this way in one test read the same prefs, so a second call acts as a restart of
    // the app.
    Player& InitializedPlayer() {
        Player& player = MakePlayer();
        player.Initialize();
        return player;
    }

    std::shared_ptr<testing::RecordingTracker> tracker =
        std::make_shared<testing::RecordingTracker>();
};

using Stored = std::variant<int, float, std::string>;

TEST_F(PlayerTest, ANewPlayerIsSavedUnderEveryKey) {
    Player& player = InitializedPlayer();
    const std::pair<const char*, Stored> expected[] = {
        {"player_id", std::string(" ")},
        {"player_uuid", std::string("an-abc123")},
        {"player_support", std::string("00-00-00")},
        {"player_credits", std::string("500")},
        {"player_experience", std::string("0")},
        {"player_created_at", std::string("3/14/2024 5:07:09 PM")},
        {"player_last_daily_credits", std::string("1/1/0001 12:00:00 AM")},
        {"player_link_code", std::string("000000")},
        {"player_email", std::string("")},
        {"player_client_created", 1},
        {"player_level", 1},
        {"player_no_ads", 1},
        {"player_lifetime_plays", 0},
        {"player_bonuses_collected", 0},
        {"player_ads_count", 0},
        {"player_last_purchase", std::string("1/1/0001 12:00:00 AM")},
        {"player_max_item_purchased", std::string(" ")},
        {"player_total_purchased", 0.0f},
        {"player_num_purchase", 0},
        {"player_last_purchase_price", 0.0f},
        {"player_stats", std::string("{}")},
        {"player_levelGift", 0},
        {"player_network_promo", std::string("{}")},
        {"player_vip_points", 0},
        {"player_coins", 0},
        {"player_keys", 10},
        {"player_powerups", std::string("{}")},
        {"player_scrapbooks", std::string("{}")},
        {"player_eggs", std::string("{}")},
        {"player_free_egg", 0},
        {"player_profile_name", std::string("Player")},
        {"player_profile_avatar_id", 0},
        {"player_lifetime_tournaments", 0},
        {"player_high_score", std::string("[0,0,0,0,0,0,0,0,0,0]")},
        {"player_offline_fb_id", std::string("")},
        {"player_first_time_ads", 1},
        {"last_more_games", std::string("1/1/1970 12:00:00 AM")},
    };
    for (const auto& [key, value] : expected) {
        // Checked first so that a missing key is reported as missing and not as a wrong value.
        ASSERT_TRUE(prefs().HasKey(key)) << key;
        // The type held in the variant picks the getter, as prefs keep numbers, reals and text
        // apart. The fallbacks -99 and "<absent>" are not among the expected values, so they
        // cannot pass for a stored one.
        if (const int* number = std::get_if<int>(&value)) {
            EXPECT_EQ(prefs().GetInt(key, -99), *number) << key;
        } else if (const float* real = std::get_if<float>(&value)) {
            EXPECT_EQ(prefs().GetFloat(key, -99), *real) << key;
        } else {
            EXPECT_EQ(prefs().GetString(key, "<absent>"), std::get<std::string>(value)) << key;
        }
    }
    const std::string bucket = prefs().GetString("player_bucket", "");
    // The bucket can be either letter, so the test checks that it is one of them and that the
    // player holds the one that was stored.
    EXPECT_TRUE(bucket == "A" || bucket == "B") << bucket;
    EXPECT_EQ(player.playerBucket, bucket);
    EXPECT_FALSE(prefs().HasPendingWrites()) << "the save ends with a flush";
}

TEST_F(PlayerTest, AReloadGivesTheSameValues) {
    Player& first = InitializedPlayer();
    first.AddCredits(D("12.50"), "");
    first.experience(D("40.5"));
    first.level = 3;
    first.PLAYER_STATS()["maxbetautowin"] = D("2.50");
    first.networkPromo()["com.example.other"] = "installed";
    // Fields such as level are changed directly on the object, so they must be saved before the
    // next player loads the record.
    first.SaveState();

    Player& second = InitializedPlayer();
    EXPECT_EQ(second.uuid, first.uuid);
    EXPECT_EQ(second.playerBucket, first.playerBucket);
    // 500 at the start plus 12.50; the fraction keeps both digits through the store.
    EXPECT_EQ(second.credits().ToString(), "512.50");
    EXPECT_EQ(second.experience().ToString(), "40.5");
    EXPECT_EQ(second.level, 3);
    EXPECT_EQ(second.created_at, first.created_at);
    EXPECT_EQ(second.PLAYER_STATS().at("maxbetautowin").ToString(), "2.50");
    EXPECT_EQ(second.networkPromo().at("com.example.other"), "installed");
    EXPECT_EQ(second.VipPonts(), 0) << "a new record needs no VIP conversion";
    // Loading passes the stored level on to Economy, which keeps its own copy.
    EXPECT_EQ(Economy::currentLevel(), 3);
}

TEST_F(PlayerTest, StoredCreditForms) {
    struct Case {
        Stored stored;
        const char* credits;
    };
    // The same balance may be stored as text, an integer or a real. Negative amounts load as 0, an
    // exponent is worked out so that 9.8765e4 gives 98765, and blanks around the digits are
    // ignored. 98765.5 is exact as a float, so it can be compared digit for digit.
    const Case cases[] = {
        {std::string("12.5"), "12.5"},
        {std::string("1000.00"), "1000.00"},
        {1234, "1234"},
        {std::string("-40"), "0"},
        {98765.5f, "98765.5"},
        {std::string("9.8765e4"), "98765"},
        {std::string(" 12345678901234567890 "), "12345678901234567890"},
    };
    for (const Case& c : cases) {
        prefs().DeleteAll();
        // Marks the store as holding a created player, so that Initialize loads the balance and
        // does not start a new record.
        prefs().SetInt(Player::key_created, 1);
        prefs().SetString("player_uuid", "an-abc123");
        if (const int* number = std::get_if<int>(&c.stored)) {
            prefs().SetInt("player_credits", *number);
        } else if (const float* real = std::get_if<float>(&c.stored)) {
            prefs().SetFloat("player_credits", *real);
        } else {
            prefs().SetString("player_credits", std::get<std::string>(c.stored));
        }
        Player& player = InitializedPlayer();
        EXPECT_EQ(player.credits().ToString(), c.credits) << c.credits;
        // The balance is text again after loading, whichever type it was stored as.
        EXPECT_EQ(prefs().GetString("player_credits", ""), c.credits) << "saved back as read";
    }
}

TEST_F(PlayerTest, AWholeNumberPastThirtyTwoBitsInTheStoreFileIsRead) {
    // SetInt takes an int, which 9876543210 does not fit, so the row is written with SQLite
    // directly. The first block lets Prefs create the table and closes the file before it is
    // opened a second time.
    const auto file = dataDir.Path() / "prefs.db";
    {
        auto store = engine::Prefs::Open(file);
        store->SetInt(Player::key_created, 1);
        store->SetString("player_uuid", "an-abc123");
        store->Flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT OR REPLACE INTO prefs (key, value) "
                           "VALUES ('player_credits', 9876543210)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Makes the edited file the current store for as long as this object lives; the player loads
    // through it.
    engine::Prefs::Scoped store(engine::Prefs::Open(file));
    EXPECT_EQ(InitializedPlayer().credits().ToString(), "9876543210");
}

// The value under `key` in a store file as SQL quotes it: '500', 12.5, X'01', NULL.
std::string QuotedInFile(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    // Stays the answer when the file does not open or has no row for the key. A stored NULL gives
    // the text NULL instead, so the two can be told apart.
    std::string quoted = "(absent)";
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT quote(value) FROM prefs WHERE key = ?1", -1, &select,
                           nullptr);
        sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(select) == SQLITE_ROW) {
            // The text belongs to the statement and is freed by sqlite3_finalize, so it is copied
            // into the string first.
            quoted = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    // Also needed after a failed open, since SQLite normally hands out a handle even then.
    sqlite3_close(db);
    return quoted;
}

// The value is pasted in as an SQL literal and not bound, which lets a caller choose the storage
// class: 12.5 is a real, '12.5' text and x'00' a blob. The function returns void because ASSERT_EQ
// needs that; a failed assert leaves only this helper, not the calling test.
void StoreInFile(const std::filesystem::path& file, const char* key, const char* sqlValue) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql = std::string("INSERT OR REPLACE INTO prefs (key, value) VALUES ('") +
                            key + "', " + sqlValue + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// What each stored form of the balance and of the experience gives: an amount, saved back as
// text, or an unreadable value. An unreadable balance is kept in the file as it was; an
// unreadable experience counts as 0.
TEST_F(PlayerTest, EveryStoredFormGivesItsAmountExactlyOrIsUnreadable) {
    struct Case {
        const char* key;
        const char* stored;  // as SQL writes it: every storage class
        const char* amount;  // nullptr: unreadable
        const char* saved;   // in the file after 100 credits are won; nullptr: as it was
    };
    // Traced through: -40 loads as 0 and 100 won saves '100', while the largest 64-bit integer
    // plus 100 still saves exactly, as text. Values too large to hold, NULL, blobs and text that
    // is no number are unreadable. The two keys differ on negatives: a balance of -40 counts as a
    // readable 0, but an experience of '-5' is reported as unreadable.
    const Case cases[] = {
        {"player_credits", "1234", "1234", "'1334'"},
        {"player_credits", "9223372036854775807", "9223372036854775807", "'9223372036854775907'"},
        {"player_credits", "-40", "0", "'100'"},
        {"player_credits", "98765.5", "98765.5", "'98865.5'"},
        {"player_credits", "1234567.89", "1234567.89", "'1234667.89'"},
        {"player_credits", "'12.50'", "12.50", "'112.50'"},
        {"player_credits", "'-40'", "0", "'100'"},
        {"player_credits", "1e300", nullptr, nullptr},
        {"player_credits", "'1e400'", nullptr, nullptr},
        {"player_credits", "'99999999999999999999999999999999'", nullptr, nullptr},
        {"player_credits", "NULL", nullptr, nullptr},
        {"player_credits", "'12,5x'", nullptr, nullptr},
        {"player_credits", "x'313233'", nullptr, nullptr},
        {"player_credits", "x''", nullptr, nullptr},
        {"player_experience", "'40.5'", "40.5", "'40.5'"},
        {"player_experience", "12.25", "12.25", "'12.25'"},
        {"player_experience", "'-5'", nullptr, "'0'"},
        {"player_experience", "NULL", nullptr, "'0'"},
        {"player_experience", "x'00'", nullptr, "'0'"},
    };
    const auto file = dataDir.Path() / "prefs.db";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        // Each case starts with a new file, so nothing saved by the case before can show up in it.
        std::filesystem::remove(file);
        {
            auto store = engine::Prefs::Open(file);
            store->SetInt(Player::key_created, 1);
            store->SetString("player_uuid", "an-abc123");
            // Gives the experience cases a readable balance; for the balance cases this row is
            // overwritten by StoreInFile. The block ends before that so that the store is closed
            // when SQLite opens the file.
            store->SetString("player_credits", "500");
            store->Flush();
        }
        StoreInFile(file, c.key, c.stored);
        // Read after the row is in place, in the same quoted form as the final check, so that a
        // kept value can be compared with its type and not just its text.
        const std::string before = QuotedInFile(file, c.key);
        {
            engine::Prefs::Scoped store(engine::Prefs::Open(file));
            engine::log::Capture log;
            Player& player = InitializedPlayer();
            // The key is turned into a std::string because comparing two char pointers would
            // compare addresses.
            const bool credits = c.key == std::string("player_credits");
            const Decimal amount = credits ? player.credits() : player.experience();
            EXPECT_EQ(amount.ToString(), c.amount != nullptr ? c.amount : "0");
            // The key must be named in the log when its value is unreadable, and must not appear
            // when it is readable.
            EXPECT_EQ(log.Contains(std::string("\"") + c.key + "\""), c.amount == nullptr);
            if (credits) {
                EXPECT_EQ(player.Encode().Find("credits") != nullptr, c.amount != nullptr)
                    << "no made-up balance is sent";
            }
            // Credits are won and saved even when the balance was unreadable, since that is the
            // moment at which the stored value could be overwritten.
            player.AddCredits(100, "");
            player.SaveState();
        }
        // Checked after the block has closed the store, so the value is the one that really
        // reached the file.
        EXPECT_EQ(QuotedInFile(file, c.key), c.saved != nullptr ? c.saved : before);
    }
}

// What each value a server sends gives: a value below zero is refused (the player's own kept),
// a level is kept within the levels there are.
TEST_F(PlayerTest, ServedValuesBelowZeroAreRefusedAndLevelsKeptInRange) {
    struct Case {
        const char* served;
        std::int32_t level;
        const char* experience;
        std::int32_t vipPoints;
        const char* credits;
        const char* warning;  // "" for none
    };
    // The player is at level 1 with 40 experience, so level 5 wins and each refused field keeps
    // its own value: 40, 7 or 500. Level 200000 is cut to kMaxLevel with a warning, and the rest
    // of that reply still counts. Level -3 loses the comparison as it stands: were it raised to 1
    // first, 999 experience would beat 40 and be taken.
    const Case cases[] = {
        {R"({"level":5,"experience_bind":"120.5","vip_points":250,"credits":"900"})", 5, "120.5",
         250, "900", ""},
        {R"({"level":5,"experience_bind":"-100"})", 5, "40", 7, "500",
         "refused the server's negative \"experience_bind\" -100"},
        {R"({"level":5,"experience":-3})", 5, "40", 7, "500",
         "refused the server's negative \"experience\" -3"},
        {R"({"level":5,"vip_points":-10})", 5, "40", 7, "500",
         "refused the server's negative \"vip_points\" -10"},
        {R"({"level":5,"credits":"-5"})", 5, "40", 7, "500",
         "refused the server's negative \"credits\" -5"},
        {R"({"level":200000,"experience_bind":"50"})", Economy::kMaxLevel, "50", 7, "500",
         "level 200000 from the server is out of range"},
        {R"({"level":-3,"experience_bind":"999"})", 1, "40", 7, "500", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served);
        prefs().DeleteAll();
        Player& player = InitializedPlayer();
        player.experience(D("40"));
        player.VipPonts(7);
        // Started after the setup, so only warnings from the merge are counted.
        engine::log::Capture log;
        player.UpdateData(*engine::Json::Parse(c.served));
        EXPECT_EQ(player.level, c.level);
        EXPECT_EQ(player.experience().ToString(), c.experience);
        EXPECT_EQ(player.VipPonts(), c.vipPoints);
        EXPECT_EQ(player.credits().ToString(), c.credits);
        if (*c.warning != '\0') {
            EXPECT_TRUE(log.Contains(c.warning));
        } else {
            EXPECT_EQ(log.Count(engine::log::Level::Warning), 0u);
        }
        EXPECT_EQ(prefs().GetString("player_experience", ""), c.experience) << "as saved";
        EXPECT_EQ(prefs().GetInt("player_vip_points", -1), c.vipPoints);
    }
}

TEST_F(PlayerTest, AnUnreadableBalanceIsNeverSavedOverNorSent) {
    for (const char* stored : {"12,5x", "", "abc"}) {
        // The whole record is cleared so that the copy kept aside in the pass before is gone too.
        prefs().DeleteAll();
        prefs().SetInt(Player::key_created, 1);
        prefs().SetString("player_uuid", "an-abc123");
        prefs().SetString("player_id", "4242");
        prefs().SetString("player_credits", stored);
        prefs().Flush();
        engine::log::Capture log;
        Player& player = InitializedPlayer();
        // The log has to name the key, so that the damaged value can be found.
        EXPECT_TRUE(log.Contains("\"player_credits\"")) << stored;
        EXPECT_GE(log.Count(engine::log::Level::Error), 1u) << stored;
        player.AddCredits(100, "");
        player.SaveState();
        // The win and the save have both happened by now, yet the stored text has not been
        // touched.
        EXPECT_EQ(prefs().GetString("player_credits", "<absent>"), stored) << "kept as it was";
        EXPECT_EQ(player.Encode().Find("credits"), nullptr) << "no made-up balance is sent";

        // The server's balance, once trusted, replaces it; the unreadable text is kept aside.
        player.UpdateData(*engine::Json::Parse(R"({"level":2,"credits":"777"})"));
        EXPECT_EQ(player.credits(), Decimal(777));
        EXPECT_EQ(prefs().GetString("player_credits", ""), "777");
        // Holds for the empty string too: it is stored aside as an empty value, which differs from
        // "<absent>".
        EXPECT_EQ(prefs().GetString("player_credits_unreadable", "<absent>"), stored);
        EXPECT_NE(player.Encode().Find("credits"), nullptr);
    }
}

TEST_F(PlayerTest, ALostMarkerDoesNotTurnASavedPlayerIntoANewOne) {
    struct Case {
        const char* storedUuid;  // null: lost with the marker
        const char* uuid;
    };
    // The uuid, when still stored, is kept even though it differs from the device's own id. When
    // it is lost as well, the test device's "an-abc123" is used.
    for (const Case& c : {Case{"an-old-device", "an-old-device"}, Case{nullptr, "an-abc123"}}) {
        prefs().DeleteAll();
        if (c.storedUuid != nullptr) prefs().SetString("player_uuid", c.storedUuid);
        prefs().SetString("player_id", "4242");
        prefs().SetString("player_credits", "98765");
        prefs().SetInt("player_level", 12);
        engine::log::Capture log;
        Player& player = InitializedPlayer();
        EXPECT_EQ(player.id, "4242");
        EXPECT_EQ(player.credits(), Decimal(98765));
        EXPECT_EQ(player.level, 12);
        EXPECT_EQ(player.uuid, c.uuid) << "without one, the device's id again";
        // The marker is written again, so the next start loads in the normal way.
        EXPECT_EQ(prefs().GetInt(Player::key_created, 0), 1);
        // A new record would have stored 500 credits and a blank id over these values.
        EXPECT_EQ(prefs().GetString("player_credits", ""), "98765");
        EXPECT_EQ(prefs().GetString("player_id", ""), "4242");
        EXPECT_TRUE(log.Contains("\"player_client_created\" is missing"));
    }
}

TEST_F(PlayerTest, CreditsNeverGoBelowZero) {
    Player& player = InitializedPlayer();
    // 500 less 600 stops at 0.
    player.AddCredits(-600, "");
    EXPECT_EQ(player.credits(), Decimal(0));
    player.AddCredits(Decimal::MaxValue, "");
    // Adding the largest amount to itself would overflow; the balance stays at MaxValue.
    player.AddCredits(Decimal::MaxValue, "");
    EXPECT_EQ(player.credits(), Decimal::MaxValue);
    player.SetCredits(-5);
    EXPECT_EQ(player.credits(), Decimal(0));
}

TEST_F(PlayerTest, OnlyUntrackedSourcesAreReported) {
    Player& player = InitializedPlayer();
    // These sources, the empty one included, change the balance without sending a reward event.
    for (const char* source : {"", "purchase", "game_win", "game_bet", "winnings"}) {
        player.AddCredits(5, source);
    }
    EXPECT_TRUE(tracker->events.empty());
    player.AddCredits(D("25.50"), "login_bonus");
    ASSERT_EQ(tracker->events.size(), 1u);
    // The amount goes out with its digits as written, 25.50 and not 25.5.
    EXPECT_EQ(tracker->events[0],
              R"(reward collected {"Source":"login_bonus","Amount":25.50,"Type":"Credits"})");
}

TEST_F(PlayerTest, UnidentifiableDevicesGetAGeneratedId) {
    // An empty id and this particular one both count as not identifying a device.
    for (const char* id : {"", "9774d56d682e549c"}) {
        prefs().DeleteAll();
        auto device = testing::TestDevice();
        device.deviceId = id;
        // Installed before the player is made, because the id is read from the device while the
        // new record is created.
        platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(device));
        const std::string uuid = InitializedPlayer().uuid;
        ASSERT_EQ(uuid.size(), 16u) << uuid;
        EXPECT_EQ(uuid.substr(0, 4), "uia-");
        // The 12 characters after the 4 of the prefix are the generated part, and they are stored
        // under their own key.
        EXPECT_EQ(uuid.substr(4), prefs().GetString("player_cached_uia", ""));
    }
}

TEST_F(PlayerTest, OldRecordsConvertTheirSpendToVipPointsOnce) {
    prefs().SetInt(Player::key_created, 1);
    prefs().SetString("player_uuid", "an-abc123");
    prefs().SetFloat("player_total_purchased", 19.99f);
    prefs().SetInt("player_vip_points", 7);
    // The stored spend decides the points here, so the 7 in the store does not remain.
    EXPECT_EQ(InitializedPlayer().VipPonts(), 1840);
    EXPECT_EQ(prefs().GetInt("p_cvipl", 0), 1);
    // Puts 7 back so that a second conversion would show. The p_cvipl flag, now 1, prevents it,
    // and the stored points are loaded unchanged.
    prefs().SetInt("player_vip_points", 7);
    EXPECT_EQ(InitializedPlayer().VipPonts(), 7);
}

TEST_F(PlayerTest, LoadingALowerLevelResetsTheEconomy) {
    // Economy starts above the stored level, so the test can see that loading brings it down and
    // not just up.
    Economy::setLevel(9);
    prefs().SetInt(Player::key_created, 1);
    prefs().SetString("player_uuid", "an-abc123");
    prefs().SetInt("player_level", 7);
    InitializedPlayer();
    EXPECT_EQ(Economy::currentLevel(), 7);
    // The need follows the level: 4800 is the figure for level 7.
    EXPECT_EQ(Economy::xpNeeded(), 4800);
}

TEST_F(PlayerTest, DamagedStoredValuesKeepTheirDefaults) {
    prefs().SetInt(Player::key_created, 1);
    prefs().SetString("player_uuid", "an-abc123");
    // A level beyond the range is cut to the highest one and not thrown away. The other three
    // values fall back to empty or MinValue: an array where an object belongs, text that is no
    // JSON, and a date with month 13.
    prefs().SetInt("player_level", 2'000'000'000);
    prefs().SetString("player_stats", "[1,2]");
    prefs().SetString("player_network_promo", "{not json");
    prefs().SetString("player_created_at", "13/45/2024 99:00:00 PM");
    Player& player = InitializedPlayer();
    EXPECT_EQ(player.level, Economy::kMaxLevel);
    EXPECT_TRUE(player.PLAYER_STATS().empty());
    EXPECT_TRUE(player.networkPromo().empty());
    EXPECT_EQ(player.created_at, engine::DateTime::MinValue);
}

}  // namespace
}  // namespace zentorra
