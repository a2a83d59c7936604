/*
 * Steps a headless world frame by frame and compares the hooks written to a journal with the
 * expected order. Awake and OnEnable are recorded as soon as a component becomes active, while
 * Start, Update and LateUpdate come from stepping frames. The tests then disturb that order by
 * disabling, destroying, spawning or throwing, also in the middle of an update. Most of them clear
 * the journal after their set-up so that the comparison covers just the step in question.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using engine::Ref;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Probe;

class Lifecycle : public testing::Test {
protected:
    testing_support::QuietLog log;
    Journal journal;  // outlives the world, whose teardown still writes to it
    HeadlessWorld world;

    // Creates an object with one Probe. The parent is set before the component is added, so under
    // an inactive parent the Probe does not wake; in the other order it would wake first as a
    // top-level object.
    Probe& Add(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        if (parent != nullptr) object.SetParent(parent);
        return object.AddComponent<Probe>(journal);
    }
};

TEST_F(Lifecycle, HooksRunInTheirPhasesAndStartComesBeforeTheFirstUpdate) {
    Add("A");
    Add("B");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    journal.clear();
    world.StepFrames(1);
    // A phase is finished for all objects before the next one begins, so B has started before A's
    // first Update.
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                     "B.LateUpdate"));
    journal.clear();
    world.StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(Lifecycle, ComponentsOfOneObjectWakeInOrderEachAwakeFollowedByItsOnEnable) {
    GameObject& object = GameObject::Create("Box");
    // Deactivated while still empty, so that both components wait and wake together in the one
    // SetActive call below.
    object.SetActive(false);
    object.AddComponent<Probe>(journal);
    object.AddComponent<Probe>(journal);
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Box.Awake", "Box.OnEnable", "Box.Awake", "Box.OnEnable"));
}

TEST_F(Lifecycle, ActivatingAParentWakesItsSubtreeParentFirst) {
    GameObject& root = GameObject::Create("Root");
    root.SetActive(false);
    root.AddComponent<Probe>(journal);
    Add("Child", &root);
    // FindChild sees inactive children too. If it gave null, Add would make a top-level object,
    // which would wake at once.
    Probe& grandchild = Add("Grandchild", root.FindChild("Child"));
    Add("Second", &root);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(grandchild.gameObject().ActiveInHierarchy());
    root.SetActive(true);
    // The walk goes depth first: Grandchild wakes before Second, although Second is nearer to the
    // root.
    EXPECT_THAT(journal, ElementsAre("Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable",
                                     "Grandchild.Awake", "Grandchild.OnEnable", "Second.Awake",
                                     "Second.OnEnable"));
    journal.clear();
    root.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable",
                                     "Second.OnDisable"));
}

TEST_F(Lifecycle, TheEnabledFlagIsSeparateFromTheObjectsActivity) {
    GameObject& object = GameObject::Create("Obj");
    object.SetActive(false);
    Probe& probe = object.AddComponent<Probe>(journal);
    // Switched off before the object has ever been active, so activation brings Awake but neither
    // OnEnable nor Start.
    probe.SetEnabled(false);
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Obj.Awake"));
    EXPECT_FALSE(probe.IsActiveAndEnabled());
    world.StepFrames(2);
    EXPECT_THAT(journal, ElementsAre("Obj.Awake"));

    journal.clear();
    probe.SetEnabled(true);
    world.StepFrames(1);
    // Start was held back through the two frames spent disabled and comes now, before the first
    // Update.
    EXPECT_THAT(journal, ElementsAre("Obj.OnEnable", "Obj.Start", "Obj.Update", "Obj.LateUpdate"));

    journal.clear();
    object.SetActive(false);
    probe.SetEnabled(false);
    object.SetActive(true);
    // One entry for three changes: deactivating the object runs OnDisable, disabling the component
    // after that changes nothing further, and reactivating the object does not enable a component
    // whose own flag is off.
    EXPECT_THAT(journal, ElementsAre("Obj.OnDisable"));
}

// Changes one object makes to another from inside its Update.
class Meddler : public engine::Behaviour {
public:
    // What to do to the target, except that DestroySelfImmediate removes the Meddler's own object
    // and Spawn makes a new one.
    enum class Act { Deactivate, Destroy, DestroyImmediate, DestroySelfImmediate, Spawn };
    Meddler(Act act, Ref<GameObject> target, Journal& journal)
        : act_(act), target_(target), journal_(journal) {}

protected:
    void Update() override {
        if (done_) return;
        // Set before acting, because the action may destroy this very object; nothing after the
        // switch touches a member. The flag also keeps the second frame from repeating the action,
        // such as spawning twice.
        done_ = true;
        switch (act_) {
            case Act::Deactivate:
                target_->SetActive(false);
                break;
            case Act::Destroy:
                engine::Destroy(*target_);
                break;
            case Act::DestroyImmediate:
                engine::DestroyImmediate(*target_);
                break;
            case Act::DestroySelfImmediate:
                engine::DestroyImmediate(gameObject());
                break;
            case Act::Spawn:
                GameObject::Create("Spawned").AddComponent<Probe>(journal_);
                break;
        }
    }

private:
    Act act_;
    Ref<GameObject> target_;
    Journal& journal_;
    bool done_ = false;
};

struct MeddleCase {
    const char* name;
    Meddler::Act act;
    std::vector<std::string> frameOne;  // what the journal shows after the first frame
    // Whether a Ref to the target's Probe still resolves after the first frame.
    bool targetAliveAfter;
};

// Inherits the journal and world from Lifecycle, so each case runs in a world of its own.
class Meddling : public Lifecycle, public testing::WithParamInterface<MeddleCase> {};

TEST_P(Meddling, ChangesMadeDuringUpdateAreSafeAndTakeEffectAsDocumented) {
    const MeddleCase& c = GetParam();
    // The object exists before the meddler's, but its Probe is added later: update order follows
    // the components, not their objects.
    GameObject& targetObject = GameObject::Create("Target");
    GameObject::Create("Meddler").AddComponent<Meddler>(c.act, Ref<GameObject>(targetObject),
                                                        journal);
    // Added after the meddler, so it comes after it in the update order.
    const Ref<Probe> targetRef(targetObject.AddComponent<Probe>(journal));
    // Drops the Awake and OnEnable written when the Probe was added, so the expected lists begin
    // with Start.
    journal.clear();
    world.StepFrames(1);
    EXPECT_EQ(journal, c.frameOne);
    EXPECT_EQ(static_cast<bool>(targetRef), c.targetAliveAfter);
    world.StepFrames(1);  // and nothing goes wrong afterwards (checked under the sanitizers)
}

// Start runs for all before the first Update, so "Target.Start" opens each list. The meddler then
// acts ahead of the target's Update, which is why that entry is absent when the target is
// deactivated or destroyed and present when it is left alone. The names given by the last argument
// must be unique and alphanumeric for GoogleTest.
INSTANTIATE_TEST_SUITE_P(
    DuringUpdate, Meddling,
    testing::Values(
        MeddleCase{
            "Deactivate", Meddler::Act::Deactivate, {"Target.Start", "Target.OnDisable"}, true},
        // A deferred destroy takes the target out of the game at once; the hooks come at the end.
        MeddleCase{"Destroy",
                   Meddler::Act::Destroy,
                   {"Target.Start", "Target.OnDisable", "Target.OnDestroy"},
                   false},
        MeddleCase{"DestroyImmediate",
                   Meddler::Act::DestroyImmediate,
                   {"Target.Start", "Target.OnDisable", "Target.OnDestroy"},
                   false},
        MeddleCase{"DestroySelfImmediate",
                   Meddler::Act::DestroySelfImmediate,
                   {"Target.Start", "Target.Update", "Target.LateUpdate"},
                   true},
        // Made during Update: it wakes at once and starts in the next frame.
        MeddleCase{"Spawn",
                   Meddler::Act::Spawn,
                   {"Target.Start", "Spawned.Awake", "Spawned.OnEnable", "Target.Update",
                    "Target.LateUpdate"},
                   true}),
    [](const testing::TestParamInfo<MeddleCase>& param) { return param.param.name; });

TEST_F(Lifecycle, ADeferredDestroyLeavesTheGameAtOnceAndTheRefEmptiesInTheDestroyPhase) {
    Probe& probe = Add("Doomed");
    const Ref<Probe> ref(probe);
    const Ref<GameObject> objectRef(probe.gameObject());
    world.StepFrames(1);
    journal.clear();
    engine::Destroy(probe.gameObject());
    // The object is marked but not yet freed, so references still resolve although searches
    // already pass it over.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(probe.IsDestroying());
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(engine::Find("Doomed"), nullptr);
    world.StepFrames(1);
    // No Update or LateUpdate appears, even though the destroy phase comes at the end of the
    // frame.
    EXPECT_THAT(journal, ElementsAre("Doomed.OnDisable", "Doomed.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsSubtreeAndDetachesIt) {
    Probe& parent = Add("Parent");
    Probe& child = Add("Child", &parent.gameObject());
    GameObject& keeper = GameObject::Create("Keeper");
    parent.gameObject().SetParent(&keeper);
    const Ref<Probe> childRef(child);
    journal.clear();
    engine::DestroyImmediate(parent.gameObject());
    // The whole subtree is disabled before any of it is destroyed, so in OnDisable a component can
    // still reach the others. No frame is stepped: the hooks run inside the call.
    EXPECT_THAT(journal, ElementsAre("Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy",
                                     "Child.OnDestroy"));
    EXPECT_FALSE(childRef);
    // The destroyed object also leaves the child list of a parent that lives on.
    EXPECT_EQ(keeper.ChildCount(), 0u);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObjectAndItsOtherComponents) {
    GameObject& object = GameObject::Create("Obj");
    Probe& first = object.AddComponent<Probe>(journal);
    Probe& second = object.AddComponent<Probe>(journal);
    world.StepFrames(1);
    journal.clear();
    engine::Destroy(first);
    EXPECT_EQ(object.GetComponent<Probe>(), &second);
    world.StepFrames(1);
    // Both probes write the same name. The updates are the second one's, as the first is already
    // out of the game; the last two entries are the first one's, from the end of the frame.
    EXPECT_THAT(journal,
                ElementsAre("Obj.Update", "Obj.LateUpdate", "Obj.OnDisable", "Obj.OnDestroy"));
    EXPECT_EQ(object.GetComponents<Probe>().size(), 1u);
}

TEST_F(Lifecycle, OnDestroyRunsOnlyForBehavioursThatWoke) {
    GameObject& object = GameObject::Create("Sleeper");
    object.SetActive(false);
    object.AddComponent<Probe>(journal);
    // The object was never active, so Awake never ran and there is nothing for OnDestroy to undo.
    engine::DestroyImmediate(object);
    EXPECT_TRUE(journal.empty());
}

// Fails in Update, so each frame it takes part in raises one exception.
class Thrower : public engine::Behaviour {
protected:
    void Update() override { throw std::runtime_error("broken"); }
};

TEST_F(Lifecycle, AHookThatThrowsIsLoggedAndTheOthersStillRun) {
    GameObject::Create("Bad").AddComponent<Thrower>();
    Add("Good");
    journal.clear();
    world.StepFrames(1);
    // Bad was created first, so its failure comes before Good's Update and must not cut the phase
    // short or skip LateUpdate.
    EXPECT_THAT(journal, ElementsAre("Good.Start", "Good.Update", "Good.LateUpdate"));
    EXPECT_TRUE(log.capture.Contains("Exception in Update of Bad: broken"));
    EXPECT_EQ(log.capture.Count(engine::log::Level::Exception), 1u);
}

TEST_F(Lifecycle, PauseAndQuitReachEveryAwakeBehaviourOnActiveObjectsEnabledOrNot) {
    Probe& enabled = Add("On");
    // Added while enabled, so it has woken before it is switched off. The hidden one below has
    // woken too, but its object is inactive and it gets no call.
    Add("Off").SetEnabled(false);
    Probe& hidden = Add("Hidden");
    hidden.gameObject().SetActive(false);
    journal.clear();
    world.Pause(true);
    world.Pause(false);
    world.Quit();
    // Each notice goes to all receivers before the next is sent, in creation order.
    EXPECT_THAT(journal, ElementsAre("On.Pause", "Off.Pause", "On.Resume", "Off.Resume", "On.Quit",
                                     "Off.Quit"));
    EXPECT_TRUE(engine::Application::IsQuitting());
    EXPECT_TRUE(enabled.IsActiveAndEnabled());
}

TEST_F(Lifecycle, TheWorldTearsEverythingDownWhenItEnds) {
    // Declared outside the block because the inner world still writes to it while being torn down.
    Journal teardown;
    Ref<GameObject> ref;
    {
        HeadlessWorld inner;
        ref = GameObject::Create("Inner");
        ref->AddComponent<Probe>(teardown);
        // The newest world becomes the current engine, so Create put the object there and not in
        // the fixture's world. When the block ends, the outer engine is current again.
        EXPECT_EQ(engine::Engine::Current(), &inner.GetEngine());
    }
    EXPECT_THAT(teardown,
                ElementsAre("Inner.Awake", "Inner.OnEnable", "Inner.OnDisable", "Inner.OnDestroy"));
    // The reference outlives its whole world and reads as empty instead of dangling.
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::Engine::Current(), &world.GetEngine());
}

}  // namespace
