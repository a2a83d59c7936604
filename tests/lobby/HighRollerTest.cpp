/*
 * Checks the lobby's high roller switch: the mode itself, the look it plays, the carousel it
 * pushes and the price it gives a machine. SwitchScene builds a small lobby around a
 * HighRollerManager, and ToggleHighRollerMode flips the mode, runs the tweens and particles, and
 * posts a change that the banner and the counter follow. The mode is static, so it outlives scenes
 * and has to be cleared after each test. Timing is checked in engine time with a margin on either
 * side, because the world moves in whole frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/fx/HingeJoint.h"
#include "engine/loop/Time.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/crosspromo/CrossPromotion.h"
#include "lobby/menus/HighRollerManager.h"
#include "slots/engine/SlotsEngine.h"
#include "slots/screen/BetPopupList.h"
#include "ui/carousel/UICarousel.h"

namespace zentorra {
namespace {

using engine::GameObject;

// Counts the mode's change notifications. It hears only those posted after it wakes, so it has to
// be in the scene before the switch is used.
class HighRollerPosts : public engine::Behaviour {
public:
    void Awake() override {
        ObserveNotification(*this, HighRollerManager::kOnHighRollerChange, &HighRollerPosts::Heard);
    }
    void Heard() { ++posts; }
    int posts = 0;
};

// A lobby with the switch: two toggle tweens, particles, a carousel on a frictionless hinge,
// a banner shown in the mode 0.5 s after the change and hidden at once after it.
struct SwitchScene {
    explicit SwitchScene(bool withCarousel) {
        GameObject& top = GameObject::Create("Lobby");
        for (const char* name : {"Background", "Title"}) {
            GameObject& object = GameObject::Create(name);
            object.SetParent(&top);
            object.AddComponent<engine::ui::UISprite>();
            auto& tween = object.AddComponent<engine::ui::TweenColor>();
            tween.from = {0, 0, 0, 1};
            tween.to = {1, 1, 1, 1};
            // The tweens rest at their end value and switched off, which is the look of the normal
            // mode. Turning the mode on plays them in reverse, and turning it off plays them
            // forward, back to a factor of 1.
            tween.SetTweenFactor(1);
            tween.SetEnabled(false);
            tweens.push_back(&tween);
        }
        manager = &top.AddComponent<HighRollerManager>();
        manager->toggleTweens = {tweens[0], tweens[1]};
        particles = &GameObject::Create("Sparkles").AddComponent<engine::ui::ParticleSystem>();
        manager->transitionParticles = particles;
        // Without this part `hinge` and the manager's carousel stay null, so tests that pass false
        // must not touch them.
        if (withCarousel) {
            GameObject& wheel = GameObject::Create("Carousel");
            hinge = &wheel.AddComponent<engine::fx::HingeJoint>();
            // With no drag the wheel keeps its speed between pushes, so a change of velocity can
            // be read as a push.
            hinge->angularDrag = 0;
            auto& carousel = wheel.AddComponent<UICarousel>();
            carousel.hingeJoint = hinge;
            manager->menuCarousel = &carousel;
        }
        banner = &GameObject::Create("Banner");
        auto& show = top.AddComponent<ActivateBasedOnHighRoller>();
        show.target = banner;
        // The banner belongs to the mode being on; with false it would belong to the normal lobby.
        show.state = true;
        show.showDelay = 0.5f;
        show.hideDelay = 0;
        posts = &GameObject::Create("Posts").AddComponent<HighRollerPosts>();
    }

    // Plain pointers to objects that the engine owns. The struct may go out of scope while the
    // scene lives on, but the pointers are dead once the objects are destroyed or another scene is
    // loaded.
    std::vector<engine::ui::TweenColor*> tweens;
    HighRollerManager* manager = nullptr;
    engine::ui::ParticleSystem* particles = nullptr;
    engine::fx::HingeJoint* hinge = nullptr;
    GameObject* banner = nullptr;
    HighRollerPosts* posts = nullptr;
};

class HighRollerTest : public testing::LobbyFixture {
protected:
    ~HighRollerTest() override { HighRollerManager::SetEnabled(false); }
    // Steps frames until that much engine time has passed since `from`.
    void StepTo(double from, double seconds) {
        while (engine::Time::time() - from < seconds - 1e-9) world.StepFrames(1);
    }
};

TEST_F(HighRollerTest, OnThenOffEndsOffWithTheTweensForwardTwoPostsAndTheBannerHidden) {
    SwitchScene scene(true);
    world.StepFrames(1);
    EXPECT_FALSE(scene.banner->ActiveSelf()) << "matched to the mode at once on entry";

    // Taken before the toggle, so the delays are measured from the change itself: 0.45 s and 0.55
    // s lie on either side of the banner's 0.5 s.
    const double on = engine::Time::time();
    scene.manager->ToggleHighRollerMode();
    EXPECT_TRUE(HighRollerManager::isEnabled());
    EXPECT_TRUE(HighRollerManager::isTransitioning());
    EXPECT_TRUE(scene.particles->isPlaying());
    for (auto* tween : scene.tweens) {
        EXPECT_EQ(tween->direction(), engine::ui::UITweener::Direction::Reverse);
        EXPECT_FLOAT_EQ(tween->duration, 1.2f);
    }
    StepTo(on, 0.45);
    EXPECT_FALSE(scene.banner->ActiveSelf()) << "shown 0.5 s after the change";
    StepTo(on, 0.55);
    EXPECT_TRUE(scene.banner->ActiveSelf());

    scene.manager->ToggleHighRollerMode();
    world.StepFrames(1);
    EXPECT_FALSE(scene.banner->ActiveSelf()) << "hidden at the next frame";
    // Long enough to outlast the 1.2 s transition, so the checks below see the settled state.
    world.StepFrames(120);
    EXPECT_FALSE(HighRollerManager::isEnabled());
    EXPECT_FALSE(HighRollerManager::isTransitioning());
    // One post for each toggle; the transition's end adds none.
    EXPECT_EQ(scene.posts->posts, 2);
    for (auto* tween : scene.tweens) {
        EXPECT_EQ(tween->direction(), engine::ui::UITweener::Direction::Forward);
        EXPECT_FLOAT_EQ(tween->tweenFactor(), 1.0f);
    }
    EXPECT_FALSE(scene.banner->ActiveSelf());
}

TEST_F(HighRollerTest, TheCarouselIsPushedForHalfTheTransitionAndSettlesForTheOtherHalf) {
    struct Case {
        bool turnOn;
        float sign;
    };
    for (const Case c : {Case{true, 1}, Case{false, -1}}) {
        // Starts from the opposite mode, so the single toggle below always moves into the mode
        // under test.
        HighRollerManager::SetEnabled(!c.turnOn);
        SwitchScene scene(true);
        // Only the switch turns the wheel: no snapping, no drag.
        scene.manager->menuCarousel->SetEnabled(false);
        world.StepFrames(1);
        // A lobby entered in the mode replays its look first; let that spin end.
        if (!c.turnOn) StepTo(engine::Time::time(), 1.3);
        ASSERT_FALSE(HighRollerManager::isTransitioning());
        // A baseline is needed because the wheel may still be turning: in the second case the
        // replay on entry has already pushed it, and nothing slows it down.
        const float before = scene.hinge->angularVelocity();
        const double start = engine::Time::time();
        scene.manager->ToggleHighRollerMode();
        float last = before;
        int pushedFrames = 0;
        while (engine::Time::time() - start < 1.3) {
            world.StepFrames(1);
            const double elapsed = engine::Time::time() - start;
            const float velocity = scene.hinge->angularVelocity();
            // An exact comparison is enough, as an unpushed wheel keeps its velocity unchanged.
            // The sign makes one check fit both directions: turning the mode off must lower the
            // velocity, and multiplying by -1 makes that change positive.
            if (velocity != last) {
                ++pushedFrames;
                EXPECT_GT(c.sign * (velocity - last), 0) << "pushed the mode's way at " << elapsed;
                // Half of the 1.2 s transition is 0.6 s; the extra 0.05 s allows for the frame
                // that steps across it.
                EXPECT_LE(elapsed, 0.65) << "no push after 0.6 s (" << c.turnOn << ")";
            }
            // Nothing is asserted between 1.15 s and the end of the loop, since the frame in which
            // the transition ends around 1.2 s is not fixed.
            if (elapsed < 1.15) {
                EXPECT_TRUE(HighRollerManager::isTransitioning()) << elapsed;
            }
            last = velocity;
        }
        // A single kick would also pass the direction check, so the push has to be spread over
        // many frames.
        EXPECT_GT(pushedFrames, 20) << c.turnOn;
        EXPECT_FALSE(HighRollerManager::isTransitioning()) << "swipes back at 1.2 s";
        // The second case builds a scene of its own in the same world, so the first one is removed
        // by hand and a frame is stepped before going on.
        for (auto* object : {&scene.manager->gameObject(), &scene.hinge->gameObject(), scene.banner,
                             &scene.posts->gameObject(), &scene.particles->gameObject()}) {
            engine::Destroy(*object);
        }
        world.StepFrames(1);
    }
}

TEST_F(HighRollerTest, WithoutACarouselTheLookAndThePostStillRunAndNothingTransitions) {
    SwitchScene scene(false);
    world.StepFrames(1);
    // The checks that follow run without a frame in between, so the post and the start of the look
    // have to happen inside this call.
    scene.manager->ToggleHighRollerMode();
    EXPECT_FALSE(HighRollerManager::isTransitioning());
    EXPECT_EQ(scene.posts->posts, 1);
    EXPECT_TRUE(scene.particles->isPlaying());
    EXPECT_EQ(scene.tweens[0]->direction(), engine::ui::UITweener::Direction::Reverse);
}

TEST_F(HighRollerTest, ALobbyReenteredInTheModeReplaysItsLookWithOnePost) {
    engine::SceneManager::RegisterScene("SwitchLobby", [] {
        testing::BuildScoredApp();
        // The struct is dropped as soon as the builder returns, and the test looks the objects up
        // again by type or name.
        SwitchScene scene(true);
    });
    engine::SceneManager::LoadScene("SwitchLobby");
    world.StepFrames(2);
    engine::FindObjectOfType<HighRollerManager>()->ToggleHighRollerMode();
    world.StepFrames(90);

    // Loading again makes a new counter that starts at 0, so the single post it reports belongs to
    // the replay and not to the earlier toggle.
    engine::SceneManager::LoadScene("SwitchLobby");
    world.StepFrames(1);
    auto* posts = engine::FindObjectOfType<HighRollerPosts>();
    ASSERT_NE(posts, nullptr);
    EXPECT_EQ(posts->posts, 1);
    EXPECT_TRUE(HighRollerManager::isEnabled());
    EXPECT_TRUE(engine::FindObjectOfType<engine::ui::ParticleSystem>()->isPlaying());
    for (auto* tween : engine::FindObjectsOfType<engine::ui::TweenColor>()) {
        EXPECT_EQ(tween->direction(), engine::ui::UITweener::Direction::Reverse);
    }
    world.StepFrames(40);
    EXPECT_TRUE(engine::Find("Banner")->ActiveSelf());
}

TEST_F(HighRollerTest, AMachineEnteredInTheModeCostsAHundredAndItsPriceReadsNoLimit) {
    InstallCrossPromotion();
    LevelManager& manager = testing::MakeLevelManager({testing::Machine("First")});
    SwitchScene scene(false);
    world.StepFrames(1);
    // The mode is switched on before the machine is entered, and the price is checked after entry.
    scene.manager->ToggleHighRollerMode();
    ASSERT_TRUE(manager.SetCurrentLevel("First", true));
    EXPECT_EQ(SlotsEngine::Instance()->machinePrice, engine::Decimal(100));

    player().SetCredits(1000000);
    struct Case {
        bool highRoller;
        bool noLimit;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        HighRollerManager::SetEnabled(c.highRoller);
        GameObject& object = GameObject::Create("Price");
        // The object is kept off until the text label and the price component are both in place,
        // so the price is worked out once, in the mode set for this case. A new object for each
        // case keeps the first text from being mistaken for the second.
        object.SetActive(false);
        auto& label = object.AddComponent<engine::ui::UILabel>();
        object.AddComponent<GamePriceLabel>();
        object.SetActive(true);
        EXPECT_EQ(label.text() == "NO LIMIT", c.noLimit) << label.text();
        engine::Destroy(object);
    }
}

}  // namespace
}  // namespace zentorra
