#pragma once
// What every crash-test child stands on: its data folder, a preference store on disk that each
// flush makes durable, a headless engine, and the application object with the player record.

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/tracking/TrackerManager.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"

namespace testsupport {

inline std::unique_ptr<engine::Prefs> OpenChildStore(const std::filesystem::path& folder) {
    engine::Files::SetDataPath(folder);
    return engine::Prefs::Open(engine::Files::DataPath() / "preferences.db",
                               engine::Durability::Full);
}

struct ChildGame {
    explicit ChildGame(const std::filesystem::path& folder) : store(OpenChildStore(folder)) {
        auto& object = engine::GameObject::Create("App");
        player = &object.AddComponent<zentorra::Player>();
        object.AddComponent<zentorra::App>().playerData = player;
    }

    engine::Prefs::Scoped store;
    engine::HeadlessWorld world;
    zentorra::Player* player = nullptr;
};

// Dies at once, without any clean-up, when one of the named events reaches tracking: a child
// adds it to be killed in the middle of a step.
class DyingTracker final : public zentorra::Tracker {
public:
    explicit DyingTracker(const std::vector<std::string>& events) {
        for (const std::string& event : events) AddEvent(event);
    }
    void identify(const std::string&) override {}
    void trackEvent(const std::string&, engine::JsonObject&) override { std::raise(SIGKILL); }
    void trackEvent(const std::string&, const std::string&, const std::string&) override {
        std::raise(SIGKILL);
    }
    void increment(const std::string&, const std::string&) override {}
    void peopleIncrement(const std::string&, const std::string&) override {}
    void peopleProperty(const std::string&, const std::string&) override {}
    void superProperty(const std::string&, const std::string&) override {}
    void trackCharge(const std::string&, engine::JsonObject&) override {}
};

}  // namespace testsupport
