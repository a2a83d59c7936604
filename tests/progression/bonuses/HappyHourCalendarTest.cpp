/*
 * Checks the week calendar of specials and the small label that names today's special, with the
 * clock set to a fixed Wednesday. The fixture builds the app, fixes the time and registers the
 * popup; Open then shows it, and the tests read the cells back by weekday, Monday being 0.
 * Specials come from SpecialsManager, either as it supplies them or from entries a test stores in
 * the preferences before opening the window. Cell texts pass through the same Text lookup that the
 * expectations use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "appui/screens/LocalizedText.h"
#include "appui/screens/WindowTemplates.h"
#include "progression/ScreenshotSupport.h"
#include "progression/bonuses/HappyHourLabels.h"
#include "progression/bonuses/HappyHourPopup.h"
#include "progression/bonuses/SpecialsManager.h"
#include "progression/bonuses/UICalendar.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra::testing {
namespace {

using namespace std::chrono_literals;

// Texts as a language table would give them, so cells show words rather than keys.
std::string Text(const std::string& key, const std::string& fallback) {
    static const std::map<std::string, std::string> texts{
        {"monday", "Monday"},
        {"tuesday", "Tuesday"},
        {"wednesday", "Wednesday"},
        {"thursday", "Thursday"},
        {"friday", "Friday"},
        {"saturday", "Saturday"},
        {"sunday", "Sunday"},
        {"3x_xp", "Triple XP"},
        {"2x_xp", "Double XP"},
        {"2x_bonus_collect", "Double Bonus"},
        {"bonus_each_2_hours", "Bonus every 2 hours"},
        {"2x_levelup_reward", "Double Level-Up Reward"},
        {"half_price_tournament", "Half-Price Tournaments"},
        {"2x_xp_tournament", "Double XP Tournaments"},
        {"10x_xp_tournament_top5", "10x XP for the Top 5"},
    };
    // An unknown key gives the fallback, or the key itself when the fallback is empty, so a
    // missing entry shows up as a raw id.
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : fallback.empty() ? key : fallback;
}

// Wednesday 13 March 2024, 10:00 local, five hours behind UTC.
class CalendarFixture : public AppFixture {
protected:
    CalendarFixture() {
        BuildScoredApp();
        clock().SetUtcNow(*engine::DateTime::Parse("2024-03-13T15:00:00Z"));
        clock().SetLocalOffset(-5h);
        RegisterWindowTemplates();
        RegisterHappyHourPopup();
        SetLocalizedTextSource(Text);
    }
    // The text source is set through a free function and outlives the fixture, so it is taken out
    // again here; otherwise later tests in the same process would still get these words.
    ~CalendarFixture() override { SetLocalizedTextSource(nullptr); }

    UICalendar& Open() {
        auto* window = ConnectionlessPopupManager::EnableWindow<HappyHourPopup>(128, false);
        EXPECT_NE(window, nullptr);
        world.StepFrames(1);
        return *window->gameObject().GetComponent<UICalendar>();
    }
    static std::string Detail(UICalendar& calendar, int cell) {
        return calendar.calendarDays[static_cast<std::size_t>(cell)]->detailLabel->text();
    }
    static bool Marked(UICalendar& calendar, int cell) {
        return calendar.calendarDays[static_cast<std::size_t>(cell)]->marker->ActiveSelf();
    }
};

TEST_F(CalendarFixture, TodaysCellCarriesTodaysSpecialAndTheNextSixFollowIt) {
    EXPECT_EQ(UICalendar::GetTodayIndex(), 2);
    UICalendar& calendar = Open();
    ASSERT_EQ(calendar.calendarDays.size(), 7u);
    const auto ids = SpecialsManager::GetAllHappyHours();
    // The ids start with today's, so cell (2 + i) % 7 holds entry i: entry 4 falls on Sunday, cell
    // 6, and entry 5 wraps round to Monday, cell 0.
    const int order[] = {2, 3, 4, 5, 6, 0, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Detail(calendar, order[i]), Text(ids[static_cast<std::size_t>(i)], "")) << i;
        EXPECT_EQ(Marked(calendar, order[i]), i == 0) << i;
    }
    EXPECT_EQ(calendar.calendarDays[0]->dayLabel->text(), "Monday");
    EXPECT_EQ(calendar.calendarDays[6]->dayLabel->text(), "Sunday");
}

TEST_F(CalendarFixture, DaysTheQueueDoesNotReachShowTheEmptyMark) {
    const engine::DateTime today = SpecialsManager::LocalNow();
    // Both keys are written before Open, so the calendar is built from them. The current entry
    // fills Wednesday's cell 2, and the queue's single entry, dated a day later, fills cell 3; the
    // other five cells have nothing to show.
    prefs().SetString(SpecialsManager::current_happy_hour_key,
                      SpecialsManager::HappyHour{"2x_xp", today}.ToJson().Write());
    // The advance keeps a week queued; a shorter list stored beside today's entry is shown as
    // far as it goes.
    prefs().SetString(
        SpecialsManager::happy_hour_queue_key,
        engine::Json(
            engine::JsonArray{SpecialsManager::HappyHour{"3x_xp", today.AddDays(1)}.ToJson()})
            .Write());
    UICalendar& calendar = Open();
    EXPECT_EQ(Detail(calendar, 2), "Double XP");
    EXPECT_EQ(Detail(calendar, 3), "Triple XP");
    for (const int cell : {4, 5, 6, 0, 1})
        EXPECT_EQ(Detail(calendar, cell), UICalendar::kNoSpecial) << cell;
}

TEST_F(CalendarFixture, WeekdayNamesCoverTheWeekOnly) {
    const std::vector<std::string> names{"monday", "tuesday",  "wednesday", "thursday",
                                         "friday", "saturday", "sunday"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(UICalendar::GetStringFromIndex(i), names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(UICalendar::GetStringFromIndex(-1), "");
    EXPECT_EQ(UICalendar::GetStringFromIndex(7), "");
    // 15:00 UTC less 16 hours is 23:00 on 12 March, so the index must follow the local date and
    // not the UTC one.
    clock().SetLocalOffset(-16h);  // still Tuesday locally
    EXPECT_EQ(UICalendar::GetTodayIndex(), 1);
}

TEST_F(CalendarFixture, TheLabelsFollowTheDay) {
    auto& object = engine::GameObject::Create("Labels");
    auto& label = object.AddComponent<engine::ui::UILabel>();
    auto& mini = object.AddComponent<HappyHourManager>();
    mini.miniDisplay = label;
    world.StepFrames(1);
    const std::string today = Text(SpecialsManager::GetCurrentHappyHour()->id, "");
    EXPECT_EQ(label.text(), today);
    clock().Advance(std::chrono::duration_cast<engine::Ticks>(24h));
    const std::string tomorrow = Text(SpecialsManager::GetAllHappyHours().front(), "");
    // The text is wiped so that a refresh can be told from a leftover. The first frame after the
    // label was added filled it; 29 more must leave it alone and the 30th must write the new day's
    // special.
    label.SetText("");
    world.StepFrames(29);
    EXPECT_EQ(label.text(), "") << "refreshed every 30 frames";
    world.StepFrames(1);
    EXPECT_EQ(label.text(), tomorrow);
}

// Passes when the popup opens and the picture is taken; the picture is not compared with anything.
TEST_F(CalendarFixture, Screenshot) {
    Open();
    SaveScreenshot(world, "happy-hour-calendar.png");
}

}  // namespace
}  // namespace zentorra::testing
