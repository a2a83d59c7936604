/*
 * Turns parsed JSON from the club server into ClubReply and LeaderboardReply values, all or
 * nothing. The two public readers first require a true "success", then go through small typed
 * helpers that throw Malformed at the first fault. The readers catch it and return nothing, so
 * callers see an empty optional and no exception of this kind. ClubDate splits its checks: Parse
 * looks at the shape of the text, while Exists asks the calendar, and a reply's date has to pass
 * both.
 */
#include "social/ClubReply.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "engine/time/DateTime.h"

namespace zentorra {
namespace {

using engine::Json;
using engine::JsonObject;

// Thrown inside the readers only, to drop a reply at its first fault.
struct Malformed {};

// Takes the optional as the JSON accessors give it, so a value of the wrong type and one out of
// range fail in the same place. 2147483647 passes; 2147483648 throws instead of wrapping to a
// negative number.
std::int32_t Int32(std::optional<std::int64_t> value) {
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        throw Malformed{};
    }
    return static_cast<std::int32_t>(*value);
}

// The result refers into the object, so it must not outlive the parsed reply.
const Json& Member(const JsonObject& object, std::string_view key) {
    const Json* value = object.Find(key);
    if (value == nullptr) throw Malformed{};
    return *value;
}

std::int32_t Int(const JsonObject& object, std::string_view key) {
    return Int32(Member(object, key).AsInt64());
}

// An integer the server may write as a number or as its decimal text.
std::int32_t IntFromText(const JsonObject& object, std::string_view key) {
    const Json& value = Member(object, key);
    if (value.IsNumber()) return Int32(value.AsInt64());
    const auto text = value.AsString();
    if (!text || text->empty()) throw Malformed{};
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is checked too: "12a" parses as 12 but leaves "a" and is refused. A leading minus is
    // accepted, a plus or a blank is not, and digits too large for 64 bits set the error.
    if (error != std::errc() || end != text->data() + text->size()) throw Malformed{};
    return Int32(parsed);
}

std::string_view String(const JsonObject& object, std::string_view key) {
    const auto text = Member(object, key).AsString();
    if (!text) throw Malformed{};
    return *text;
}

// A name for a label: bounded, no control characters (the parser already refused bad UTF-8).
std::string Name(const JsonObject& object, std::string_view key) {
    const std::string_view text = String(object, key);
    if (text.size() > ClubReply::kMaxNameBytes) throw Malformed{};
    for (const char c : text) {
        // Compared as unsigned: where char is signed, the bytes of a non-ASCII UTF-8 letter are
        // negative and would wrongly fall below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) throw Malformed{};
    }
    return std::string(text);
}

// An id the client sends back in a request body.
std::string Id(const JsonObject& object, std::string_view key) {
    const std::string_view text = String(object, key);
    // Unlike a name, an id may not be empty.
    if (text.empty() || text.size() > ClubReply::kMaxIdBytes) throw Malformed{};
    for (const char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) throw Malformed{};
    }
    return std::string(text);
}

// The bound is inclusive, and a longer list fails the whole reply rather than being cut short.
const engine::JsonArray& Array(const JsonObject& object, std::string_view key, std::size_t bound) {
    const engine::JsonArray* array = Member(object, key).AsArray();
    if (array == nullptr || array->size() > bound) throw Malformed{};
    return *array;
}

// An optional list: absent reads as empty.
const engine::JsonArray& OptionalArray(const JsonObject& object, std::string_view key,
                                       std::size_t bound) {
    // Static because the function returns a reference, which must stay valid after the call. A key
    // that is present still goes through Array, so a wrong type or an overlong list throws.
    static const engine::JsonArray kEmpty;
    return object.Find(key) == nullptr ? kEmpty : Array(object, key, bound);
}

const JsonObject& Object(const Json& value) {
    const JsonObject* object = value.AsObject();
    if (object == nullptr) throw Malformed{};
    return *object;
}

ClubMember ReadMember(const JsonObject& entry) {
    ClubMember member;
    // A missing "me" means another member, but a "me" that is not a boolean is a fault.
    if (const Json* me = entry.Find("me")) {
        const auto flag = me->AsBool();
        if (!flag) throw Malformed{};
        member.me = *flag;
    }
    member.name = Name(entry, "name");
    member.avatar = Int(entry, "avatar");
    member.contribution = Int(entry, "contribution");
    member.vip = Int(entry, "vip");
    if (entry.Find("fbid") != nullptr) {
        const std::string_view fbid = String(entry, "fbid");
        // An empty "fbid" passes this test and reads the same as an absent one.
        if (!IsPlainSocialId(fbid)) throw Malformed{};
        member.fbid = std::string(fbid);
    }
    // This has to follow the reading of "me". The key is required in the player's own entry; in
    // the others it is not looked at, so a bad value there does no harm.
    if (member.me) member.mvpBonus = Int(entry, "mvp_bonus");
    return member;
}

std::vector<LeaderboardReply::Row> ReadRows(const JsonObject& reply, std::string_view key) {
    std::vector<LeaderboardReply::Row> rows;
    for (const Json& value : Array(reply, key, ClubReply::kMaxLeaderboardRows)) {
        const JsonObject& entry = Object(value);
        rows.push_back({Name(entry, "name"), Int(entry, "score")});
    }
    return rows;
}

