// The activation behaviours by family: timers, partners, and the platform, scene, level and
// purchaser filters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "ui/FeatureGate.h"
#include "ui/MoveToPosition.h"
#include "ui/OnEnableSetters.h"
#include "ui/PartnerActivation.h"
#include "ui/TimedActivation.h"
#include "ui/VisibilityFilters.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace zentorra {
namespace {

using engine::GameObject;

// Silences the log echo for the length of one test and turns it back on afterwards, so other
// fixtures in the same run find it on.
class Activation : public testing::AppFixture {
protected:
    Activation() { engine::log::SetEcho(false); }
    ~Activation() override { engine::log::SetEcho(true); }

    // Passing false lets a test add components and fill in their fields first; the later
    // SetActive(true) then enables them with the final values.
    static GameObject& Object(const std::string& name, bool active = true) {
        auto& object = GameObject::Create(name);
        object.SetActive(active);
        return object;
    }
    // One frame of 0.1 s, the unit in which the timelines below are counted.
    void Step() { world.StepFrames(1, 0.1); }
};

// --- timers ---

struct TimerCase {
    // Also used as the suffix of the generated test name, so it may hold letters, digits and
    // underscores only and must be unique within the table.
    const char* name;
    // Builds the behaviour on an object (inactive) and returns what to watch.
    std::function<GameObject&(GameObject& object)> build;
    // Seconds after enabling, and whether the watched object is active then.
    std::vector<std::pair<double, bool>> timeline;
};

class Timers : public Activation, public ::testing::WithParamInterface<TimerCase> {};

// Elapsed time runs on from one timeline entry to the next, so the entries must be in ascending
// order. An entry at 0.0 is checked straight after enabling, before any frame.
TEST_P(Timers, FollowTheirTimeline) {
    auto& object = Object("Timed", false);
    // The watched object need not be the one that carries the timer: the sequence case returns its
    // last item.
    GameObject& watched = GetParam().build(object);
    object.SetActive(true);
    double elapsed = 0;
    for (const auto& [at, active] : GetParam().timeline) {
        // The small tolerance absorbs rounding. Ten additions of 0.1 give slightly less than 1.0,
        // and without it an eleventh frame would run before the check at 1.0.
        while (elapsed + 1e-9 < at) {
            Step();
            elapsed += 0.1;
        }
        EXPECT_EQ(watched.ActiveSelf(), active) << GetParam().name << " at " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Timers,
    ::testing::Values(TimerCase{"DeactivateAfterDelay",
                                [](GameObject& o) -> GameObject& {
                                    // Four frames reach 0.4 s with the object still shown; the
                                    // fifth reaches the delay and must hide it.
                                    o.AddComponent<DeactivateAfterDelay>().delay = 0.5F;
                                    return o;
                                },
                                {{0.4, true}, {0.5, false}}},
                      TimerCase{"DisableSelfTimer",
                                [](GameObject& o) -> GameObject& {
                                    // The same boundary over a longer time: shown after nine
                                    // frames, hidden on the tenth.
                                    o.AddComponent<DisableSelfTimer>().time = 1;
                                    return o;
                                },
                                {{0.9, true}, {1.0, false}}},
                      TimerCase{"ActivateSequence",
                                [](GameObject& o) -> GameObject& {
                                    auto& sequence = o.AddComponent<ActivateSequence>();
                                    // The items are not hidden here, so the check at 0.0 also
                                    // proves that enabling the sequence hides them.
                                    for (int i = 0; i < 3; ++i) {
                                        auto& item = GameObject::Create("Item" + std::to_string(i));
                                        sequence.gameObjects.emplace_back(&item);
                                    }
                                    // The third item is watched. The interval keeps its default,
                                    // and being hidden at 0.8 s and shown at 0.9 s fits three
                                    // intervals of 0.3 s.
                                    return *sequence.gameObjects.back();
                                },
                                {{0.0, false}, {0.8, false}, {0.9, true}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Activation, ActivateSequenceShowsOneEveryIntervalAndHidesAllWhenDisabled) {
    auto& object = Object("Sequence", false);
    auto& sequence = object.AddComponent<ActivateSequence>();
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(&GameObject::Create("Item" + std::to_string(i)));
        sequence.gameObjects.emplace_back(items.back());
    }
    object.SetActive(true);
    // Six frames of 0.05 s make the first interval. The first item must be on and the second still
    // off, which shows that they come one by one.
    world.RunFor(0.3, 0.05);
    EXPECT_TRUE(items[0]->ActiveSelf());
    EXPECT_FALSE(items[1]->ActiveSelf());
    world.RunFor(0.3, 0.05);
    EXPECT_TRUE(items[1]->ActiveSelf());
    object.SetActive(false);
    // No frame runs after the owner is disabled, so the items must be hidden within SetActive
    // itself, including the two already shown.
    for (auto* item : items) EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(Activation, DisableColliderUntilTimeWithInverseTurnsTheTouchAreaOnThenOff) {
    auto& object = Object("Button", false);
    auto& collider = object.AddComponent<engine::ui::BoxCollider>();
    // Starts off so that the first check below can only pass if enabling the timer turned the
    // collider on.
    collider.SetEnabled(false);
    auto& timer = object.AddComponent<DisableColliderUntilTime>();
    timer.inverse = true;
    timer.time = 0.5F;
    object.SetActive(true);
    EXPECT_TRUE(collider.Enabled());
    // Five frames of 0.1 s bring the timer exactly to its time, when the inverse mode switches the
    // collider off again.
    world.RunFor(0.5, 0.1);
    EXPECT_FALSE(collider.Enabled());
}

TEST_F(Activation, DisableButtonAfterClickLocksTheTouchAreaForItsTime) {
    auto& object = Object("Button");
    auto& collider = object.AddComponent<engine::ui::BoxCollider>();
    object.AddComponent<DisableButtonAfterClick>().disabledSeconds = 1;
    // Delivers the click by message name, so no touch has to be simulated. The collider must be
    // locked at once, before any frame.
    object.SendMessage("OnClick");
    EXPECT_FALSE(collider.Enabled());
    // The lock lasts one second: still on after 0.9 s, released by the frame that reaches 1.0 s.
    world.RunFor(0.9, 0.1);
    EXPECT_FALSE(collider.Enabled());
    world.RunFor(0.1, 0.1);
    EXPECT_TRUE(collider.Enabled());
}

// Covers both directions. DisableSelf waits for its delay of 0.3 s, so the object survives 0.2 s
// and goes in the next frame, while EnableTarget shows its target immediately.
TEST_F(Activation, DisableSelfWhenToldAndEnableWhenTold) {
    auto& self = Object("Self");
    self.AddComponent<DisableSelfWhenTold>().delay = 0.3F;
    self.GetComponent<DisableSelfWhenTold>()->DisableSelf();
    world.RunFor(0.2, 0.1);
    EXPECT_TRUE(self.ActiveSelf());
    world.RunFor(0.1, 0.1);
    EXPECT_FALSE(self.ActiveSelf());

    auto& target = Object("Target", false);
    auto& enabler = Object("Enabler").AddComponent<EnableWhenTold>();
    enabler.target = &target;
    enabler.EnableTarget();
    EXPECT_TRUE(target.ActiveSelf());
}

// --- partners ---

struct PartnerCase {
    const char* name;
    // Need not differ from the expected end state. In ActivePartnersOnDisable the partner begins
    // and ends hidden, and the state in between is checked by ActivePartnersFollowTheirObject.
    bool partnerStartsActive;
    // Puts the behaviour on the (inactive) owner, aimed at the partner.
    std::function<void(GameObject& owner, GameObject& partner)> build;
    // What happens after the owner is shown and has had two frames.
    std::function<void(GameObject& owner)> act;
    bool partnerActiveAfter;
};

class Partners : public Activation, public ::testing::WithParamInterface<PartnerCase> {};

TEST_P(Partners, SwitchTheirPartners) {
    auto& partner = Object("Partner", GetParam().partnerStartsActive);
    auto& owner = Object("Owner", false);
    // The owner is still inactive here, so its partner list is complete when it is enabled.
    GetParam().build(owner, partner);
    owner.SetActive(true);
    // Two frames leave room for behaviours that act on start or one frame late, such as
    // DisablePartner, before the case's own action runs.
    world.StepFrames(2);
    GetParam().act(owner);
    EXPECT_EQ(partner.ActiveSelf(), GetParam().partnerActiveAfter) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Partners,
    ::testing::Values(
        PartnerCase{
            "ActivePartnersOnEnable", false,
            [](GameObject& o, GameObject& p) { o.AddComponent<ActivePartners>().partners = {&p}; },
            [](GameObject&) {}, true},
        PartnerCase{
            "ActivePartnersOnDisable", false,
            [](GameObject& o, GameObject& p) { o.AddComponent<ActivePartners>().partners = {&p}; },
            [](GameObject& o) { o.SetActive(false); }, false},
        PartnerCase{"ActivateOnStartup", false,
                    [](GameObject& o, GameObject& p) {
                        o.AddComponent<ActivateGameObjectOnStartup>().activateGameObject = {&p};
                    },
                    [](GameObject&) {}, true},
        PartnerCase{
            "DisablePartnersWhenTold", true,
            [](GameObject& o, GameObject& p) { o.AddComponent<DisablePartners>().Partners = {&p}; },
            [](GameObject& o) { o.GetComponent<DisablePartners>()->disable(); }, false},
        PartnerCase{"DisablePartnerKeepsThemWhenAskedNotTo", true,
                    [](GameObject& o, GameObject& p) {
                        auto& partner = o.AddComponent<DisablePartner>();
                        partner.partnersToDisable = {&p};
                        // With the flag off, hiding the owner must leave the partner shown.
                        partner.disablePartner = false;
                    },
                    [](GameObject& o) { o.SetActive(false); }, true},
        PartnerCase{"DestroyedPartnerIsSkipped", true,
                    [](GameObject& o, GameObject& p) {
                        // The null entry plays the destroyed partner. It must be skipped both when
                        // the owner is shown and when it is hidden, and the live partner must
                        // still follow.
                        o.AddComponent<ActivePartners>().partners = {&p, nullptr};
                    },
                    [](GameObject& o) { o.SetActive(false); }, false}),
    [](const auto& param) { return std::string(param.param.name); });

// No frame runs between the changes and the checks, so the partner has to follow within the
// SetActive call.
TEST_F(Activation, ActivePartnersFollowTheirObject) {
    auto& partner = Object("Partner", false);
    auto& object = Object("Owner", false);
    object.AddComponent<ActivePartners>().partners = {&partner};
    object.SetActive(true);
    EXPECT_TRUE(partner.ActiveSelf());
    object.SetActive(false);
    EXPECT_FALSE(partner.ActiveSelf());
}

TEST_F(Activation, DisablePartnerShowsPartnersTheFrameAfterAndKeepsLockedOnesHidden) {
    auto& open = Object("Open", false);
    auto& locked = Object("Locked", false);
    locked.SetTag("Creeper");
    // The check returns true for an object that may be shown. An object tagged "Creeper" fails it
    // and counts as locked.
    FeatureGate::SetCreeperCheck([](const GameObject& o) { return !o.CompareTag("Creeper"); });
    auto& object = Object("Owner", false);
    object.AddComponent<DisablePartner>().partnersToDisable = {&open, &locked};
    object.SetActive(true);
    // Enabling the owner doesn't show its partners in the same call; they appear once the frames
    // below have run.
    EXPECT_FALSE(open.ActiveSelf());
    world.StepFrames(2);
    EXPECT_TRUE(open.ActiveSelf());
    EXPECT_FALSE(locked.ActiveSelf());
    object.SetActive(false);
    EXPECT_FALSE(open.ActiveSelf());
    // The check is shared by the whole process. Clearing it sets up the last assertion and also
    // keeps it from reaching later tests.
    FeatureGate::SetCreeperCheck({});
    object.SetActive(true);
    world.StepFrames(1);
    EXPECT_TRUE(locked.ActiveSelf());  // no locker: every feature counts as unlocked
}

TEST_F(Activation, UnparentChildrenOnAwakeHandsTheChildrenToItsParent) {
    auto& top = Object("Top");
    auto& middle = GameObject::Create("Middle");
    middle.SetParent(&top);
    GameObject::Create("A").SetParent(&middle);
    GameObject::Create("B").SetParent(&middle);
    middle.AddComponent<UnparentChildrenOnAwake>();
    world.StepFrames(1);
    // Two and not three: Middle was a child of Top as well, so it must have left after handing
    // over A and B. This is an ASSERT because Child(0) needs a child to exist.
    ASSERT_EQ(top.ChildCount(), 2U);
    EXPECT_EQ(top.Child(0)->Name(), "A");
}

// The component sits between the two: it looks at the children of its own object and switches off
// that object's parent. The parent must stay on while the one child is active and go in the frame
// after the child is hidden.
TEST_F(Activation, DeactivateParentWhenAllChildrenAreInactive) {
    auto& parent = Object("Parent");
    auto& watcher = GameObject::Create("Watcher");
    watcher.SetParent(&parent);
    watcher.AddComponent<DeactivateParentWhenAllChildrenAreInactive>();
    auto& child = GameObject::Create("Child");
    child.SetParent(&watcher);
    world.StepFrames(2);
    EXPECT_TRUE(parent.ActiveSelf());
    child.SetActive(false);
    world.StepFrames(1);
    EXPECT_FALSE(parent.ActiveSelf());
}

TEST_F(Activation, MoveToPositionActivatedThreeTimesGoesThereBackAndThereAgain) {
    auto& object = Object("Mover", false);
    auto& mover = object.AddComponent<MoveToPosition>();
    mover.origin = {0, 0, 0};
    mover.destination = {100, 0, 0};
    mover.duration = 0.5F;
    object.SetActive(true);
    // Each activation starts from where the last one ended, with no reset between them, so the
    // mover must alternate between destination and origin.
    const float expected[] = {100, 0, 100};
    for (float x : expected) {
        mover.ActivateAction();
        // Runs 0.1 s past the duration of 0.5 s so that the move is over. The comparison then
        // needs the mover to rest on the end point itself.
        world.RunFor(0.6, 0.05);
        EXPECT_FLOAT_EQ(engine::ui::Transform::Of(object).localPosition().x, x);
    }
}

TEST_F(Activation, CheckObjectActiveSendsTheMoverHomeWhileTheWatchedObjectShows) {
    auto& moverObject = Object("Mover");
    auto& mover = moverObject.AddComponent<MoveToPosition>();
    mover.destination = {50, 0, 0};
    auto& watched = Object("Watched");
    auto& check = Object("Check").AddComponent<CheckObjectActive>();
    check.watchedObject = &watched;
    check.targetObject = &mover;
    // Created inactive because enabling it is what asks the checker; checkingObj has to be set
    // before that.
    auto& fire = Object("Fire", false).AddComponent<FireNotificationOnEnable>();
    fire.checkingObj = &check;
    fire.gameObject().SetActive(true);
    // While the watched object shows, playFirst() must be false. Once it is hidden and the checker
    // is asked again, playFirst() must turn true.
    EXPECT_FALSE(mover.playFirst());
    watched.SetActive(false);
    // Hiding the watched object alone is not relied on to update the mover; the checker is asked
    // directly, as the notifier would ask it.
    check.CalledWhenOnEnableInOtherObject();
    EXPECT_TRUE(mover.playFirst());
}

TEST_F(Activation, TheWatcherIsAskedAgainOnEveryLayoutChange) {
    // Begins in landscape so that the later 720 by 1280 is a real change of layout for the
    // manager.
    engine::ui::Screen::SetSize(1280, 720);
    Object("Layouts").AddComponent<UISavedLayoutsManager>();
    auto& moverObject = Object("Mover");
    auto& mover = moverObject.AddComponent<MoveToPosition>();
    mover.destination = {50, 0, 0};
    auto& watched = Object("Watched");
    auto& check = Object("Check").AddComponent<CheckObjectActive>();
    check.watchedObject = &watched;
    check.targetObject = &mover;
    auto& fire = Object("Fire").AddComponent<FireNotificationOnEnable>();
    fire.checkingObj = &check;
    world.StepFrames(2);
    // The first answer is stored and compared with the second, so the test depends on the answer
    // changing and not on which value comes first.
    const bool before = mover.playFirst();
    watched.SetActive(false);
    // Nothing in this test calls the checker itself; only the turn to portrait can lead to the new
    // answer.
    engine::ui::Screen::SetSize(720, 1280);
    world.StepFrames(2);
    EXPECT_NE(mover.playFirst(), before) << "the turn to portrait asked the watcher again";
}

// --- filters ---

struct FilterCase {
    const char* name;
    std::function<void(GameObject&)> build;
    bool activeAfter;
};

class Filters : public Activation, public ::testing::WithParamInterface<FilterCase> {};

// The player's level is set before the filter is added and enabled, so that the level cases read
// 1. Two frames then give filters that wait for start time their chance to act.
TEST_P(Filters, ShowOrHideTheirObject) {
    auto& app = testing::BuildScoredApp();
    app.playerData->level = 1;
    auto& object = Object("Filtered", false);
    GetParam().build(object);
    object.SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(object.ActiveSelf(), GetParam().activeAfter) << GetParam().name;
}

// Several cases rely on defaults. HideBasedOnPlayerLevel untouched hides a level 1 player, while
// hideIfBelowLevel = 1 keeps the object, since 1 is not below 1. A bare HideByPlatform leaves the
// object shown until hideOnAndroid is set.
INSTANTIATE_TEST_SUITE_P(
    Table, Filters,
    ::testing::Values(
        FilterCase{"PlatformListWithAndroid",
                   [](GameObject& o) {
                       // Together with the next case this pins the platform the tests run as:
                       // listing Android hides the object, listing the other two doesn't.
                       o.AddComponent<DisableObjectOnPlatform>().platformsToDisable = {
                           Platform::ANDROID};
                   },
                   false},
        FilterCase{"PlatformListWithoutAndroid",
                   [](GameObject& o) {
                       o.AddComponent<DisableObjectOnPlatform>().platformsToDisable = {
                           Platform::IOS, Platform::DESKTOP};
                   },
                   true},
        FilterCase{"HideByPlatformIphoneOnly",
                   [](GameObject& o) { o.AddComponent<HideByPlatform>(); }, true},
        FilterCase{"HideByPlatformAndroid",
                   [](GameObject& o) { o.AddComponent<HideByPlatform>().hideOnAndroid = true; },
                   false},
        FilterCase{"DisableOnStart",
                   [](GameObject& o) {
                       // Hides at start and not at awake, which is one reason the test runs frames
                       // before it checks.
                       o.AddComponent<DisableOnAwake>().doWhen = DisableOnAwake::kOnStart;
                   },
                   false},
        FilterCase{"HideIfNotDEV", [](GameObject& o) { o.AddComponent<HideIfNotDEV>(); }, false},
        FilterCase{"LevelOneBelowTwo",
                   [](GameObject& o) { o.AddComponent<HideBasedOnPlayerLevel>(); }, false},
        FilterCase{
            "LevelOneInRange",
            [](GameObject& o) { o.AddComponent<HideBasedOnPlayerLevel>().hideIfBelowLevel = 1; },
            true},
        FilterCase{"NonPurchaserShown", [](GameObject& o) { o.AddComponent<IfPurchaserDisable>(); },
                   true},
        FilterCase{"NonPurchaserEnableInstead",
                   [](GameObject& o) { o.AddComponent<IfPurchaserDisable>().enableInstead = true; },
                   false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Activation, IfPurchaserDisableHidesOnTheFirstPurchaseAtTheNextDataReady) {
    auto& app = testing::BuildScoredApp();
    auto& object = Object("NoAdsOffer");
    object.AddComponent<IfPurchaserDisable>();
    world.StepFrames(1);
    EXPECT_TRUE(object.ActiveSelf());
    app.playerData->TotalPurchase(4.99F);
    // The component looks at the purchases again on this notification. No frame follows, so the
    // object must be hidden before the post returns.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, notification::OnDataReady);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(Activation, HideBasedOnPlayerLevelShowsFromLevelTwo) {
    auto& app = testing::BuildScoredApp();
    // The lower edge of the default limit: level 2 is already enough, while the table above shows
    // level 1 being hidden.
    app.playerData->level = 2;
    auto& object = Object("Offer");
    object.AddComponent<HideBasedOnPlayerLevel>();
    world.StepFrames(1);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(Activation, SceneFiltersCompareTheLoadedSceneName) {
    // An empty builder is enough, since the filters care about the scene's name and not its
    // contents.
    engine::SceneManager::RegisterScene("GameLobby", [] {});
    engine::SceneManager::LoadScene("GameLobby");
    // Gives the load a frame before the filtered objects are created, so that they are enabled
    // with GameLobby as the current scene.
    world.StepFrames(1);
    auto& target = Object("Target");
    auto& object = Object("BySceneName", false);
    // Apart from its targets the component keeps its defaults, and with those GameLobby must
    // switch the target off. The second filter names its scene and hides its own object.
    object.AddComponent<SetActiveBasedOnSceneName>().targets = {&target};
    auto& hidden = Object("ByScene", false);
    hidden.AddComponent<HideGameObjectBasedOnScene>().scene = Scenes::GameLobby;
    object.SetActive(true);
    hidden.SetActive(true);
    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
}

TEST_F(Activation, TextRandomizerPicksOneTextAndLeavesAnEmptyListAlone) {
    auto& label = Object("Tip", false);
    auto& text = label.AddComponent<engine::ui::UILabel>();
    text.SetText("before");
    label.AddComponent<TextRandomizer>();
    label.SetActive(true);
    // With no texts to choose from, the randomizer must neither clear the label nor index into the
    // empty list.
    EXPECT_EQ(text.text(), "before");
    auto& other = Object("Tip2", false);
    auto& otherText = other.AddComponent<engine::ui::UILabel>();
    other.AddComponent<TextRandomizer>().possibleText = {"a", "b"};
    other.SetActive(true);
    // The pick is random, so either text passes; what matters is that the label took one of them.
    EXPECT_TRUE(otherText.text() == "a" || otherText.text() == "b");
}

TEST_F(Activation, SettersApplyOnEnableAndRunOnceOnlyOnce) {
    auto& object = Object("Look", false);
    auto& label = object.AddComponent<engine::ui::UILabel>();
    auto& setter = object.AddComponent<SetAlphaOnEnable>();
    setter.alpha = 0.5F;
    setter.runOnce = true;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(label.alpha(), 0.5F);
    // Puts the alpha back to 1 so that a second run of the setter would show as 0.5. With runOnce
    // set, enabling the object again must leave it at 1.
    label.SetAlpha(1);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(label.alpha(), 1);
}

}  // namespace
}  // namespace zentorra
