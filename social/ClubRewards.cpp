/*
 * Decides which club reward to offer, pays it and marks it as taken. The functions keep no state
 * of their own: lists, amounts and marks come from ClubManager, credits and saving from Player.
 * NextPlate picks a kind and Collect settles it, either through PayBonus or by emptying a thanks
 * list, so that the next call of NextPlate can move on. The name and total functions give the
 * texts and sums for the thanks plates.
 */
#include "social/ClubRewards.h"

#include <algorithm>
#include <limits>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Player.h"
#include "engine/storage/Prefs.h"
#include "social/ClubManager.h"
#include "social/ClubText.h"

namespace zentorra {
namespace {

void PostStats() {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, notification::UpdatePlayerStats);
    }
}

template <class T>
std::vector<std::string> UniqueNames(const std::vector<T>& entries) {
    std::vector<std::string> names;
    // Keeps the order of first appearance: Ann, Bo, Ann gives Ann, Bo. Names are compared, not
    // ids, so two players with the same name appear once.
    for (const T& entry : entries) {
        if (std::find(names.begin(), names.end(), entry.playerName) == names.end()) {
            names.push_back(entry.playerName);
        }
    }
    return names;
}

// Sums are built in 64 bits and cut to the 32-bit range only at the end: two contributions of
// 2000000000 give 2147483647 instead of overflowing.
std::int32_t Clamp(std::int64_t sum) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Pays a bonus and marks it, saved together.
void PayBonus(std::int32_t amount, void (*markCollected)()) {
    Player* player = App::Player();
    // Without a player nothing is paid and nothing is marked, so the bonus remains to be
    // collected.
    if (player == nullptr) return;
    if (amount > 0) player->AddCredits(amount, "");
    // An amount of zero is marked too, just without a credit. Save has to stay last, because a
    // mark set after it would miss this flush.
    markCollected();
    player->Save();
}

}  // namespace

std::optional<ClubRewardType> ClubRewards::NextPlate() {
    // The thanks lists are tested by themselves because Available returns 0 for their kinds, so
    // the loop below could not find them.
    if (!ClubManager::commendables().empty()) return ClubRewardType::COMMENDABLE;
    if (!ClubManager::commendations().empty()) return ClubRewardType::COMMENDATION;
    // The listed order is the priority and differs from the enum's: with 0 for yesterday, 50 for
    // rank and 80 for the milestone, the rank plate is offered first.
    for (const ClubRewardType type : {ClubRewardType::YESTERDAY, ClubRewardType::TOP_CLUB_RANK,
                                      ClubRewardType::MILESTONE, ClubRewardType::MVP}) {
        if (Available(type) > 0) return type;
    }
    return std::nullopt;
}

std::int32_t ClubRewards::Available(ClubRewardType type) {
    switch (type) {
        case ClubRewardType::MILESTONE:
            return ClubManager::availableClubMilestoneBonus();
        case ClubRewardType::TOP_CLUB_RANK:
            return ClubManager::availableClubRankBonus();
        case ClubRewardType::MVP:
            return ClubManager::availableClubMvpBonus();
        case ClubRewardType::YESTERDAY:
            return ClubManager::availableYesterdayClubMilestoneBonus();
        case ClubRewardType::COMMENDABLE:
        case ClubRewardType::COMMENDATION:
            return 0;
    }
    return 0;
}

std::string ClubRewards::Title(ClubRewardType type) {
    switch (type) {
        case ClubRewardType::MILESTONE:
            return clubtext::Text("clubs_milestone_bonus", "Club Milestone Bonus");
        case ClubRewardType::TOP_CLUB_RANK:
            return clubtext::Text("club_top_ten", "Top Ten Club Bonus");
        case ClubRewardType::MVP:
            return clubtext::Text("clubs_MVP_bonus", "Club MVP Bonus");
        case ClubRewardType::YESTERDAY:
            return clubtext::Text("clubs_yesterdays_bonus", "Yesterday's Milestone Bonus");
        case ClubRewardType::COMMENDABLE:
        case ClubRewardType::COMMENDATION:
            return {};
    }
    return {};
}

void ClubRewards::Collect(ClubRewardType type, bool thank) {
    switch (type) {
        case ClubRewardType::MILESTONE:
            // The amount is an argument, so it is read before PayBonus sets the mark.
            PayBonus(Available(type), &ClubManager::collectedClubMilestoneBonus);
            break;
        case ClubRewardType::TOP_CLUB_RANK:
            PayBonus(Available(type), &ClubManager::collectedClubRankBonus);
            break;
        case ClubRewardType::MVP:
            PayBonus(Available(type), &ClubManager::collectedClubMvpBonus);
            break;
        case ClubRewardType::YESTERDAY:
            PayBonus(Available(type), &ClubManager::collectedYesterdayClubMilestoneBonus);
            break;
        case ClubRewardType::COMMENDABLE:
            if (thank) {
                // Queue the thanks before clearing, since the ids come from the list that is about
                // to be emptied. CommendableIds returns copies, so the loop does not walk the
                // manager's own list while commend runs.
                for (const std::string& id : CommendableIds()) ClubManager::commend(id);
            }
            // Runs with or without thanks, so declining also uses up the plate.
            ClubManager::ClearCommendables();
            break;
        case ClubRewardType::COMMENDATION:
            ClubManager::ClearCommendations();
            break;
    }
    // Posted for every kind, even if no credits were added.
    PostStats();
}

bool ClubRewards::CollectWelcomeBonus(std::int32_t amount) {
    Player* player = App::Player();
    // The newcomer test is what keeps the bonus to a single payment; on false nothing has been
    // changed.
    if (player == nullptr || !ClubManager::IsClubsNewcomer()) return false;
    player->AddCredits(amount, "");
    // Written before Save, so the flag goes out together with the credits.
    engine::Prefs::Current().SetInt(ClubManager::kFirstTimeKey, 1);
    player->Save();
    PostStats();
    return true;
}

std::vector<std::string> ClubRewards::CommendableNames() {
    return UniqueNames(ClubManager::commendables());
}

std::int32_t ClubRewards::CommendableTotal() {
    std::int64_t sum = 0;
    // Every entry counts, including those whose name CommendableNames shows once: Ann with 5 and
    // Ann with 7 give one name and a total of 12.
    for (const Commendable& c : ClubManager::commendables()) sum += c.contribution;
    return Clamp(sum);
}

std::vector<std::string> ClubRewards::CommendableIds() {
    std::vector<std::string> ids;
    for (const Commendable& c : ClubManager::commendables()) ids.push_back(c.id);
    return ids;
}

std::vector<std::string> ClubRewards::CommendationNames() {
    return UniqueNames(ClubManager::commendations());
}

std::int32_t ClubRewards::CommendationTotal() {
    std::int64_t sum = 0;
    const auto& list = ClubManager::commendations();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Adds an entry only where the group number changes, so entries of one group must stand
        // next to each other in the list. Groups 1, 1, 2 with contributions 10, 10, 5 give 15. The
        // test of i == 0 also keeps the index i - 1 in range.
        if (i == 0 || list[i].groupNum != list[i - 1].groupNum) sum += list[i].contribution;
    }
    return Clamp(sum);
}

}  // namespace zentorra
