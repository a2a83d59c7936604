/*
 * Checks three kinds of singleton components: one that must already be in a scene, one that
 * generates its own object and one that is copied from a registered template. The tests place,
 * destroy or unload objects and then ask Instance again, comparing the result and the log. They
 * also cover the limits: outside play or once quitting has begun, nothing new is made. The last
 * test builds two worlds in turn to show that no state passes between them.
 */
#include <gtest/gtest.h>

#include "app/core/MonoSingleton.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::GameObject;
using engine::HeadlessWorld;
using engine::log::Level;

class Board : public zentorra::MonoSingleton<Board> {
public:
    // Counts set-ups, so a test can see that the surviving instance was initialised exactly once.
    int inits = 0;
    void InitMonoSingleton() override { ++inits; }
};

class Dealer : public zentorra::MonoSingletonSelfGenerating<Dealer> {};

class Vault : public zentorra::MonoSingletonInstantiateFromResources<Vault> {};

class Singletons : public testing::Test {
protected:
    Singletons() { engine::log::SetEcho(false); }
    ~Singletons() override { engine::log::SetEcho(true); }
    // Declared before the world, so it is there while the world is built and still there while it
    // is torn down.
    engine::log::Capture log;
    HeadlessWorld world;
};

TEST_F(Singletons, ASecondMonoSingletonRemovesItselfWithTheLogLine) {
    Board& first = world.Spawn<Board>("First");
    Board& second = world.Spawn<Board>("Second");
    EXPECT_EQ(Board::Instance(), &first);
    EXPECT_TRUE(
        log.Contains("Second - Another instance of this MonoSingleton already exists (First)"));
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].level, Level::Warning);
    // The warning names the second object in its text but points to the first one as its context.
    EXPECT_EQ(log.Messages()[0].context, "First");
    // A Ref turns false when its object is destroyed. The plain reference could not be asked after
    // the frame.
    const engine::Ref<Board> secondRef(second);
    world.StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(first.inits, 1);
}

// Each load takes the previous board away, so a remembered instance must not be handed out again.
// In the empty scene the lookup finds nothing, and this kind of singleton does not make one: the
// answer is null.
TEST_F(Singletons, AMonoSingletonWhoseSceneIsUnloadedIsLookedUpAgain) {
    engine::SceneManager::RegisterScene("WithBoard",
                                        [] { GameObject::Create("B1").AddComponent<Board>(); });
    engine::SceneManager::RegisterScene("OtherBoard",
                                        [] { GameObject::Create("B2").AddComponent<Board>(); });
    engine::SceneManager::RegisterScene("Empty", [] {});
    engine::SceneManager::LoadScene("WithBoard");
    ASSERT_NE(Board::Instance(), nullptr);
    EXPECT_EQ(Board::Instance()->Name(), "B1");
    engine::SceneManager::LoadScene("OtherBoard");
    ASSERT_NE(Board::Instance(), nullptr);
    EXPECT_EQ(Board::Instance()->Name(), "B2");
    engine::SceneManager::LoadScene("Empty");
    EXPECT_EQ(Board::Instance(), nullptr);
}

struct SceneCountCase {
    int inScene;
    std::vector<std::string> logs;
    std::string instanceName;
};

class SelfGenerating : public Singletons, public testing::WithParamInterface<SceneCountCase> {};

TEST_P(SelfGenerating, FindsTheSceneObjectsOrMakesOne) {
    const SceneCountCase& c = GetParam();
    // The names D0, D1 and so on let the expected texts and the chosen instance be told apart.
    for (int i = 0; i < c.inScene; ++i) world.Spawn<Dealer>("D" + std::to_string(i));
    Dealer* dealer = Dealer::Instance();
    ASSERT_NE(dealer, nullptr);
    EXPECT_EQ(dealer->Name(), c.instanceName);
    std::vector<std::string> texts;
    for (const auto& message : log.Messages()) texts.push_back(message.text);
    EXPECT_EQ(texts, c.logs);
    EXPECT_EQ(Dealer::Instance(), dealer);
    // The lookup adds an object only when there is none and removes no surplus: 0 in the scene
    // gives 1, and 2 stay 2.
    EXPECT_EQ(engine::FindObjectsOfType<Dealer>().size(),
              static_cast<std::size_t>(std::max(c.inScene, 1)));
}

