#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "app/tracking/TrackingTestSupport.h"
#include "engine/log/Log.h"

namespace zentorra {
namespace {

using testing::RecordingTracker;

class TrackerManagerTest : public testing::TrackingFixture {
protected:
    TrackerManager& manager() { return TrackerManager::Instance(); }

    std::shared_ptr<RecordingTracker> Register(std::vector<std::string> names = {}) {
        auto tracker = std::make_shared<RecordingTracker>(std::move(names));
        manager().addTracker(tracker);
        return tracker;
    }
};

TEST_F(TrackerManagerTest, AnExactNameWithAPropertyPassesOnlyThatPair) {
    auto tracker = Register();
    tracker->AddEvent(Events::CURRENT_LEVEL, "Level");
    manager().track(Events::CURRENT_LEVEL, engine::JsonObject{{"Level", "7"}, {"Other", 1}});
    manager().track(Events::CURRENT_LEVEL, engine::JsonObject{{"Other", 1}});
    EXPECT_EQ(tracker->events, (std::vector<std::string>{"Current Level Level=7"}))
        << "data without the property reach nothing";
}

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(TrackerManagerTest, PatternsCatchTheNameAndLongerNamesUnderTheirFirstMatch) {
    auto tracker = Register();
    tracker->AddEvent(EventPattern("Hand Spend *"), "Amount");
    tracker->AddEvent(EventPattern("Spend"), "Other");
    RegisterThisDevice();
    CompanyDevices::TrackingAllowed = true;

    const struct {
        const char* name;
        const char* heard;  // nullptr: not heard
    } cases[] = {
        {"Hand Spend", "Hand Spend Amount=100"},
        {"Hand Spend Tournament", "Hand Spend Tournament Amount=100"},
        {"Big Hand Spend", "Big Hand Spend Amount=100"},
        {"Spin Spend", "Spin Spend Other=x"},
        {"Hand Win", nullptr},
    };
    for (const auto& c : cases) {
        tracker->events.clear();
        manager().track(c.name, engine::JsonObject{{"Amount", 100}, {"Other", "x"}});
        if (c.heard == nullptr) {
            EXPECT_TRUE(tracker->events.empty()) << c.name;
        } else {
            EXPECT_EQ(tracker->events, std::vector<std::string>{c.heard}) << c.name;
        }
    }
    EXPECT_EQ(tracker->EventCounter().at("Hand Spend *"), 3);
    EXPECT_EQ(tracker->EventCounter().at("Spend"), 1);
}
#endif

TEST_F(TrackerManagerTest, AnExactNameWithoutAPropertyGetsTheWholeMapAndCompoundNamesAreNotHeard) {
    auto tracker = Register({Events::SPIN_SPEND, Events::OUT_OF_CREDITS});
    manager().track(std::string(Events::SPIN_SPEND) + " Golden Dragon", "Amount", "5");
    manager().track(Events::GAMEPLAY_OUT_OF_CREDITS);
    manager().track(Events::SPIN_SPEND, "Amount", "5");
    EXPECT_EQ(tracker->events, (std::vector<std::string>{R"(Spin Spend {"Amount":"5"})"}));
    EXPECT_STREQ(Events::CHANGE_BET_FTUX, "+/ Button Clicked");
}

TEST_F(TrackerManagerTest, EveryBackEndSeesTheMapAsTheOnesBeforeItLeftIt) {
    struct Stamping : RecordingTracker {
        using RecordingTracker::RecordingTracker;
        void trackEvent(const std::string& name, engine::JsonObject& data) override {
            data.Set("stamped", true);
            RecordingTracker::trackEvent(name, data);
        }
    };
    auto first = std::make_shared<Stamping>(std::vector<std::string>{"E"});
    manager().addTracker(first);
    auto second = Register({"E"});
    manager().track("E", engine::JsonObject{{"a", 1}});
    EXPECT_EQ(second->events, (std::vector<std::string>{R"(E {"a":1,"stamped":true})"}));
}

TEST_F(TrackerManagerTest, ABackEndRegisteredTwiceIsHeldOnce) {
    auto tracker = Register({"E"});
    manager().addTracker(tracker);
    manager().track("E");
    EXPECT_EQ(manager().Trackers().size(), 1u);
    EXPECT_EQ(tracker->events.size(), 1u);
    manager().removeTracker(tracker);
    manager().track("E");
    EXPECT_EQ(tracker->events.size(), 1u);
}

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
TEST_F(TrackerManagerTest, OnARegisteredDeviceEventsAndChargesStayHomeUnlessAllowed) {
    auto tracker = Register({"E"});
    RegisterThisDevice();
    const auto everything = [this] {
        manager().track("E");
        manager().trackCharge("4.99", {});
        manager().superProperty("P", "v");
        manager().identify("id");
    };
    everything();
    EXPECT_TRUE(tracker->events.empty());
    EXPECT_TRUE(tracker->charges.empty());
    EXPECT_EQ(tracker->properties, (std::vector<std::string>{"P=v"}));
    EXPECT_EQ(tracker->identities, (std::vector<std::string>{"id"}));
    EXPECT_EQ(tracker->EventCounter().at("E"), 0);

    CompanyDevices::TrackingAllowed = true;
    everything();
    EXPECT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(tracker->charges, (std::vector<std::string>{"4.99"}));
    EXPECT_EQ(tracker->EventCounter().at("E"), 1) << "counters grow on registered devices only";
    tracker->ClearCounters();
    EXPECT_EQ(tracker->EventCounter().at("E"), 0);
}
#endif

TEST_F(TrackerManagerTest, AnOrdinaryDeviceTracksButDoesNotCount) {
    auto tracker = Register({"E"});
    manager().track("E");
    EXPECT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(tracker->EventCounter().at("E"), 0);
}

TEST_F(TrackerManagerTest, TrackOnceSendsOncePerRun) {
    auto tracker = Register({"Once"});
    manager().trackOnce("Once");
    manager().trackOnce("Once", "Count", "1");
    EXPECT_EQ(tracker->events.size(), 1u);

    // A new run starts with a new engine and so with a new manager.
    engine::HeadlessWorld nextRun;
    auto again = std::make_shared<RecordingTracker>(std::vector<std::string>{"Once"});
    TrackerManager::Instance().addTracker(again);
    TrackerManager::Instance().trackOnce("Once");
    EXPECT_EQ(again->events.size(), 1u);
}

TEST_F(TrackerManagerTest, HeldEventsGoOutOnceAtFlushOrAreDropped) {
    auto tracker = Register({"Held", "Now"});
    manager().track("Held", engine::JsonObject{{"n", 1}}, true);
    manager().track("Held", engine::JsonObject{{"n", 2}}, true);
    manager().track("Now", engine::JsonObject{}, false);
    EXPECT_EQ(tracker->events, (std::vector<std::string>{"Now {}"}));

    manager().flush();
    manager().flush();
    manager().clearCache();
    EXPECT_EQ(tracker->events, (std::vector<std::string>{"Now {}", R"(Held {"n":2})"}))
        << "the latest held event of a name is sent, once";
    manager().track("Held", engine::JsonObject{}, true);
    EXPECT_EQ(tracker->events.back(), "Held {}") << "after the flush nothing is held";
}

TEST_F(TrackerManagerTest, ClearingTheCacheDropsHeldEventsAndAFlushAfterSendsNothing) {
    auto tracker = Register({"Held"});
    manager().track("Held", engine::JsonObject{}, true);
    manager().clearCache();
    manager().flush();
    EXPECT_TRUE(tracker->events.empty());
    EXPECT_TRUE(manager().Flushed());
}

TEST_F(TrackerManagerTest, ManagerLogLinesShowOnlyWhenLoggingIsOn) {
    engine::log::Capture log;
    manager().track("E");
    EXPECT_FALSE(log.Contains("TrackerManager: Tracking E"));
    manager().logging = true;
    manager().track("E");
    manager().superProperty("P", "v");
    EXPECT_TRUE(log.Contains("TrackerManager: Tracking E. cacheEvent? False"));
    EXPECT_TRUE(log.Contains("TrackerManager: Super Property P"));
}

TEST(EventNames, NamesThatDifferOnlyByCaseStayApart) {
    EXPECT_STRNE(Events::OUT_OF_CREDITS, Events::GAMEPLAY_OUT_OF_CREDITS);
    EXPECT_STRNE(Events::MISSING_CREDITS, Events::HELP_MISSING_CREDITS);
    EXPECT_STRNE(Events::CONTACT_US, Events::HELP_CONTACT_US);
}

}  // namespace
}  // namespace zentorra
