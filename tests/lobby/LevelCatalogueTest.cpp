/*
 * Checks how catalogue JSON becomes level definitions at three sizes: a single row, a whole
 * template written in the test, and the template the game loads by path. Rows go through
 * LevelDefinitionFromJson, which gives a null pointer and a log line for a row it refuses.
 * LevelCatalogue::FromJson and Load give an optional, so the tests assert on it before they read
 * the settings or the list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/catalogue/LevelCatalogue.h"
#include "slots/rules/SlotMachine.h"

namespace zentorra {
namespace {

class LevelCatalogueTest : public testing::LobbyFixture {};

TEST_F(LevelCatalogueTest, RowsTheBuildCannotPlayAreLeftOutAndLogged) {
    struct Case {
        const char* row;
        const char* why;  // nullptr: kept
    };
    // Each refused row breaks one field and keeps the others valid, so the logged reason can only
    // come from that field. The kept row sits near the limits: a price of 0.5 passes where 0
    // fails, and unlock level 1 passes where 0 fails.
    const Case cases[] = {
        {R"({"levelName": "Good", "machineType": "Tessel1", "price": 0.5, "unlockLevel": 1})",
         nullptr},
        {R"({"levelName": "Nothing", "machineType": "Roulette", "price": 1, "unlockLevel": 1})",
         "does not play"},
        {R"({"levelName": "../up", "machineType": "Tessel1", "price": 1, "unlockLevel": 1})",
         "not plain"},
        {R"({"levelName": "", "machineType": "Tessel1", "price": 1, "unlockLevel": 1})",
         "not plain"},
        {R"({"levelName": "Free", "machineType": "Tessel1", "price": 0, "unlockLevel": 1})",
         "price is not positive"},
        {R"({"levelName": "Owing", "machineType": "Tessel1", "price": -3, "unlockLevel": 1})",
         "price is not positive"},
        {R"({"levelName": "Zero", "machineType": "Tessel1", "price": 1, "unlockLevel": 0})",
         "unlock level is below 1"},
    };
    const auto check = [](const std::string& text, const char* why) {
        // A new capture for each row keeps the message of an earlier row from satisfying a later
        // one.
        engine::log::Capture log;
        const auto row = engine::Json::Parse(text);
        ASSERT_TRUE(row.has_value()) << text;
        const auto definition = LevelDefinitionFromJson(*row);
        // Compares two booleans: the definition must be null exactly when a reason is expected.
        EXPECT_EQ(definition == nullptr, why != nullptr) << text;
        if (why != nullptr) {
            EXPECT_TRUE(log.Contains(why)) << text;
        }
    };
    for (const Case& c : cases) check(c.row, c.why);
    // A known type whose machine this build does not have yet (while there is one).
    for (std::int32_t value = 1; value <= static_cast<std::int32_t>(MachineType::GoldenDragon);
         ++value) {
        const auto type = static_cast<MachineType>(value);
        // Only the first type without a machine class is checked. Once all the types have one, the
        // loop ends without a check and the test still passes.
        if (SlotMachine::HasMachineClass(type)) continue;
        const std::string name = MachineTypeName(type);
        check(R"({"levelName": "Unbuilt", "machineType": ")" + name +
                  R"(", "price": 1, "unlockLevel": 1})",
              ("does not play the machine type \"" + name + "\"").c_str());
        break;
    }
}

TEST_F(LevelCatalogueTest, TheTemplateGivesTheSettingsAndTheListInOrder) {
    const auto asset = engine::Json::Parse(R"({
        "minimumLevels": 5, "loadLevelDelay": 0.5, "predictedDownloadNames": ["Next", "../x"],
        "levels": [
          {"levelName": "B", "machineType": "Tessel1", "price": 2.5, "unlockLevel": 4,
           "releaseDate": "2024-04-01T09:00:00Z", "reelsBG": [0.1, 0.2, 0.3, 1]},
          {"levelName": "A", "machineType": "Tessel1", "price": 1, "unlockLevel": 1}
        ]})");
    const auto catalogue = LevelCatalogue::FromJson(*asset);
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->minimumLevels, 5);
    EXPECT_FLOAT_EQ(catalogue->loadLevelDelay, 0.5f);
    // "../x" is dropped from the download names just as a row named "../up" is refused, and "Next"
    // stays.
    EXPECT_EQ(catalogue->predictedDownloadNames, std::vector<std::string>{"Next"});
    ASSERT_EQ(catalogue->levels.size(), 2U);
    // B comes first although A has the lower unlock level and the earlier name: the list keeps the
    // order of the JSON and is not sorted.
    const LevelDefinition& b = *catalogue->levels[0];
    EXPECT_EQ(b.levelName, "B");
    EXPECT_FLOAT_EQ(b.price, 2.5f);
    EXPECT_EQ(b.unlockLevel, 4);
    EXPECT_EQ(b.releaseDate, "2024-04-01T09:00:00Z");
    EXPECT_FLOAT_EQ(b.reelsBG.g, 0.2f);
    EXPECT_FLOAT_EQ(catalogue->levels[1]->machineLevelColor.r, 0.078f)
        << "unset fields keep defaults";
}

TEST_F(LevelCatalogueTest, TheShippedCatalogueListsTheBuiltMachines) {
    const auto catalogue = LevelCatalogue::Load(LevelCatalogue::TemplatePath());
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(LevelCatalogue::TemplatePath(), "game/Brevanto/LevelManager_Brevanto");
    // Asserted rather than expected, because front() on an empty vector is undefined.
    ASSERT_FALSE(catalogue->levels.empty());
    EXPECT_EQ(catalogue->levels.front()->levelName, "Tessel1");
    EXPECT_EQ(catalogue->levels.front()->unlockLevel, 1) << "a new player has a machine to play";
    for (const auto& level : catalogue->levels) {
        EXPECT_TRUE(SlotMachine::HasMachineClass(level->machineType)) << level->levelName;
    }
}

}  // namespace
}  // namespace zentorra