// With two dealers the last one listed, D1, becomes the instance, not the first.
INSTANTIATE_TEST_SUITE_P(
    Counts, SelfGenerating,
    testing::Values(
        // The made object's own wake finds nothing to report; the lookup logs nothing either.
        SceneCountCase{0, {}, "Dealer_(self-generated)"},
        SceneCountCase{1, {"instances[0] = D0 (this is okay)"}, "D0"},
        SceneCountCase{2, {"Dealer found: 2", "instances[0] = D0", "instances[1] = D1"}, "D1"}));

TEST_F(Singletons, ASelfGeneratingSingletonIsMadeAgainAfterItsObjectIsDestroyed) {
    Dealer* first = Dealer::Instance();
    ASSERT_NE(first, nullptr);
    engine::DestroyImmediate(first->gameObject());
    Dealer* second = Dealer::Instance();
    ASSERT_NE(second, nullptr);
    // Compared by name, since a new object may be given the address of the destroyed one.
    EXPECT_EQ(second->Name(), "Dealer_(self-generated)");
}

TEST_F(Singletons, NothingIsMadeOnceQuittingHasBegun) {
    world.Quit();
    EXPECT_EQ(Dealer::Instance(), nullptr);
    EXPECT_EQ(Vault::Instance(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<Dealer>().empty());
    // Refusing to make an instance while quitting is silent, unlike the refusal outside play,
    // which logs an error.
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(Singletons, AfterQuitTheOldInstanceIsReturnedWithoutASearch) {
    Dealer* dealer = Dealer::Instance();
    world.Quit();
    EXPECT_EQ(Dealer::Instance(), dealer);
}

TEST_F(Singletons, OutsidePlayNothingIsGenerated) {
    world.SetPlaying(false);
    EXPECT_EQ(Dealer::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Not generating at edit-time."));
    EXPECT_EQ(log.Count(Level::Error), 1u);
}

// A failed lookup is not remembered: two calls give two errors, and a template registered later
// can still be used.
TEST_F(Singletons, AMissingTemplateIsLoggedOnEveryCall) {
    EXPECT_EQ(Vault::Instance(), nullptr);
    EXPECT_EQ(Vault::Instance(), nullptr);
    EXPECT_EQ(log.Count(Level::Error), 2u);
    EXPECT_TRUE(log.Contains("Could not find Prefabs/Vault in resources."));
}

TEST_F(Singletons, ATemplateSingletonIsCopiedOnceAndNamed) {
    engine::RegisterTemplate("Prefabs/Vault", [](GameObject& root) {
        root.SetLayer(5);
        root.AddComponent<Vault>();
    });
    Vault* vault = Vault::Instance();
    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(vault->Name(), "Vault_(self-instantiated)");
    // The layer is set only by the template, so 5 proves that the instance is its copy and not a
    // bare new object.
    EXPECT_EQ(vault->gameObject().Layer(), 5);
    EXPECT_TRUE(log.Contains("MonoSingletonInstantiateFromResources<Vault> created."));
    EXPECT_EQ(log.Messages().back().context, "Vault_(self-instantiated)");
    EXPECT_EQ(Vault::Instance(), vault);
    EXPECT_EQ(engine::FindObjectsOfType<Vault>().size(), 1u);
}

TEST_F(Singletons, ATemplateWithoutTheTypeCannotBeCreatedAndLeavesNothing) {
    // The name gives the useless copy something to be searched by below.
    engine::RegisterTemplate("Prefabs/Vault", [](GameObject& root) { root.SetName("Empty"); });
    EXPECT_EQ(Vault::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("MonoSingletonInstantiateFromResources<Vault> could not be created!"));
    EXPECT_EQ(engine::Find("Empty"), nullptr);
}

TEST_F(Singletons, ATemplateSingletonInTheSceneIsFoundWithoutCopying) {
    Vault& placed = world.Spawn<Vault>("Placed");
    EXPECT_EQ(Vault::Instance(), &placed);
    EXPECT_TRUE(log.Messages().empty());
}

// Works without the fixture because it needs two worlds, one after the other. The first ends after
// quitting; if that state or the old instance were carried over, the second lookup would return
// null or the dead object.
TEST(SingletonState, DoesNotLeakFromOneWorldToTheNext) {
    engine::log::SetEcho(false);
    engine::Ref<Dealer> first;
    {
        HeadlessWorld world;
        first = Dealer::Instance();
        world.Quit();
    }
    HeadlessWorld world;
    Dealer* second = Dealer::Instance();
    EXPECT_FALSE(first);
    EXPECT_NE(second, nullptr);
    engine::log::SetEcho(true);
}

}  // namespace
