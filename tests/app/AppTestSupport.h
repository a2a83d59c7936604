#pragma once
// What every test of the app's own code stands on: a headless engine, an in-memory preference
// store, a fixed clock, fixed device answers and a fresh economy and bet statistics.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/CurrencyMode.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/random/RandomSet.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/time/Clock.h"
#include "platform/LocalNotifications.h"
#include "platform/NativeDevice.h"
#include "services/LocalNotificationsPlugin.h"

namespace zentorra::testing {

inline platform::DeviceAnswers TestDevice() {
    platform::DeviceAnswers answers;
    answers.deviceId = "abc123";
    answers.versionCode = "157";
    answers.country = "US";
    answers.macAddress = "";
    answers.model = "Test Model";
    answers.os = "Test OS 1";
    return answers;
}

inline engine::DateTime TestNow() {
    return *engine::DateTime::Parse("2024-03-14T17:07:09Z");
}

// Records what reaches tracking, as "<event> <data as JSON>" and "<property>=<value>". It hears
// the events named (by default those the player record and score send) with their whole map.
// A scene builder's part: the application object (of the given kind) with its player record,
// and a player score. Returns the application object so the caller can set its configuration.
template <class AppType = App>
AppType& BuildScoredApp() {
    auto& object = engine::GameObject::Create("App");
    auto& player = object.AddComponent<Player>();
    auto& app = object.AddComponent<AppType>();
    app.playerData = &player;
    engine::GameObject::Create("Score").AddComponent<PlayerScore>();
    return app;
}

class RecordingTracker : public Tracker {
public:
    explicit RecordingTracker(std::vector<std::string> names = {Events::REWARD_COLLECTED,
                                                                Events::CREDITS_VALUE}) {
        for (const auto& name : names) AddEvent(name);
    }
    void identify(const std::string& id) override { identities.push_back(id); }
    void trackEvent(const std::string& name, engine::JsonObject& data) override {
        events.push_back(name + " " + engine::Json(data).Write());
    }
    void trackEvent(const std::string& name, const std::string& property,
                    const std::string& value) override {
        events.push_back(name + " " + property + "=" + value);
    }
    void increment(const std::string&, const std::string&) override {}
    void peopleIncrement(const std::string&, const std::string&) override {}
    void peopleProperty(const std::string&, const std::string&) override {}
    void superProperty(const std::string& name, const std::string& value) override {
        properties.push_back(name + "=" + value);
    }
    void trackCharge(const std::string& quantity, engine::JsonObject&) override {
        charges.push_back(quantity);
    }
    std::vector<std::string> events;
    std::vector<std::string> properties;
    std::vector<std::string> identities;
    std::vector<std::string> charges;
};

// Counts the posts of "UpdatePlayerStats".
class StatsListener : public engine::Behaviour {
public:
    void Awake() override {
        Answers("UpdatePlayerStats", &StatsListener::OnStats);
        NotificationCenter::DefaultCenter()->AddObserver(Self(), notification::UpdatePlayerStats);
    }
    void OnStats() { ++posts; }
    int posts = 0;
};

class AppFixture : public ::testing::Test {
protected:
    AppFixture() {
        engine::Files::SetDataPath(dataDir.Path());
        platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(TestDevice()));
        platform::LocalNotifications::Clear();
        platform::LocalNotifications::Install();
        LocalNotificationsPlugin::Initialize("Brevanto", true);
        RandomSet::Seed(20240314);
    }
    ~AppFixture() override {
        platform::NativeDevice::Install(nullptr);
        platform::LocalNotifications::Clear();
        engine::Files::SetDataPath({});
    }

    engine::Prefs& prefs() { return engine::Prefs::Current(); }

    engine::ManualClock& clock() {
        return static_cast<engine::ManualClock&>(engine::Clock::Current());
    }

    // The app's data folder while the test runs, so no test writes to a user's folder.
    engine::test::TempDir dataDir;

private:
    engine::Clock::Scoped clockScope_{std::make_unique<engine::ManualClock>(TestNow())};
    engine::Prefs::Scoped prefsScope_{engine::Prefs::InMemory()};

protected:
    engine::HeadlessWorld world;
};

}  // namespace zentorra::testing
