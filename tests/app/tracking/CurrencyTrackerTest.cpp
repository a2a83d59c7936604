/*
 * Tests how amounts add up by event name, how the tally is saved to a data file and read back, and
 * when it is emptied. The trackers are built without a requester and driven directly, so nothing
 * is posted. The file is updated as events are tallied, and building another tracker over the same
 * folder plays the part of a restart.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/storage/DataStoring.h"
#include "app/tracking/CurrencyTracker.h"
#include "app/tracking/TrackingTestSupport.h"
#include "engine/storage/Files.h"

namespace zentorra {
namespace {

using engine::Decimal;

// Comparing as text makes a decimal's scale count: "3.0" and "3" differ here though they are the
// same number.
std::map<std::string, std::string> AsText(const std::map<std::string, Decimal>& tally) {
    std::map<std::string, std::string> text;
    for (const auto& [name, value] : tally) text[name] = value.ToString();
    return text;
}

class CurrencyTallyTest : public testing::TrackingFixture {
protected:
    // A tracker hearing every "Hand Spend" and "Hand Win" event, as the blackjack product's.
    static std::shared_ptr<CurrencyTracker> Listening(net::JsonApiRequester* requester = nullptr) {
        // The patterns also match the bare names "Hand Spend" and "Hand Win", which the tests
        // send. A saved tally is already loaded in the tracker returned.
        auto tracker = std::make_shared<CurrencyTracker>(requester);
        tracker->AddEvent(EventPattern("Hand Spend *"), "Amount");
        tracker->AddEvent(EventPattern("Hand Win *"), "Amount");
        return tracker;
    }
    static void Hand(CurrencyTracker& tracker, const char* event, const char* amount) {
        engine::JsonObject data{{"Amount", amount}};
        tracker.track(event, data);
    }
    std::string File() const {
        return engine::Files::ReadText(dataDir / "config_files" / "CurrencyTracker.txt")
            .value_or("");
    }
};

TEST_F(CurrencyTallyTest, AmountsOfANameAddUpAndAreKeptInTheDataFile) {
    auto tracker = Listening();
    Hand(*tracker, "Hand Spend", "100");
    Hand(*tracker, "Hand Spend", "50");
    Hand(*tracker, "Hand Win", "2.5");
    Hand(*tracker, "Hand Win", "0.5");
    // 2.5 + 0.5 keeps its decimal place and is written as 3.0. The count checked below is of
    // tallied events, four, not of names.
    EXPECT_EQ(AsText(tracker->Tally()),
              (std::map<std::string, std::string>{{"Hand Spend", "150"}, {"Hand Win", "3.0"}}));
    EXPECT_EQ(File(), R"({"Hand Spend":150,"Hand Win":3.0})");
    EXPECT_EQ(tracker->Count(), 4);

    auto nextRun = Listening();
    EXPECT_EQ(AsText(nextRun->Tally()), AsText(tracker->Tally())) << "the tally survives a restart";
}

TEST_F(CurrencyTallyTest, ASavedTallyInAnyNumberStyleIsReadAndABrokenOneGivesNothing) {
    // No tracker has saved anything yet in this test, so the folder is made before files are
    // written into it.
    storage::DataStoring::CreateBaseDirectory();
    // A thousands comma and an exponent are both read as numbers. An unreadable amount costs just
    // its own entry, while an array or text that is not JSON gives an empty tally.
    const struct {
        const char* file;
        std::map<std::string, std::string> tally;
    } cases[] = {
        {R"({"Hand Spend":"1,000","Hand Win":1e2})", {{"Hand Spend", "1000"}, {"Hand Win", "100"}}},
        {R"({"Hand Spend":"lots","Hand Win":5})", {{"Hand Win", "5"}}},
        {"[1,2]", {}},
        {"not json", {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "config_files" / "CurrencyTracker.txt",
                                               std::string(c.file)));
        EXPECT_EQ(AsText(Listening()->Tally()), c.tally) << c.file;
    }
}

TEST_F(CurrencyTallyTest, ANewEconomyVersionEmptiesTheTallyOnce) {
    // This tracker is gone after the statement; its 100 lives on in the file and is what the next
    // one loads.
    Hand(*Listening(), "Hand Spend", "100");
    auto tracker = Listening();
    // No version is stored yet, so 157 counts as new and drops the loaded 100 from memory. The
    // next hand then saves 20, not 120.
    tracker->initEconomyVersion("157");
    EXPECT_TRUE(tracker->Tally().empty());
    EXPECT_EQ(prefs().GetString("CurrencyTrackerLastEconomyVersion"), "157");
    EXPECT_EQ(tracker->ECONOMY_VERSION(), "157");
    EXPECT_NE(File(), "{}") << "the file keeps its content until the next tally";

    Hand(*tracker, "Hand Spend", "20");
    // The stored version is 157 by now, so the same call leaves the loaded 20 in place.
    auto sameEconomy = Listening();
    sameEconomy->initEconomyVersion("157");
    EXPECT_EQ(AsText(sameEconomy->Tally()),
              (std::map<std::string, std::string>{{"Hand Spend", "20"}}));
}

TEST_F(CurrencyTallyTest, TheFirstRunStartsTheWaitBeforeTheFirstPost) {
    auto tracker = Listening();
    // With no stored time the tracker takes the present one and saves it.
    EXPECT_EQ(tracker->LastUpdate(), testing::TestNow());
    EXPECT_EQ(prefs().GetString("CurrencyTrackerLastUpdate"), testing::TestNow().ToString());
}

TEST_F(CurrencyTallyTest, AnAmountThatIsNotANumberIsNotTallied) {
    auto tracker = Listening();
    // Text that can't be read as a number leaves no entry, not even a zero, and the event is not
    // counted either.
    Hand(*tracker, "Hand Spend", "a lot");
    EXPECT_TRUE(tracker->Tally().empty());
    EXPECT_EQ(tracker->Count(), 0);
}

}  // namespace
}  // namespace zentorra
