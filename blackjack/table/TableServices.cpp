#include "blackjack/table/TableServices.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "progression/features/FeatureLocker.h"
#include "store/OutOfCreditsFlow.h"

namespace zentorra::blackjack {
namespace {

struct Holder {
    bool made = false;
    TableServices services;
};

void Record(std::string call) {
    // Looks the set up at call time instead of capturing the one being built in StandIns, which is
    // a local that ends when that function returns.
    Services().calls.push_back(std::move(call));
}

TableServices StandIns() {
    TableServices s;
    s.sendGoalEvent = [](const GoalEvent& goal) {
        Record(fmt::format("goal {} {} {}={}", goal.type, goal.item, goal.parameter, goal.value));
    };
    s.contributeClubPoints = [](std::int32_t points, std::int32_t condition) {
        Record(fmt::format("club {} {}", points, condition));
    };
    s.isFeatureUnlocked = [](std::string_view name, std::int32_t defaultLevel) {
        if (FeatureLocker::Instance() != nullptr)
            return FeatureLocker::IsFeatureUnlocked(name, defaultLevel);
        // Without a scene locker (the simulator, a bare world) the default levels hold.
        const Player* player = App::Player();
        // With no player, every feature counts as locked.
        return player != nullptr && player->level >= defaultLevel;
    };
    s.isSpecialActive = [](std::string_view) { return false; };
    s.ratingsCanShow = [] { return false; };
    s.showOutOfCredits = [] {
        Record("outOfCredits");
        OOCFlow::Show();
    };
    s.openWindow = [](std::string_view type, std::int32_t priority) {
        Record(fmt::format("window {} {}", type, priority));
        engine::log::Warning(fmt::format("No window template for {}; skipped", type));
        return false;
    };
    s.requestDataFlush = [] { Record("flush"); };
    return s;
}

}  // namespace

TableServices& Services() {
    static Holder fallback;  // outside an engine (the simulator)
    Holder* holder = engine::StaticState<Holder>();
    if (holder == nullptr) holder = &fallback;
    // Runs once per holder, so services an owner installs later are not overwritten by the next
    // call.
    if (!holder->made) {
        holder->services = StandIns();
        holder->made = true;
    }
    return holder->services;
}

void ResetServices() {
    // Assigns in place: references from Services() stay valid, but installed services are replaced
    // and the recorded calls start empty again.
    Services() = StandIns();
}

}  // namespace zentorra::blackjack
