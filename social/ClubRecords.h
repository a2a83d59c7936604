#pragma once
// The plain records of the club model, as the club server's replies fill them.

#include <cstdint>
#include <string>

namespace zentorra {

// Why club points were awarded; the banner names the reason.
enum class ContributionCondition : std::int32_t {
    LEVEL_UP = 0,
    PURCHASE_PACKAGE = 1,
    BONUS_COLLECT = 2,
    FLUSH_OR_BETTER = 3,
    BIG_WIN = 4,
};

// The member's name ("BIG_WIN"); null for a value outside the list.
const char* ContributionConditionName(ContributionCondition condition);

// The kind of reward plate the club screen offers.
enum class ClubRewardType : std::int32_t {
    MILESTONE = 0,
    TOP_CLUB_RANK = 1,
    MVP = 2,
    YESTERDAY = 3,
    COMMENDABLE = 4,
    COMMENDATION = 5,
};

// One member of the player's club, in the server's order (best first).
struct ClubMember {
    bool me = false;
    std::string name;
    std::int32_t avatar = 0;
    std::int32_t contribution = 0;
    std::int32_t vip = 0;
    std::string fbid;
    std::int32_t mvpBonus = 0;  // read for the player's own entry only
};

// A club mate the player may thank.
struct Commendable {
    std::string id;
    std::string playerName;
    std::int32_t contribution = 0;
    std::int32_t avatarID = 0;
};

// A thanks the player received; thanks of one group belong together.
struct Commendation {
    std::string playerName;
    std::int32_t contribution = 0;
    std::int32_t groupNum = 0;
};

// One row of the club leaderboard.
struct ClubStat {
    std::int32_t rank = 0;
    std::string name;
    std::int32_t points = 0;
    bool myClub = false;
    std::int32_t prizePoints = 0;
};

struct WallPost {
    std::string WallPostId;
    std::string PosterId;
    std::string PosterName;
    std::int32_t PosterAvatarId = 0;
    std::string PosterFbid;
    std::string Message;
};

}  // namespace zentorra
