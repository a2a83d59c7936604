/*
 * Checks where the knob getters take their values from: a copy the server sent, kept in the
 * preferences, comes before the packed knobs file. Each test starts a storage manager over the
 * packed defaults, feeds it a reply or writes the preferences directly, and reads through the
 * model. Starting another manager stands for a new run of the app, because the preferences outlast
 * it.
 */
#include <gtest/gtest.h>

#include "app/storage/StorageTestFixture.h"

namespace zentorra::storage {
namespace {

class KnobsModelTest : public testing::StorageFixture {
protected:
    KnobsModelTest() {
        // Must be written before a manager is made, since the model takes its packed data at
        // startup. There is no gameplay section, which is why the spender days start at 30.
        WritePacked("knobs.json", R"({"version":1,"update_prompt":{"android_version_code":"100"},)"
                                  R"("leaderboard":{"size":5}})");
    }
    KnobsModel& Knobs() {
        // Replaces the previous manager, so a reference returned by an earlier call dangles
        // afterwards.
        manager_ = MakeManager();
        return *manager_->getKnobs();
    }
    // Needs a prior Knobs() call, because it uses the current manager. The versions object can
    // stay empty: knobs are copied without one.
    void ServerSends(std::string_view knobs) {
        manager_->OnDataUpdate(J(std::string(R"({"meta":{"versions":{}},"data":{"knobs":)") +
                                 std::string(knobs) + "}}"));
    }

private:
    std::unique_ptr<StorageManager> manager_;
};

TEST_F(KnobsModelTest, WithoutAServerCopyThePackedKnobIsUsed) {
    KnobsModel& knobs = Knobs();
    EXPECT_EQ(knobs.getUpdatePromptConfiguration().getString("android_version_code", ""), "100");
    EXPECT_EQ(knobs.getLeaderboardConfiguration().getInt("size", 0), 5);
    EXPECT_EQ(knobs.DaysToShowCSForSpender(), 30);
}

TEST_F(KnobsModelTest, TheServersCopyWinsAndOutlivesTheProcess) {
    KnobsModel& knobs = Knobs();
    ServerSends(R"({"update_prompt":{"android_version_code":"158"}})");
    EXPECT_EQ(knobs.getUpdatePromptConfiguration().getString("android_version_code", ""), "158");
    EXPECT_EQ(Knobs().getUpdatePromptConfiguration().getString("android_version_code", ""), "158")
        << "a new model reads the stored copy";
}

TEST_F(KnobsModelTest, ACopyThatIsNoObjectHidesThePackedKnob) {
    KnobsModel& knobs = Knobs();
    // A stored copy that parses still wins when it is a list, so the packed size of 5 is hidden.
    // Only unreadable or empty text lets the packed knob through.
    ServerSends(R"({"leaderboard":[]})");
    EXPECT_TRUE(knobs.getLeaderboardConfiguration().getData().empty());
    prefs().SetString("leaderboard", "not json");
    EXPECT_EQ(knobs.getLeaderboardConfiguration().getInt("size", 0), 5) << "unreadable: packed";
    prefs().SetString("leaderboard", "");
    EXPECT_EQ(knobs.getLeaderboardConfiguration().getInt("size", 0), 5) << "empty: packed";
}

TEST_F(KnobsModelTest, DaysToShowSupportForSpenders) {
    struct Case {
        const char* gameplay;
        std::int32_t days;
    };
    // A missing key, or a gameplay value that is no object, gives 30. A key that is present but
    // unusable gives 0 instead, as with "ten" or with 1e20, which is beyond 32 bits.
    const Case cases[] = {
        {R"({"cu_lp_days":10})", 10},
        {R"({"cu_lp_days":"10"})", 10},
        {R"({"cu_lp_days":"ten"})", 0},
        {R"({"other":1})", 30},
        {R"([1])", 30},
        {R"({"cu_lp_days":1e20})", 0},
    };
    KnobsModel& knobs = Knobs();
    for (const Case& c : cases) {
        ServerSends(std::string(R"({"gameplay":)") + c.gameplay + "}");
        EXPECT_EQ(knobs.DaysToShowCSForSpender(), c.days) << c.gameplay;
    }
}

TEST_F(KnobsModelTest, OnlyTheCopiedNamesAreDynamic) {
    prefs().SetString("rnggod", R"({"on":true})");
    prefs().SetString("unknown_knob", R"({"on":true})");
    EXPECT_TRUE(KnobsModel::IsDynamicKnob("rnggod"));
    // A stored copy alone is not enough: this name has one and is still not dynamic.
    EXPECT_FALSE(KnobsModel::IsDynamicKnob("unknown_knob"));
    EXPECT_FALSE(KnobsModel::IsDynamicKnob("stairway")) << "never sent";
}

TEST_F(KnobsModelTest, WithoutAPackedKnobsObjectTheGettersGiveEmptyDictionaries) {
    // This subfolder holds no packed knobs file, so the one written by the fixture is not picked
    // up and the version falls back to "0".
    auto manager = std::make_unique<StorageManager>("missing");
    manager->initialize({{"knobs", MakeModel<KnobsModel>()}}, {});
    EXPECT_TRUE(manager->getKnobs()->getUpdatePromptConfiguration().getData().empty());
    EXPECT_EQ(manager->getKnobs()->getVersion(), "0");
}

}  // namespace
}  // namespace zentorra::storage
