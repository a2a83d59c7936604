#pragma once
// The happy-hour calendar: one special holds for each whole local day, drawn on the device from
// the list of the player's kind (purchaser or not). The coming seven days wait in a queue in the
// preference store, each announced by a local notification at 09:00 of its day. The rest of the
// game only asks whether a special is active now.
//
// Every date here is the app clock's (DateTimeCheat) local time; the stored "starting" is the
// date-time's invariant general text, and only its local date is compared.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace zentorra {

class SpecialsManager {
public:
    static constexpr int happyHoursInAdvance = 7;

    static constexpr std::string_view bonus_each_2_hours = "bonus_each_2_hours";
    static constexpr std::string_view double_xp = "2x_xp";
    static constexpr std::string_view triple_xp = "3x_xp";
    static constexpr std::string_view double_bonus_collect = "2x_bonus_collect";
    static constexpr std::string_view half_extra_on_purchase = "50percent_extra_on_purchase";
    static constexpr std::string_view extra_bonus_spins = "5_extra_spins";
    static constexpr std::string_view double_levelup_reward = "2x_levelup_reward";
    static constexpr std::string_view half_price_tournament = "half_price_tournament";
    static constexpr std::string_view double_xp_tournament = "2x_xp_tournament";
    static constexpr std::string_view ten_xp_top_tournament = "10x_xp_tournament_top5";
    static constexpr std::string_view double_vip_points_purchase = "2x_vip_points_with_purchase";
    static constexpr std::string_view quarter_extra_on_purchase = "25percent_extra_on_purchase";

    static constexpr std::array<std::string_view, 8> regular_specials{
        bonus_each_2_hours,    triple_xp,
        double_bonus_collect,  double_xp,
        double_levelup_reward, half_price_tournament,
        double_xp_tournament,  ten_xp_top_tournament};
    static constexpr std::array<std::string_view, 7> vip_specials{triple_xp,
                                                                  double_bonus_collect,
                                                                  double_xp,
                                                                  double_levelup_reward,
                                                                  half_price_tournament,
                                                                  double_xp_tournament,
                                                                  ten_xp_top_tournament};

    static constexpr const char* current_happy_hour_key = "current_happy_hour";
    static constexpr const char* happy_hour_queue_key = "happy_hour_queue";
    // The feature locker's name of the whole feature.
    static constexpr const char* happy_hour_feature = "HAPPY HOUR";
    // The happy hours' tag on their notifications, which share a type with the Friday gift's.
    static constexpr const char* notification_tag = "happy_hour";
    static constexpr const char* notification_title = "New Happy Hour!";

    struct HappyHour {
        std::string id;
        engine::DateTime starting;  // local; only its date counts

        engine::Json ToJson() const;
        // Nothing, with a warning, for an entry without an "id" text or a "starting" that does
        // not parse.
        static std::optional<HappyHour> FromJson(const engine::Json& entry);
    };

    // Whether today's special has exactly that id. Loads, advances or makes the schedule as
    // needed; false for every id while the feature is locked, and then nothing is stored.
    static bool IsActive(std::string_view hhId);
    // Today's entry; nothing while the feature is locked.
    static std::optional<HappyHour> GetCurrentHappyHour();
    // Today's id, then the queued days' in order.
    static std::vector<std::string> GetAllHappyHours();

    // The same local calendar day.
    static bool TimesMatch(engine::DateTime a, engine::DateTime b);
    // The app clock's local date and time.
    static engine::DateTime LocalNow();

private:
    static void ProgressQueue(bool mayMakeNewQueue);
    static void ScheduleNewHappyHours();
    static void ScheduleAdvanceHappyHours();
    static void ProcessExistingList(std::vector<HappyHour> list);
    static bool ListBelongsToUser(const std::vector<HappyHour>& list);
    static bool BelongsToQueue(std::string_view id);
    static std::string GetRandomHH();
    static void PostNotification(const HappyHour& entry);
    static std::vector<HappyHour> ReadQueue();
    static void WriteQueue(const std::vector<HappyHour>& list);
};

}  // namespace zentorra
