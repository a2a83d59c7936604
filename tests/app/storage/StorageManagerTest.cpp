/*
 * Runs the storage manager through startup and server replies, checking the models in memory,
 * their files on disk and the knobs in the preferences. Startup takes static models and dynamic
 * models as separate maps, and the dynamic ones get a file. A reply is first checked for its
 * versions as a whole and then handled entry by entry, so one bad entry does not stop the others.
 * Dynamic entries replace a model and its file, while the knobs entry goes to the preferences and
 * leaves its model alone. The last tests exercise the factory and the models without a manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/storage/StorageTestFixture.h"
#include "engine/log/Log.h"

namespace zentorra::storage {
namespace {

// The log line continues with the entry's key and a fixed ending, so a match also tells which
// entry was skipped.
constexpr std::string_view kEntryFailure = "Could not persist data from server for key ";

class StorageManagerTest : public testing::StorageFixture {
protected:
    // Both arguments are pasted as raw JSON, which lets a test send a list where an object
    // belongs.
    static engine::Json Reply(std::string_view data, std::string_view versions) {
        return J(std::string(R"({"meta":{"versions":)") + std::string(versions) + R"(},"data":)" +
                 std::string(data) + "}");
    }
};

TEST_F(StorageManagerTest, TheFirstRunSeedsOneFilePerDynamicModel) {
    WritePacked("specials.json", R"({"version":3,"specials":{"hh":1}})");
    auto manager = std::make_unique<StorageManager>("");
    // The first map holds the static models and the second the dynamic ones. Only the second kind
    // is seeded on disk, from the packed default or, without one, as {"version":0}.
    manager->initialize(
        {{"knobs", MakeModel<KnobsModel>()}},
        {{"specials", MakeModel<SpecialsModel>()}, {"tournaments", MakeModel<DefaultModel>()}});
    EXPECT_EQ(DataFileText("specials"), R"({"version":3,"specials":{"hh":1}})");
    EXPECT_EQ(DataFileText("tournaments"), R"({"version":0})") << "no packed default";
    EXPECT_FALSE(engine::Files::Exists(DataFile("knobs"))) << "static models have no file";
    EXPECT_EQ(manager->getData("specials")->getVersion(), "3");
    EXPECT_EQ(manager->getData("tournaments")->getVersion(), "0");
    EXPECT_EQ(manager->getData("nothing"), nullptr);
    EXPECT_NE(manager->getKnobs(), nullptr);
}

TEST_F(StorageManagerTest, ALaterRunLeavesTheFilesAndStartsFromThePackedDefaults) {
    WritePacked("specials.json", R"({"version":3})");
    // The temporary manager is gone at the end of this statement, so the next one acts as a second
    // run over the same files.
    MakeManager()->OnDataUpdate(Reply(R"({"specials":{"a":1}})", R"({"specials":7})"));
    const auto kept = DataFileText("specials");

    auto second = MakeManager();
    EXPECT_EQ(DataFileText("specials"), kept);
    // The saved file holds version 7, yet the model reports 3: a new run starts from the packed
    // default, not from the file.
    EXPECT_EQ(second->getData("specials")->getVersion(), "3");
}

TEST_F(StorageManagerTest, PackedDefaultsComeFromTheResourcesSubFolder) {
    WritePacked("Blackjack/knobs.json", R"({"version":5})");
    EXPECT_EQ(MakeManager("Blackjack")->getKnobs()->getVersion(), "5");
}

TEST_F(StorageManagerTest, TheVersionsSentAreAllOne) {
    // The versions go out as the string "1" for every registered model, whatever version each one
    // holds, with the dynamic models ahead of the static ones.
    EXPECT_EQ(MakeManager()->EncodeInitialVersions().Write(), R"({"specials":"1","knobs":"1"})");
}

TEST_F(StorageManagerTest, ARepliedModelIsReplacedAndWritten) {
    struct Case {
        const char* data;
        const char* versions;
        const char* file;
    };
    // The entry is stored under the model's own key. A list is first put into an object under that
    // name, which gives the doubled "specials" in the second row. A version sent as the string "8"
    // is stored as a number.
    const Case cases[] = {
        {R"({"specials":{"hh":[1]}})", R"({"specials":7})",
         R"({"version":7,"specials":{"hh":[1]}})"},
        {R"({"specials":[1,2]})", R"({"specials":"8"})",
         R"({"version":8,"specials":{"specials":[1,2]}})"},
    };
    // Puts the version key into the model before any update. A replaced key keeps its place, so
    // version comes first in the expected text.
    WritePacked("specials.json", R"({"version":0})");
    for (const Case& c : cases) {
        auto manager = MakeManager();
        manager->OnDataUpdate(Reply(c.data, c.versions));
        EXPECT_EQ(DataFileText("specials"), c.file) << c.data;
        EXPECT_EQ(manager->getData("specials")->getPersistentData()->Write(), c.file);
    }
}

TEST_F(StorageManagerTest, ABadEntryIsSkippedAloneAndKeepsTheSavedFile) {
    auto manager = MakeManager();
    manager->OnDataUpdate(Reply(R"({"specials":{"good":1}})", R"({"specials":2})"));
    const auto saved = DataFileText("specials");
    // In turn: no version for the entry, a word, a number too large, a fraction, null, and a
    // versions value that is itself a list.
    const char* versions[] = {R"({})",
                              R"({"specials":"seven"})",
                              R"({"specials":99999999999999999999})",
                              R"({"specials":1.5})",
                              R"({"specials":null})",
                              R"([])"};
    for (const char* badVersions : versions) {
        // A new manager per row starts at version 0 while the file holds version 2, so the model
        // and the file are checked separately.
        auto fresh = MakeManager();
        engine::log::Capture log;
        fresh->OnDataUpdate(
            Reply(R"({"specials":{"bad":1},"knobs":{"gameplay":{"x":1}}})", badVersions));
        EXPECT_TRUE(log.Contains(std::string(kEntryFailure) + "specials but everything is fine."))
            << badVersions;
        EXPECT_EQ(fresh->getData("specials")->getVersion(), "0") << "the model keeps its data";
        EXPECT_EQ(DataFileText("specials"), saved) << "nothing saved is lost";
        EXPECT_EQ(prefs().GetString("gameplay", ""), R"({"x":1})") << "the knobs still go";
    }
}

TEST_F(StorageManagerTest, AReplyWithoutMetaVersionsChangesNothing) {
    auto manager = MakeManager();
    manager->OnDataUpdate(Reply(R"({"specials":{"a":1}})", R"({"specials":2})"));
    const auto saved = DataFileText("specials");
    // Without a versions value under meta the whole reply is dropped before any entry is looked
    // at, so even the knobs, which need no version, are not copied. An empty versions object, by
    // contrast, lets them through.
    const char* replies[] = {
        R"({"data":{"specials":{"b":1},"knobs":{"gameplay":{"y":1}}}})",
        R"({"meta":{},"data":{"specials":{"b":1},"knobs":{"gameplay":{"y":1}}}})",
        R"({"meta":[],"data":{"specials":{"b":1}}})",
        R"([])",
        R"("text")",
    };
    for (const char* reply : replies) {
        manager->OnDataUpdate(J(reply));
        EXPECT_EQ(manager->getData("specials")->getVersion(), "2") << reply;
        EXPECT_EQ(DataFileText("specials"), saved) << reply;
        EXPECT_FALSE(prefs().HasKey("gameplay")) << reply;
    }
}

TEST_F(StorageManagerTest, OnlyTheKnownKnobsAreCopied) {
    prefs().SetString("leaderboard", R"({"old":1})");
    // Known knobs are stored as their JSON text whatever their type, so the list [1] is kept as it
    // is, while an unknown name is left out.
    MakeManager()->OnDataUpdate(Reply(
        R"({"knobs":{"gameplay":{"cu_lp_days":10},"other":1,"update_prompt":[1]}})", R"({})"));
    EXPECT_EQ(prefs().GetString("gameplay", ""), R"({"cu_lp_days":10})");
    EXPECT_EQ(prefs().GetString("update_prompt", ""), "[1]");
    EXPECT_FALSE(prefs().HasKey("other"));
    EXPECT_EQ(prefs().GetString("leaderboard", ""), R"({"old":1})") << "an unsent knob stays";
}

TEST_F(StorageManagerTest, AKnobsEntryThatIsNoObjectCopiesNothing) {
    auto manager = MakeManager();
    engine::log::Capture log;
    manager->OnDataUpdate(
        Reply(R"({"knobs":[{"gameplay":1}],"specials":{"a":1}})", R"({"specials":4})"));
    EXPECT_TRUE(log.Contains(std::string(kEntryFailure) + "knobs but everything is fine."));
    EXPECT_FALSE(prefs().HasKey("gameplay"));
    // The specials entry in the same reply is still applied after the knobs entry has failed.
    EXPECT_EQ(manager->getData("specials")->getVersion(), "4");
}

TEST_F(StorageManagerTest, NamesTheServerMakesUpNeverReachAFile) {
    auto manager = MakeManager();
    // Entries are matched against registered names before any path is built. Used as a file name,
    // "../escape" would land beside the config folder, and knobs2 shows that a near match does not
    // count.
    manager->OnDataUpdate(Reply(R"({"../escape":{"a":1},"knobs2":{"a":1},"/etc/x":{"a":1}})",
                                R"({"../escape":1,"knobs2":1,"/etc/x":1})"));
    EXPECT_EQ(engine::test::FolderListing(engine::Files::DataPath() / "config_files"),
              (std::vector<std::string>{"specials.txt"}));
    EXPECT_FALSE(engine::Files::Exists(engine::Files::DataPath() / "escape.txt"));
    EXPECT_EQ(manager->getData("knobs2"), nullptr);
}

TEST_F(StorageManagerTest, StaticModelsAreNeverUpdatedByTheServer) {
    WritePacked("knobs.json", R"({"version":1,"leaderboard":{"size":5}})");
    auto manager = MakeManager();
    manager->OnDataUpdate(Reply(R"({"knobs":{"leaderboard":{"size":9}}})", R"({"knobs":9})"));
    // The version 9 from the reply is ignored too, so the model still describes the packed file.
    EXPECT_EQ(manager->getKnobs()->getVersion(), "1");
    EXPECT_EQ(manager->getKnobs()->getPersistentData()->Write(),
              R"({"version":1,"leaderboard":{"size":5}})");
}

TEST(ModelFactory, ARegisteredNameMakesItsClassAndASecondRegistrationIsRefused) {
    engine::log::Capture log;
    ModelFactory factory;
    EXPECT_TRUE(factory.AddDataType("specials", MakeModel<SpecialsModel>()));
    // A refused registration returns false and logs, and the prototype given first keeps making
    // the objects.
    EXPECT_FALSE(factory.AddDataType("specials", MakeModel<DefaultModel>()));
    EXPECT_TRUE(log.Contains("already registered"));
    auto specials = factory.getNewModel("specials", nullptr);
    EXPECT_NE(dynamic_cast<SpecialsModel*>(specials.get()), nullptr) << "the first class stays";
    auto other = factory.getNewModel("other", nullptr);
    // typeid compares the exact dynamic class, so a class derived from DefaultModel would not pass
    // here.
    EXPECT_EQ(typeid(*other), typeid(DefaultModel));
    // A model made with null data reports version "0" but has no persistent data to write.
    EXPECT_EQ(other->getVersion(), "0");
    EXPECT_FALSE(other->getPersistentData());
}

TEST(DataModels, UpdatesStampTheVersionWithoutComparing) {
    DefaultModel model(std::make_shared<engine::JsonObject>(engine::JsonObject{{"version", 9}}));
    // The version goes down from 9 to 2, so an older one is accepted. The "version" inside the
    // payload is overwritten by the argument.
    model.update(engine::JsonObject{{"a", 1}, {"version", "old"}}, 2);
    EXPECT_EQ(model.getPersistentData()->Write(), R"({"a":1,"version":2})");
    SpecialsModel specials(nullptr);
    // Starts from null data, so the update itself must create the object. The payload is nested
    // under "specials", and the version is added after it.
    specials.update(engine::JsonObject{{"x", true}}, 3);
    EXPECT_EQ(specials.getPersistentData()->Write(), R"({"specials":{"x":true},"version":3})");
}

}  // namespace
}  // namespace zentorra::storage
