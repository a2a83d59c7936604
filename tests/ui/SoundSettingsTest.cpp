/*
 * Checks that the sound switch, its stored value and the different audio controls stay in step,
 * and that the sound banks play the right clips. A click on the switch goes out as a global event
 * and as a call by method name, and it stores the preference that the next start reads. The tests
 * then look at every volume and mute control together, since a single one left behind would still
 * be audible. The later tests read the clips recorded by the sound manager instead of listening to
 * output.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/core/OnClickDispatchEvent.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Events.h"
#include "engine/log/Log.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/ui/UISound.h"
#include "services/PushNotifier.h"
#include "ui/AudioController.h"
#include "ui/SettingsSoundManager.h"
#include "ui/SlotsSounds.h"
#include "ui/SoundController.h"
#include "ui/SoundPreference.h"
#include "ui/SoundStateManager.h"
#include "ui/ToggleableButton.h"

namespace zentorra {
namespace {

using engine::audio::SoundManager;

// Returns the clip names in the order they were played, so tests can compare whole sequences. It
// dereferences the recording unchecked and therefore needs a world whose audio is recorded.
std::vector<std::string> Heard() {
    std::vector<std::string> clips;
    for (const auto& effect : SoundManager::Instance().recording()->effects())
        clips.push_back(effect.clip);
    return clips;
}

// All five controls must be off at the same time. This is not the opposite of EverythingOn: a
// half-muted state fails both, which is how a control that was forgotten shows up.
bool EverythingMuted() {
    const auto& sounds = SoundManager::Instance();
    return sounds.listenerVolume() == 0 && sounds.volume() == 0 && engine::ui::soundVolume() == 0 &&
           sounds.musicMuted() && sounds.paused();
}

bool EverythingOn() {
    const auto& sounds = SoundManager::Instance();
    return sounds.listenerVolume() == 1 && sounds.volume() == 1 && engine::ui::soundVolume() == 1 &&
           !sounds.musicMuted() && !sounds.paused();
}

// The settings screen's sound switch, wired as the scenes wire it: its click dispatches the
// global "AudioPlaybackEnabled", and it tells the scene's sound state by method name.
struct SoundSwitch {
    // None of these pointers own their objects; they are valid only while the world in which Build
    // ran exists.
    ToggleableButton* toggle = nullptr;
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;

    // Must run in a live world and before the frames that start the components. It returns the
    // switch together with its two faces, and the tests click the face that is showing.
    static SoundSwitch Build() {
        auto& state = engine::GameObject::Create("SoundState");
        state.AddComponent<SoundStateManager>();
        engine::GameObject::Create("Settings").AddComponent<SettingsSoundManager>();
        auto& object = engine::GameObject::Create("SoundSwitch");
        auto& dispatch = object.AddComponent<OnClickDispatchEvent>();
        dispatch.eventName = SettingsSoundManager::kEvent;
        // The listener sits on another object, so the event has to go out globally to reach it.
        dispatch.local = false;
        auto& toggle = object.AddComponent<ToggleableButton>();
        auto& onButton = engine::GameObject::Create("On").AddComponent<ButtonClickedEvent>();
        auto& offButton = engine::GameObject::Create("Off").AddComponent<ButtonClickedEvent>();
        onButton.gameObject().SetParent(&object);
        offButton.gameObject().SetParent(&object);
        toggle.OnButton = &onButton;
        toggle.OffButton = &offButton;
        toggle.isSavedState = true;
        // The switch saves under the same key that the rest of the sound code reads, so a click
        // and a later start agree on the value.
        toggle.savedStateKey = SoundPreference::kKey;
        toggle.sendNotifications = true;
        // The name by which the state object is called when the switch changes. It is matched as
        // text, so a renamed method would not be caught by the compiler.
        toggle.functionName = "OnSoundOnOffPressed";
        toggle.objectsToNotify = {&state};
        return {&toggle, &onButton.gameObject(), &offButton.gameObject()};
    }
};

// Turns the log echo off for each test and on again in the destructor, which also runs when an
// ASSERT ends a test early.
class SoundSettings : public testing::AppFixture {
protected:
    SoundSettings() { engine::log::SetEcho(false); }
    ~SoundSettings() override { engine::log::SetEcho(true); }
};

TEST_F(SoundSettings, AFirstStartWithoutTheSwitchStoredLeavesSoundOn) {
    const SoundSwitch sw = SoundSwitch::Build();
    engine::GameObject::Create("Audio").AddComponent<AudioController>();
    world.StepFrames(2);
    // Nothing is stored at this point, so a missing value has to count as sound on and not as 0.
    EXPECT_TRUE(EverythingOn());
    EXPECT_TRUE(sw.on->ActiveSelf());
    EXPECT_FALSE(sw.off->ActiveSelf());
}

TEST_F(SoundSettings, SwitchingOffWritesZeroAndMutesEverything) {
    const SoundSwitch sw = SoundSwitch::Build();
    world.StepFrames(2);
    // The visible face shows the present state, so clicking "On" switches the sound off, and
    // clicking "Off" brings it back.
    sw.on->SendMessage("OnClick");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt(SoundPreference::kKey, -1), 0);
    EXPECT_FALSE(sw.on->ActiveSelf());
    EXPECT_TRUE(sw.off->ActiveSelf());
    // No frame runs between the click and this check, so the muting must take effect within the
    // click.
    EXPECT_TRUE(EverythingMuted());
    sw.off->SendMessage("OnClick");
    EXPECT_EQ(prefs().GetInt(SoundPreference::kKey, -1), 1);
    EXPECT_TRUE(EverythingOn());
}

// Written without the fixture because it needs two worlds, one after the other, over the same
// preferences file.
TEST(SoundSettingsRestart, ARestartOverTheSameStoreStartsMutedEverywhere) {
    engine::log::SetEcho(false);
    engine::test::TempDir folder;
    const auto file = folder.Path() / "prefs.db";
    {
        // The inner block ends the first run before the second begins. Locals are destroyed in
        // reverse order, so the world goes first and then the store, and the file is reopened only
        // after that.
        engine::Prefs::Scoped store(engine::Prefs::Open(file));
        engine::HeadlessWorld world;
        const SoundSwitch sw = SoundSwitch::Build();
        world.StepFrames(2);
        sw.on->SendMessage("OnClick");
    }
    engine::Prefs::Scoped store(engine::Prefs::Open(file));
    engine::HeadlessWorld world;
    const SoundSwitch sw = SoundSwitch::Build();
    engine::GameObject::Create("Audio").AddComponent<AudioController>();
    world.StepFrames(2);
    // Nobody clicks in the second world, so the muted state can only come from the stored value.
    EXPECT_TRUE(EverythingMuted());
    EXPECT_TRUE(sw.off->ActiveSelf());
    EXPECT_FALSE(sw.on->ActiveSelf());
    engine::log::SetEcho(true);
}

TEST_F(SoundSettings, TheAudioEventIgnoresAParameterThatIsNotAFlag) {
    engine::GameObject::Create("Settings").AddComponent<SettingsSoundManager>();
    world.StepFrames(1);
    engine::log::Capture log;
    engine::Events()->DispatchGlobal(SettingsSoundManager::kEvent, std::any(std::string("off")));
    // An any that holds the int 0 does not hold a bool, and std::any does not convert between
    // them. The 0 must therefore be ignored like the text and the missing parameter, not read as
    // false.
    engine::Events()->DispatchGlobal(SettingsSoundManager::kEvent, std::any(0));
    engine::Events()->DispatchGlobal(SettingsSoundManager::kEvent);
    EXPECT_EQ(SoundManager::Instance().listenerVolume(), 1.0F);
    // Parameters of the wrong type are passed over without an error, since other senders may use
    // the same event.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0U);
    engine::Events()->DispatchGlobal(SettingsSoundManager::kEvent, std::any(false));
    EXPECT_EQ(SoundManager::Instance().listenerVolume(), 0.0F);
}

TEST_F(SoundSettings, StateManagerFollowsTheToggledNotification) {
    engine::GameObject::Create("SoundState").AddComponent<SoundStateManager>();
    world.StepFrames(1);
    auto data = std::make_shared<Hashtable>();
    // The state manager reads the flag from the "state" entry of the table. There is no switch in
    // this scene, and the sender is null, so the notification alone must be enough.
    data->Set("state", false);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr,
                                                          notification::OnSoundOnOffToggled, data);
    EXPECT_TRUE(EverythingMuted());
}

// The two switches follow each other, so a toggle of the first reaches the second and leads back
// to the first. The round has to stop there instead of recursing without end.
TEST_F(SoundSettings, FollowersThatLeadBackToTheSwitchToggleOnce) {
    auto& a = engine::GameObject::Create("A").AddComponent<ToggleableButton>();
    auto& b = engine::GameObject::Create("B").AddComponent<ToggleableButton>();
    auto& receiver = engine::GameObject::Create("Receiver");
    struct Counter : engine::Behaviour {
        int calls = 0;
        // Links the text "Flip" to the method; functionName below must be spelled the same way or
        // the counter stays at 0.
        void Awake() override { Answers("Flip", &Counter::Flip); }
        void Flip(bool) { ++calls; }
    };
    auto& counter = receiver.AddComponent<Counter>();
    a.followers = {&b};
    b.followers = {&a};
    a.sendNotifications = b.sendNotifications = true;
    a.functionName = b.functionName = "Flip";
    a.objectsToNotify = b.objectsToNotify = {&receiver};
    a.Toggle(true);
    // A third call would mean that the first switch was toggled again on the way back.
    EXPECT_EQ(counter.calls, 2);  // a once, b once
}

TEST_F(SoundSettings, ANotificationSwitchShowsItsTypesStoredState) {
    struct Case {
        NotificationType type;
        int stored;  // 0: nothing stored
        bool on;
    };
    // A stored 1 means off and 2 means on, while a missing value counts as on. Each case writes
    // the same number under both keys, so the type alone decides which of them matters.
    for (const Case& c :
         {Case{NotificationType::BONUS_CREDITS, 0, true},
          Case{NotificationType::BONUS_CREDITS, 1, false},
          Case{NotificationType::EGG_HATCH, 2, true}, Case{NotificationType::ALL, 0, true},
          Case{NotificationType::ALL, 1, false}}) {
        // The cases share one store, so what the previous case wrote has to go first; otherwise
        // the cases with nothing stored would read old values.
        prefs().DeleteAll();
        if (c.stored != 0) prefs().SetInt("player_notification_1", c.stored);
        if (c.stored != 0) prefs().SetInt("player_notification_4", c.stored);
        // Has to come after the values are written, because the plugin takes them over at this
        // point.
        LocalNotificationsPlugin::Setup();  // as a launch reads them
        auto& object = engine::GameObject::Create("Push");
        object.AddComponent<PushNotifier>().PushType = c.type;
        auto& toggle = object.AddComponent<ToggleableButton>();
        auto& onButton = engine::GameObject::Create("On").AddComponent<ButtonClickedEvent>();
        auto& offButton = engine::GameObject::Create("Off").AddComponent<ButtonClickedEvent>();
        toggle.OnButton = &onButton;
        toggle.OffButton = &offButton;
        // The faces are set when the switch starts, so one frame must pass before they are
        // checked.
        world.StepFrames(1);
        EXPECT_EQ(onButton.gameObject().ActiveSelf(), c.on) << static_cast<int>(c.type);
        EXPECT_EQ(offButton.gameObject().ActiveSelf(), !c.on);
        EXPECT_TRUE(toggle.isInitialized);
    }
}

class SlotSounds : public SoundSettings {};

TEST_F(SlotSounds, ASequenceOfThreePlayedFourTimesStaysOnTheLast) {
    auto& bank = engine::GameObject::Create("SlotsSounds").AddComponent<SlotsSounds>();
    bank.reels.stop.sounds = {{"stop1"}, {"stop2"}, {"stop3"}};
    bank.reels.stop.PlayNext("reel");
    // The first call has already moved the sequence on. After the reset it begins at stop1 again,
    // which is why that clip is heard twice in a row.
    bank.ResetSoundSequences();
    for (int i = 0; i < 4; ++i) SlotsSounds::Instance()->reels.stop.PlayNext("reel");
    // One clip before the reset, then four calls on three clips: stop1, stop2, stop3 and stop3
    // again. The sequence holds its last entry and does not wrap round.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"stop1", "stop1", "stop2", "stop3", "stop3"}));
}

TEST_F(SlotSounds, EmptyListsPlayNothing) {
    auto& bank = engine::GameObject::Create("SlotsSounds").AddComponent<SlotsSounds>();
    bank.reels.tumbleStop.PlayNext("reel");
    SlotsSounds::PlaySound(bank.wins.bigWinSound, "wins");
    EXPECT_TRUE(Heard().empty());
    // The index stays at -1, before the first entry, so an empty list is neither read nor
    // advanced.
    EXPECT_EQ(bank.reels.tumbleStop.currentIndex, -1);
}

TEST_F(SlotSounds, PlayByNameIgnoresCaseAndLoopsAtTheTrackVolume) {
    auto& bank = engine::GameObject::Create("SlotsSounds").AddComponent<SlotsSounds>();
    // Each track has a name, its clips and a volume. The two volumes differ, so the 0.4 checked
    // below can only come from the bonus track.
    bank.music.tracks = {{"lobby", {"lobbyLoop"}, 1}, {"bonus", {"bonusLoop"}, 0.4F}};
    EXPECT_TRUE(bank.PlayByName("Bonus"));
    EXPECT_EQ(SoundManager::Instance().music(), "bonusLoop");
    EXPECT_FLOAT_EQ(SoundManager::Instance().musicTrackVolume(), 0.4F);
    engine::log::Capture log;
    bank.debug = true;
    // An unknown name returns false, and with debug on the miss is also logged under the name as
    // the caller wrote it.
    EXPECT_FALSE(bank.PlayByName("Free Spins"));
    EXPECT_TRUE(log.Contains("SlotsSounds: Did not find music track 'Free Spins'"));
    bank.music.Stop();
    EXPECT_TRUE(SoundManager::Instance().music().empty());
}

TEST_F(SlotSounds, TheBankIsLookedUpAndReportedWhenMissingOrDoubled) {
    engine::log::Capture log;
    EXPECT_EQ(SlotsSounds::Instance(), nullptr);
    EXPECT_EQ(SlotsSounds::Instance(), nullptr);
    // Two failed lookups leave one error, so code that asks again and again does not flood the
    // log.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1U);
    engine::GameObject::Create("A").AddComponent<SlotsSounds>();
    engine::GameObject::Create("B").AddComponent<SlotsSounds>();
    // With two banks in the scene the lookup still returns one of them and reports the doubling.
    // No particular one is promised.
    EXPECT_NE(SlotsSounds::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("There is more than 1 GameSoundManager in the scene!"));
}

TEST_F(SlotSounds, TableSoundsPlayOnTheUiChannel) {
    auto& table = engine::GameObject::Create("Table").AddComponent<SoundController>();
    table.purchaseSound = {"kaching"};
    table.dealSounds = {engine::audio::AudioClip{"deal1"}, engine::audio::AudioClip{"deal2"}};
    table.PlaySound(SoundCondition::PURCHASE, "anything");
    table.PlaySound(SoundCondition::DEAL, "cards");
    auto& chime = engine::GameObject::Create("Chime");
    // Kept inactive until the clip is assigned, because the component plays as soon as it is
    // enabled.
    chime.SetActive(false);
    chime.AddComponent<OnEnablePlaySound>().Sound = {"chime"};
    chime.SetActive(true);
    const auto& effects = SoundManager::Instance().recording()->effects();
    ASSERT_EQ(effects.size(), 3U);
    EXPECT_EQ(effects[0].clip, "kaching");
    // Either of the two deal clips may be picked, so the test accepts both.
    EXPECT_TRUE(effects[1].clip == "deal1" || effects[1].clip == "deal2");
    EXPECT_EQ(effects[2].clip, "chime");
    // All three effects share one voice, although two come from the table and the third from a
    // separate object.
    EXPECT_EQ(effects[0].voice, effects[1].voice);
    EXPECT_EQ(effects[1].voice, effects[2].voice);
}

}  // namespace
}  // namespace zentorra
