/*
 * Fills a row of seven weekday cells from the happy-hour schedule. Awake creates the cells once,
 * in Monday-first order, and each enable fetches the ids again and rotates them so that the first
 * lands on today's cell. This depends on GetAllHappyHours giving today's id first and the queued
 * days after it.
 */
#include "progression/bonuses/UICalendar.h"

#include <array>

#include "appui/screens/LocalizedText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "progression/bonuses/SpecialsManager.h"

namespace zentorra {

void UICalendar::Awake() {
    CreateDays();
}

void UICalendar::CreateDays() {
    if (!table) return;
    for (int i = 0; i < kDays; ++i) {
        engine::GameObject* cell = engine::Instantiate(dayPrefab, &table->gameObject());
        if (cell == nullptr) return;
        cell->SetName("calendarDay_" + std::to_string(i));
        // Added even when the cell has no UICalendarDay, so that a position in the list stays
        // equal to the weekday index.
        calendarDays.emplace_back(cell->GetComponent<UICalendarDay>());
    }
    table->Reposition();
}

int UICalendar::GetTodayIndex() {
    // Sunday is encoded as 7 and becomes 6; a value outside 1 to 7 falls back to Monday's 0.
    const unsigned weekday = SpecialsManager::LocalNow().DayOfWeek().iso_encoding();  // Monday 1
    return weekday >= 1 && weekday <= 7 ? static_cast<int>(weekday) - 1 : 0;
}

std::string UICalendar::GetStringFromIndex(int index) {
    static constexpr std::array<const char*, kDays> kWeekdays{
        "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    return index >= 0 && index < kDays ? kWeekdays[static_cast<std::size_t>(index)] : "";
}

void UICalendar::OnEnable() {
    const std::vector<std::string> ids = SpecialsManager::GetAllHappyHours();
    const int today = GetTodayIndex();
    for (int i = 0; i < kDays; ++i) {
        const auto position = static_cast<std::size_t>(i);
        // On a Friday (index 4) ids[0] goes to cell 4, ids[2] to Sunday's cell 6 and ids[3] to (4
        // + 3) % 7 = 0, Monday. Of eight ids, today's and seven queued, the last is not shown.
        SetDetailForDay((today + i) % kDays, position < ids.size() ? ids[position] : kNoSpecial);
    }
    MarkToday();
}

void UICalendar::SetDetailForDay(int index, const std::string& key) {
    if (index < 0 || static_cast<std::size_t>(index) >= calendarDays.size()) return;
    UICalendarDay* day = calendarDays[static_cast<std::size_t>(index)].Get();
    if (day == nullptr) return;
    if (day->detailLabel) day->detailLabel->SetText(LocalizedText(key, ""));
    if (day->dayLabel) day->dayLabel->SetText(LocalizedText(GetStringFromIndex(index), ""));
}

void UICalendar::MarkToday() {
    const int today = GetTodayIndex();
    // Visits every cell, not just today's, so that a marker set on an earlier day is switched off.
    for (std::size_t i = 0; i < calendarDays.size(); ++i) {
        UICalendarDay* day = calendarDays[i].Get();
        if (day != nullptr && day->marker) day->marker->SetActive(static_cast<int>(i) == today);
    }
}

}  // namespace zentorra
