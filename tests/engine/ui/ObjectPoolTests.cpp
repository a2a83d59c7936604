/*
 * Checks that a pool hands despawned objects out again instead of building new ones, both for
 * registered templates and for live originals. The fixture's coin template counts its builds and
 * journals lifecycle messages, which lets a test tell a reused object from a new one. Where the
 * pool itself destroys an object, the test steps a frame before looking at the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../core/Probe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/ui/ObjectPool.h"
#include "engine/ui/Transform.h"

namespace {

using engine::GameObject;
using engine::ObjectPool;
using engine::ui::Transform;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Probe;

class ObjectPoolTest : public testing::Test {
protected:
    ObjectPoolTest() {
        // Runs once for each coin that is really built, so the count stays unchanged when the pool
        // reuses one.
        engine::RegisterTemplate("Prefabs/Coin", [this](GameObject& root) {
            Transform::Of(root).SetLocalPosition({1, 2, 0});
            root.AddComponent<Probe>(journal);
            ++made;
        });
    }

    Journal journal;  // outlives the world, whose teardown still writes to it
    int made = 0;
    engine::HeadlessWorld world;
    // Declared after the world and so destroyed before it, while the world still exists.
    ObjectPool pool{"TestPool"};
};

TEST_F(ObjectPoolTest, DespawnedObjectsAreReusedAsTheyWereFirstPlaced) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject* first = pool.Spawn("Prefabs/Coin", &parent);
    ASSERT_NE(first, nullptr);
    // Moves the coin away so that the check after respawning proves its first position was
    // restored.
    Transform::Of(*first).SetLocalPosition({50, 50, 0});
    pool.Despawn(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.AvailableCount("Prefabs/Coin"), 1U);

    GameObject* again = pool.Spawn("Prefabs/Coin", &parent);
    EXPECT_EQ(again, first);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->Parent(), &parent);
    EXPECT_EQ(Transform::Of(*again).localPosition(), (engine::ui::Vec3{1, 2, 0}));
    // A single Awake shows it is the same object; reuse appears only as a disable followed by an
    // enable.
    EXPECT_THAT(journal,
                ElementsAre("Coin.Awake", "Coin.OnEnable", "Coin.OnDisable", "Coin.OnEnable"));

    // The first coin is still in use, so the pool has none to offer and must build another.
    GameObject* second = pool.Spawn("Prefabs/Coin");
    EXPECT_NE(second, first);
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolTest, LiveOriginalsAreTemplatesWhileTheyLive) {
    GameObject& original = GameObject::Create("Star");
    Transform::Of(original);
    GameObject& copy = pool.Spawn(original);
    EXPECT_NE(&copy, &original);
    pool.Despawn(copy);
    // Keeping the copy twice would let two later spawns receive the same object.
    pool.Despawn(copy);  // twice is once
    EXPECT_EQ(pool.AvailableCount(original), 1U);
    EXPECT_EQ(&pool.Spawn(original), &copy);
}

TEST_F(ObjectPoolTest, KeptObjectsDestroyedElsewhereAreSkipped) {
    GameObject* coin = pool.Spawn("Prefabs/Coin");
    pool.Despawn(*coin);
    engine::DestroyImmediate(*coin);
    EXPECT_EQ(pool.AvailableCount("Prefabs/Coin"), 0U);
    GameObject* fresh = pool.Spawn("Prefabs/Coin");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_EQ(made, 2);
}

TEST_F(ObjectPoolTest, ForeignObjectsAndMissingTemplatesAreRefused) {
    engine::log::Capture capture;
    GameObject& stranger = GameObject::Create("Stranger");
    // Turns false once the object is destroyed, so it can be tested safely afterwards.
    const engine::Ref<GameObject> watch(stranger);
    pool.Despawn(stranger);
    world.StepFrames(1);
    EXPECT_FALSE(watch);
    EXPECT_EQ(pool.Spawn("Prefabs/Missing"), nullptr);
    // Exactly one warning is expected for the whole test, both refusals included.
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1U);
}

TEST_F(ObjectPoolTest, ClearDestroysKeptObjects) {
    GameObject* coin = pool.Spawn("Prefabs/Coin");
    pool.Despawn(*coin);
    pool.Clear();
    world.StepFrames(1);
    EXPECT_EQ(pool.AvailableCount("Prefabs/Coin"), 0U);
    EXPECT_THAT(journal, testing::Contains("Coin.OnDestroy"));
}

}  // namespace
