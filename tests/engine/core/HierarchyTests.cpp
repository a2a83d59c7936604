/*
 * Builds a small tree of objects and checks what depends on its shape: paths, reparenting,
 * activity inherited from ancestors, and look-ups of components and objects. The tree is rebuilt
 * for each test, so tests are free to move, deactivate or destroy parts of it. Look-ups skip what
 * is inactive in the hierarchy unless asked not to, whereas walking to a named child ignores
 * activity.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/HeadlessWorld.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using testing::ElementsAre;

class Marker : public engine::Behaviour {};
class Other : public engine::Behaviour {};

class Hierarchy : public testing::Test {
protected:
    testing_support::QuietLog quiet;
    HeadlessWorld world;
    // Root { A { A1 }, B }
    GameObject& root = GameObject::Create("Root");
    // The members are built from top to bottom, so a parent must be declared before its children.
    // A also comes before B, which fixes the sibling order that the index and search tests rely
    // on.
    GameObject& a = Child("A", root);
    GameObject& a1 = Child("A1", a);
    GameObject& b = Child("B", root);

    static GameObject& Child(const std::string& name, GameObject& parent) {
        GameObject& child = GameObject::Create(name);
        child.SetParent(&parent);
        return child;
    }
};

TEST_F(Hierarchy, PathsAndChildLookupsFollowTheTree) {
    EXPECT_EQ(a1.Path(), "Root/A/A1");
    EXPECT_EQ(&a1.Root(), &root);
    EXPECT_EQ(root.FindChild("A/A1"), &a1);
    // Each step of a path looks at direct children, so a grandchild is not found by its bare name.
    EXPECT_EQ(root.FindChild("A1"), nullptr);
    EXPECT_EQ(root.FindChild("A/Nope"), nullptr);
    b.SetActive(false);
    EXPECT_EQ(root.FindChild("B"), &b);
    EXPECT_EQ(root.Child(1), &b);
    // Root has two children, so index 2 is just past the end and gives null.
    EXPECT_EQ(root.Child(2), nullptr);
    EXPECT_TRUE(a1.IsDescendantOf(root));
    EXPECT_FALSE(root.IsDescendantOf(a1));
}

TEST_F(Hierarchy, ReparentingThatWouldMakeACycleIsRefused) {
    // A1 lies below A, so this would close a loop. A refusal returns false and leaves the old
    // parent in place, as it does for an object set under itself.
    EXPECT_FALSE(a.SetParent(&a1));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.Parent(), &root);
    EXPECT_TRUE(quiet.capture.Contains("SetParent refused: Root/A/A1 is inside Root/A"));
    EXPECT_TRUE(a1.SetParent(&b));
    // The move updates both lists: A1 joins B's children and leaves A's.
    EXPECT_THAT(b.Children(), ElementsAre(&a1));
    EXPECT_TRUE(a.Children().empty());
}

TEST_F(Hierarchy, ADetachedObjectStaysInItsScene) {
    const std::string scene = root.SceneName();
    a.Detach();
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(a.SceneName(), scene);
    // Detaching cuts the link above A but keeps its own subtree, so the path now starts at A.
    EXPECT_EQ(a1.Path(), "A/A1");
}

struct ActivityCase {
    bool root, a, a1;
    // The expected result, which is true when all three flags are.
    bool a1InHierarchy;
};

class Activity : public Hierarchy, public testing::WithParamInterface<ActivityCase> {};

TEST_P(Activity, AnObjectIsActiveInTheHierarchyOnlyWhenItAndEveryAncestorAre) {
    const ActivityCase& c = GetParam();
    root.SetActive(c.root);
    a.SetActive(c.a);
    a1.SetActive(c.a1);
    EXPECT_EQ(a1.ActiveInHierarchy(), c.a1InHierarchy);
    EXPECT_EQ(a1.ActiveSelf(), c.a1);
    // Moving it under an active top-level object follows the new parent.
    a1.SetParent(&b);
    // B starts under Root, so it is detached to take Root's flag out of the answer. In the case
    // {false, true, true}, A1 is inactive before the move and active after it.
    b.SetParent(nullptr);
    EXPECT_EQ(a1.ActiveInHierarchy(), c.a1);
}

// One case with all flags on, then one for each flag turned off alone, so each level is shown to
// be enough to deactivate A1.
INSTANTIATE_TEST_SUITE_P(Flags, Activity,
                         testing::Values(ActivityCase{true, true, true, true},
                                         ActivityCase{false, true, true, false},
                                         ActivityCase{true, false, true, false},
                                         ActivityCase{true, true, false, false}));

TEST_F(Hierarchy, ComponentLookupsInChildrenAndParentsHonourInactiveObjectsOnlyWhenAsked) {
    Marker& onA1 = a1.AddComponent<Marker>();
    Marker& onB = b.AddComponent<Marker>();
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &onB);
    // With inactive objects included, A's subtree is searched before B, so the marker on A1 wins.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &onA1);
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(), ElementsAre(&onB));
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(true), ElementsAre(&onA1, &onB));
    Marker& onRoot = root.AddComponent<Marker>();
    // The search starts at the object itself and climbs. A1 is inactive through A, so its own
    // marker is passed over and Root's is found; the call below includes inactive objects and
    // stops at A1.
    EXPECT_EQ(a1.GetComponentInParent<Marker>(), &onRoot);
    EXPECT_EQ(a1.GetComponentInParent<Marker>(true), &onA1);
    EXPECT_EQ(b.GetComponent<Other>(), nullptr);
    Other& added = b.GetOrAddComponent<Other>();
    EXPECT_EQ(&b.GetOrAddComponent<Other>(), &added);
}

TEST_F(Hierarchy, FindsSeeOnlyLiveActiveObjectsInCreationOrder) {
    Marker& first = a.AddComponent<Marker>();
    Marker& second = b.AddComponent<Marker>();
    a.SetTag("Reel");
    b.SetTag("Reel");
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), &first);
    EXPECT_THAT(engine::FindObjectsOfType<Marker>(), ElementsAre(&first, &second));
    EXPECT_THAT(engine::FindGameObjectsWithTag("Reel"), ElementsAre(&a, &b));
    EXPECT_EQ(engine::Find("Root/A/A1"), &a1);
    // A bare name matches at any depth here, unlike FindChild.
    EXPECT_EQ(engine::Find("A1"), &a1);
    a.SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), &second);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(true), &first);
    EXPECT_EQ(engine::FindWithTag("Reel"), &b);
    // A1's own flag is still on; it is hidden because its parent is inactive.
    EXPECT_EQ(engine::Find("A1"), nullptr);
    engine::Destroy(b);
    // No frame has run since Destroy, yet B is already out of the searches. A is inactive, so no
    // marker is left to find.
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
    EXPECT_TRUE(engine::FindGameObjectsWithTag("Reel").empty());
    // Objects without a tag of their own count as "Untagged", and Root is the first of them.
    EXPECT_EQ(engine::FindWithTag("Untagged"), &root);
}

}  // namespace
