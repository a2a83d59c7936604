/*
 * Drives the components that disable, hide or toggle widgets around a spin, with notifications
 * posted by hand instead of real spins. The fixture's constructor builds the machine screen; a
 * test then adds a widget with one behaviour, sets its fields, posts a start and an end and reads
 * the widget after each. Where the outcome also hangs on the machine, the test first changes the
 * reels' spin state, the queued tokens or the level's machine type. Time passes only when a test
 * steps the world, so delays and fades are checked at chosen moments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "slots/screen/MachineScreenTestSupport.h"
#include "slots/screen/SpinStateBehaviours.h"
#include "ui/CurrentLevel.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;

class SpinStateBehavioursTest : public testing::MachineScreenFixture {
protected:
    // Runs before each test body, so engine::Find("MachineScreen") has an object to return; the
    // tests dereference its result unchecked.
    SpinStateBehavioursTest() {
        UseTessel1();
        BuildScreen();
    }

    // Posts without a sender, so a behaviour under test has only the notification's name and the
    // machine's state to go by.
    void Post(NotificationName name) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, name);
    }
    // Builds a button with its behaviour and hands both back: the button as the result, the
    // behaviour through the pointer. Both belong to the new object and are gone once the caller
    // destroys it.
    engine::ui::UIButton& Button(DisableButtonDuringSpins** behaviour,
                                 const std::function<void(DisableButtonDuringSpins&)>& set) {
        GameObject& object = GameObject::Create("Button");
        // Inactive until `set` has run, so the behaviour first becomes active with the row's flags
        // in place and not with its defaults.
        object.SetActive(false);
        engine::ui::AddWidgetCollider(object);
        auto& button = object.AddComponent<engine::ui::UIButton>();
        auto& disable = object.AddComponent<DisableButtonDuringSpins>();
        set(disable);
        object.SetActive(true);
        *behaviour = &disable;
        return button;
    }
    // Writes only the level's field and rebuilds nothing, so it is called before the objects that
    // are to see the new type are created.
    void UseMachineType(MachineType type) { level.machineType = static_cast<std::int32_t>(type); }
};

TEST_F(SpinStateBehavioursTest, ButtonsFollowTheirSettingsOverTheNotificationsAndTheState) {
    using Setter = std::function<void(DisableButtonDuringSpins&)>;
    struct Case {
        const char* what;
        Setter set;
        NotificationName start;
        NotificationName end;
        std::function<void()> stateAtEnd;  // what still holds when the end arrives
        // Read right after the end is posted, while whatever stateAtEnd set up still holds.
        bool enabledAfterEnd;
    };
    const auto none = [] {};
    // The first two rows leave the settings alone and so pin the default: disabled during spins.
    // The others switch that default off, or the OnSpinStarted posted at the end of their pass
    // would disable the button too.
    const std::vector<Case> cases = {
        {"spins", [](DisableButtonDuringSpins&) {}, notification::OnSpinStarted,
         notification::OnSpinEnded, none, true},
        {"spins, reels still turning", [](DisableButtonDuringSpins&) {},
         notification::OnSpinStarted, notification::OnSpinEnded,
         [this] { reels().ChangeSpinState(ReelsManager::SpinState::Spin); }, false},
        {"free spins, one still queued",
         [](DisableButtonDuringSpins& b) {
             b.disableDuringSpins = false;
             b.disableDuringFreeSpins = true;
         },
         notification::OnFreeSpinsStart, notification::OnFreeSpinsEnd,
         [this] { machine().InsertToken(SpinType::FREESPIN, 1, 1); }, false},
        {"free spins over",
         [](DisableButtonDuringSpins& b) {
             b.disableDuringSpins = false;
             b.disableDuringFreeSpins = true;
         },
         notification::OnFreeSpinsStart, notification::OnFreeSpinsEnd, none, true},
        {"auto-spin",
         [](DisableButtonDuringSpins& b) {
             b.disableDuringSpins = false;
             b.disableDuringAutoSpins = true;
         },
         notification::OnAutoSpinStart, notification::OnAutoSpinEnd, none, true},
    };
    for (const Case& c : cases) {
        DisableButtonDuringSpins* behaviour = nullptr;
        engine::ui::UIButton& button = Button(&behaviour, c.set);
        EXPECT_TRUE(button.isEnabled()) << c.what;
        Post(c.start);
        EXPECT_FALSE(button.isEnabled()) << c.what;
        // Comes between start and end because an end alone need not enable the button: with the
        // reels put back to Spin, OnSpinEnded leaves it disabled, and so does a queued free spin
        // at OnFreeSpinsEnd.
        c.stateAtEnd();
        Post(c.end);
        EXPECT_EQ(button.isEnabled(), c.enabledAfterEnd) << c.what;
        // Reels and tokens are shared by all rows, so both are reset here. CheckStatus then reads
        // the reset state again: a row that ended disabled, such as the one with a free spin still
        // queued, is enabled before the unrelated start is posted.
        reels().ChangeSpinState(ReelsManager::SpinState::Idle);
        machine().ClearTokens();
        // A start it is not set for leaves it alone.
        const NotificationName other = c.start == notification::OnSpinStarted
                                           ? notification::OnAutoSpinStart
                                           : notification::OnSpinStarted;
        behaviour->CheckStatus();
        Post(other);
        EXPECT_TRUE(button.isEnabled()) << c.what;
        engine::Destroy(button.gameObject());
    }
}

TEST_F(SpinStateBehavioursTest, HideOnSpinFinishedHidesOnceAfterTheLastEndsDelay) {
    auto& sprite = windows::AddSprite(*engine::Find("MachineScreen"), "Badge", {}, {10, 10});
    // Half alpha tells "shown at 1" apart from "left as it was".
    sprite.SetAlpha(0.5f);
    auto& hide = sprite.gameObject().AddComponent<HideOnSpinFinished>();
    hide.delay = 2;
    hide.showOnSpinStart = true;
    world.StepFrames(1);
    Post(notification::OnSpinStarted);
    EXPECT_EQ(sprite.alpha(), 1.0f) << "shown at full alpha, whatever its designed alpha";
    Post(notification::OnSpinEnded);
    // Counted from the first end, the second comes at 1 s. At 2.9 s the first end's 2 s are long
    // over, yet the sprite still shows; at 3.1 s it is hidden, as the second end's delay ran out
    // at 3 s.
    world.RunFor(1);
    Post(notification::OnSpinEnded);
    world.RunFor(1.9);
    EXPECT_EQ(sprite.alpha(), 1.0f);
    world.RunFor(0.2);
    EXPECT_EQ(sprite.alpha(), 0.0f) << "2 s after the second end";
}

TEST_F(SpinStateBehavioursTest, HidingByActiveAndByFadeAndHideOnSpinStart) {
    GameObject& screen = *engine::Find("MachineScreen");
    auto& active = windows::AddSprite(screen, "Active", {}, {10, 10});
    auto& byActive = active.gameObject().AddComponent<HideOnSpinStart>();
    byActive.hideType = HideType::HideByActive;
    auto& faded = windows::AddSprite(screen, "Faded", {}, {10, 10});
    auto& byFade = faded.gameObject().AddComponent<HideOnSpinStart>();
    byFade.hideType = HideType::HideByFadeAlpha;
    byFade.fadeTime = 0.5f;
    world.StepFrames(1);
    Post(notification::OnSpinStarted);
    // No frame has run since the post: deactivation happens within the notification, while the
    // fade needs time.
    EXPECT_FALSE(active.gameObject().ActiveSelf());
    // Half of the 0.5 s fade, so alpha is strictly between its ends; 0.3 s more makes 0.55 s, just
    // past the fade.
    world.RunFor(0.25);
    EXPECT_GT(faded.alpha(), 0.0f);
    EXPECT_LT(faded.alpha(), 1.0f);
    world.RunFor(0.3);
    EXPECT_EQ(faded.alpha(), 0.0f);
    Post(notification::OnSpinEnded);
    EXPECT_EQ(faded.alpha(), 0.0f) << "it never shows by itself";
}

TEST_F(SpinStateBehavioursTest, ToggleLabelOnSpinSwitchesTheDrawingAndWarnsNotErrs) {
    auto& label = windows::AddLabel(*engine::Find("MachineScreen"), "Toggled", {}, 20);
    auto& toggle = label.gameObject().AddComponent<ToggleLabelOnSpin>();
    toggle.visibleWhenSpinning = false;
    world.StepFrames(1);
    EXPECT_TRUE(label.Enabled());
    // Capturing starts after the first frame, so the counts cover the two notifications alone: two
    // warnings, no error.
    engine::log::Capture log;
    Post(notification::OnSpinStarted);
    EXPECT_FALSE(label.Enabled());
    Post(notification::OnSpinEnded);
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0u);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2u);
}

TEST_F(SpinStateBehavioursTest, MachineTypeBehavioursHideOnTheirTypes) {
    struct Case {
        MachineType type;
        bool gameModeHides;  // default settings: Tumble only
        bool reelSetsHides;  // default settings: ReelsOne only
    };
    for (const Case c :
         {Case{MachineType::Tumble, true, false}, Case{MachineType::ReelsOne, false, true},
          Case{MachineType::Tessel1, false, false}}) {
        UseMachineType(c.type);
        GameObject& holder = GameObject::Create("Holder");
        // The grid sits on the parent because BySets is told to send its reposition upwards when
        // it hides.
        auto& grid = holder.AddComponent<engine::ui::UIGrid>();
        GameObject& byMode = windows::AddChild(holder, "ByMode");
        byMode.AddComponent<HideBasedOnGameMode>();
        GameObject& bySets = windows::AddChild(holder, "BySets");
        bySets.AddComponent<HideBasedOnReelSets>().sendRepositionUpwards = true;
        GameObject& bySet = windows::AddChild(holder, "BySet");
        auto& inverted = bySet.AddComponent<HideBasedOnReelSet>();
        inverted.reelSet = MachineType::Tessel1;
        // Inverted, the behaviour hides on every type but its own: Tumble and ReelsOne hide the
        // object, Tessel1 keeps it.
        inverted.invert = true;
        world.StepFrames(1);
        grid.Reposition();
        EXPECT_EQ(!byMode.ActiveSelf(), c.gameModeHides) << static_cast<int>(c.type);
        EXPECT_EQ(!bySets.ActiveSelf(), c.reelSetsHides) << static_cast<int>(c.type);
        EXPECT_EQ(!bySet.ActiveSelf(), c.type != MachineType::Tessel1) << static_cast<int>(c.type);
        engine::Destroy(holder);
        world.StepFrames(1);
    }
}

}  // namespace
}  // namespace zentorra
