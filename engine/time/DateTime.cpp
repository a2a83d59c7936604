/*
 * Does calendar arithmetic, parsing and formatting on a single UTC tick count. Arithmetic past
 * MinValue or MaxValue stops at that bound, while text or a date outside the range is refused with
 * an empty result. Parse trims its input and tries one reader per layout; each fills a Fields
 * through a Scanner, and Assemble checks the fields and takes off the offset. Format goes the
 * other way, one run of equal letters at a time. The calendar getters floor to whole days first,
 * so times before 1970 also get the right date.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {
namespace {

using std::chrono::days;
using std::chrono::duration_cast;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The denominator is the count only while the period's numerator is 1. Reading and writing
// fractions as seven digits also relies on ten million ticks to a second.
constexpr std::int64_t kTicksPerSecond = Ticks::period::den;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

// Adds within [MinValue, MaxValue] without overflowing: both distances to the bounds fit.
TimePoint ClampedAdd(TimePoint time, Ticks span) {
    // Needs a time that is already in range. One tick below MaxValue toMax is 1, so a span of 5
    // returns MaxValue and the sum is never formed.
    const auto toMax = DateTime::MaxValue.ToTimePoint() - time;
    const auto toMin = DateTime::MinValue.ToTimePoint() - time;
    if (span > toMax) return DateTime::MaxValue.ToTimePoint();
    if (span < toMin) return DateTime::MinValue.ToTimePoint();
    return time + span;
}

Ticks TicksOf(double amount, double ticksPerUnit) {
    // NaN passes through std::clamp unchanged and has no integer value, so it counts as no time at
    // all: AddDays(NaN) returns the same time.
    if (std::isnan(amount)) return Ticks{0};
    // Beyond this the result is clamped anyway; keeps the conversion to an integer defined.
    constexpr double kLimit = 4e18;
    const double ticks = std::clamp(amount * ticksPerUnit, -kLimit, kLimit);
    return Ticks{std::llround(ticks)};
}

// Widens but never cuts: 7 at width 2 gives "07", 123 at width 2 stays "123".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Reads text from left to right; every step either consumes what it asked for or fails.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }

    // Between `least` and `most` decimal digits, as many as there are, into `value`.
    bool Number(int least, int most, int& value, int* count = nullptr) {
        int read = 0;
        int number = 0;
        while (read < most && pos_ < text_.size() && IsDigit(text_[pos_])) {
            number = number * 10 + (text_[pos_] - '0');
            ++pos_;
            ++read;
        }
        // A failed read has already moved past its digits and leaves value unchanged; nothing
        // rewinds, so the caller has to give up the whole text.
        if (read < least) return false;
        value = number;
        if (count != nullptr) *count = read;
        return true;
    }

    bool Char(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool OneOf(std::string_view set, char* found) {
        if (pos_ < text_.size() && set.find(text_[pos_]) != std::string_view::npos) {
            *found = text_[pos_++];
            return true;
        }
        return false;
    }

    // Zero or more spaces; true when at least one was read.
    bool Spaces() {
        const auto start = pos_;
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        return pos_ > start;
    }

    // A case-insensitive word such as "AM".
    bool Word(std::string_view word) {
        // The word must be given in upper case, since only the text's letters are raised.
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (ToUpper(text_[pos_ + i]) != word[i]) return false;
        }
        pos_ += word.size();
        return true;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The defaults stand for what a text leaves out: no time means midnight, no offset means UTC.
struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;  // ticks
    minutes offset{0};          // local time minus UTC
};

std::optional<DateTime> Assemble(const Fields& f) {
    // Only upper bounds are tested because Number cannot yield a negative. Second 60 is refused,
    // so a leap second does not parse; the month and day are left to FromDate.
    if (f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    const auto date =
        DateTime::FromDate(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day));
    if (!date) return std::nullopt;
    const auto local = date->ToTimePoint() + hours{f.hour} + minutes{f.minute} + seconds{f.second} +
                       Ticks{f.fraction};
    // 00:30 on 1 January 2024 at +02:00 becomes 22:30 on 31 December 2023 UTC. The range is tested
    // after this step, since the offset can push a valid date over a bound, and FromTimePoint
    // would quietly clamp it.
    const auto utc = local - f.offset;
    if (utc < DateTime::MinValue.ToTimePoint() || utc > DateTime::MaxValue.ToTimePoint()) {
        return std::nullopt;
    }
    return DateTime::FromTimePoint(utc);
}

// "H:mm:ss", each field of `least` to two digits.
bool ReadTimeOfDay(Scanner& in, int least, Fields& f) {
    return in.Number(least, 2, f.hour) && in.Char(':') && in.Number(least, 2, f.minute) &&
           in.Char(':') && in.Number(least, 2, f.second);
}

// "yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|+hh:mm|-hh:mm]", 'T' or a space between date and time.
std::optional<DateTime> ParseIso(std::string_view text) {
    Scanner in(text);
    Fields f;
    char separator = 0;
    if (!(in.Number(4, 4, f.year) && in.Char('-') && in.Number(2, 2, f.month) && in.Char('-') &&
          in.Number(2, 2, f.day) && in.OneOf("T ", &separator) && ReadTimeOfDay(in, 2, f))) {
        return std::nullopt;
    }
    if (in.Char('.')) {
        int digits = 0;
        int fraction = 0;
        if (!in.Number(1, 7, fraction, &digits)) return std::nullopt;
        f.fraction = fraction;
        // Scales to seven digits, that is to ticks: ".5" reads 5 with one digit and is multiplied
        // six times to 5000000.
        for (int i = digits; i < 7; ++i) f.fraction *= 10;
    }
    char sign = 0;
    if (in.OneOf("+-", &sign)) {
        int offsetHours = 0;
        int offsetMinutes = 0;
        if (!(in.Number(2, 2, offsetHours) && in.Char(':') && in.Number(2, 2, offsetMinutes)) ||
            offsetHours > 23 || offsetMinutes > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: "-05:30" is -330 minutes.
        f.offset = minutes{offsetHours * 60 + offsetMinutes} * (sign == '-' ? -1 : 1);
    } else {
        // The result is ignored because the zone is optional; any other leftover character fails
        // the AtEnd test below.
        in.OneOf("Zz", &sign);
    }
    if (!in.AtEnd()) return std::nullopt;
    return Assemble(f);
}

// "M/d/yyyy", optionally followed by "h:mm:ss tt" or "H:mm:ss".
std::optional<DateTime> ParseGeneral(std::string_view text) {
    Scanner in(text);
    Fields f;
    if (!(in.Number(1, 2, f.month) && in.Char('/') && in.Number(1, 2, f.day) && in.Char('/') &&
          in.Number(4, 4, f.year))) {
        return std::nullopt;
    }
    if (in.AtEnd()) return Assemble(f);
    if (!in.Spaces() || !ReadTimeOfDay(in, 1, f)) return std::nullopt;
    in.Spaces();
    const bool am = in.Word("AM");
    const bool pm = !am && in.Word("PM");
    if (am || pm) {
        if (f.hour < 1 || f.hour > 12) return std::nullopt;
        // 12 wraps to 0 before PM adds its half day: 12 AM is 0, 12 PM is 12, 1 PM is 13.
        f.hour = (f.hour % 12) + (pm ? 12 : 0);
    }
    in.Spaces();
    if (!in.AtEnd()) return std::nullopt;
    return Assemble(f);
}

// A one- or two-letter numeric field: one letter unpadded, two letters padded to two digits.
bool AppendNumber(std::string& out, std::int64_t value, int letters) {
    if (letters > 2) return false;
    AppendPadded(out, value, letters);
    return true;
}

// Appends the field that `count` repetitions of `letter` name; false when they name none.
bool AppendField(std::string& out, char letter, int count, const DateTime& time) {
    switch (letter) {
        case 'y':
            if (count == 4) {
                AppendPadded(out, time.Year(), 4);
                return true;
            }
            if (count == 2) {
                AppendPadded(out, time.Year() % 100, 2);
                return true;
            }
            return false;
        case 'M':
            return AppendNumber(out, time.Month(), count);
        case 'd':
            return AppendNumber(out, time.Day(), count);
        case 'H':
            return AppendNumber(out, time.Hour(), count);
        case 'h':
            // 0 and 12 both show as 12, 13 as 1.
            return AppendNumber(out, time.Hour() % 12 == 0 ? 12 : time.Hour() % 12, count);
        case 'm':
            return AppendNumber(out, time.Minute(), count);
        case 's':
            return AppendNumber(out, time.Second(), count);
        case 'f': {
            if (count > 7) return false;
            std::int64_t digits = time.TimeOfDay().count() % kTicksPerSecond;
            // Drops low digits without rounding: for "fff", 1239999 ticks lose four digits and
            // show 123.
            for (int k = count; k < 7; ++k) digits /= 10;
            AppendPadded(out, digits, count);
            return true;
        }
        case 't':
            if (count > 2) return false;
            out += std::string_view(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
            return true;
        default:
            return false;
    }
}

// Returns a view into the caller's text; text of nothing but white space gives an empty view,
// which both parsers refuse.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

}  // namespace

DateTime DateTime::FromTimePoint(TimePoint time) {
    return DateTime{std::clamp(time, MinValue.time_, MaxValue.time_)};
}

DateTime DateTime::FromUnixSeconds(std::int64_t unixSeconds) {
    // The bounds are compared in whole seconds before the conversion to ticks, which a huge input
    // would overflow. The cast cuts any fraction of MaxValue, so too large a count gives its last
    // whole second.
    constexpr std::int64_t kMin = duration_cast<seconds>(MinValue.time_.time_since_epoch()).count();
    constexpr std::int64_t kMax = duration_cast<seconds>(MaxValue.time_.time_since_epoch()).count();
    return DateTime{TimePoint{seconds{std::clamp(unixSeconds, kMin, kMax)}}};
}

std::optional<DateTime> DateTime::FromDate(int year, unsigned month, unsigned day) {
    if (year < 1 || year > 9999) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    // Rejects month 0 or 13 and days the month lacks, such as 29 February 2023.
    if (!date.ok()) return std::nullopt;
    return DateTime{TimePoint{std::chrono::sys_days{date}}};
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Floors instead of truncating: half a second before 1970 is -1, not 0.
    return floor<seconds>(time_).time_since_epoch().count();
}

DateTime DateTime::AddDays(double count) const {
    return DateTime{ClampedAdd(time_, TicksOf(count, static_cast<double>(kTicksPerDay)))};
}

DateTime DateTime::AddSeconds(double count) const {
    return DateTime{ClampedAdd(time_, TicksOf(count, static_cast<double>(kTicksPerSecond)))};
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return *this + Ticks{ticks};
}

DateTime DateTime::operator+(Ticks span) const {
    return DateTime{ClampedAdd(time_, span)};
}

DateTime DateTime::operator-(Ticks span) const {
    // Negating the most negative span would overflow; any span that large clamps anyway.
    if (span == Ticks::min()) return MaxValue;
    return DateTime{ClampedAdd(time_, -span)};
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day{floor<days>(time_)}.year());
}

unsigned DateTime::Month() const {
    return static_cast<unsigned>(std::chrono::year_month_day{floor<days>(time_)}.month());
}

unsigned DateTime::Day() const {
    return static_cast<unsigned>(std::chrono::year_month_day{floor<days>(time_)}.day());
}

int DateTime::Hour() const {
    return static_cast<int>(floor<hours>(TimeOfDay()).count());
}

int DateTime::Minute() const {
    return static_cast<int>(floor<minutes>(TimeOfDay()).count() % 60);
}

int DateTime::Second() const {
    return static_cast<int>(floor<seconds>(TimeOfDay()).count() % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(floor<std::chrono::milliseconds>(TimeOfDay()).count() % 1000);
}

std::chrono::weekday DateTime::DayOfWeek() const {
    return std::chrono::weekday{floor<days>(time_)};
}

DateTime DateTime::Date() const {
    return DateTime{floor<days>(time_)};
}

Ticks DateTime::TimeOfDay() const {
    // One hour before 1970 floors to 31 December 1969, so the time of day is 23 hours, not minus
    // one.
    return time_ - floor<days>(time_);
}

std::string DateTime::ToString() const {
    return Format("M/d/yyyy h:mm:ss tt");
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    out.reserve(pattern.size() + 8);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char letter = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
        // A run that names no field is copied as it stands, which is how "/" and ":" get through.
        // There is no escape, so a lone literal d or s turns into a number; "ddd" names nothing
        // and stays "ddd".
        if (!AppendField(out, letter, static_cast<int>(run), *this)) out.append(run, letter);
        i += run;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto trimmed = Trim(text);
    // The order does not change the result: the first layout needs a dash after four digits, the
    // second a slash after one or two.
    if (auto iso = ParseIso(trimmed)) return iso;
    return ParseGeneral(trimmed);
}

DateTime DateTime::ParseOr(std::string_view text, DateTime fallback, std::string_view field) {
    // Empty text does not parse either, so it too logs the warning and gives the fallback.
    if (auto parsed = Parse(text)) return *parsed;
    log::Warning("Could not read the date-time '" + std::string(text) + "' of " +
                 std::string(field) + "; keeping its default");
    return fallback;
}

}  // namespace engine
