#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

DateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
            std::int64_t ticks = 0) {
    return DateTime::FromDate(year, month, day).value() + hours{hour} + minutes{minute} +
           seconds{second} + Ticks{ticks};
}

std::string Iso(const std::optional<DateTime>& time) {
    return time ? time->Format("yyyy-MM-ddTHH:mm:ss.fffffffZ") : "nothing";
}

struct ParseCase {
    const char* text;
    std::optional<DateTime> expected;
};

class DateTimeParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DateTimeParse, ReadsTheInstantOrNothing) {
    const auto& c = GetParam();
    EXPECT_EQ(Iso(DateTime::Parse(c.text)), Iso(c.expected)) << "text: '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    GeneralForm, DateTimeParse,
    testing::Values(ParseCase{"3/14/2024 5:07:09 PM", At(2024, 3, 14, 17, 7, 9)},
                    ParseCase{"1/1/0001 12:00:00 AM", DateTime::MinValue},
                    ParseCase{"12/31/9999 11:59:59 PM", At(9999, 12, 31, 23, 59, 59)},
                    ParseCase{"3/14/2024 12:00:00 AM", At(2024, 3, 14, 0, 0, 0)},
                    ParseCase{"3/14/2024 12:59:59 AM", At(2024, 3, 14, 0, 59, 59)},
                    ParseCase{"3/14/2024 11:59:59 AM", At(2024, 3, 14, 11, 59, 59)},
                    ParseCase{"3/14/2024 12:00:00 PM", At(2024, 3, 14, 12, 0, 0)},
                    ParseCase{"3/14/2024 1:00:00 pm", At(2024, 3, 14, 13, 0, 0)},
                    ParseCase{"3/14/2024 1:00:00PM", At(2024, 3, 14, 13, 0, 0)},
                    ParseCase{"03/04/2024 05:07:09 AM", At(2024, 3, 4, 5, 7, 9)},
                    ParseCase{"3/4/2024 5:7:9 AM", At(2024, 3, 4, 5, 7, 9)},
                    ParseCase{"3/14/2024 17:07:09", At(2024, 3, 14, 17, 7, 9)},
                    ParseCase{"3/14/2024 0:00:00", At(2024, 3, 14)},
                    ParseCase{"3/14/2024", At(2024, 3, 14)},
                    ParseCase{"2/29/2024", At(2024, 2, 29)},
                    ParseCase{"  3/14/2024 5:07:09 PM \n", At(2024, 3, 14, 17, 7, 9)}));