ClubReply Read(const JsonObject& reply) {
    ClubReply club;
    club.name = Name(reply, "name");
    club.score = Int(reply, "score");
    club.rankBonus = Int(reply, "rank_bonus");
    club.currentBonus = Int(reply, "current_bonus");
    club.previousBonus = Int(reply, "previous_bonus");

    // Counts the entries flagged "me" while meIndex keeps the position of the latest one.
    std::size_t meCount = 0;
    for (const Json& value : Array(reply, "members", ClubReply::kMaxMembers)) {
        club.members.push_back(ReadMember(Object(value)));
        if (club.members.back().me) {
            club.meIndex = club.members.size() - 1;
            ++meCount;
        }
    }
    // With exactly one match, meIndex is the player's own entry and Me() has an element to return.
    // An empty list counts 0 and is refused here as well.
    if (meCount != 1) throw Malformed{};

    const auto rankedOn = ClubDate::Parse(String(reply, "ranked_on"));
    // Parse accepts "0-0-0", so the calendar test is needed to keep the placeholder out of a
    // reply.
    if (!rankedOn || !rankedOn->Exists()) throw Malformed{};
    club.rankedOn = *rankedOn;

    // Optional: without the key serverEpoch stays empty, which a caller can tell apart from a
    // clock of 0.
    if (const Json* epoch = reply.Find("server_epoch")) {
        const auto seconds = epoch->AsInt64();
        if (!seconds || *seconds < 0 || *seconds > ClubReply::kMaxServerEpoch) throw Malformed{};
        club.serverEpoch = *seconds;
    }
    club.leaderboardRank = IntFromText(reply, "leaderboard_rank");

    for (const Json& value : OptionalArray(reply, "commendables", ClubReply::kMaxCommendables)) {
        // Ids and names are checked before the record is stored, and one bad entry drops the whole
        // reply, not just itself.
        const JsonObject& entry = Object(value);
        club.commendables.push_back({Id(entry, "id"), Name(entry, "player_name"),
                                     IntFromText(entry, "contribution"),
                                     IntFromText(entry, "avatar_id")});
    }
    for (const Json& value : OptionalArray(reply, "commendations", ClubReply::kMaxCommendations)) {
        const JsonObject& entry = Object(value);
        club.commendations.push_back({Name(entry, "player_name"),
                                      IntFromText(entry, "contribution"),
                                      IntFromText(entry, "group")});
    }
    return club;
}

}  // namespace

// Walks one cursor over the text, reading a number and then expecting "-" before the second and
// third. "12-3-4" and "12-03-04" both give {12, 3, 4}.
std::optional<ClubDate> ClubDate::Parse(std::string_view text) {
    ClubDate date;
    std::int32_t* parts[] = {&date.year, &date.month, &date.day};
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            if (cursor == end || *cursor != '-') return std::nullopt;
            ++cursor;
        }
        // from_chars would accept a minus sign, so without this digit test "12--3-4" would yield a
        // month of -3.
        if (cursor == end || *cursor < '0' || *cursor > '9') return std::nullopt;
        const auto [next, error] = std::from_chars(cursor, end, *parts[i]);
        // Digits alone can still fail here, when the number does not fit 32 bits.
        if (error != std::errc()) return std::nullopt;
        cursor = next;
    }
    // Leftover text, such as a time after the day, makes it no date.
    if (cursor != end) return std::nullopt;
    return date;
}

bool ClubDate::Exists() const {
    // The sign tests come first because a negative month or day would become a huge number in the
    // casts to unsigned.
    return year > 0 && month > 0 && day > 0 &&
           engine::DateTime::FromDate(year, static_cast<unsigned>(month),
                                      static_cast<unsigned>(day))
               .has_value();
}

bool ClubDate::IsDayBefore(const ClubDate& later) const {
    // Beyond refusing placeholders, this guarantees that the optional dereferenced below holds a
    // value.
    if (!Exists() || !later.Exists()) return false;
    const auto next =
        engine::DateTime::FromDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day))
            ->AddDays(1);
    // Comparing with the day after this one leaves month and year ends to the calendar: {5, 12,
    // 31} is the day before {6, 1, 1}.
    return next.Year() == later.year && static_cast<std::int32_t>(next.Month()) == later.month &&
           static_cast<std::int32_t>(next.Day()) == later.day;
}

std::string ClubDate::ToString() const {
    // No zero padding: {12, 3, 4} gives "12-3-4", which Parse reads back to the same date.
    return fmt::format("{}-{}-{}", year, month, day);
}

bool IsSuccessfulReply(const engine::JsonObject& reply) {
    const Json* success = reply.Find("success");
    // A missing key, a value that is not a boolean and a plain false all count as failure.
    return success != nullptr && success->AsBool().value_or(false);
}

std::optional<ClubReply> ReadClubReply(const engine::JsonObject& reply) {
    if (!IsSuccessfulReply(reply)) return std::nullopt;
    try {
        return Read(reply);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

std::optional<LeaderboardReply> ReadLeaderboardReply(const engine::JsonObject& reply) {
    if (!IsSuccessfulReply(reply)) return std::nullopt;
    try {
        LeaderboardReply board;
        // The rank may come as a number or as text, whereas the scores in the rows must be
        // numbers.
        board.leaderboardRank = IntFromText(reply, "leaderboard_rank");
        board.leaderboard = ReadRows(reply, "leaderboard");
        board.leaderboardTop = ReadRows(reply, "leaderboard_top");
        return board;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

bool IsPlainSocialId(std::string_view id) {
    // The limit is inclusive, and an empty id passes both this test and the loop.
    if (id.size() > ClubReply::kMaxFbidBytes) return false;
    for (const char c : id) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain) return false;
    }
    return true;
}

}  // namespace zentorra
