#pragma once
// This week's specials in a fixed Monday-first row of seven day cells: today's cell carries
// today's special with its marker, the six after it (wrapping past Sunday) the queued days.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"

namespace zentorra {

class UICalendarDay : public engine::Cloneable<UICalendarDay, engine::Behaviour> {
public:
    engine::Ref<engine::ui::UILabel> dayLabel;     // weekday name
    engine::Ref<engine::ui::UILabel> detailLabel;  // the special of that day
    engine::Ref<engine::GameObject> marker;        // shown on today's cell only
};

class UICalendar : public engine::Cloneable<UICalendar, engine::Behaviour> {
public:
    static constexpr int kDays = 7;
    // Shown through the localisation lookup on days the queue does not reach.
    static constexpr const char* kNoSpecial = "-----";

    std::string dayPrefab;                   // the template path of one cell, with a UICalendarDay
    engine::Ref<engine::ui::UITable> table;  // arranges the cells
    std::vector<engine::Ref<UICalendarDay>> calendarDays;

    // The local weekday of the app clock, Monday 0 to Sunday 6.
    static int GetTodayIndex();
    // The localisation key of a weekday, "monday" to "sunday"; "" off the week.
    static std::string GetStringFromIndex(int index);

    void SetDetailForDay(int index, const std::string& key);
    void MarkToday();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CreateDays();
};

}  // namespace zentorra