INSTANTIATE_TEST_SUITE_P(
    Iso8601, DateTimeParse,
    testing::Values(ParseCase{"2024-03-14T17:07:09Z", At(2024, 3, 14, 17, 7, 9)},
                    ParseCase{"2024-03-14T17:07:09", At(2024, 3, 14, 17, 7, 9)},
                    ParseCase{"2024-03-14 17:07:09Z", At(2024, 3, 14, 17, 7, 9)},
                    ParseCase{"2024-03-14T17:07:09.1234567Z", At(2024, 3, 14, 17, 7, 9, 1234567)},
                    ParseCase{"2024-03-14T17:07:09.5Z", At(2024, 3, 14, 17, 7, 9, 5000000)},
                    ParseCase{"2024-03-14T17:07:09.123+00:00", At(2024, 3, 14, 17, 7, 9, 1230000)},
                    ParseCase{"2024-03-14T17:07:09+02:00", At(2024, 3, 14, 15, 7, 9)},
                    ParseCase{"2024-03-14T01:00:00-05:30", At(2024, 3, 14, 6, 30, 0)},
                    ParseCase{"2024-03-14T23:30:00-01:00", At(2024, 3, 15, 0, 30, 0)},
                    ParseCase{"2024-01-01T00:30:00+01:00", At(2023, 12, 31, 23, 30, 0)},
                    ParseCase{"0001-01-01T00:00:00Z", DateTime::MinValue},
                    ParseCase{"9999-12-31T23:59:59.9999999Z", DateTime::MaxValue}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, DateTimeParse,
    testing::Values(ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt},
                    ParseCase{"garbage", std::nullopt}, ParseCase{"2/30/2024", std::nullopt},
                    ParseCase{"2/29/2023", std::nullopt}, ParseCase{"13/1/2024", std::nullopt},
                    ParseCase{"0/1/2024", std::nullopt}, ParseCase{"1/0/2024", std::nullopt},
                    ParseCase{"1/1/0000", std::nullopt}, ParseCase{"3/14/24", std::nullopt},
                    ParseCase{"3/14/2024 25:00:00", std::nullopt},
                    ParseCase{"3/14/2024 24:00:00", std::nullopt},
                    ParseCase{"3/14/2024 13:00:00 PM", std::nullopt},
                    ParseCase{"3/14/2024 0:00:00 AM", std::nullopt},
                    ParseCase{"3/14/2024 5:60:00 PM", std::nullopt},
                    ParseCase{"3/14/2024 5:07:60", std::nullopt},
                    ParseCase{"3/14/2024 5:07", std::nullopt},
                    ParseCase{"3/14/2024 5:07:09 XM", std::nullopt},
                    ParseCase{"3/14/2024T5:07:09", std::nullopt},
                    ParseCase{"2024-02-30T00:00:00Z", std::nullopt},
                    ParseCase{"2024-3-14T17:07:09Z", std::nullopt},
                    ParseCase{"2024-03-14", std::nullopt},
                    ParseCase{"2024-03-14T17:07", std::nullopt},
                    ParseCase{"2024-03-14T25:07:09Z", std::nullopt},
                    ParseCase{"2024-03-14T17:07:09.Z", std::nullopt},
                    ParseCase{"2024-03-14T17:07:09.12345678Z", std::nullopt},
                    ParseCase{"2024-03-14T17:07:09+2:00", std::nullopt},
                    ParseCase{"2024-03-14T17:07:09+24:00", std::nullopt},
                    ParseCase{"2024-03-14T17:07:09Zjunk", std::nullopt},
                    ParseCase{"0001-01-01T00:30:00+01:00", std::nullopt},
                    ParseCase{"9999-12-31T23:30:00-01:00", std::nullopt}));

struct TextCase {
    DateTime time;
    const char* text;
};

TEST(DateTimeText, WritesTheGeneralFormWithoutTheSubSecondPart) {
    const TextCase cases[] = {
        {DateTime::MinValue, "1/1/0001 12:00:00 AM"},
        {At(2024, 3, 14, 17, 7, 9), "3/14/2024 5:07:09 PM"},
        {At(2024, 3, 14, 17, 7, 9, 9999999), "3/14/2024 5:07:09 PM"},
        {At(2024, 11, 25, 12, 0, 0), "11/25/2024 12:00:00 PM"},
        {At(2024, 1, 2, 0, 5, 3), "1/2/2024 12:05:03 AM"},
        {At(2024, 1, 2, 11, 59, 59), "1/2/2024 11:59:59 AM"},
        {DateTime::UnixEpoch, "1/1/1970 12:00:00 AM"},
        {DateTime::MaxValue, "12/31/9999 11:59:59 PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.time.ToString(), c.text);
}

TEST(DateTimeText, EveryWrittenFormReadsBackToTheSameInstant) {
    const DateTime instants[] = {DateTime::MinValue,           DateTime::UnixEpoch,
                                 At(2024, 3, 14, 0, 0, 0),     At(2024, 3, 14, 12, 0, 0),
                                 At(2024, 12, 31, 23, 59, 59), At(1, 1, 1, 13, 1, 1),
                                 At(9999, 12, 31, 23, 59, 59)};
    for (const auto& t : instants) {
        EXPECT_EQ(DateTime::Parse(t.ToString()), t) << t.ToString();
        const auto precise = t.AddTicks(1234567);
        EXPECT_EQ(DateTime::Parse(precise.Format("yyyy-MM-ddTHH:mm:ss.fffffffZ")), precise);
    }
}

TEST(DateTimeText, FormatsTheInvariantPatterns) {
    const auto t = At(2024, 3, 4, 15, 6, 7, 891234);
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd", "2024-03-04"},
        {"MM/dd/yyyy", "03/04/2024"},
        {"HH:mm:ss", "15:06:07"},
        {"yyyy-MM-ddTHH:mm:ss.fffffffZ", "2024-03-04T15:06:07.0891234Z"},
        {"yyyyMMdd-HHmmss", "20240304-150607"},
        {"M/d/yy h:m:s t", "3/4/24 3:6:7 P"},
        {"fff", "089"},
        {"f", "0"},
        {"yyy ddd", "yyy ddd"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.Format(c.pattern), c.text) << c.pattern;
    EXPECT_EQ(At(5, 1, 1).Format("yyyy"), "0005");
}

TEST(DateTimeParseOr, KeepsTheDefaultAndNamesTheFieldWhenTheTextIsUnreadable) {
    log::Capture capture;
    const auto fallback = At(2020, 1, 1);
    EXPECT_EQ(DateTime::ParseOr("3/14/2024", fallback, "player_created_at"), At(2024, 3, 14));
    EXPECT_EQ(capture.Count(log::Level::Warning), 0u);

    EXPECT_EQ(DateTime::ParseOr("2/30/2024", fallback, "player_created_at"), fallback);
    ASSERT_EQ(capture.Count(log::Level::Warning), 1u);
    EXPECT_TRUE(capture.Contains(
        "Could not read the date-time '2/30/2024' of player_created_at; keeping its default"));
}

TEST(DateTimeValue, GivesItsCalendarComponents) {
    const auto t = At(2024, 3, 14, 17, 7, 9, 1239999);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 3u);
    EXPECT_EQ(t.Day(), 14u);
    EXPECT_EQ(t.Hour(), 17);
    EXPECT_EQ(t.Minute(), 7);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.DayOfWeek(), std::chrono::Thursday);
    EXPECT_EQ(t.Date(), At(2024, 3, 14));
    EXPECT_EQ(t.TimeOfDay(), hours{17} + minutes{7} + seconds{9} + Ticks{1239999});
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), std::chrono::Monday);
    EXPECT_EQ(DateTime().ToString(), DateTime::MinValue.ToString());
}

