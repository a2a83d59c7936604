/*
 * Works the date-shifting panel as a player would and checks its labels, the stored offset and the
 * "OnDataReady" posts against each other. A test first sets the store and, if needed, the device;
 * Open() then adds a watcher, builds the panel and steps a frame so that it starts. The clock
 * stands still at 3/14/2024 5:07:09 PM, so every expected date is that moment plus the offset in
 * days. Tests that expect a shifted date need a registered device and are compiled only with the
 * debug tools.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::ui::UIButton;
using engine::ui::UIInput;

// The tests read and write the store directly under this key, so it has to be the one
// DateTimeCheat uses.
constexpr const char* kKey = "DebugTimeDateCheat";

// The "OnDataReady" posts it observes, by sender.
class DataReadyWatcher : public engine::Behaviour {
public:
    // One entry for each post, in order of arrival, so the size is also the number of posts.
    std::vector<Ref<engine::Component>> senders;

protected:
    void Awake() override {
        Answers("OnDataReady", &DataReadyWatcher::OnDataReady);
        NotificationCenter::DefaultCenter()->AddObserver(Self(), notification::OnDataReady);
    }

private:
    void OnDataReady(const Notification& notification) { senders.push_back(notification.sender); }
};

// The app fixture's device is registered unless a test says otherwise; the panel is built on
// demand under a pixel-perfect root, after the test has set up the store.
class ClockPanel : public testing::AppFixture {
protected:
    // The listed id is the one TestDevice() answers with, which is what registers the device. The
    // base fixture has already built the world by now, so the list has to be in place before
    // anything first asks whether the device is registered.
    ClockPanel() {
        engine::log::SetEcho(false);
        const auto list = resources / "data" / "Company_Devices.json";
        std::filesystem::create_directories(list.parent_path());
        engine::Files::WriteAtomic(list, R"({"deviceIds": [{"id": "abc123"}]})");
        engine::Resources::SetRoot(resources.Path());
    }
    // The resource root and the log echo are set for the whole process, so they are put back here,
    // before the temporary folder is removed.
    ~ClockPanel() override {
        engine::Resources::SetRoot({});
        engine::log::SetEcho(true);
    }

    // Call it before Open(): the answer to whether the device is registered is kept for the run
    // once it has been worked out.
    void RunOnUnregisteredDevice() {
        auto answers = testing::TestDevice();
        answers.deviceId = "someone-elses-phone";
        platform::NativeDevice::Install(std::make_unique<platform::NativeDevice>(answers));
    }
    // No value means no key at all, which is a different state from a stored zero. The flush
    // leaves nothing pending, so a later HasPendingWrites() check speaks only of the panel's own
    // writes.
    void Store(std::optional<int> days) {
        if (days) {
            prefs().SetInt(kKey, *days);
        } else {
            prefs().DeleteKey(kKey);
        }
        prefs().Flush();
    }

    // Builds the panel and lets it start.
    DateTimeCheat& Open() {
        // The watcher comes first so that a post made while the panel starts would be recorded
        // too.
        watcher = &world.Spawn<DataReadyWatcher>("Screen");
        DateTimeCheat& panel = BuildDateTimeCheatPanel(engine::ui::UIRoot::Create());
        world.StepFrames(1);
        return panel;
    }

    // A tap at the button's place on screen, as a player's finger would make it.
    static void Tap(const Ref<UIButton>& button) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after a failed tap still run and may fail as well.
        ASSERT_TRUE(button);
        GameObject& object = button->gameObject();
        const auto* camera = engine::ui::UICamera::ForObject(object);
        ASSERT_NE(camera, nullptr);
        const auto screen = camera->WorldToScreenPoint(engine::ui::Transform::PositionOf(object));
        // Screen points count y from the bottom and window points from the top. On a screen 600
        // high, a button at y 150 is tapped at 450.
        const engine::ui::Vec2 window{screen.x,
                                      static_cast<float>(engine::ui::Screen::height()) - screen.y};
        // Makes sure that the button itself is hit; anything lying over it would take the tap, and
        // the later checks would fail without saying why.
        ASSERT_EQ(UIInput::Raycast(window), &object);
        UIInput::Tap(window);
    }

    static std::string ShiftText(const DateTimeCheat& panel) {
        return panel.daysShiftLabel->text();
    }
    // Asks for the state in the hierarchy, because an indicator that is active itself is still
    // hidden under an inactive parent.
    static bool IndicatorShown(const DateTimeCheat& panel) {
        return panel.dateCheatLabelIndicator->gameObject().ActiveInHierarchy();
    }

    engine::test::TempDir resources;
    // Null until Open() has run; the object belongs to the world.
    DataReadyWatcher* watcher = nullptr;
};

// Only a registered device opens these branches, and only the debug tools register one.
#if defined(BREVANTO_DEBUG_TOOLS)
struct StartCase {
    // Becomes the suffix of the test's name, so it may hold only letters and digits.
    const char* name;
    std::optional<int> stored;
    const char* shift;
    const char* date;
};

class ClockPanelStart : public ClockPanel, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ClockPanelStart, ShowsTheStoredOffsetWhenItStarts) {
    const StartCase& c = GetParam();
    Store(c.stored);
    DateTimeCheat& panel = Open();
    EXPECT_EQ(ShiftText(panel), c.shift);
    EXPECT_EQ(panel.dateLabel->text(), c.date);
    EXPECT_EQ(panel.dateCheatLabelIndicator->text(), c.date);
    // An absent key and a stored zero look the same: "(Off)", today's date and no indicator.
    EXPECT_EQ(IndicatorShown(panel), c.stored.value_or(0) != 0);
    // Showing the stored offset is not a change of it, so starting posts nothing.
    EXPECT_TRUE(watcher->senders.empty());
}

// The step back of 14 days from 14 March crosses the end of February and lands on the 29th, as
// 2024 is a leap year.
INSTANTIATE_TEST_SUITE_P(
    Offsets, ClockPanelStart,
    ::testing::Values(StartCase{"Absent", std::nullopt, "(Off)", "3/14/2024 5:07:09 PM"},
                      StartCase{"Zero", 0, "(Off)", "3/14/2024 5:07:09 PM"},
                      StartCase{"Ahead", 5, "+5 Days", "3/19/2024 5:07:09 PM"},
                      StartCase{"Behind", -14, "-14 Days", "2/29/2024 5:07:09 PM"}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST_F(ClockPanel, EachDayButtonMovesTheOffsetByItsStep) {
    Store(3);
    DateTimeCheat& panel = Open();
    // The rows depend on their order, since each tap starts from the offset the one before it
    // left: 3, 4, 18, 39, 18, 4, 3, 2, 1, 0, -21. Buttons are named by member pointer and looked
    // up in the panel at the tap.
    const struct {
        Ref<UIButton> DateTimeCheat::*button;
        int expected;
        const char* shift;
        const char* date;
    } cases[] = {
        {&DateTimeCheat::add1DayButton, 4, "+4 Days", "3/18/2024 5:07:09 PM"},
        {&DateTimeCheat::add14DaysButton, 18, "+18 Days", "4/1/2024 5:07:09 PM"},
        {&DateTimeCheat::add21DaysButton, 39, "+39 Days", "4/22/2024 5:07:09 PM"},
        {&DateTimeCheat::sub21DaysButton, 18, "+18 Days", "4/1/2024 5:07:09 PM"},
        {&DateTimeCheat::sub14DaysButton, 4, "+4 Days", "3/18/2024 5:07:09 PM"},
        {&DateTimeCheat::sub1DayButton, 3, "+3 Days", "3/17/2024 5:07:09 PM"},
        {&DateTimeCheat::sub1DayButton, 2, "+2 Days", "3/16/2024 5:07:09 PM"},
        {&DateTimeCheat::sub1DayButton, 1, "+1 Days", "3/15/2024 5:07:09 PM"},
        {&DateTimeCheat::sub1DayButton, 0, "(Off)", "3/14/2024 5:07:09 PM"},
        {&DateTimeCheat::sub21DaysButton, -21, "-21 Days", "2/22/2024 5:07:09 PM"},
    };
    std::size_t posts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        Tap(panel.*c.button);
        EXPECT_EQ(prefs().GetInt(kKey, -999), c.expected);
        // The offset must be written out at once and not wait for a later flush.
        EXPECT_FALSE(prefs().HasPendingWrites());
        EXPECT_EQ(DateTimeCheat::Days(), c.expected);
        EXPECT_EQ(ShiftText(panel), c.shift);
        EXPECT_EQ(panel.dateLabel->text(), c.date);
        EXPECT_EQ(panel.dateCheatLabelIndicator->text(), c.date);
        EXPECT_EQ(IndicatorShown(panel), c.expected != 0);
        // Exactly one post for each tap; the counter goes up with each row.
        ASSERT_EQ(watcher->senders.size(), ++posts);
        EXPECT_EQ(watcher->senders.back().Get(), &panel);
    }
}

TEST_F(ClockPanel, ResetRemovesTheStoredOffset) {
    Store(7);
    DateTimeCheat& panel = Open();
    ASSERT_TRUE(IndicatorShown(panel));
    Tap(panel.resetToZeroButton);
    // Reset deletes the key where a tap down to zero stores a 0, although both show "(Off)".
    EXPECT_FALSE(prefs().HasKey(kKey));
    EXPECT_FALSE(prefs().HasPendingWrites());
    EXPECT_EQ(DateTimeCheat::Days(), 0);
    EXPECT_EQ(ShiftText(panel), "(Off)");
    EXPECT_EQ(panel.dateLabel->text(), "3/14/2024 5:07:09 PM");
    EXPECT_FALSE(IndicatorShown(panel));
    ASSERT_EQ(watcher->senders.size(), 1U);
    EXPECT_EQ(watcher->senders[0].Get(), &panel);
}

TEST_F(ClockPanel, TheIndicatorStaysWhileThePanelIsClosed) {
    Store(-1);
    DateTimeCheat& panel = Open();
    // The indicator must not hang below the panel's own object, or closing the panel would hide
    // the sign that the date is shifted.
    panel.gameObject().SetActive(false);
    EXPECT_TRUE(IndicatorShown(panel));
    EXPECT_EQ(panel.dateCheatLabelIndicator->text(), "3/13/2024 5:07:09 PM");
}

TEST_F(ClockPanel, OtherSendersChangeNothing) {
    Store(2);
    DateTimeCheat& panel = Open();
    // A click message on an object the panel does not know, and on one of its labels.
    panel.DaysButtonClicked(GameObject::Create("Stranger"));
    panel.DaysButtonClicked(panel.dateLabel->gameObject());
    EXPECT_EQ(prefs().GetInt(kKey), 2);
    EXPECT_EQ(ShiftText(panel), "+2 Days");
    EXPECT_TRUE(watcher->senders.empty());
}

// Sends the click message straight to the button, without camera or raycast. Nothing was stored,
// so the count starts from zero and ends at 14.
TEST_F(ClockPanel, AClickMessageWorksAsATap) {
    DateTimeCheat& panel = Open();
    panel.add14DaysButton->gameObject().SendMessage("OnClick");
    EXPECT_EQ(prefs().GetInt(kKey), 14);
    EXPECT_EQ(ShiftText(panel), "+14 Days");
}
#endif

TEST_F(ClockPanel, OnAnUnregisteredDeviceTheOffsetIsKeptButNotShown) {
    RunOnUnregisteredDevice();
    Store(5);
    DateTimeCheat& panel = Open();
    EXPECT_EQ(ShiftText(panel), "(Off)");
    EXPECT_FALSE(IndicatorShown(panel));
    // The tap still counts from the stored value, 5 + 14 = 19, and still posts once; only the
    // shown and applied shift stays off.
    Tap(panel.add14DaysButton);
    EXPECT_EQ(prefs().GetInt(kKey), 19);
    EXPECT_EQ(ShiftText(panel), "(Off)");
    EXPECT_EQ(panel.dateLabel->text(), "3/14/2024 5:07:09 PM");
    EXPECT_FALSE(IndicatorShown(panel));
    EXPECT_EQ(watcher->senders.size(), 1U);
}

TEST_F(ClockPanel, RestartLoadsTheFirstSceneOfTheBuild) {
    // "Boot" is registered first, which makes it the scene that a restart returns to, although
    // "Lobby" is the one running.
    engine::SceneManager::RegisterScene("Boot", [] { GameObject::Create("BootMarker"); });
    engine::SceneManager::RegisterScene(
        "Lobby", [] { BuildDateTimeCheatPanel(engine::ui::UIRoot::Create("Lobby UI")); });
    engine::SceneManager::LoadScene("Lobby");
    world.StepFrames(1);
    auto* panel = engine::FindObjectOfType<DateTimeCheat>();
    ASSERT_NE(panel, nullptr);
    // Turns false once the panel is destroyed with its scene. The plain pointer must not be used
    // after the frame that loads "Boot".
    const Ref<DateTimeCheat> held(panel);
    Store(4);
    engine::log::Capture log;
    Tap(panel->restartGameButton);
    world.StepFrames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Boot");
    EXPECT_NE(engine::Find("BootMarker"), nullptr);
    EXPECT_FALSE(held);
    EXPECT_EQ(prefs().GetInt(kKey), 4);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0U);
}

TEST_F(ClockPanel, APanelWithoutItsPartsStillStarts) {
    engine::log::Capture log;
    // Spawned without the builder, so none of its buttons and labels are set; starting must cope
    // with that and log no error.
    world.Spawn<DateTimeCheat>("Bare");
    world.StepFrames(1);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0U);
}

}  // namespace
}  // namespace zentorra
