/*
 * Checks the two ways of instantiating: from a factory registered under a path, and by copying a
 * live object. Counter can be cloned and counts its wakes, while Fixed cannot be cloned, so
 * together they show what a copy carries over and what it leaves out. The fixture captures the
 * log, since a missing template, a throwing factory and a component that cannot be copied are all
 * reported there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.h"
#include "engine/core/Find.h"
#include "engine/core/Templates.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using testing::ElementsAre;

// Cloneable takes the class itself as its first argument, which is what lets a live Counter be
// copied with its fields.
class Counter : public engine::Cloneable<Counter, engine::Behaviour> {
public:
    int count = 0;
    int wakes = 0;
    std::vector<std::int64_t> ticks;
    void Tick() { ticks.push_back(engine::Time::frameCount()); }

protected:
    void Awake() override { ++wakes; }
};

class Fixed : public engine::Behaviour {};

class Templates : public testing::Test {
protected:
    testing_support::QuietLog quiet;
    HeadlessWorld world;
};

TEST_F(Templates, ACopyKeepsTheNameLayerAndActiveStateItsFactoryGave) {
    engine::RegisterTemplate("Prefabs/Window", [](GameObject& root) {
        root.SetLayer(8);
        // Switched off before the component is added, so Counter does not wake until the test
        // activates the copy.
        root.SetActive(false);
        root.AddComponent<Counter>();
        GameObject& label = GameObject::Create("Label");
        label.SetParent(&root);
        label.SetTag("Caption");
    });
    GameObject& parent = GameObject::Create("Parent");
    GameObject* copy = engine::Instantiate("Prefabs/Window", &parent);
    ASSERT_NE(copy, nullptr);
    // The name is the last part of the template's path.
    EXPECT_EQ(copy->Name(), "Window");
    EXPECT_EQ(copy->Layer(), 8);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), &parent);
    EXPECT_EQ(copy->FindChild("Label")->Tag(), "Caption");
    Counter* counter = copy->GetComponent<Counter>();
    EXPECT_EQ(counter->wakes, 0) << "a template saved inactive does not wake";
    copy->SetActive(true);
    EXPECT_EQ(counter->wakes, 1);
    EXPECT_NE(engine::Instantiate("Prefabs/Window"), copy);
}

TEST_F(Templates, AMissingOrFailingTemplateGivesNothingAndLeavesNothing) {
    EXPECT_EQ(engine::Instantiate("Prefabs/None"), nullptr);
    EXPECT_TRUE(quiet.capture.Contains("Instantiate: no template at Prefabs/None"));
    engine::RegisterTemplate("Prefabs/Broken", [](GameObject& root) {
        root.AddComponent<Counter>();
        throw std::runtime_error("bad factory");
    });
    EXPECT_EQ(engine::Instantiate("Prefabs/Broken"), nullptr);
    EXPECT_TRUE(quiet.capture.Contains("Instantiate Prefabs/Broken failed: bad factory"));
    // The factory had already added a Counter when it threw, so finding none shows that the
    // half-built object was removed.
    EXPECT_EQ(engine::FindObjectOfType<Counter>(true), nullptr);
}

TEST_F(Templates, ACopyOfALiveObjectCopiesFieldsAndChildrenButNotRoutinesOrCalls) {
    GameObject& original = GameObject::Create("Stat");
    original.SetTag("PlayerCreditsStatView");
    original.SetLayer(3);
    Counter& counter = original.AddComponent<Counter>();
    counter.count = 42;
    // This schedule belongs to the original alone: the copy must report no pending calls and never
    // tick.
    counter.InvokeRepeating("tick", &Counter::Tick, 0.1, 0.1);
    original.AddComponent<Fixed>();
    GameObject& child = GameObject::Create("Digits");
    child.SetParent(&original);
    child.SetActive(false);

    GameObject& copy = engine::Instantiate(original);
    EXPECT_EQ(copy.Name(), "Stat");
    EXPECT_EQ(copy.Tag(), "PlayerCreditsStatView");
    EXPECT_EQ(copy.Layer(), 3);
    EXPECT_EQ(copy.Parent(), nullptr);
    ASSERT_EQ(copy.ChildCount(), 1u);
    EXPECT_FALSE(copy.Child(0)->ActiveSelf());
    Counter* copied = copy.GetComponent<Counter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &counter);
    EXPECT_EQ(copied->count, 42);
    // The original woke once, so the copied field starts at 1 and the copy's own Awake raises it
    // to 2.
    EXPECT_EQ(copied->wakes, 2) << "the field is copied, then the copy wakes as a new behaviour";
    EXPECT_FALSE(copied->IsInvoking());
    EXPECT_EQ(copy.GetComponent<Fixed>(), nullptr);
    EXPECT_TRUE(quiet.capture.Contains("Instantiate: a component of Stat cannot be copied"));
    world.StepFrames(2, 0.1);
    // The first call is due at 0.1 s and the next at 0.2 s, which are frames 1 and 2 at this step.
    EXPECT_THAT(counter.ticks, ElementsAre(1, 2));
    EXPECT_TRUE(copied->ticks.empty());
}

}  // namespace
