/*
 * Exercises the covers shown during a scene switch and the bridge that passes requests to a
 * hosting web page. The cover tests build a small object tree, post a notification by name to show
 * the cover, load a scene, and step the world's clock to see the fades end and the object go. The
 * bridge tests compare the answers given with no page against those given once a recording page is
 * installed. There the handler object's name is the link: the bridge renames the object and sends
 * the page that same name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/AppTestSupport.h"
#include "app/core/NotificationCenter.h"
#include "app/scenes/TransitionUI.h"
#include "app/web/TarvoBridge.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweens.h"

namespace zentorra {
namespace {

class TransitionTest : public testing::AppFixture {
protected:
    // Lobby is loaded first so that a later load of Machine is a real change of scene. Log echo is
    // not a member of the fixture, so the destructor has to turn it back on.
    TransitionTest() {
        engine::log::SetEcho(false);
        engine::SceneManager::RegisterScene("Lobby", [] {});
        engine::SceneManager::RegisterScene("Machine", [] {});
        engine::SceneManager::LoadScene("Lobby");
    }
    ~TransitionTest() override { engine::log::SetEcho(true); }

    // Keeps the object inactive until the target, panel and scale lists are filled, so whatever
    // the component does on activation finds its setup complete.
    TransitionUI& Make(bool machineOnly) {
        engine::GameObject& object = engine::GameObject::Create("Transition");
        object.SetActive(false);
        auto& transition = object.AddComponent<TransitionUI>();
        transition.machineToMachine = machineOnly;
        engine::GameObject& cover = engine::GameObject::Create("Cover");
        cover.SetParent(&object);
        // Starts hidden, so a later ActiveSelf() of true can be credited to the announcement.
        cover.SetActive(false);
        transition.target = cover;
        engine::GameObject& panel = engine::GameObject::Create("CoverPanel");
        panel.SetParent(&object);
        transition.panelsToFadeOut.emplace_back(panel.AddComponent<engine::ui::UIPanel>());
        engine::GameObject& logo = engine::GameObject::Create("Logo");
        logo.SetParent(&object);
        engine::ui::Transform::Of(logo);
        transition.objectsToScaleOut.emplace_back(logo);
        object.SetActive(true);
        return transition;
    }
    static void Announce(const char* name) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationName(name));
    }
};

// The menu announcement must come first: once the cover is up, isActivated could no longer show
// that the menu was ignored.
TEST_F(TransitionTest, AMachineOnlyCoverShowsWhenAMachineIsEnteredNotForTheMenu) {
    auto& transition = Make(true);
    Announce("OnMenuLoadingSoon");
    EXPECT_FALSE(transition.isActivated);
    Announce("OnLevelLoadingSoon");
    EXPECT_TRUE(transition.isActivated);
    EXPECT_TRUE(transition.target->ActiveSelf());
}

// The menu announcement is the one the flag filters out in the test above, so it alone tells the
// two settings apart.
TEST_F(TransitionTest, ACoverWithoutTheFlagShowsForBothSwitches) {
    auto& transition = Make(false);
    Announce("OnMenuLoadingSoon");
    EXPECT_TRUE(transition.isActivated);
}

// Held through a Ref because the transition is destroyed during the test and the Ref then tests
// false. Counted from the load, it is alive at 1.3 + 2.5 = 3.8 s and gone at 4.1 s.
TEST_F(TransitionTest, TheCoverSurvivesTheSwitchFadesAndGoesAfterItsTime) {
    const engine::Ref<TransitionUI> transition(Make(false));
    Announce("OnLevelLoadingSoon");
    // Sets the two possible clocks apart: a lifetime of about 4 s counted from the announcement
    // would be over by 3 + 1.3 + 2.5 = 6.8 s, where the cover is still expected.
    world.RunFor(3);
    EXPECT_TRUE(transition) << "counted from the load, not from the announcement";
    engine::SceneManager::LoadScene("Machine");
    ASSERT_TRUE(transition);
    world.RunFor(1.3);
    // Both tweens must have finished by 1.3 s. Alpha ends at 0, but the scale stops just above it
    // at 0.005.
    EXPECT_NEAR(transition->panelsToFadeOut[0]->alpha(), 0.0F, 1e-4F);
    EXPECT_NEAR(engine::ui::Transform::Of(*transition->objectsToScaleOut[0]).localScale().x, 0.005F,
                1e-4F);
    world.RunFor(2.5);
    EXPECT_TRUE(transition);
    world.RunFor(0.3);
    EXPECT_FALSE(transition);
}

TEST_F(TransitionTest, TheSimpleCoverShowsOnEitherAnnouncement) {
    engine::GameObject& object = engine::GameObject::Create("Simple");
    object.SetActive(false);
    auto& simple = object.AddComponent<SimpleTransitionUI>();
    engine::GameObject& cover = engine::GameObject::Create("Cover");
    cover.SetActive(false);
    cover.SetParent(&object);
    simple.objToActivate = cover;
    object.SetActive(true);
    const engine::Ref<SimpleTransitionUI> ref(simple);
    Announce("OnMenuLoadingSoon");
    // The cover is read before the load, through a plain reference to a child of the object that
    // is about to go; afterwards only the Ref is asked.
    EXPECT_TRUE(cover.ActiveSelf());
    engine::SceneManager::LoadScene("Machine");
    world.RunFor(4.1);
    EXPECT_FALSE(ref);
}

// Reports itself available and flattens each call into one line of text, so a test can compare
// url, method, body and thread name in a single string.
class FakePage : public WebHostPage {
public:
    bool Available() const override { return true; }
    void Send(const std::string& url, const std::string& type, const std::string& json,
              const std::string& thread) override {
        calls.push_back("Send " + url + " " + type + " " + json + " " + thread);
    }
    void Purchase(const std::string& tag, const std::string& thread) override {
        calls.push_back("Purchase " + tag + " " + thread);
    }
    std::vector<std::string> calls;
};

// A refused request must leave the handler's name alone, since renaming belongs to a request that
// was really handed over.
TEST_F(TransitionTest, TheDesktopHasNoWebHost) {
    EXPECT_FALSE(TarvoBridge::IsAvailable());
    engine::GameObject& handler = engine::GameObject::Create("Handler");
    EXPECT_FALSE(TarvoBridge::Send("/api/users", "POST", engine::Json(), handler));
    EXPECT_EQ(TarvoBridge::Purchase("credits_1", nullptr), nullptr);
    EXPECT_EQ(handler.Name(), "Handler");
}

TEST_F(TransitionTest, APageGetsTheRequestUnderAFreshThreadName) {
    auto page = std::make_shared<FakePage>();
    TarvoBridge::SetPage(page);
    engine::GameObject& handler = engine::GameObject::Create("Handler");
    engine::JsonObject body;
    body.Set("level", engine::Json(3));
    ASSERT_TRUE(TarvoBridge::Send("/api/users/7", "PUT", engine::Json(body), handler));
    const std::string& thread = handler.Name();
    // 8 is the length of "nthread_". The character search below starts at the same offset, because
    // the underscore is not in the allowed set.
    ASSERT_EQ(thread.size(), 8 + TarvoBridge::kThreadNameLength);
    EXPECT_TRUE(thread.starts_with("nthread_"));
    EXPECT_EQ(thread.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz", 8),
              std::string::npos);
    EXPECT_THAT(page->calls,
                ::testing::ElementsAre("Send /api/users/7 PUT {\"level\":3} " + thread));

    // A purchase answers with an object whose name is the thread the page was given, and the
    // bridge remembers the caller's handler separately.
    engine::GameObject* answer = TarvoBridge::Purchase("credits_1", &handler);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(page->calls.back(), "Purchase credits_1 " + answer->Name());
    EXPECT_EQ(TarvoBridge::LastPurchaseBridge(), &handler);
    EXPECT_NE(TarvoBridge::NewThreadName(), TarvoBridge::NewThreadName());
}

}  // namespace
}  // namespace zentorra
