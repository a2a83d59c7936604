/*
 * Tests a registry of plugin observers: what a status query returns for each observer type, and
 * how the registration that AddObserver returns bounds the life of an entry. Fake plugins with
 * fixed answers are added by reference, so each has to outlive its entry. The scopes and the order
 * of the locals are therefore part of what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "store/billing/PluginObserverManager.h"

namespace zentorra {
namespace {

using Type = PluginObserver::ObserverType;

class FakePlugin : public PluginObserver {
public:
    FakePlugin(Type type, std::string name) : type_(type), name_(std::move(name)) {}
    Type getType() const override { return type_; }
    std::string pluginName() const override { return name_; }
    std::string errorMessage() const override { return name_ + " ok"; }
    bool isWorking() const override { return true; }
    bool isInitialized() const override { return true; }

private:
    Type type_;
    std::string name_;
};

TEST(PluginObserverManager, StatusListsTheObserversOfATypeWithThoseOfBoth) {
    PluginObserverManager manager;
    FakePlugin tracker(Type::Tracker, "tracker");
    FakePlugin ads(Type::AdNetwork, "ads");
    FakePlugin both(Type::TrackerAndAdNetwork, "both");
    FakePlugin billing(Type::PurchaseBridge, "billing");
    // Kept in a named local because an entry goes with its registration; a discarded return value
    // would be destroyed at the end of this statement.
    const auto r1 = manager.AddObserver(tracker);
    const auto r2 = manager.AddObserver(ads);
    const auto r3 = manager.AddObserver(both);
    const auto r4 = manager.AddObserver(billing);
    using Map = std::map<std::string, std::string>;
    // The observer of both types answers to either query, while the billing one appears under its
    // own type alone. Each value is the name plus " ok", from errorMessage().
    EXPECT_EQ(manager.Status(Type::Tracker), (Map{{"both", "both ok"}, {"tracker", "tracker ok"}}));
    EXPECT_EQ(manager.Status(Type::AdNetwork), (Map{{"ads", "ads ok"}, {"both", "both ok"}}));
    EXPECT_EQ(manager.Status(Type::PurchaseBridge), (Map{{"billing", "billing ok"}}));
}

TEST(PluginObserverManager, AnObserverThatGoesLeavesTheRegistry) {
    PluginObserverManager manager;
    FakePlugin stays(Type::Tracker, "stays");
    const auto kept = manager.AddObserver(stays);
    {
        // Declared before its registration and so destroyed after it, which means the entry is
        // taken out while the plugin is still alive.
        auto gone = std::make_unique<FakePlugin>(Type::Tracker, "gone");
        const auto registration = manager.AddObserver(*gone);
        EXPECT_EQ(manager.Observers().size(), 2u);
    }
    ASSERT_EQ(manager.Observers().size(), 1u);
    EXPECT_EQ(manager.Status(Type::Tracker).count("gone"), 0u) << "never a dangling observer";
}

TEST(PluginObserverManager, ARegistrationMovedOnRemovesOnceAndOneOutlivingTheRegistryIsHarmless) {
    FakePlugin plugin(Type::AdNetwork, "ads");
    // Declared outside the block so that it is still holding its registration when the manager is
    // destroyed.
    PluginObserverManager::Registration outliving;
    {
        PluginObserverManager manager;
        auto first = manager.AddObserver(plugin);
        PluginObserverManager::Registration moved = std::move(first);
        EXPECT_EQ(manager.Observers().size(), 1u);
        outliving = std::move(moved);
        EXPECT_EQ(manager.Observers().size(), 1u) << "moving keeps the one entry";
    }
    // The registry went first; dropping the registration now must touch nothing.
    outliving = PluginObserverManager::Registration();
}

}  // namespace
}  // namespace zentorra
