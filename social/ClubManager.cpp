/*
 * Keeps one ClubState per engine and moves it through send and reply. Points and thanks gather in
 * two queues; sync copies them into a PUT, and onRequestResponse checks the reply, lets Apply
 * replace the model and settle the stored amounts, then removes the delivered part from the
 * queues. Available bonuses are the server's totals less the amounts in Prefs, so the totals must
 * be in place before a rollover or a reward calculation. The UI is told last, when the getters
 * already give the new values. The leaderboard GET has its own callback but updates the same club
 * rank.
 */
#include "social/ClubManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "app/App.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "app/server/ServerHandler.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "social/ClubGates.h"
#include "social/ClubScoreNotificationManager.h"
#include "social/FacebookPlugin.h"
#include "social/UIClubButton.h"
#include "ui/text/DataBinding.h"

namespace zentorra {
namespace {

// One amount per bonus kind. ClubState holds it twice, as what the server grants in total and as
// what is left to collect, so that CalculateRewards can subtract field by field.
struct Totals {
    std::int32_t rank = 0;
    std::int32_t milestone = 0;
    std::int32_t yesterday = 0;
    std::int32_t mvp = 0;
};

// Lives in memory and is cleared by Reset; the collected amounts and the last ranked day are kept
// in Prefs instead.
struct ClubState {
    ClubManager::Earned earned;
    std::string serverUserFbid;
    bool hasRolledOver = false;
    // Set at the send and cleared by the reply, good or bad, or by a sync after a scene change. It
    // holds a second PUT back just for kSyncGuardSeconds, so a reply that never comes cannot block
    // syncing for good.
    bool synching = false;
    // Engine time (monotonic, unscaled) of the last send; a changed wall clock cannot hold
    // the guard shut or open it early.
    double syncTime = 0.0;
    // Points not yet confirmed by an accepted reply. Never negative: AddContribution clamps the
    // sum and onRequestResponse stops at 0.
    std::int32_t contributionToSync = 0;
    bool clubsReadyForLive = true;
    std::chrono::seconds requestTimeout = ClubManager::kTimeout;

