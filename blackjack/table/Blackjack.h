#pragma once
// The blackjack table of a table scene: it holds the shoe, the deal, the bets and the shaping
// rules, runs a deal as a chain of delayed named calls on itself, charges and pays through the
// player's record, and tells the views what to show. Every control of the table calls one of
// its operations; a control acts only in the phase that shows it.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/Notification.h"
#include "blackjack/rules/BetLadder.h"
#include "blackjack/rules/OutcomeShaping.h"
#include "blackjack/rules/Round.h"
#include "blackjack/rules/Shoe.h"
#include "blackjack/rules/TournamentRules.h"
#include "blackjack/table/TableView.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/random/RandomSet.h"
#include "engine/time/DateTime.h"

namespace zentorra {

class Player;
namespace blackjack {
class TournamentHUD;
}

class Blackjack : public engine::Behaviour, private blackjack::ResultListener {
public:
    using Decimal = engine::Decimal;
    using HandResult = blackjack::HandResult;

    // Which controls show (the rest are hidden).
    struct Controls {
        bool home = true;
        bool deal = true;
        bool betGroup = true;
        bool doubleBet = true;
        bool sideBetButton = true;
        bool hit = false;
        bool stand = false;
        bool split = false;
        bool doubleDown = false;
        bool doubleDown2 = false;
        bool insurance = false;
        bool noInsurance = false;
        bool surrender = false;
    };

    // The scene's table; null outside a table scene.
    static Blackjack* Instance();
    // True from the deal until the settlement ends; the back key and the purchase tracking ask.
    static bool isPlaying();
    static std::int32_t savedBet();
    // The fee of the tournament or duel last started; chips and prizes are based on it.
    static std::int32_t tournamentBuyin();
    // From this place on, simulated players may not jump past the user (10, 50 or 100).
    static int tournamentMinPlace();

    // --- controls ---
    void dealButtonPressed();
    void hitButtonPressed();
    void standButtonPressed();
    void doubleDownButtonPressed();
    void splitButtonPressed();
    void surrenderButtonPressed();
    void insuranceButtonPressed();
    void noInsuranceButtonPressed();
    void ShowOOCFlow();
    void plusBetButton();
    void minusBetButton();
    void betFlyoutSelected(int index);
    void sideBetFlyoutSelected(int index);
    void doubleBetPressed();
    void betAllPressed();
    void setMaxSideBet();
    void SetFivePercentBet();
    void betPopupOpened() { calcBetAmounts(); }

    // --- steps, reached by delayed named calls and callable directly ---
    void dealInitial();
    void dealBJWin();
    void dealAutoWin();
    void checkInsurance();
    void checkDealtBlackjacks();
    void dealNextHand();
    void dealerPlay();
    void computeHands();
    void setupBetButtons();
    void placeSideBetStack();
    void hideSideBetPanel();
    void returnToPlayerSide();
    void ClearInsuranceChips();
    void returnToPlayer1();
    void returnToPlayer2();

    // --- the balance ---
    Decimal getPlayerCredits();
    void modifyPlayerCredits(std::int64_t delta, bool persist, bool isTourney);

    // --- shaping and debug switches ---
    void ApplyBonus();
    void allowForceWin() { shaping_.allowForceWin(); }
    // The debug tools' keep-forcing switch: with allowForceWin on, every deal is a player
    // blackjack.
    void toggleDebugAllowWins() { shaping_.debugAllowWins = !shaping_.debugAllowWins; }
    bool ForcingWins() const { return shaping_.allowForceWins && shaping_.debugAllowWins; }
    void setBlackJackHackEnabled(bool value) { shaping_.isBlackjackHackEnabled = value; }
    bool IsBlackJackHackEnabled() const { return shaping_.isBlackjackHackEnabled; }
    bool IsTournamentMode() const { return tournamentMode; }
    void OnInterstitialDismissed();

    // --- experience ---
    void expGainLevelUpStuff(const Decimal& exp);
    void calcBetAmounts();
    void CheckTopUpChips();
    // The secret-gift teaser, for young players (reached 1 s after a level-up).
    void ShowGiftMessage();
    // Moves the experience bar to the player's experience (also asked by the HUD).
    void updateExpBar();
    // 2,000 credits to the player, unsaved, and the balance display counts up to them; no step
    // of the table calls it.
    void GiveGiftMoney();
    void updateRankDisplay();
    void UpdateRankGoal();
    // When the rank-up effect completes: its experience, saved.
    void rankUpCollected();
    const Decimal& rankGoalThreshold() const { return rankGoalThreshold_; }
    // How many level-ups this table has granted; the HUD presents each one.
    std::int32_t levelUps() const { return levelUps_; }

    void OnDataReady();
    void UpdatedFromServer();

