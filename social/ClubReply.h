#pragma once
// Reading the club server's replies. A reply is taken whole or not at all: a missing key, a
// value of another type, a date that does not exist, a clock out of range, a member list
// without exactly one "me", a list past its bound or a name or id that no screen could show
// safely makes it a failed reply, so nothing of it reaches the model.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "social/ClubRecords.h"

namespace zentorra {

// A club day as the server writes it, "year-month-day"; {0, 0, 0} before any reply.
struct ClubDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;

    // Nothing unless the text is three integers joined by "-".
    static std::optional<ClubDate> Parse(std::string_view text);
    // A day of the calendar (not the "0-0-0" placeholder).
    bool Exists() const;
    // This day is the calendar day before `later`.
    bool IsDayBefore(const ClubDate& later) const;
    std::string ToString() const;
    friend bool operator==(const ClubDate&, const ClubDate&) = default;
};

struct ClubReply {
    static constexpr std::size_t kMaxMembers = 100;
    static constexpr std::size_t kMaxCommendables = 100;
    static constexpr std::size_t kMaxCommendations = 200;
    static constexpr std::size_t kMaxLeaderboardRows = 200;
    static constexpr std::size_t kMaxNameBytes = 64;
    static constexpr std::size_t kMaxIdBytes = 64;
    static constexpr std::size_t kMaxFbidBytes = 32;
    // 9999-12-31T23:59:59Z: the last second the clock can show.
    static constexpr std::int64_t kMaxServerEpoch = 253402300799;

    std::string name;
    std::int32_t score = 0;
    std::int32_t rankBonus = 0;
    std::int32_t currentBonus = 0;
    std::int32_t previousBonus = 0;
    std::vector<ClubMember> members;
    std::size_t meIndex = 0;
    ClubDate rankedOn;
    std::optional<std::int64_t> serverEpoch;
    std::int32_t leaderboardRank = 0;
    std::vector<Commendable> commendables;
    std::vector<Commendation> commendations;

    const ClubMember& Me() const { return members[meIndex]; }
};

struct LeaderboardReply {
    struct Row {
        std::string name;
        std::int32_t score = 0;
    };
    std::int32_t leaderboardRank = 0;
    std::vector<Row> leaderboard;
    std::vector<Row> leaderboardTop;
};

// True when the reply says "success": true.
bool IsSuccessfulReply(const engine::JsonObject& reply);
// The club PUT's reply; nothing when it failed or is malformed.
std::optional<ClubReply> ReadClubReply(const engine::JsonObject& reply);
// The leaderboard GET's reply; nothing when it failed or is malformed.
std::optional<LeaderboardReply> ReadLeaderboardReply(const engine::JsonObject& reply);

// A social-network id the client may put into a picture address: empty, or a short run of
// ASCII letters and digits.
bool IsPlainSocialId(std::string_view id);

}  // namespace zentorra