    bool hasClub = false;
    std::optional<std::string> clubName;
    std::int32_t clubUserCount = 0;
    std::int32_t clubScore = 0;
    Totals total;
    Totals available;
    std::int32_t clubUserRank = 0;
    std::int32_t clubUserContribution = 0;
    std::vector<ClubMember> rankedClubUsers;
    std::int32_t clubRank = 0;
    std::vector<ClubStat> leaderboard;
    std::vector<ClubStat> leaderboardTop;
    std::vector<Commendable> commendables;
    std::vector<Commendation> commendations;
    // Ids stay queued while a PUT carries a copy of them and leave after an accepted reply. The
    // same id may be queued more than once.
    std::vector<std::string> commendedIdsToSync;
    engine::Ref<UIClubButton> uiClubButton;
    ClubManager::SyncCallback uiCallback;
    std::chrono::seconds serverOffsetTime{0};
    ClubManager::SyncCallback uiLeaderboardCallback;
};

ClubState& State() {
    return engine::EngineState<ClubState>();
}

engine::Prefs& Prefs() {
    return engine::Prefs::Current();
}

// Must stay ascending, since the threshold searches stop at or keep the last match, and must match
// kRewards index by index, since nextReward finds a position here and reads the reward there.
const std::vector<std::int32_t> kThresholds = {500,   1000,   2000,   5000,   10000,   20000,
                                               50000, 100000, 200000, 500000, 1000000, 2000000};
const std::vector<std::int32_t> kRewards = {15,  25,   50,   75,   125,   250,
                                            750, 1250, 2500, 7500, 12500, 25000};
constexpr std::int32_t kPrizes[] = {100000, 50000, 25000, 15000, 10000,
                                    5000,   5000,  5000,  5000,  5000};

// The PUT and the leaderboard GET use the same path. The id is escaped so that its characters
// cannot change the structure of the path.
std::string ClubPath() {
    const Player* player = App::Player();
    return "/api/clubs/" + EscapePathSegment(player != nullptr ? player->id : std::string());
}

void NotifyButton(bool success, bool rewards) {
    if (UIClubButton* button = State().uiClubButton.Get()) button->callback(success, rewards);
}

// Tells the listeners and nothing more: the model, the queues and the stored amounts stay as they
// were. The button hears "no rewards" even if earlier bonuses are still open.
void Fail() {
    ClubState& state = State();
    if (state.uiCallback) state.uiCallback(false);
    NotifyButton(false, false);
}

// The start of a new club day: yesterday's milestone amount moves on only from the day
// before; the rank and MVP amounts carry over.
void Rollover(bool dayBefore) {
    ClubState& state = State();
    state.hasRolledOver = true;
    engine::Prefs& prefs = Prefs();
    // Has to read the milestone amount before the next step zeroes it. If 50 was collected and the
    // server now reports 75 for the previous day, 25 is left to collect; after a longer gap the
    // stored amount is 0 and all 75 is available.
    prefs.SetInt(ClubManager::kCollectedYesterdayKey,
                 dayBefore ? prefs.GetInt(ClubManager::kCollectedMilestoneKey) : 0);
    prefs.SetInt(ClubManager::kCollectedMilestoneKey, 0);
    // A missing key is seeded with the current total, so the first reply offers no rank bonus,
    // just what is added later. The MVP key below works the same way. Both need the totals that
    // Apply sets beforehand.
    if (!prefs.HasKey(ClubManager::kCollectedRankKey)) {
        prefs.SetInt(ClubManager::kCollectedRankKey, state.total.rank);
    }
    if (!prefs.HasKey(ClubManager::kCollectedMvpKey)) {
        prefs.SetInt(ClubManager::kCollectedMvpKey, state.total.mvp);
    }
}

// Total less stored amount, per kind: a total of 100 with 60 collected leaves 40. A total below
// the stored amount gives a negative value, which the "> 0" tests in onRequestResponse treat as
// nothing to collect.
void CalculateRewards() {
    ClubState& state = State();
    const engine::Prefs& prefs = Prefs();
    state.available.rank = state.total.rank - prefs.GetInt(ClubManager::kCollectedRankKey);
    state.available.milestone =
        state.total.milestone - prefs.GetInt(ClubManager::kCollectedMilestoneKey);
    state.available.yesterday =
        state.total.yesterday - prefs.GetInt(ClubManager::kCollectedYesterdayKey);
    state.available.mvp = state.total.mvp - prefs.GetInt(ClubManager::kCollectedMvpKey);
}

void Apply(ClubReply reply) {
    ClubState& state = State();
    // Nothing but Reset turns this off again, so a later failed sync leaves the club and its last
    // good data visible.
    state.hasClub = true;
    state.clubName = reply.name;
    state.clubScore = reply.score;
    state.total.rank = reply.rankBonus;
    state.total.milestone = reply.currentBonus;
    state.total.yesterday = reply.previousBonus;

    // This refers into the reply, so everything taken from it has to be read before the members
    // are moved into the state below.
    const ClubMember& me = reply.Me();
    state.serverUserFbid = me.fbid;
    // The rank is the player's position in the member list, counted from 1: index 0 is rank 1.
    state.clubUserRank = static_cast<std::int32_t>(reply.meIndex + 1);
    state.clubUserContribution = me.contribution;
    state.total.mvp = me.mvpBonus;
    state.clubUserCount = static_cast<std::int32_t>(reply.members.size());
    state.rankedClubUsers = std::move(reply.members);

    engine::Prefs& prefs = Prefs();
    const ClubDate stored = ClubDate::Parse(prefs.GetString(ClubManager::kLastRankedOnKey, "0-0-0"))
                                .value_or(ClubDate{});
    // Any difference from the stored day counts as a new club day; IsDayBefore merely decides
    // whether the milestone amount moves on to yesterday. The totals are already set here, as
    // Rollover reads them.
    if (!(stored == reply.rankedOn)) Rollover(stored.IsDayBefore(reply.rankedOn));
    // With no day stored yet, the milestone total of the first reply counts as collected, so the
    // available amount starts at 0. This has to follow Rollover, which has just zeroed the same
    // key, and come before CalculateRewards, which reads it.
    if (stored.year == 0) {
        prefs.SetInt(ClubManager::kCollectedMilestoneKey, state.total.milestone);
    }
    prefs.SetString(ClubManager::kLastRankedOnKey, reply.rankedOn.ToString());
    CalculateRewards();

    // The offset is server time minus device time: a server at 12:00:30 and a device at 12:00:00
    // give +30 seconds. A reply without a server time keeps the earlier offset.
    if (reply.serverEpoch) {
        const engine::DateTime server = engine::DateTime::FromUnixSeconds(*reply.serverEpoch);
        state.serverOffsetTime = std::chrono::duration_cast<std::chrono::seconds>(
            server - engine::Clock::Current().UtcNow());
    }
    state.clubRank = reply.leaderboardRank;

    // Ids already in the list are skipped, so a repeated reply does not show the same entry twice.
    // New entries join the list at once, which also catches a duplicate within one reply.
    for (Commendable& commendable : reply.commendables) {
        const bool listed =
            std::any_of(state.commendables.begin(), state.commendables.end(),
                        [&](const Commendable& known) { return known.id == commendable.id; });
        if (listed) continue;
        engine::log::Info("ClubManager: commendable " + commendable.id);
        state.commendables.push_back(std::move(commendable));
    }
    for (Commendation& commendation : reply.commendations) {
        engine::log::Info(
            fmt::format("ClubManager: commendation of group {}", commendation.groupNum));
        state.commendations.push_back(std::move(commendation));
    }
    // Sorts old and new entries together by group; the stable sort keeps those of one group in the
    // order they arrived.
    std::stable_sort(
        state.commendations.begin(), state.commendations.end(),
        [](const Commendation& a, const Commendation& b) { return a.groupNum < b.groupNum; });
    // The rollover's keys and the day are written in one flush with nothing else.
    prefs.Flush();
}

// The rows' own order decides the places: the first row gets firstPlace and each following row one
// more. The row whose place equals clubRank is marked as the player's club.
std::vector<ClubStat> Places(const std::vector<LeaderboardReply::Row>& rows,
                             std::int32_t firstPlace, std::int32_t clubRank) {
    std::vector<ClubStat> stats;
    std::int32_t place = firstPlace;
    for (const auto& row : rows) {
        stats.push_back(
            {place, row.name, row.score, place == clubRank, ClubManager::PrizePoints(place)});
        ++place;
    }
    return stats;
}

// Stores the total and not the amount just collected, because CalculateRewards subtracts the
// stored value from the total. After collecting at a total of 100, a later total of 130 leaves 30.
// Zeroing the available amount makes the change visible without waiting for a reply.
void Collected(std::int32_t& available, std::int32_t total, const char* key) {
    available = 0;
    Prefs().SetInt(key, total);
}

}  // namespace

const std::vector<std::int32_t>& ClubManager::MilestoneThresholds() {
    return kThresholds;
}
const std::vector<std::int32_t>& ClubManager::MilestoneRewards() {
    return kRewards;
}

// Places count from 1 and the table from 0: place 1 gives 100000, place 10 gives 5000, and 0 or 11
// gives 0 without touching the table.
std::int32_t ClubManager::PrizePoints(std::int32_t place) {
    return place >= 1 && place <= 10 ? kPrizes[place - 1] : 0;
}

std::int64_t ClubManager::ClubPointsEarned_CollectBonus() {
    return State().earned.collectBonus;
}
std::int64_t ClubManager::ClubPointsEarned_LevelUp() {
    return State().earned.levelUp;
}
std::int64_t ClubManager::ClubPointsEarned_BigWin() {
    return State().earned.bigWin;
}
void ClubManager::SetEarned(Earned earned) {
    State().earned = earned;
}

// Passes the functions and not their present values, so a later SetEarned shows in what they
// return without another Install.
void ClubManager::Install() {
    UIDataBinding::SetClubPoints({&ClubManager::ClubPointsEarned_CollectBonus,
                                  &ClubManager::ClubPointsEarned_LevelUp,
                                  &ClubManager::ClubPointsEarned_BigWin});
}

void ClubManager::sync(SyncCallback uiCallback, engine::Ref<UIClubButton> uiClubButton,
                       bool sceneChanged) {
    ClubState& state = State();
    if (!state.clubsReadyForLive) return;
    // Button and callback are stored ahead of the guard, so a held-back call still gets the answer
    // of the request in flight. An empty argument leaves the stored one in place at this point.
    if (uiClubButton) state.uiClubButton = uiClubButton;
    if (uiCallback) state.uiCallback = uiCallback;
    // Lifts the guard, so a new scene can send at once even if an earlier PUT is still unanswered.
    if (sceneChanged) state.synching = false;
    const double now = engine::Time::unscaledTime();
    if (state.synching && now - state.syncTime < kSyncGuardSeconds) return;
    // From here on a new PUT is meant, and it takes just its own callback: an empty one, as
    // contribute passes, drops the callback left from an earlier sync. The stored button stays.
    state.uiCallback = std::move(uiCallback);

    net::JsonApiRequester* requester = App::ApiRequester();
    const Player* player = App::Player();
    // Returns before the guard is armed, so a sync that could not be sent does not hold back the
    // next one.
    if (requester == nullptr || player == nullptr || !requester->Reachable()) return;
    state.syncTime = now;
    state.synching = true;

    engine::JsonObject body;
    body.Set("name", player->Properties().profile_name());
    body.Set("avatar", player->Properties().profile_avatar_id);
    if (!FacebookPlugin::userFbid().empty()) body.Set("fbid", FacebookPlugin::userFbid());
    // The amount is fixed at send time and travels with the callback. If 30 is carried and 20 more
    // is queued while waiting, the accepted reply takes 30 off 50 and leaves 20 for the next PUT.
    // The ids are copied for the same reason.
    const std::int32_t carriedPoints = state.contributionToSync;
    if (carriedPoints > 0) body.Set("contribution", carriedPoints);
    std::vector<std::string> carriedIds = state.commendedIdsToSync;
    if (!carriedIds.empty()) {
        engine::JsonArray ids(carriedIds.begin(), carriedIds.end());
        body.Set("commendable_ids", engine::Json(std::move(ids)));
    }
    requester->DoPut(
        ClubPath(), engine::Json(std::move(body)),
        [carriedPoints, carriedIds = std::move(carriedIds)](
            const std::string&, const std::optional<engine::JsonObject>& reply) {
            onRequestResponse(reply, carriedPoints, carriedIds);
        },
        static_cast<int>(state.requestTimeout.count()), true);
}

void ClubManager::onRequestResponse(const std::optional<engine::JsonObject>& reply,
                                    std::int32_t carriedPoints,
                                    const std::vector<std::string>& carriedIds) {
    ClubState& state = State();
    // Both flags are cleared before the reply is judged, so a failed reply also opens the guard
    // and does not leave an old rollover showing.
    state.hasRolledOver = false;
    state.synching = false;
    // No reply and a reply that ReadClubReply rejects take the same way out through Fail; the
    // second is also logged. The queues are untouched there, so the next PUT carries the same
    // points and ids again.
    std::optional<ClubReply> club = reply ? ReadClubReply(*reply) : std::nullopt;
    if (!club) {
        if (reply) engine::log::Warning("ClubManager: the club reply was refused");
        Fail();
        return;
    }
    Apply(std::move(*club));

    // What this request delivered is gone; what was queued after it waits for the next.
    state.contributionToSync = std::max(0, state.contributionToSync - carriedPoints);
    // Removes one queued entry per carried id. An id queued again after the send therefore keeps
    // its second entry for the next PUT.
    for (const std::string& id : carriedIds) {
        const auto found =
            std::find(state.commendedIdsToSync.begin(), state.commendedIdsToSync.end(), id);
        if (found != state.commendedIdsToSync.end()) state.commendedIdsToSync.erase(found);
    }

    if (state.uiCallback) state.uiCallback(true);
    // A newcomer counts as having a reward because the welcome bonus is still to be collected.
    // This has to follow Apply, which works out the available amounts.
    const bool rewards = IsClubsNewcomer() || state.available.yesterday > 0 ||
                         state.available.rank > 0 || state.available.milestone > 0 ||
                         state.available.mvp > 0;
    NotifyButton(true, rewards);
}

// Below the level the points are dropped and not queued. A newcomer's points are queued and sent
// like any others, just without the notification. The points are queued before the sync so that
// its PUT can carry them; if the guard holds it back, they wait for a later one.
void ClubManager::contribute(std::int32_t contribution, ContributionCondition condition,
                             bool showBannerImmediately) {
    if (!ClubGates::ContributeUnlocked()) return;
    AddContribution(contribution);
    if (!IsClubsNewcomer()) {
        ClubScoreNotificationManager::ClubContribution(contribution, condition,
                                                       showBannerImmediately);
    }
    sync({}, {}, false);
}

// Added in 64 bits so that the sum cannot overflow, then clamped: 2147483600 plus 100 becomes
// 2147483647. A negative amount can lower the queue to 0 but not below.
void ClubManager::AddContribution(std::int32_t points) {
    ClubState& state = State();
    const std::int64_t sum = static_cast<std::int64_t>(state.contributionToSync) + points;
    state.contributionToSync = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// Just queues the id; it goes out with the next sync, which the caller has to ask for.
void ClubManager::commend(const std::string& commendableId) {
    engine::log::Info("COMMENDING: " + commendableId);
    State().commendedIdsToSync.push_back(commendableId);
}

void ClubManager::commend(const Commendable& commendable) {
    commend(commendable.id);
}

std::chrono::seconds ClubManager::RequestTimeout() {
    return State().requestTimeout;
}
// Kept between one second and kTimeout: 0 seconds becomes 1 and 30 seconds becomes 10. It applies
// from the next PUT on, as sync reads it at the send.
void ClubManager::RequestTimeout(std::chrono::seconds timeout) {
    State().requestTimeout = std::clamp(timeout, std::chrono::seconds(1), kTimeout);
}

bool ClubManager::ClubsReadyForLive() {
    return State().clubsReadyForLive;
}
// While off, contribute still queues points and the leaderboard GET still goes out; just sync
// stops at its first test.
void ClubManager::ClubsReadyForLive(bool ready) {
    State().clubsReadyForLive = ready;
}

// One callback is kept, so a second call before the reply replaces the first caller's. Without a
// requester the callback is stored but not called.
void ClubManager::GetLeaderboards(SyncCallback uiLeaderboardCallback) {
    State().uiLeaderboardCallback = std::move(uiLeaderboardCallback);
    net::JsonApiRequester* requester = App::ApiRequester();
    if (requester == nullptr) return;
    requester->DoGet(ClubPath(),
                     [](const std::string&, const std::optional<engine::JsonObject>& reply) {
                         onLeaderboardResponse(reply);
                     });
}

// A missing or rejected reply leaves the lists and the rank as they were and reports false.
void ClubManager::onLeaderboardResponse(const std::optional<engine::JsonObject>& reply) {
    ClubState& state = State();
    std::optional<LeaderboardReply> board = reply ? ReadLeaderboardReply(*reply) : std::nullopt;
    if (!board) {
        if (state.uiLeaderboardCallback) state.uiLeaderboardCallback(false);
        return;
    }
    // Set first, because both lists below mark the player's club by this rank.
    state.clubRank = board->leaderboardRank;
    engine::log::Info(fmt::format("ClubManager: club rank {}", state.clubRank));
    // This list starts up to 50 places above the club: rank 60 starts at place 10, and rank 20
    // starts at 1 because places do not go lower. The top list always starts at 1.
    state.leaderboard =
        Places(board->leaderboard, std::max(state.clubRank - 50, 1), state.clubRank);
    state.leaderboardTop = Places(board->leaderboardTop, 1, state.clubRank);
    if (state.uiLeaderboardCallback) state.uiLeaderboardCallback(true);
}

// A caller's callback gets the reply as it came, unchecked, and empty if there was none. Without a
// callback the reply is checked just for the log. If the requester or player is missing, the
// callback is not called.
void ClubManager::FetchWallPosts(
    const std::string& membershipId,
    std::function<void(const std::optional<engine::JsonObject>&)> callback) {
    net::JsonApiRequester* requester = App::ApiRequester();
    const Player* player = App::Player();
    if (requester == nullptr || player == nullptr) return;
    const std::string path = "/api/wall_posts?user_id=" + EscapePathSegment(player->id) +
                             "&membership_id=" + EscapePathSegment(membershipId);
    requester->DoGet(path, [callback = std::move(callback)](
                               const std::string&, const std::optional<engine::JsonObject>& reply) {
        if (callback) {
            callback(reply);
            return;
        }
        const bool accepted = reply && IsSuccessfulReply(*reply) && reply->Find("wall_posts");
        engine::log::Info(accepted ? "ClubManager: wall posts received"
                                   : "ClubManager: wall posts refused");
    });
}

void ClubManager::collectedClubRankBonus() {
    ClubState& state = State();
    Collected(state.available.rank, state.total.rank, kCollectedRankKey);
}
void ClubManager::collectedClubMilestoneBonus() {
    ClubState& state = State();
    Collected(state.available.milestone, state.total.milestone, kCollectedMilestoneKey);
}
void ClubManager::collectedClubMvpBonus() {
    ClubState& state = State();
    Collected(state.available.mvp, state.total.mvp, kCollectedMvpKey);
}
void ClubManager::collectedYesterdayClubMilestoneBonus() {
    ClubState& state = State();
    Collected(state.available.yesterday, state.total.yesterday, kCollectedYesterdayKey);
}
// The duplicate test in Apply looks at the list as it stands, so a cleared entry is taken in again
// if a later reply names it.
void ClubManager::ClearCommendables() {
    State().commendables.clear();
}
void ClubManager::ClearCommendations() {
    State().commendations.clear();
}

bool ClubManager::HasClub() {
    return State().hasClub;
}
const std::optional<std::string>& ClubManager::clubName() {
    return State().clubName;
}
std::int32_t ClubManager::clubUserCount() {
    return State().clubUserCount;
}
std::int32_t ClubManager::clubScore() {
    return State().clubScore;
}
std::int32_t ClubManager::clubUserRank() {
    return State().clubUserRank;
}
std::int32_t ClubManager::clubUserContribution() {
    return State().clubUserContribution;
}
// Set by the club reply and the leaderboard reply alike; the later one counts.
std::int32_t ClubManager::clubRank() {
    return State().clubRank;
}
std::int32_t ClubManager::availableClubRankBonus() {
    return State().available.rank;
}
std::int32_t ClubManager::availableClubMilestoneBonus() {
    return State().available.milestone;
}
std::int32_t ClubManager::availableYesterdayClubMilestoneBonus() {
    return State().available.yesterday;
}
std::int32_t ClubManager::availableClubMvpBonus() {
    return State().available.mvp;
}
// Null means that no reply has been accepted yet, which a caller can tell apart from an empty
// list. The pointer leads into the state, whose list the next accepted reply replaces.
const std::vector<ClubMember>* ClubManager::rankedClubUsers() {
    const ClubState& state = State();
    return state.hasClub ? &state.rankedClubUsers : nullptr;
}
const std::vector<ClubStat>& ClubManager::leaderboard() {
    return State().leaderboard;
}
const std::vector<ClubStat>& ClubManager::leaderboardTop() {
    return State().leaderboardTop;
}
// The limit is cut to the list's size, so asking for 10 of 3 rows gives 3 and does not run past
// the end.
std::vector<ClubStat> ClubManager::getLeaderboardTop(std::size_t limit) {
    const auto& top = State().leaderboardTop;
    return {top.begin(), top.begin() + static_cast<std::ptrdiff_t>(std::min(limit, top.size()))};
}
const std::vector<Commendable>& ClubManager::commendables() {
    return State().commendables;
}
const std::vector<Commendation>& ClubManager::commendations() {
    return State().commendations;
}
const std::vector<std::string>& ClubManager::commendedIdsToSync() {
    return State().commendedIdsToSync;
}
std::int32_t ClubManager::contributionToSync() {
    return State().contributionToSync;
}
const std::string& ClubManager::ServerUserFbid() {
    return State().serverUserFbid;
}
// Holds until the next accepted club reply, which sets the value from the player's own member
// entry.
void ClubManager::ServerUserFbid(std::string fbid) {
    State().serverUserFbid = std::move(fbid);
}
bool ClubManager::hasRolledOver() {
    return State().hasRolledOver;
}
bool ClubManager::synching() {
    return State().synching;
}
std::chrono::seconds ClubManager::serverOffsetTime() {
    return State().serverOffsetTime;
}

// Takes the highest threshold reached, the score itself included: 500 gives 500, 1500 gives 1000,
// and below 500 the result is 0.
std::int32_t ClubManager::lastThreshold() {
    const std::int32_t score = State().clubScore;
    std::int32_t last = 0;
    for (const std::int32_t threshold : kThresholds) {
        if (threshold <= score) last = threshold;
    }
    return last;
}

// Strictly above the score, so exactly 500 already gives 1000. From 2000000 on there is no higher
// one and the last threshold is returned.
std::int32_t ClubManager::nextThreshold() {
    const std::int32_t score = State().clubScore;
    for (const std::int32_t threshold : kThresholds) {
        if (threshold > score) return threshold;
    }
    return kThresholds.back();
}

// Uses the same strict comparison as nextThreshold, so the two always describe the same milestone:
// a score of 1500 gives threshold 2000 and reward 50. Past the table it stays at the last reward.
std::int32_t ClubManager::nextReward() {
    const std::int32_t score = State().clubScore;
    for (std::size_t i = 0; i < kThresholds.size(); ++i) {
        if (kThresholds[i] > score) return kRewards[i];
    }
    return kRewards.back();
}

// The offset turns the device's clock into server time, so the countdown follows the server's day:
// 23:59:00 there gives 60 seconds, and exactly midnight gives a whole day.
std::chrono::seconds ClubManager::clubDayCountdown() {
    const engine::DateTime serverNow = engine::Clock::Current().UtcNow() + State().serverOffsetTime;
    return std::chrono::duration_cast<std::chrono::seconds>(serverNow.Date().AddDays(1) -
                                                            serverNow);
}

bool ClubManager::IsClubsNewcomer() {
    return Prefs().GetInt(kFirstTimeKey) == 0;
}

// Restores the defaults, including the master switch and the time-out, and empties both queues.
// The stored keys are not touched, so collected amounts and the last ranked day remain.
void ClubManager::Reset() {
    State() = ClubState{};
}

}  // namespace zentorra
