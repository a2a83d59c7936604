/*
 * Hands ready-made replies straight to the server handler and checks what they leave in the
 * player, the saved preferences, the award list, the specials file and the posted notifications.
 * Several tests apply a good reply or take a snapshot first, then feed in the reply under test and
 * compare. The accepted sync replies here have an object at meta.versions; past that point a field
 * that does not read is passed over without failing the reply. Later tests follow an award from
 * arrival through saving to cashing, then cover the import reply and the offline sync.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/server/ServerTestSupport.h"
#include "app/storage/KnobsModel.h"
#include "app/storage/StorageManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

namespace zentorra {
namespace {

using engine::Decimal;

class ServerReplyTest : public testing::ServerFixture {
protected:
    // What a bad reply must leave as it was.
    struct Saved {
        std::string credits, level, id, awards, gameplay;
        // A missing optional and an empty string compare unequal, so a specials file that vanishes
        // is told apart from one that was emptied.
        std::optional<std::string> specials;
    };
    // Reads the saved state, not the live player, so a change made in memory alone does not show
    // here. The values fill Saved by position, and the leading five are all strings: swapping two
    // of them would still compile.
    Saved Snapshot() {
        return {prefs().GetString("player_credits", ""),
                std::to_string(prefs().GetInt("player_level", 0)),
                prefs().GetString("player_id", ""),
                prefs().GetString(AwardList::kAvailableKey, ""),
                prefs().GetString("gameplay", ""),
                engine::Files::ReadText(engine::Files::DataPath() / "config_files/specials.txt")};
    }
    // Uses EXPECT throughout, so one bad reply reports each field it changed instead of stopping
    // at the first; why names the reply.
    static void ExpectSame(const Saved& a, const Saved& b, const std::string& why) {
        EXPECT_EQ(a.credits, b.credits) << why;
        EXPECT_EQ(a.level, b.level) << why;
        EXPECT_EQ(a.id, b.id) << why;
        EXPECT_EQ(a.awards, b.awards) << why;
        EXPECT_EQ(a.gameplay, b.gameplay) << why;
        EXPECT_EQ(a.specials, b.specials) << why;
    }

    // A first good reply so that there is something saved to lose.
    void ApplyGoodReply() {
        // Later tests count on these values: id u1, one award in the list, and a gameplay knob
        // text of exactly {"cu_lp_days":9}.
        server().OnSyncResponse(
            kUsersUrl,
            Reply(R"({"meta":{"versions":{"specials":3}},)"
                  R"("user":{"id":"u1","level":2,"credits":"900","awards":[{"id":"s1",)"
                  R"("kind":"keys","amount":2}]},)"
                  R"("data":{"specials":{"hh":1},"knobs":{"gameplay":{"cu_lp_days":9}}}})"));
        // Drops what the good reply itself posted, so a test can compare the whole list with its
        // own replies.
        listener().posts.clear();
        listener().responses.clear();
    }
};

TEST_F(ServerReplyTest, AnAcceptedReplyIsAppliedAndPosted) {
    server().OnSyncResponse(
        kUsersUrl,
        Reply(R"({"meta":{"versions":{"specials":7}},"user":{"id":"123","support":"1234-5678",)"
              R"("link_code":"654321","awards":[{"kind":"credits","amount":"500"},)"
              R"({"kind":"chances","amount":3}]},"data":{"specials":{"a":1},)"
              R"("knobs":{"update_prompt":{"android_version_code":"158"}}}})"));
    EXPECT_EQ(listener().posts, (std::vector<std::string>{"OnServerResponded"}));
    // Stops the test here on failure, because the next line dereferences the response.
    ASSERT_TRUE(listener().responses[0]);
    EXPECT_NE(listener().responses[0]->Find("meta"), nullptr) << "the reply travels along";
    EXPECT_EQ(player().id, "123");
    EXPECT_EQ(prefs().GetString("player_id", ""), "123") << "saved";
    // Two awards were sent; the one of kind chances is not kept, which leaves the credits award
    // alone in the list.
    ASSERT_EQ(server().Awards().size(), 1u);
    EXPECT_EQ(server().Awards()[0].kind, "credits");
    EXPECT_EQ(server().Awards()[0].amount, Decimal(500));
    // The amount is stored as quoted text, not as a JSON number.
    EXPECT_NE(prefs().GetString(AwardList::kAvailableKey, "").find("\"amount\":\"500\""),
              std::string::npos);
    EXPECT_EQ(App::Storage()->getKnobs()->getUpdatePromptConfiguration().getString(
                  "android_version_code", ""),
              "158");
    // The file wraps the model with the version taken from meta.versions, 7 here, so data and
    // version are written as one text.
    EXPECT_EQ(engine::Files::ReadText(engine::Files::DataPath() / "config_files/specials.txt"),
              R"({"version":7,"specials":{"a":1}})");
    EXPECT_FALSE(prefs().HasPendingWrites()) << "flushed";
}

TEST_F(ServerReplyTest, ARefusedReplyPostsFailureAndChangesNothing) {
    ApplyGoodReply();
    const Saved before = Snapshot();
    // The null entry stands for no reply at all; the others lack an object at meta.versions. Three
    // carry a level of 9, so applying the user before checking meta would show up in the
    // comparison.
    const char* replies[] = {
        nullptr,
        R"({})",
        R"({"meta":{}})",
        R"({"meta":[],"user":{"level":9}})",
        R"({"meta":{"version":{}},"user":{"level":9,"credits":1}})",
        R"({"user":{"level":9,"credits":"1"},"data":{"knobs":{"gameplay":{}}}})",
    };
    for (const char* reply : replies) {
        server().OnSyncResponse(kUsersUrl, reply ? Reply(reply) : std::nullopt);
        ExpectSame(before, Snapshot(), reply ? reply : "no reply");
    }
    EXPECT_EQ(listener().posts, std::vector<std::string>(std::size(replies), "OnServerFailed"));
}

TEST_F(ServerReplyTest, AReplyToAnotherPathIsIgnoredSilently) {
    const Saved before = Snapshot();
    // This reply would be acceptable by its content, so the path alone is the reason it is
    // ignored. Neither a success nor a failure may be posted for it.
    server().OnSyncResponse("http://127.0.0.1:1/api/blobs",
                            Reply(R"({"meta":{"versions":{}},"user":{"id":"x1"}})"));
    ExpectSame(before, Snapshot(), "other path");
    EXPECT_TRUE(listener().posts.empty());
}

TEST_F(ServerReplyTest, FieldsOfTheWrongShapeGetDefaultsAndLoseNothing) {
    ApplyGoodReply();
    // The two awards literals with no comma between them join into one entry, so the array has
    // nine users. They run in turn against the same player, each starting from what the one before
    // left.
    const char* users[] = {
        R"("user")",
        R"([1,2])",
        R"({"level":"abc","credits":{"x":1},"experience_bind":[1]})",
        R"({"level":2000000000,"credits":"1e40","experience_bind":"99999999999999999999999999999999"})",
        R"({"level":-5,"credits":"-500","keys":"1e12","coins":null,"vip_points":true})",
        R"({"awards":"many"})",
        R"({"awards":[1,"x",null,{"kind":7,"amount":"x"},{"kind":"keys","amount":"-3"},)"
        R"({"kind":"credits","amount":"1e40"},{"kind":"credits"}]})",
        R"({"id":"../../admin","awards":{"kind":"credits","amount":5}})",
        R"({"high_scores":"not json","last_more_games":5,"last_daily_credits":[]})",
    };
    for (const char* user : users) {
        engine::log::Capture log;
        // The versions, specials and knobs are malformed in each round too, yet versions is still
        // an object, which is enough for the reply to be accepted.
        const std::string reply = std::string(R"({"meta":{"versions":{"specials":"x"}},"user":)") +
                                  user + R"(,"data":{"specials":7,"knobs":"none"}})";
        server().OnSyncResponse(kUsersUrl, Reply(reply));
        EXPECT_FALSE(player().credits().IsNegative()) << user;
        EXPECT_GE(player().level, 1) << user;
        // The player already has an id, so the entry that sends a path as its id must not replace
        // it.
        EXPECT_EQ(player().id, "u1") << user;
        // The one award is s1 from the good reply; a count of 2 would mean that a malformed entry
        // got in, and 0 that the saved one was lost.
        EXPECT_EQ(server().Awards().size(), 1u) << "no award from bad entries: " << user;
        EXPECT_EQ(prefs().GetString("gameplay", ""), R"({"cu_lp_days":9})") << user;
    }
    EXPECT_EQ(listener().posts, std::vector<std::string>(std::size(users), "OnServerResponded"))
        << "an accepted reply is applied as far as it reads";
}

TEST_F(ServerReplyTest, ANewPlayerTakesOnlyAPlainServerId) {
    // Each entry is raw JSON, quotes included, so that an object can be pasted in as well. The
    // long run of digits has no forbidden character; its length is what rules it out.
    const char* ids[] = {R"("../x")",
                         R"("a/b")",
                         R"("")",
                         R"(" ")",
                         R"("id?x=1")",
                         R"({"id":1})",
                         R"("12345678901234567890123456789012345678901234567890123456789012345")"};
    for (const char* id : ids) {
        server().OnSyncResponse(
            kUsersUrl, Reply(std::string(R"({"meta":{"versions":{}},"user":{"id":)") + id + "}}"));
        // A single space is the id of a player who has not registered yet, so this shows the
        // refused id was not taken.
        EXPECT_EQ(player().id, " ") << id;
    }
    server().OnSyncResponse(kUsersUrl, Reply(R"({"meta":{"versions":{}},"user":{"id":"Ab-9_z"}})"));
    EXPECT_EQ(player().id, "Ab-9_z");
}

// Reads, from a second connection to the store file, what a kill at that moment would keep.
class CommittedIdProbe : public engine::Behaviour {
public:
    // Ties the notification name to Probe before subscribing, so the observer can answer from the
    // first post on.
    void Awake() override {
        Answers("OnServerDataReceived", &CommittedIdProbe::Probe);
        NotificationCenter::DefaultCenter()->AddObserver(Self(),
                                                         notification::OnServerDataReceived);
    }
    std::filesystem::path file;
    // Empty means the notification never came; "<absent>" means it came but no id had been
    // committed by then.
    std::optional<std::string> committedId;

private:
    void Probe() { committedId = engine::Prefs::Open(file)->GetString("player_id", "<absent>"); }
};

TEST_F(ServerReplyTest, TheRegisteredIdIsCommittedBeforeTheRestOfTheReply) {
    const auto file = dataDir.Path() / "prefs.db";
    // Puts a store backed by a real file in place, since the probe needs a file that it can open a
    // second time.
    engine::Prefs::Scoped store(engine::Prefs::Open(file));
    player().SaveState();
    auto& probe = world.Spawn<CommittedIdProbe>("Probe");
    probe.file = file;
    server().OnSyncResponse(
        kUsersUrl,
        Reply(R"({"meta":{"versions":{}},"user":{"id":"u77","level":3,"credits":"9"}})"));
    ASSERT_TRUE(probe.committedId.has_value()) << "the trusted copy reached the properties";
    EXPECT_EQ(*probe.committedId, "u77");
    EXPECT_EQ(player().id, "u77");
}

TEST_F(ServerReplyTest, AnAwardSentAgainIsTakenInOnceAndCashedOnce) {
    // The same server id appears twice in the reply and the reply is applied twice, so four copies
    // must end up as one award.
    const auto reply = Reply(
        R"({"meta":{"versions":{}},"user":{"awards":[{"id":"srv-7","kind":"keys","amount":3},)"
        R"({"id":"srv-7","kind":"keys","amount":3}]}})");
    server().OnSyncResponse(kUsersUrl, reply);
    server().OnSyncResponse(kUsersUrl, reply);
    ASSERT_EQ(server().Awards().size(), 1u);
    const std::int32_t keys = player().Properties().keys;

    server().CashOutAward(server().Awards()[0].id);
    EXPECT_EQ(player().Properties().keys, keys + 3);
    EXPECT_TRUE(server().Awards().empty());
    // The list is empty by now, so refusing this copy takes a memory of cashed server ids, not
    // just a look at the waiting awards.
    server().OnSyncResponse(kUsersUrl, reply);
    EXPECT_TRUE(server().Awards().empty()) << "a cashed award is not taken in again";
}

TEST_F(ServerReplyTest, CashingCommitsTheGrantAndTheRemovalTogether) {
    server().AddAward({"local-1", "credits", Decimal(250), ""});
    const Decimal credits = player().credits();
    server().CashOutAward("local-1");
    EXPECT_EQ(player().credits(), credits + Decimal(250));
    // Grant and removal must both be stored by now: a kill between two separate commits could pay
    // the award twice or lose it.
    EXPECT_FALSE(prefs().HasPendingWrites());
    EXPECT_EQ(prefs().GetString("player_credits", ""), (credits + Decimal(250)).ToString());
    EXPECT_EQ(prefs().GetString(AwardList::kAvailableKey, ""), "[]");

    server().CashOutAward("local-1");
    server().CashOutAward("never-there");
    EXPECT_EQ(player().credits(), credits + Decimal(250)) << "cashed once";
}

TEST_F(ServerReplyTest, AwardsByKind) {
    struct Case {
        const char* kind;
        const char* amount;
        Decimal credits;
        std::int32_t keys;
        std::size_t eggs;
    };
    // Credits and keys are totals counted from 500 and 10, eggs is the gain. So 3.9 keys give 10 +
    // 3 = 13 with the fraction dropped, 5000000 eggs are capped at 1000, and powerups and gems
    // grant nothing.
    const Case cases[] = {
        {"credits", "12.5", Decimal(500) + *Decimal::Parse("12.5"), 10, 0},
        {"", "7", Decimal(507), 10, 0},
        {"keys", "3.9", Decimal(500), 13, 0},
        {"eggs", "2", Decimal(500), 10, 2},
        {"eggs", "5000000", Decimal(500), 10, 1000},
        {"powerups", "4", Decimal(500), 10, 0},
        {"gems", "4", Decimal(500), 10, 0},
    };
    for (const Case& c : cases) {
        player().SetCredits(Decimal(500));
        player().Properties().keys = 10;
        // Eggs are not reset between cases, so the count before cashing is subtracted afterwards.
        const std::size_t eggs = player().Properties().Eggs().size();
        server().AddAward({c.kind, c.kind, *Decimal::Parse(c.amount), ""});
        server().CashOutAward(c.kind);
        EXPECT_EQ(player().credits(), c.credits) << c.kind;
        EXPECT_EQ(player().Properties().keys, c.keys) << c.kind;
        EXPECT_EQ(player().Properties().Eggs().size() - eggs, c.eggs) << c.kind;
        // An award of a kind that grants nothing leaves the list as well, so it cannot stay there
        // for good.
        EXPECT_TRUE(server().Awards().empty()) << c.kind;
    }
}

TEST_F(ServerReplyTest, TheStoredAwardListSurvivesARestartAndGarbageReadsAsEmpty) {
    server().AddAward({"a1", "keys", Decimal(2), "s9"});
    // A second list that loads from the preferences plays the part of the restarted app.
    AwardList reloaded;
    reloaded.Load();
    ASSERT_EQ(reloaded.Awards().size(), 1u);
    EXPECT_EQ(reloaded.Awards()[0].serverId, "s9");

    const char* stored[] = {"{}", "not json", R"([1,{"kind":"chances","amount":"1"}])",
                            R"([{"id":"x","kind":"keys","amount":"abc"}])"};
    // The same list object is loaded again and starts out holding a1, so Load has to replace the
    // old entries even when the text is unusable.
    for (const char* text : stored) {
        prefs().SetString(AwardList::kAvailableKey, text);
        reloaded.Load();
        EXPECT_TRUE(reloaded.Awards().empty()) << text;
    }
}

TEST_F(ServerReplyTest, ALocalAwardIdHasTheDateTheMillisecondAndANumber) {
    const std::string id = AwardList::NewLocalId();
    // Finding the prefix at position 0 means the id starts with it. Date, underscore, millisecond
    // 0 and hyphen make 13 characters, so substr(13) below is the number alone.
    EXPECT_EQ(id.rfind("2024-03-14_0-", 0), 0u) << id;
    EXPECT_LT(std::stoll(id.substr(13)), 999999999);
}

TEST_F(ServerReplyTest, AnImportReplacesTheRecordWhenTheServerSaysSo) {
    player().level = 12;
    player().SetCredits(Decimal(5000));
    // A false, the text "true" and a missing reply each count as a failed import; success has to
    // be the JSON value true.
    server().OnImportProgressResponse(Reply(R"({"success":false,"user":{"level":1}})"));
    server().OnImportProgressResponse(Reply(R"({"success":"true","user":{"level":1}})"));
    server().OnImportProgressResponse(std::nullopt);
    EXPECT_EQ(player().level, 12);
    server().OnImportProgressResponse(
        Reply(R"({"success":true,"user":{"level":3,"credits":"40","experience_bind":"5"}})"));
    EXPECT_EQ(player().level, 3) << "the imported record wins even when behind";
    EXPECT_EQ(player().credits(), Decimal(40));
    EXPECT_FALSE(player().forceUpdateFromServer());
    EXPECT_EQ(listener().posts,
              (std::vector<std::string>{"OnServerImportFailed", "OnServerImportFailed",
                                        "OnServerImportFailed", "OnServerImportResponded"}));
}

TEST_F(ServerReplyTest, OfflineASyncIsOnlyCounted) {
    const int asked = server().RequestsAsked();
    server().RequestDataFlush();
    EXPECT_EQ(server().RequestsAsked(), asked + 1);
    // An offline request must not leave the handler waiting for a registration that was never
    // sent.
    EXPECT_FALSE(server().Registering());
}

}  // namespace
}  // namespace zentorra
