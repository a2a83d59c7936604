#pragma once
// The app's date-time: a UTC instant at 100-ns tick resolution, years 1 to 9999.
// Every text form is invariant (never the locale). The current time comes from engine::Clock.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace engine {

// One tick is 100 ns, the resolution of every stored date-time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using TimePoint = std::chrono::sys_time<Ticks>;

class DateTime {
public:
    static const DateTime MinValue;   // 0001-01-01T00:00:00
    static const DateTime MaxValue;   // 9999-12-31T23:59:59.9999999
    static const DateTime UnixEpoch;  // 1970-01-01T00:00:00

    constexpr DateTime() = default;  // MinValue

    // Instants outside years 1..9999 are clamped to MinValue or MaxValue, here and in every
    // arithmetic operation: the value type never holds a date its text cannot show.
    static DateTime FromTimePoint(TimePoint time);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Midnight UTC of a calendar date; nothing when the date does not exist.
    static std::optional<DateTime> FromDate(int year, unsigned month, unsigned day);

    TimePoint ToTimePoint() const { return time_; }
    std::int64_t ToUnixSeconds() const;  // floored, so instants before 1970 stay ordered

    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime operator+(Ticks span) const;
    DateTime operator-(Ticks span) const;
    Ticks operator-(const DateTime& other) const { return time_ - other.time_; }
    auto operator<=>(const DateTime&) const = default;

    int Year() const;
    unsigned Month() const;  // 1..12
    unsigned Day() const;    // 1..31
    int Hour() const;        // 0..23
    int Minute() const;
    int Second() const;
    int Millisecond() const;  // 0..999
    std::chrono::weekday DayOfWeek() const;
    DateTime Date() const;  // midnight of the same day
    Ticks TimeOfDay() const;

    // The general text "M/d/yyyy h:mm:ss tt", e.g. "3/14/2024 5:07:09 PM". The sub-second part is
    // not written.
    std::string ToString() const;

    // Custom patterns: yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff tt t; every other
    // character is copied as it stands ("yyyy-MM-ddTHH:mm:ss.fffffffZ"). A run of a pattern
    // letter of an unsupported length is copied as it stands too.
    std::string Format(std::string_view pattern) const;

    // Reads "M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm:ss", "M/d/yyyy" and ISO 8601
    // "yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|+hh:mm|-hh:mm]" ('T' or a space; no zone means UTC, an
    // offset is converted to UTC). Surrounding white space is ignored. Anything else, an
    // impossible date or time, or an instant outside years 1..9999 gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    // Parse, or keeps `fallback` and logs a warning that names the field.
    static DateTime ParseOr(std::string_view text, DateTime fallback, std::string_view field);

private:
    constexpr explicit DateTime(TimePoint time) : time_(time) {}

    TimePoint time_{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{
    TimePoint{std::chrono::sys_days{std::chrono::year{10000} / 1 / 1}} - Ticks{1}};
inline constexpr DateTime DateTime::UnixEpoch{TimePoint{}};

}  // namespace engine
