#pragma once
// The club routes of the loopback game server: a small club it keeps for the player, the club
// leaderboard, wall posts, and a picture host standing for the social network's.
//
//   PUT /api/clubs/<id>   delivers "contribution" (grows the club's score and the player's own
//                         points) and "commendable_ids" (thanks given); answers the club
//   GET /api/clubs/<id>   the club leaderboard around the player's club and its top ten
//   GET /api/wall_posts   {"success":true,"wall_posts":[]}
//   GET /<id>/picture     a small PNG; downloads are counted per id
//
// Every setter may be called from the test's thread while the server runs.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/TestGameServer.h"

namespace testsupport {

class TestClubRoutes {
public:
    struct Mate {
        std::string name;
        std::int32_t avatar = 0;
        std::int32_t contribution = 0;
        std::int32_t vip = 0;
        std::string fbid;
    };
    struct Bonuses {
        std::int32_t rank = 0;
        std::int32_t current = 0;
        std::int32_t previous = 0;
        std::int32_t mvp = 0;
    };

    TestClubRoutes();

    void SetRankedOn(std::string day);  // "year-month-day"
    void SetServerEpoch(std::optional<std::int64_t> seconds);
    void SetBonuses(Bonuses bonuses);
    void SetScore(std::int32_t score);
    void SetLeaderboardRank(std::int32_t rank);
    void SetMates(std::vector<Mate> mates);
    // A thanks slot offered until the player thanks it.
    void AddCommendable(std::string id, std::string playerName, std::int32_t contribution,
                        std::int32_t avatar);
    // A thanks received, sent with the next club reply only.
    void AddCommendation(std::string playerName, std::int32_t contribution, std::int32_t group);

    std::int32_t Score() const;
    // Every "contribution" delivered, in order.
    std::vector<std::int32_t> Deliveries() const;
    std::vector<std::string> Thanked() const;
    std::size_t PictureDownloads(const std::string& id) const;

    // The reply of a club route, or nothing for any other request.
    std::optional<ServerReply> Reply(const RecordedRequest& request);

private:
    ServerReply Put(const RecordedRequest& request);
    ServerReply Leaderboard() const;

    mutable std::mutex mutex_;
    std::string rankedOn_ = "2024-3-14";
    std::optional<std::int64_t> serverEpoch_;
    Bonuses bonuses_;
    std::int32_t score_ = 1000;
    std::int32_t myContribution_ = 0;
    std::int32_t leaderboardRank_ = 12;
    std::vector<Mate> mates_;
    struct Slot {
        std::string id, name;
        std::int32_t contribution, avatar;
    };
    std::vector<Slot> commendables_;
    struct Thanks {
        std::string name;
        std::int32_t contribution, group;
    };
    std::vector<Thanks> commendations_;
    std::vector<std::int32_t> deliveries_;
    std::vector<std::string> thanked_;
    std::map<std::string, std::size_t> pictures_;
};

}  // namespace testsupport