    // --- tournaments and duels ---
    // Charges the entry and starts ten hands with the fee in chips for every participant.
    // Nothing starts in tournament mode, while a hand is on the cloth (logged), or when the
    // balance does not cover the charge.
    void activateTournamentMode(const blackjack::TournamentEntry& entry);
    // The current bet as fee and charge, named "<bet>Bet".
    void activateTourneyWithCurrentBet();
    // After each settled deal in tournament mode: the simulated players' hands, the board and,
    // after the tenth hand or below 10 chips, the end.
    void playedTournamentHand();
    void updateTourneyTable();
    std::int64_t getTournamentPayout(int index) const;
    std::int64_t getTournamentExp(int index) const;
    // Appends a result to the history and saves it.
    void AddTournamentHistory(const std::string& name, const engine::DateTime& time,
                              std::int32_t rank, std::int32_t xp, std::int32_t payout);
    // The simulated players' own generator (the place rules draw from the shared one).
    void SeedTournamentPlayers(std::int32_t seed) { rand_ = SubtractiveRandom(seed); }
    blackjack::TournamentField& tournamentPlayers() { return tournamentPlayers_; }
    engine::Ref<blackjack::TournamentHUD> tournamentBoard;
    int tournamentHands = 0;
    std::string tournamentName;

    // The views; none is needed to play.
    std::shared_ptr<blackjack::TableView> view;
    // Given by the scene: a card lands, the dealer's hole card turns, one chip or a stack lands.
    struct Sounds {
        engine::audio::AudioClip cardThump, cardFlip, chipSound, chipStackSound;
    };
    Sounds sounds;
    // Told of each named step the table schedules, with its wait.
    std::function<void(std::string_view name, double wait)> onStepScheduled;
    Decimal lowChipsNormalThreshold;
    bool tournamentMode = false;

    const blackjack::Round& round() const { return round_; }
    blackjack::Shoe& shoe() { return shoe_; }
    blackjack::BetLadder& ladder() { return ladder_; }
    blackjack::OutcomeShaping& shaping() { return shaping_; }
    const Controls& controls() const { return controls_; }
    bool handInProgress() const { return handInProgress_; }
    bool topUpPromptShown() const { return topUpShown_; }
    // Chips queued on each stack and chips shown so far.
    int chipsQueued(int stack) const;
    int chipsShown(int stack) const { return chipsShown_[static_cast<std::size_t>(stack)]; }
    std::int64_t lastReturn() const { return lastReturn_; }
    std::int32_t consecutiveWins() const { return consecutiveWins_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHandResult(int hand, HandResult result, const blackjack::Hand& cards) override;

    blackjack::BetLadder::Context Table();
    std::int64_t Balance();
    void Run(blackjack::Step step);
    void Schedule(std::string name, double wait);
    void DealStep(blackjack::DealKind kind, const char* name);
    void Charge(std::int64_t amount, bool habits);
    void TrackAction(const char* type, const char* description);
    void disableButtons();
    void setupGameButtons();
    void setupInsuranceButtons();
    void revealDealerHand();
    // The hand's newest card, face up, with the hand's total.
    void ShowDrawnCard(const char* stage, int hand);
    void placeChips(int stack, std::int64_t amount);
    // The sound of chips landing: one chip, or a stack.
    void PlayChipSound(int chips) const;
    // Labels the bet's top chip when the video double is on, once the chips have landed.
    engine::Routine checkVideoMultiplier();
    void checkForRankUp(std::int64_t score);
    // Calls the view and logs its failure under the stage's message.
    void ShowOnView(const char* stage, const std::function<void(blackjack::TableView&)>& show);
    void EndTournament();
    blackjack::ExpSpecials TournamentSpecials() const;

    Player* player_ = nullptr;
    blackjack::Shoe shoe_;
    blackjack::OutcomeShaping shaping_;
    blackjack::Round round_{shoe_, shaping_, RandomSet::random()};
    blackjack::BetLadder ladder_;
    blackjack::DealKind dealKind_ = blackjack::DealKind::Normal;
    Controls controls_;
    bool handInProgress_ = false;
    bool firstUpdate_ = true;
    bool topUpShown_ = false;
    bool playerLeveled_ = false;
    bool showChip_ = false;
    Decimal totalSpent_;
    Decimal lastExp_;
    std::int32_t lastMaxExp_ = 100;
    Decimal rankGoalThreshold_;
    Decimal rankUpReward_;
    std::int32_t consecutiveWins_ = 0;
    std::int32_t levelUps_ = 0;
    std::int32_t handsPlayedSinceSync_ = 0;
    static constexpr std::int32_t handsPlayedForServerUpdate = 10;
    std::int64_t lastReturn_ = 0;
    std::array<std::deque<std::uint8_t>, 4> chipsToPlace_;
    std::array<int, 4> chipsShown_{};
    int chipFrameTimer_ = 0;
    blackjack::TournamentField tournamentPlayers_;
    // Seeded from the clock, apart from the shared generator's seed.
    static std::int32_t OpponentSeed();
    SubtractiveRandom rand_{OpponentSeed()};
    std::uint64_t rankUpSubscription_ = 0;
};

}  // namespace zentorra