TEST(DateTimeValue, ArithmeticCrossesMonthsAndYearsAndStopsAtTheBounds) {
    const struct {
        DateTime result;
        DateTime expected;
    } cases[] = {
        {At(2024, 2, 28).AddDays(1), At(2024, 2, 29)},
        {At(2023, 2, 28).AddDays(1), At(2023, 3, 1)},
        {At(2024, 1, 1).AddDays(-1), At(2023, 12, 31)},
        {At(2024, 1, 1).AddDays(0.5), At(2024, 1, 1, 12)},
        {At(2024, 1, 1).AddSeconds(-0.25), At(2023, 12, 31, 23, 59, 59, 7500000)},
        {At(2024, 1, 1).AddTicks(1), At(2024, 1, 1, 0, 0, 0, 1)},
        {At(2024, 1, 1) - hours{25}, At(2023, 12, 30, 23)},
        {DateTime::MinValue.AddDays(-1), DateTime::MinValue},
        {DateTime::MinValue.AddTicks(-1), DateTime::MinValue},
        {DateTime::MaxValue.AddSeconds(1), DateTime::MaxValue},
        {DateTime::MaxValue + Ticks::max(), DateTime::MaxValue},
        {DateTime::MinValue - Ticks::max(), DateTime::MinValue},
        {DateTime::MaxValue - Ticks::min(), DateTime::MaxValue},
        {DateTime::UnixEpoch.AddDays(1e300), DateTime::MaxValue},
        {DateTime::UnixEpoch.AddDays(std::nan("")), DateTime::UnixEpoch},
    };
    for (const auto& c : cases) EXPECT_EQ(Iso(c.result), Iso(c.expected));
    EXPECT_EQ(At(2024, 3, 2) - At(2024, 3, 1), hours{24});
    EXPECT_LT(At(2024, 3, 1), At(2024, 3, 1).AddTicks(1));
}

TEST(DateTimeValue, ConvertsUnixSeconds) {
    const struct {
        std::int64_t unixSeconds;
        DateTime time;
    } cases[] = {
        {0, DateTime::UnixEpoch},
        {1710436029, At(2024, 3, 14, 17, 7, 9)},
        {-62135596800, DateTime::MinValue},
        {253402300799, At(9999, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::FromUnixSeconds(c.unixSeconds), c.time);
        EXPECT_EQ(c.time.ToUnixSeconds(), c.unixSeconds);
    }
    EXPECT_EQ(DateTime::UnixEpoch.AddSeconds(-0.5).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()),
              At(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()),
              DateTime::MinValue);
}

}  // namespace
}  // namespace engine
