/*
 * Checks when scenes are built, woken, reported and torn down. The fixture registers three scenes
 * whose builders attach probes, and the probes write their callbacks to a shared journal, so most
 * checks compare the exact order of entries. A load asked for outside a frame runs at once, while
 * one asked for inside a frame waits for its end. Tests clear the journal after their setup so
 * that only the step under test is compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../core/Probe.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using engine::LoadSceneMode;
using engine::Ref;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Probe;
namespace Scenes = engine::SceneManager;

class SceneLoading : public testing::Test {
protected:
    // Registration order gives the build index, so LoadScene(0) means Lobby and the valid indices
    // are 0 to 2. The builders run at load time, not here, and reach the journal through this.
    SceneLoading() {
        Scenes::RegisterScene(
            "Lobby", [this] { GameObject::Create("LobbyRoot").AddComponent<Probe>(journal); });
        Scenes::RegisterScene("Game", [this] {
            GameObject& root = GameObject::Create("GameRoot");
            root.AddComponent<Probe>(journal);
            GameObject& child = GameObject::Create("Reel");
            child.SetParent(&root);
            child.AddComponent<Probe>(journal);
        });
        Scenes::RegisterScene(
            "Hud", [this] { GameObject::Create("HudRoot").AddComponent<Probe>(journal); });
    }

    testing_support::QuietLog quiet;
    // Probes hold a reference to this, so it is declared before world and is destroyed after it.
    Journal journal;
    HeadlessWorld world;
};

TEST_F(SceneLoading, TheFirstLoadBuildsWakesAndReportsLoadedExactlyOnce) {
    std::vector<std::string> heard;
    Scenes::AddSceneLoadedListener([&heard](const std::string& scene) { heard.push_back(scene); });
    EXPECT_EQ(Scenes::ActiveSceneName(), "");
    Scenes::LoadScene(0);
    // Start is absent here: it waits for the first frame, which the second half of the test steps.
    EXPECT_THAT(journal,
                ElementsAre("LobbyRoot.Awake", "LobbyRoot.OnEnable", "LobbyRoot.Loaded Lobby"));
    EXPECT_THAT(heard, ElementsAre("Lobby"));
    EXPECT_EQ(Scenes::ActiveSceneName(), "Lobby");
    journal.clear();
    world.StepFrames(1);
    EXPECT_THAT(journal,
                ElementsAre("LobbyRoot.Start", "LobbyRoot.Update", "LobbyRoot.LateUpdate"));
}

TEST_F(SceneLoading, ABuildersObjectsWakeAfterItReturnsSoTheyCanFindEachOther) {
    class Seeker : public engine::Behaviour {
    public:
        bool foundPartner = false;

    protected:
        // Gives true only if the Probe is already attached when this runs.
        void Awake() override { foundPartner = GetComponent<Probe>() != nullptr; }
    };
    Scenes::RegisterScene("Pair", [this] {
        GameObject& object = GameObject::Create("Pair");
        // Added before its partner on purpose. If components woke as they were added, Awake would
        // find no Probe and foundPartner would stay false.
        object.AddComponent<Seeker>();
        object.AddComponent<Probe>(journal);
    });
    Scenes::LoadScene("Pair");
    ASSERT_NE(engine::FindObjectOfType<Seeker>(), nullptr);
    EXPECT_TRUE(engine::FindObjectOfType<Seeker>()->foundPartner);
}

TEST_F(SceneLoading, ASingleLoadDestroysAllButTheKeptObjects) {
    Scenes::LoadScene("Lobby");
    Probe& kept = GameObject::Create("Kept").AddComponent<Probe>(journal);
    engine::DontDestroyOnLoad(kept.gameObject());
    GameObject& keptChild = GameObject::Create("KeptChild");
    // The child is attached after its parent was marked as kept, and still has to move to the kept
    // scene with it.
    keptChild.SetParent(&kept.gameObject());
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    const Ref<GameObject> lobby(engine::Find("LobbyRoot"));
    ASSERT_TRUE(lobby);
    journal.clear();
    Scenes::LoadScene("Game");
    EXPECT_FALSE(lobby);
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(keptChild.SceneName(), engine::kKeptSceneName);
    EXPECT_EQ(engine::Find("GameRoot/Reel")->SceneName(), "Game");
    // The old scene is gone before the new objects wake, and the loaded report comes last, to the
    // kept object first. No OnDisable or OnDestroy of Kept appears, so it was not touched in
    // between.
    EXPECT_THAT(journal,
                ElementsAre("LobbyRoot.OnDisable", "LobbyRoot.OnDestroy", "GameRoot.Awake",
                            "GameRoot.OnEnable", "Reel.Awake", "Reel.OnEnable", "Kept.Loaded Game",
                            "GameRoot.Loaded Game", "Reel.Loaded Game"));
}

// Asks once, from inside a frame, for both a destroy and a scene load, to show which of the two
// the end of the frame handles first.
class Loader : public engine::Behaviour {
public:
    Loader(Journal& journal, Ref<GameObject> doomed) : journal_(journal), doomed_(doomed) {}

protected:
    void Update() override {
        // Without the flag each further Update would ask again and dereference doomed_ after its
        // object is gone.
        if (asked_) return;
        asked_ = true;
        engine::Destroy(*doomed_);
        Scenes::LoadScene("Game");
        // Records the active scene right after the request; it still reads Lobby because the load
        // has only been queued.
        journal_.push_back("asked in " + Scenes::ActiveSceneName());
    }

private:
    Journal& journal_;
    Ref<GameObject> doomed_;
    bool asked_ = false;
};

TEST_F(SceneLoading, ALoadAskedForDuringAFrameRunsAtItsEndAfterTheDeferredDestroys) {
    Scenes::LoadScene("Lobby");
    GameObject& extra = GameObject::Create("Extra");
    extra.AddComponent<Probe>(journal);
    // Created last, so its Update follows those of the two probes; that is why Extra.Update still
    // appears in the journal.
    GameObject::Create("Loader").AddComponent<Loader>(journal, Ref<GameObject>(extra));
    journal.clear();
    world.StepFrames(1);
    // The destroyed object has no LateUpdate; the scene's objects have theirs before the load.
    EXPECT_THAT(journal,
                ElementsAre("LobbyRoot.Start", "Extra.Start", "LobbyRoot.Update", "Extra.Update",
                            "asked in Lobby", "LobbyRoot.LateUpdate", "Extra.OnDisable",
                            "Extra.OnDestroy", "LobbyRoot.OnDisable", "LobbyRoot.OnDestroy",
                            "GameRoot.Awake", "GameRoot.OnEnable", "Reel.Awake", "Reel.OnEnable",
                            "GameRoot.Loaded Game", "Reel.Loaded Game"));
    EXPECT_EQ(Scenes::ActiveSceneName(), "Game");
}

TEST_F(SceneLoading, AdditiveScenesLoadBesideTheActiveOneAndUnloadAlone) {
    Scenes::LoadScene("Lobby");
    Scenes::LoadScene("Hud", LoadSceneMode::Additive);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(Scenes::ActiveSceneName(), "Lobby");
    EXPECT_THAT(Scenes::LoadedScenes(), ElementsAre("Lobby", "Hud"));
    ASSERT_NE(engine::Find("HudRoot"), nullptr);
    EXPECT_EQ(engine::Find("HudRoot")->SceneName(), "Hud");
    EXPECT_TRUE(Scenes::UnloadScene("Hud"));
    EXPECT_EQ(engine::Find("HudRoot"), nullptr);
    EXPECT_NE(engine::Find("LobbyRoot"), nullptr);
    Scenes::LoadScene("Hud", LoadSceneMode::Additive);
    EXPECT_TRUE(Scenes::UnloadScene("Lobby"));
    // Unloading the active scene passes the role to the one still loaded.
    EXPECT_EQ(Scenes::ActiveSceneName(), "Hud");
    EXPECT_THAT(Scenes::LoadedScenes(), ElementsAre("Hud"));
}

TEST_F(SceneLoading, UnknownScenesAreRefusedWithALog) {
    EXPECT_FALSE(Scenes::LoadScene("Nowhere"));
    // Three scenes are registered, so 7 lies past the end and -1 before the start.
    EXPECT_FALSE(Scenes::LoadScene(7));
    EXPECT_FALSE(Scenes::LoadScene(-1));
    // Game is registered but was never loaded, which is a different refusal from an unknown name.
    EXPECT_FALSE(Scenes::UnloadScene("Game"));
    EXPECT_TRUE(quiet.capture.Contains("Scene 'Nowhere' is not in the build list"));
    EXPECT_TRUE(quiet.capture.Contains("Scene index 7 is not in the build list"));
    EXPECT_TRUE(quiet.capture.Contains("Scene 'Game' is not loaded"));
    EXPECT_EQ(Scenes::ActiveSceneName(), "");
}

TEST_F(SceneLoading, TimeSinceTheSceneLoadedRestartsOnSingleLoadsOnly) {
    // These 0.3 seconds pass before the load and must not count.
    world.StepFrames(3, 0.1);
    Scenes::LoadScene("Lobby");
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0, 1e-12);
    world.StepFrames(2, 0.1);
    Scenes::LoadScene("Hud", LoadSceneMode::Additive);
    world.StepFrames(1, 0.1);
    // Two frames before the additive load and one after it give 0.3; a restart at the Hud load
    // would give 0.1.
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.3, 1e-12);
}

TEST_F(SceneLoading, AListenerOwnedByADestroyedObjectIsDroppedAndOthersCanBeRemoved) {
    std::vector<std::string> heard;
    Probe& owner = GameObject::Create("Owner").AddComponent<Probe>(journal);
    // The owner has to survive the Lobby load, or its listener would be dropped before it heard
    // anything.
    engine::DontDestroyOnLoad(owner.gameObject());
    Scenes::AddSceneLoadedListener(
        [&heard](const std::string& s) { heard.push_back("owned " + s); },
        Ref<engine::Object>(owner));
    const auto id =
        Scenes::AddSceneLoadedListener([&heard](const std::string& s) { heard.push_back(s); });
    Scenes::LoadScene("Lobby");
    Scenes::RemoveSceneLoadedListener(id);
    // The owned listener is never removed by id; it goes because its owner is destroyed. The Game
    // load therefore adds nothing to heard.
    engine::DestroyImmediate(owner.gameObject());
    Scenes::LoadScene("Game");
    EXPECT_THAT(heard, ElementsAre("owned Lobby", "Lobby"));
}

}  // namespace
