#pragma once
// What every test of the app's own code stands on: a headless engine, an in-memory preference
// store, a fixed clock, fixed device answers and a fresh economy and bet statistics.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/NotificationCenter.h"
#include "app/player/CurrencyMode.h"
#include "app/player/Economy.h"
#include "app/tracking/TrackerManager.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/time/Clock.h"
#include "platform/LocalNotifications.h"
#include "platform/NativeDevice.h"
#include "slots/engine/RandomSet.h"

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

// Records what reaches tracking, as "<event> <data as JSON>" and "<property>=<value>".
class RecordingTracker : public Tracker {
public:
    void trackEvent(const std::string& name, const engine::JsonObject& data) override {
        events.push_back(name + " " + engine::Json(data).Write());
    }
    void superProperty(const std::string& name, const std::string& value) override {
        properties.push_back(name + "=" + value);
    }
    std::vector<std::string> events;
    std::vector<std::string> properties;
};

// Counts the posts of "UpdatePlayerStats".
class StatsListener : public engine::Behaviour {
public:
    void Awake() override {
        Answers("UpdatePlayerStats", &StatsListener::OnStats);
        NotificationCenter::DefaultCenter()->AddObserver(Self(), "UpdatePlayerStats");
    }
    void OnStats() { ++posts; }
    int posts = 0;
};

class AppFixture : public ::testing::Test {
protected:
    AppFixture() {
        engine::Files::SetDataPath(dataFolder_.Path());
        platform::NativeDevice::Override(TestDevice());
        platform::LocalNotifications::Clear();
        Economy::Reset();
        CurrencyMode::Reset();
        RandomSet::Seed(20240314);
    }
    ~AppFixture() override {
        platform::NativeDevice::Restore();
        platform::LocalNotifications::Clear();
        Economy::Reset();
        CurrencyMode::Reset();
        engine::Files::SetDataPath({});
    }

    engine::Prefs& prefs() { return engine::Prefs::Current(); }

    engine::ManualClock& clock() {
        return static_cast<engine::ManualClock&>(engine::Clock::Current());
    }

private:
    // The app's data files go to a folder of the test's own, never the user's.
    engine::test::TempDir dataFolder_;
    engine::Clock::Scoped clockScope_{std::make_unique<engine::ManualClock>(TestNow())};
    engine::Prefs::Scoped prefsScope_{engine::Prefs::InMemory()};

protected:
    engine::HeadlessWorld world;
};

}  // namespace zentorra::testing
