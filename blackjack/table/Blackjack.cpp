#include "blackjack/table/Blackjack.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "ads/InterstitialAdsManager.h"
#include "app/App.h"
#include "app/D.h"
#include "app/DateTimeCheat.h"
#include "app/core/NotificationCenter.h"
#include "app/player/CurrencyMode.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "appui/progress/SaveGameManager.h"
#include "blackjack/BlackjackApp.h"
#include "blackjack/BlackjackDataHandler.h"
#include "blackjack/rules/ChipSplit.h"
#include "blackjack/table/Experience.h"
#include "blackjack/table/TableServices.h"
#include "blackjack/tournaments/RankUpEffect.h"
#include "blackjack/tournaments/TournamentHUD.h"
#include "blackjack/tournaments/TournamentManager.h"
#include "blackjack/tournaments/TournamentPanel.h"
#include "blackjack/tournaments/TournamentWin.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Screen.h"
#include "services/AchievementsManager.h"
#include "ui/ConnectionlessPopupManager.h"

namespace zentorra {
namespace {

using blackjack::DEALER_HAND;
using blackjack::INSURANCE_BET;
using blackjack::PLAYER_HAND_1;
using blackjack::PLAYER_HAND_2;
using blackjack::Round;
using blackjack::Services;
using blackjack::Step;

constexpr int kSideBetStack = DEALER_HAND;
// One voice for the cards and one for the chips: a new card cuts the last one short.
constexpr const char* kCardsChannel = "BlackjackCards";
constexpr const char* kChipsChannel = "BlackjackChips";

struct TableStatics {
    engine::Ref<Blackjack> instance;
    bool isPlaying = false;
    std::int32_t savedBet = 20;
    std::int32_t tournamentBuyin = 0;
    int tournamentMinPlace = blackjack::tournamentTotalPlayers;
};

TableStatics& Statics() {
    static TableStatics outside;  // no engine: nothing is playing
    TableStatics* state = engine::StaticState<TableStatics>();
    return state != nullptr ? *state : outside;
}

void Post(NotificationName name) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(nullptr, name);
    }
}

TrackerManager& Analytics() {
    return TrackerManager::Instance();
}

const char* StepName(Step::Name name) {
    switch (name) {
        case Step::Name::DealInitial:
            return "dealInitial";
        case Step::Name::CheckInsurance:
            return "checkInsurance";
        case Step::Name::CheckDealtBlackjacks:
            return "checkDealtBlackjacks";
        case Step::Name::DealNextHand:
            return "dealNextHand";
        case Step::Name::DealerPlay:
            return "dealerPlay";
        case Step::Name::ComputeHands:
            return "computeHands";
        default:
            return "";
    }
}

}  // namespace

Blackjack* Blackjack::Instance() {
    TableStatics& state = Statics();
    if (!state.instance) state.instance = engine::FindObjectOfType<Blackjack>();
    return state.instance.Get();
}

bool Blackjack::isPlaying() {
    return Statics().isPlaying;
}

std::int32_t Blackjack::savedBet() {
    return Statics().savedBet;
}

std::int32_t Blackjack::tournamentBuyin() {
    return Statics().tournamentBuyin;
}

int Blackjack::tournamentMinPlace() {
    return Statics().tournamentMinPlace;
}

std::int32_t Blackjack::OpponentSeed() {
    const std::int64_t seconds = engine::Clock::Current().UtcNow().ToUnixSeconds();
    return static_cast<std::int32_t>((seconds ^ 0x5bd1e995) & 0x7fffffff);
}

void Blackjack::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &Blackjack::OnDataReady);
    ObserveNotification(*this, notification::UpdatedFromServer, &Blackjack::UpdatedFromServer);
    Answers("dealInitial", &Blackjack::dealInitial);
    Answers("dealBJWin", &Blackjack::dealBJWin);
    Answers("dealAutoWin", &Blackjack::dealAutoWin);
    Answers("checkInsurance", &Blackjack::checkInsurance);
    Answers("checkDealtBlackjacks", &Blackjack::checkDealtBlackjacks);
    Answers("dealNextHand", &Blackjack::dealNextHand);
    Answers("dealerPlay", &Blackjack::dealerPlay);
    Answers("computeHands", &Blackjack::computeHands);
    Answers("setupBetButtons", &Blackjack::setupBetButtons);
    Answers("placeSideBetStack", &Blackjack::placeSideBetStack);
    Answers("hideSideBetPanel", &Blackjack::hideSideBetPanel);
    Answers("returnToPlayerSide", &Blackjack::returnToPlayerSide);
    Answers("ClearInsuranceChips", &Blackjack::ClearInsuranceChips);
    Answers("returnToPlayer1", &Blackjack::returnToPlayer1);
    Answers("returnToPlayer2", &Blackjack::returnToPlayer2);
    Answers("ShowGiftMessage", &Blackjack::ShowGiftMessage);
    round_.SetListener(this);
}

void Blackjack::Start() {
    player_ = App::Player();
    Statics().instance = this;
    ladder_.BetCheck(Table(), Statics().savedBet);
    // The player's data may be ready long before this scene (no server reply announces it
    // again offline): the rank goal shows the record's from the start.
    updateRankDisplay();
    engine::Ref<Blackjack> self(this);
    rankUpSubscription_ = blackjack::RankUpEffect::rankUpEffectComplete().Add([self] {
        if (Blackjack* table = self.Get()) table->rankUpCollected();
    });
    Post(notification::UpdatePlayerStats);
    Statics().isPlaying = false;
}

void Blackjack::OnDestroy() {
    if (Statics().instance.Get() == this) Statics().isPlaying = false;
    blackjack::RankUpEffect::rankUpEffectComplete().Remove(rankUpSubscription_);
}

void Blackjack::OnDataReady() {
    player_ = App::Player();
    if (player_ == nullptr) return;
    Economy::setLevel(player_->level);
    calcBetAmounts();
    if (firstUpdate_) {
        modifyPlayerCredits(0, false, tournamentMode);
        Statics().savedBet = ladder_.SetBetFromMode(Table(), CurrencyMode::getCreditBetMode(),
                                                    CurrencyMode::getCreditSideBetMode());
        ladder_.SetBetIndexCloserToCurrent(Table());
        firstUpdate_ = false;
    }
    lastExp_ = player_->experience();
    lastMaxExp_ = Economy::xpNeeded();
    updateExpBar();
    updateRankDisplay();
}

void Blackjack::UpdatedFromServer() {
    modifyPlayerCredits(0, false, tournamentMode);
}

// --- the balance ---

engine::Decimal Blackjack::getPlayerCredits() {
    if (tournamentMode) return tournamentPlayers_.User().creds;
    if (player_ == nullptr) player_ = App::Player();
    if (player_ == nullptr) {
        D::LogClientError(
            "Investigating issue #431, #111, #791. player == null. Likely a symptom of a more "
            "serious data issue");
        return Decimal(0);
    }
    return player_->credits();
}

std::int64_t Blackjack::Balance() {
    const Decimal credits = getPlayerCredits().Truncate();
    return credits.ToInt64().value_or(INT64_MAX);
}

blackjack::BetLadder::Context Blackjack::Table() {
    return {Balance(), player_ != nullptr ? player_->level : 0, tournamentMode, handInProgress_};
}

void Blackjack::modifyPlayerCredits(std::int64_t delta, bool persist, bool isTourney) {
    if (isTourney) {
        tournamentPlayers_.User().creds += Decimal(delta);
        updateTourneyTable();
        return;
    }
    if (player_ == nullptr) player_ = App::Player();
    if (player_ == nullptr) return;
    player_->AddCredits(Decimal(delta), "");
    if (persist) player_->SaveState();
    if (delta < 0) {
        totalSpent_ += Decimal(-delta);
        Analytics().track(
            Events::CREDITS_VALUE,
            engine::JsonObject{{"Consumable Used", "Credits"}, {"Count", std::to_string(-delta)}});
    }
    Post(notification::UpdatePlayerStats);
}

void Blackjack::Charge(std::int64_t amount, bool habits) {
    modifyPlayerCredits(-amount, false, tournamentMode);
    if (tournamentMode) return;
    if (habits) CurrencyMode::makeCreditBet(Decimal(amount));
    Economy::addBetToSecretBonus(Decimal(amount));
}

// --- scheduling ---

void Blackjack::Schedule(std::string name, double wait) {
    if (onStepScheduled) onStepScheduled(name, wait);
    Invoke(std::move(name), wait);
}

void Blackjack::Run(Step step) {
    if (step.reveal) revealDealerHand();
    switch (step.name) {
        case Step::Name::None:
            return;
        case Step::Name::OfferInsurance:
            setupInsuranceButtons();
            return;
        case Step::Name::Decide:
            setupGameButtons();
            return;
        case Step::Name::DealInitial:
            Schedule(dealKind_ == blackjack::DealKind::ForcedBlackjack ? "dealBJWin"
                     : dealKind_ == blackjack::DealKind::ForcedTwenty  ? "dealAutoWin"
                                                                       : "dealInitial",
                     step.wait);
            return;
        default:
            break;
    }
    if (step.wait > 0) {
        Schedule(StepName(step.name), step.wait);
        return;
    }
    if (onStepScheduled) onStepScheduled(StepName(step.name), 0);
    ReceiveMessage(StepName(step.name), nullptr);
}

void Blackjack::ShowOnView(const char* stage,
                           const std::function<void(blackjack::TableView&)>& show) {
    if (!view) return;
    try {
        show(*view);
    } catch (const std::exception& error) {
        engine::log::Error(fmt::format("{}: {}", stage, error.what()));
    }
}

// --- the deal ---

void Blackjack::dealButtonPressed() {
    if (round_.phase() != Round::Phase::Betting || handInProgress_) return;
    if (player_ == nullptr) player_ = App::Player();
    if (player_ == nullptr) {
        getPlayerCredits();  // logs why no deal starts
        return;
    }
    const std::int32_t bet = ladder_.bet;
    if (Balance() < bet) {
        ShowOOCFlow();
        return;
    }
    Statics().isPlaying = true;
    controls_.home = false;
    Post(notification::OnStartRound);
    handInProgress_ = true;
    for (int stack : {PLAYER_HAND_1, PLAYER_HAND_2, INSURANCE_BET}) {
        chipsToPlace_[static_cast<std::size_t>(stack)].clear();
        ShowOnView("Deal", [stack](blackjack::TableView& v) { v.ChipsToPlayer(stack); });
    }
    disableButtons();
    totalSpent_ = 0;
    playerLeveled_ = false;
    Charge(bet, true);
    if (Balance() < ladder_.sideBet) {
        ladder_.sideBet = 0;
    } else {
        modifyPlayerCredits(-ladder_.sideBet, false, tournamentMode);
    }
    if (!tournamentMode) {
        CurrencyMode::makeCreditSideBet(Decimal(ladder_.sideBet));
        Economy::addBetToSecretBonus(Decimal(ladder_.sideBet));
    }
    const std::string amount = std::to_string(bet);
    Analytics().track(Events::HAND_SPEND, engine::JsonObject{{"Amount", amount}});
    const bool portrait = engine::ui::Screen::height() > engine::ui::Screen::width();
    Analytics().track(portrait ? Events::PLAY_PORTRAIT : Events::PLAY_LANDSCAPE,
                      engine::JsonObject{{"Amount", 1}});
    player_->LifetimePlays(player_->LifetimePlays() + 1);
    TrackAction("deal", "Deal Button Pressed");
    Analytics().track(Events::GAMEPLAY_SIDEBET_SPENT,
                      engine::JsonObject{{"SideBetAmount", ladder_.sideBet}});
    round_.Reset();
    ShowOnView("Deal", [](blackjack::TableView& v) { v.ClearHands(); });
    for (auto& queue : chipsToPlace_) queue.clear();
    ShowOnView("Deal", [bet](blackjack::TableView& v) { v.ShowChips(PLAYER_HAND_1, bet); });
    placeChips(PLAYER_HAND_1, bet);

    const blackjack::OutcomeShaping::Choice choice =
        shaping_.ChooseDeal(player_->PLAYER_STATS(), player_->level, player_->experience(),
                            ladder_.playerIsMaxBetting, tournamentMode, RandomSet::random());
    dealKind_ = choice.kind;
    if (choice.earlyBustCount > 0) {
        engine::log::Info(fmt::format("Ftux play # {}   dealerAutoBust = {}", choice.earlyBustCount,
                                      shaping_.dealerAutoBust));
    } else if (shaping_.dealerAutoBust && choice.helpDraw >= 0) {
        engine::log::Info(fmt::format("Player really sucks ({}!).  dealerAutoBust engage",
                                      shaping_.playerSuckHelp));
    }
    switch (dealKind_) {
        case blackjack::DealKind::ForcedBlackjack:
            dealBJWin();
            break;
        case blackjack::DealKind::ForcedTwenty:
            dealAutoWin();
            break;
        case blackjack::DealKind::Normal:
            dealInitial();
            break;
    }
}

void Blackjack::TrackAction(const char* type, const char* description) {
    engine::JsonObject data{
        {"successful", "1"},
        {"level", std::to_string(player_->level)},
        {"experience", player_->experience().ToString()},
        {"virtualCurrency", blackjack::BlackjackDataHandler::getPlayerVirtualCurrencies()},
        {"type", type},
        {"description", description}};
    Analytics().track(Events::SOGAMO_PLAYER_ACTION, data);
    if (std::string_view(type) == "deal") Analytics().track(Events::GAMEPLAY_DEAL, data);
}

void Blackjack::DealStep(blackjack::DealKind kind, const char* name) {
    dealKind_ = kind;
    int dealtTo = -1;
    const Step next = round_.DealInitial(kind, dealtTo);
    if (dealtTo >= 0) {
        const blackjack::Hand& cards = round_.hand(dealtTo);
        const bool faceDown = dealtTo == DEALER_HAND && cards.Count() == 2;
        const blackjack::CardCode code = cards.Card(cards.Count() - 1);
        const int total = cards.Total();
        ShowOnView(name, [=](blackjack::TableView& v) {
            v.ShowCard(dealtTo, code, faceDown);
            if (!faceDown) v.ShowTotal(dealtTo, total);
        });
        engine::audio::SoundManager::Instance().PlayCapped(sounds.cardThump, kCardsChannel);
    }
    Run(next);
}

void Blackjack::dealInitial() {
    DealStep(blackjack::DealKind::Normal, "dealInitial");
}

void Blackjack::dealBJWin() {
    DealStep(blackjack::DealKind::ForcedBlackjack, "dealBJWin");
}

void Blackjack::dealAutoWin() {
    DealStep(blackjack::DealKind::ForcedTwenty, "dealAutoWin");
}

void Blackjack::checkInsurance() {
    Run(round_.CheckInsurance(Balance(), ladder_.bet));
}

void Blackjack::insuranceButtonPressed() {
    if (round_.phase() != Round::Phase::Insurance) return;
    disableButtons();
    round_.boughtInsurance = true;
    const std::int32_t stake = ladder_.bet / 2;
    modifyPlayerCredits(-stake, false, tournamentMode);
    if (!tournamentMode) Economy::addBetToSecretBonus(Decimal(stake));
    ShowOnView("Insurance",
               [stake](blackjack::TableView& v) { v.ShowChips(INSURANCE_BET, stake); });
    placeChips(INSURANCE_BET, stake);
    Schedule("checkDealtBlackjacks", 1);
}

void Blackjack::noInsuranceButtonPressed() {
    if (round_.phase() != Round::Phase::Insurance) return;
    disableButtons();
    checkDealtBlackjacks();
}

void Blackjack::checkDealtBlackjacks() {
    const bool insured = round_.boughtInsurance;
    const Round::DealtBlackjacks dealt = round_.CheckDealtBlackjacks(ladder_.bet, ladder_.sideBet);
    if (insured) {
        if (dealt.insuranceReturn > 0) {
            modifyPlayerCredits(dealt.insuranceReturn, false, tournamentMode);
            placeChips(INSURANCE_BET, dealt.insuranceReturn);
            const std::int64_t won = dealt.insuranceReturn;
            ShowOnView("Insurance", [won](blackjack::TableView& v) { v.ShowInsuranceWin(won); });
            Schedule("ClearInsuranceChips", 2);
        } else {
            ShowOnView("Insurance",
                       [](blackjack::TableView& v) { v.ChipsToDealer(INSURANCE_BET); });
        }
    }
    if (dealt.playerBlackjack) {
        Services().sendGoalEvent({"Collect", "Blackjack", "", 1});
        if (dealt.sideBetReturn > 0) {
            Services().sendGoalEvent({"Collect", "SideBet", "win_adove", dealt.sideBetReturn});
        }
        modifyPlayerCredits(dealt.sideBetReturn, true, tournamentMode);
        const std::int64_t paid = dealt.sideBetReturn - ladder_.sideBet;
        ShowOnView("Side bet",
                   [paid](blackjack::TableView& v) { v.DealerPays(kSideBetStack, paid); });
        PlayChipSound(blackjack::SplitChips(paid).count);
        Schedule("returnToPlayerSide", 1);
    } else {
        ShowOnView("Side bet", [](blackjack::TableView& v) { v.ChipsToDealer(kSideBetStack); });
        Schedule("hideSideBetPanel", 0.3);
    }
    Run(dealt.next);
}

void Blackjack::setupGameButtons() {
    round_.SetPhase(Round::Phase::Decision);
    const Round::Decisions offer = round_.Offer(Balance(), ladder_.bet);
    controls_.deal = controls_.betGroup = controls_.doubleBet = false;
    controls_.hit = controls_.stand = true;
    controls_.doubleDown = offer.doubleDown && round_.currentHand == PLAYER_HAND_1;
    controls_.doubleDown2 = offer.doubleDown && round_.currentHand == PLAYER_HAND_2;
    controls_.split = offer.split;
    controls_.surrender = offer.surrender;
}

void Blackjack::setupInsuranceButtons() {
    round_.SetPhase(Round::Phase::Insurance);
    controls_.insurance = controls_.noInsurance = true;
}

void Blackjack::disableButtons() {
    round_.SetPhase(Round::Phase::Dealing);
    const bool home = controls_.home;
    controls_ = Controls{};
    controls_.home = home;
    controls_.deal = controls_.betGroup = controls_.doubleBet = controls_.sideBetButton = false;
    StartCoroutine(checkVideoMultiplier());
}

engine::Routine Blackjack::checkVideoMultiplier() {
    for (int frame = 0; frame < 16; ++frame) co_await engine::WaitForEndOfFrame{};
    if (shaping_.applyWatchVideoMultiplier && !showChip_) {
        ShowOnView("Video double",
                   [](blackjack::TableView& v) { v.ShowDoubleLabel(PLAYER_HAND_1); });
        showChip_ = true;
    }
}

void Blackjack::hideSideBetPanel() {
    ShowOnView("Side bet", [](blackjack::TableView& v) { v.ShowSideBetPanel(false); });
}

void Blackjack::hitButtonPressed() {
    if (round_.phase() != Round::Phase::Decision) return;
    const Step next = round_.Hit();
    const int hand = round_.currentHand;
    ShowDrawnCard("Hit", hand);
    if (next.name != Step::Name::Decide) {
        disableButtons();
        if (round_.result(hand) == HandResult::BUST) CheckTopUpChips();
    }
    Run(next);
}

void Blackjack::standButtonPressed() {
    if (round_.phase() != Round::Phase::Decision) return;
    disableButtons();
    Run(round_.Stand());
}

void Blackjack::doubleDownButtonPressed() {
    if (round_.phase() != Round::Phase::Decision ||
        !round_.Offer(Balance(), ladder_.bet).doubleDown) {
        return;
    }
    disableButtons();
    Charge(ladder_.bet, true);
    Analytics().track(Events::HAND_SPEND,
                      engine::JsonObject{{"Amount", std::to_string(ladder_.bet)}});
    TrackAction("doubleDown", "Double Down Button Pressed");
    const int hand = round_.currentHand;
    const std::int64_t shown = 2 * static_cast<std::int64_t>(ladder_.bet);
    ShowOnView("Double down", [=](blackjack::TableView& v) { v.ShowChips(hand, shown); });
    placeChips(hand, ladder_.bet);
    const Step next = round_.DoubleDown();
    ShowDrawnCard("Double down", hand);
    if (round_.result(hand) == HandResult::BUST) CheckTopUpChips();
    Run(next);
}

void Blackjack::splitButtonPressed() {
    if (round_.phase() != Round::Phase::Decision || round_.didSplit ||
        !round_.Offer(Balance(), ladder_.bet).split) {
        return;
    }
    disableButtons();
    Charge(ladder_.bet, true);
    Analytics().track(Events::HAND_SPEND,
                      engine::JsonObject{{"Amount", std::to_string(ladder_.bet)}});
    TrackAction("split", "Split Button Pressed");
    round_.SplitCards();
    const std::int32_t bet = ladder_.bet;
    const int total2 = round_.hand(PLAYER_HAND_2).Total();
    ShowOnView("Split button error when setting up cards", [=](blackjack::TableView& v) {
        v.ShowChips(PLAYER_HAND_2, bet);
        v.TransferToOtherHand();
        v.ShowTotal(PLAYER_HAND_2, total2);
        v.ShowHighlight(PLAYER_HAND_1, true);
        v.ShowHighlight(PLAYER_HAND_2, false);
    });
    placeChips(PLAYER_HAND_2, bet);
    const Step next = round_.SplitSecondCard();
    ShowDrawnCard("Split button error when checking for blackjack", PLAYER_HAND_1);
    Run(next);
}

void Blackjack::surrenderButtonPressed() {
    if (round_.phase() != Round::Phase::Decision ||
        !round_.Offer(Balance(), ladder_.bet).surrender) {
        return;
    }
    disableButtons();
    round_.didSurrender = true;
    computeHands();
}

void Blackjack::dealNextHand() {
    const bool toSecond = round_.currentHand == PLAYER_HAND_1 && round_.didSplit;
    const Step next = round_.DealNextHand();
    if (toSecond) {
        ShowOnView("Next hand", [](blackjack::TableView& v) {
            v.ShowHighlight(PLAYER_HAND_1, false);
            v.ShowHighlight(PLAYER_HAND_2, true);
        });
        ShowDrawnCard("Next hand", PLAYER_HAND_2);
    }
    Run(next);
}

void Blackjack::ShowDrawnCard(const char* stage, int hand) {
    const blackjack::Hand& cards = round_.hand(hand);
    if (cards.Count() == 0) return;
    const blackjack::CardCode code = cards.Card(cards.Count() - 1);
    const int total = cards.Total();
    ShowOnView(stage, [=](blackjack::TableView& v) {
        v.ShowCard(hand, code, false);
        v.ShowTotal(hand, total);
    });
    engine::audio::SoundManager::Instance().PlayCapped(sounds.cardThump, kCardsChannel);
}

void Blackjack::revealDealerHand() {
    const int total = round_.hand(DEALER_HAND).Total();
    ShowOnView("Reveal", [total](blackjack::TableView& v) {
        v.ShowHighlight(PLAYER_HAND_1, false);
        v.ShowHighlight(PLAYER_HAND_2, false);
        v.RevealDealer();
        v.ShowTotal(DEALER_HAND, total);
    });
    engine::audio::SoundManager::Instance().PlayCapped(sounds.cardFlip, kCardsChannel);
}

void Blackjack::dealerPlay() {
    const int before = round_.hand(DEALER_HAND).Count();
    const Step next = round_.DealerPlay();
    if (round_.hand(DEALER_HAND).Count() > before) ShowDrawnCard("Dealer", DEALER_HAND);
    Run(next);
}

// --- settlement ---

void Blackjack::computeHands() {
    if (player_ == nullptr) return;
    // Read once: the last deal of a tournament ends it below, and the rest of this deal's
    // bookkeeping still belongs to the tournament.
    const bool tourney = tournamentMode;
    if (ladder_.sideBet > 0) Services().sendGoalEvent({"Use", "SideBet", "", 1});
    const Round::Settlement settled = round_.ComputeHands(ladder_.bet, tourney);
    for (int h = 0; h < settled.handsPaid; ++h) {
        const Round::HandPay& pay = settled.hands[static_cast<std::size_t>(h)];
        if (pay.result == HandResult::WON || pay.result == HandResult::BJ) {
            if (pay.result == HandResult::BJ && ladder_.sideBet > 0 &&
                Services().isFeatureUnlocked("CLUBS", 8)) {
                Services().contributeClubPoints(blackjack::kClubPointsBigWin,
                                                blackjack::kBigWinCondition);
            }
            ShowOnView("Settle",
                       [h, pay](blackjack::TableView& v) { v.DealerPays(h, pay.dealerPays); });
            PlayChipSound(blackjack::SplitChips(pay.dealerPays).count);
            Schedule(h == PLAYER_HAND_1 ? "returnToPlayer1" : "returnToPlayer2", 1);
            if (pay.result == HandResult::WON) {
                Services().sendGoalEvent({"Collect", "Hand", "win_adove", pay.returnSoFar});
            }
        } else if (pay.result == HandResult::PUSH) {
            ShowOnView("Settle", [h](blackjack::TableView& v) { v.ChipsToPlayer(h); });
        } else {
            ShowOnView("Settle", [h](blackjack::TableView& v) { v.ChipsToDealer(h); });
        }
    }
    if (settled.surrendered) {
        ShowOnView("Settle", [](blackjack::TableView& v) { v.ChipsToDealer(PLAYER_HAND_1); });
    }
    if (settled.lostAHand) CheckTopUpChips();
    const std::int64_t r = settled.r;
    if (settled.surrendered || settled.anyWon) {
        ShowOnView("Settle", [r](blackjack::TableView& v) { v.ShowChipScore(r); });
    }
    if (++handsPlayedSinceSync_ >= handsPlayedForServerUpdate) {
        Services().requestDataFlush();
        handsPlayedSinceSync_ = 0;
    }
    if (!tourney) {
        const std::int64_t exp = blackjack::Experience::DealExperience(
            totalSpent_, Services().isSpecialActive("3x_xp"), Services().isSpecialActive("2x_xp"),
            ladder_.betBonusMulti);
        expGainLevelUpStuff(Decimal(exp));
    }
    modifyPlayerCredits(r, true, tourney);
    if (tourney) playedTournamentHand();
    lastReturn_ = r;
    handInProgress_ = false;
    round_.SetPhase(Round::Phase::Settled);
    Analytics().track(Events::HAND_WIN, engine::JsonObject{{"Amount", std::to_string(r)}});
    calcBetAmounts();
    if (!tourney) checkForRankUp(r);
    Analytics().track(Events::GAME_SESSION_COMPLETE,
                      engine::JsonObject{{"GameType", tourney ? "Tournament" : "BlackJack"},
                                         {"CreditsSpent", ladder_.bet},
                                         {"CreditsEarned", r},
                                         {"RoundSuccessfullyCompleted", r > 0}});
    Statics().isPlaying = false;
    double wait = settled.wait;
    if (!tourney) {
        engine::Ref<Blackjack> self(this);
        const bool shown = InterstitialAdsManager::ShowOnRoundFinished([self] {
            if (Blackjack* table = self.Get()) table->OnInterstitialDismissed();
        });
        if (shown) wait = 10;
    }
    Schedule("setupBetButtons", wait);
    showChip_ = false;
    controls_.home = true;
    shaping_.applyWatchVideoMultiplier = false;
    Post(notification::OnEndRound);
}

void Blackjack::OnHandResult(int hand, HandResult result, const blackjack::Hand& cards) {
    const bool playerHand = hand != DEALER_HAND;
    if (playerHand && result == HandResult::BJ) {
        AchievementsManager::UnlockAchievement(AchievementsManager::BLACKJACK_GET_A_BLACKJACK);
    }
    if (playerHand && (result == HandResult::WON || result == HandResult::BJ)) {
        Services().sendGoalEvent({"Collect", "Score", "over_17", cards.Total()});
        if (++consecutiveWins_ == 5) {
            AchievementsManager::UnlockAchievement(AchievementsManager::BLACKJACK_WIN_5_IN_A_ROW);
        }
    } else {
        consecutiveWins_ = 0;
    }
    ShowOnView("Result", [hand, result](blackjack::TableView& v) { v.ShowResult(hand, result); });
}

void Blackjack::setupBetButtons() {
    round_.SetPhase(Round::Phase::Betting);
    const bool home = controls_.home;
    controls_ = Controls{};
    controls_.home = home;
    Schedule("placeSideBetStack", 0.5);
}

void Blackjack::OnInterstitialDismissed() {
    if (!IsInvoking("setupBetButtons")) return;
    CancelInvoke("setupBetButtons");
    setupBetButtons();
}

void Blackjack::placeSideBetStack() {
    chipsToPlace_[kSideBetStack].clear();
    if (ladder_.sideBet <= 0) {
        Schedule("hideSideBetPanel", 0.3);
        ShowOnView("Side bet", [](blackjack::TableView& v) { v.ChipsToPlayer(kSideBetStack); });
        return;
    }
    const std::int32_t amount = ladder_.sideBet;
    ShowOnView("Side bet", [amount](blackjack::TableView& v) {
        v.ShowSideBetPanel(true);
        v.ShowChips(kSideBetStack, amount);
    });
    placeChips(kSideBetStack, amount);
}

void Blackjack::returnToPlayerSide() {
    ShowOnView("Side bet", [](blackjack::TableView& v) { v.ChipsToPlayer(kSideBetStack); });
    Schedule("hideSideBetPanel", 0.3);
}

void Blackjack::ClearInsuranceChips() {
    ShowOnView("Insurance", [](blackjack::TableView& v) { v.ChipsToPlayer(INSURANCE_BET); });
}

void Blackjack::returnToPlayer1() {
    ShowOnView("Settle", [](blackjack::TableView& v) { v.ChipsToPlayer(PLAYER_HAND_1); });
}

void Blackjack::returnToPlayer2() {
    ShowOnView("Settle", [](blackjack::TableView& v) { v.ChipsToPlayer(PLAYER_HAND_2); });
}

void Blackjack::ShowOOCFlow() {
    Services().showOutOfCredits();
}

// --- chips ---

void Blackjack::placeChips(int stack, std::int64_t amount) {
    const blackjack::ChipSplit split = blackjack::SplitChips(amount);
    auto& queue = chipsToPlace_[static_cast<std::size_t>(stack)];
    for (int chip = 0; chip < split.count; ++chip) {
        queue.push_back(static_cast<std::uint8_t>(split.Colour(chip)));
    }
    chipFrameTimer_ = 3;
    PlayChipSound(static_cast<int>(queue.size()));
}

void Blackjack::PlayChipSound(int chips) const {
    engine::audio::SoundManager::Instance().PlayCapped(
        chips == 1 ? sounds.chipSound : sounds.chipStackSound, kChipsChannel);
}

int Blackjack::chipsQueued(int stack) const {
    return static_cast<int>(chipsToPlace_[static_cast<std::size_t>(stack)].size());
}

void Blackjack::Update() {
    if (chipFrameTimer_ <= 0) return;
    if (--chipFrameTimer_ > 0) return;
    for (std::size_t stack = 0; stack < chipsToPlace_.size(); ++stack) {
        auto& queue = chipsToPlace_[stack];
        if (queue.empty()) continue;
        const auto color = static_cast<blackjack::E_CHIP_COLOR>(queue.front());
        queue.pop_front();
        ++chipsShown_[stack];
        const int index = static_cast<int>(stack);
        ShowOnView("Chips", [=](blackjack::TableView& v) { v.SpawnChip(index, color); });
        if (!queue.empty()) chipFrameTimer_ = 3;
    }
}

// --- bets ---

void Blackjack::calcBetAmounts() {
    ladder_.calcBetAmounts(Table());
    updateRankDisplay();
}

void Blackjack::plusBetButton() {
    if (round_.phase() == Round::Phase::Betting) ladder_.plusBetButton(Table());
}

void Blackjack::minusBetButton() {
    if (round_.phase() == Round::Phase::Betting) ladder_.minusBetButton(Table());
}

void Blackjack::betFlyoutSelected(int index) {
    if (round_.phase() != Round::Phase::Betting) return;
    if (ladder_.betFlyoutSelected(index, Table())) {
        Analytics().track(Events::GAMEPLAY_CHANGE_BET, engine::JsonObject{{"Amount", ladder_.bet}});
    }
}

void Blackjack::sideBetFlyoutSelected(int index) {
    if (round_.phase() != Round::Phase::Betting) return;
    if (ladder_.sideBetFlyoutSelected(index, Table())) {
        Analytics().track(Events::GAMEPLAY_SIDEBET,
                          engine::JsonObject{{"Amount", ladder_.sideBet}});
        placeSideBetStack();
    }
}

void Blackjack::doubleBetPressed() {
    if (round_.phase() != Round::Phase::Betting || handInProgress_) return;
    ladder_.doubleBetPressed(Table());
    Analytics().track(Events::GAMEPLAY_DOUBLE_BET,
                      engine::JsonObject{{"DoubleBetClicked", ladder_.bet}});
}

void Blackjack::betAllPressed() {
    if (round_.phase() != Round::Phase::Betting || handInProgress_) return;
    Analytics().track(Events::GAMEPLAY_DOUBLE_BET,
                      engine::JsonObject{{"BetAllClicked", ladder_.bet}});
    ladder_.betAllPressed(Table());
}

void Blackjack::setMaxSideBet() {
    if (round_.phase() != Round::Phase::Betting || handInProgress_) return;
    ladder_.setMaxSideBet(Table());
    placeSideBetStack();
}

void Blackjack::SetFivePercentBet() {
    if (round_.phase() != Round::Phase::Betting) return;
    Statics().savedBet = ladder_.SetFivePercentBet(Table());
}

void Blackjack::CheckTopUpChips() {
    if (lowChipsNormalThreshold.IsZero()) {
        lowChipsNormalThreshold = CurrencyMode::getCreditBetMode() * 10;
    }
    topUpShown_ = getPlayerCredits() <= lowChipsNormalThreshold;
}

// --- experience ---

void Blackjack::ApplyBonus() {
    if (player_ == nullptr) return;
    bool firstTimeAds = player_->Properties().FirstTimeAds();
    shaping_.ApplyBonus(firstTimeAds);
    player_->Properties().FirstTimeAds(firstTimeAds);
}

void Blackjack::expGainLevelUpStuff(const Decimal& exp) {
    if (player_ == nullptr) return;
    const std::int32_t levelBefore = player_->level;
    if (!tournamentMode) {
        const blackjack::Experience::Grant grant =
            blackjack::Experience::applyExperience(player_->level, player_->experience(), exp);
        player_->experience(grant.experience);
        if (grant.leveled) {
            playerLeveled_ = true;
            player_->level = grant.level;
            if (grant.secretGift) {
                Services().openWindow("SecretGiftAnimation", 128);
            }
            if (player_->isNew && grant.level >= 2 && grant.level <= 10) {
                Analytics().trackOnce(fmt::format("FTUX Level {}", grant.level));
            }
            if (SaveGameManager* advice = SaveGameManager::Instance())
                advice->showSaveProgressAdvice();
            Analytics().track(
                Events::SOGAMO_LEVELUP,
                engine::JsonObject{
                    {"level", std::to_string(grant.level)},
                    {"experience", grant.experience.ToString()},
                    {"virtualCurrency",
                     blackjack::BlackjackDataHandler::getPlayerVirtualCurrencies()},
                    {"successful", "1"},
                    {"levelupDatetime", engine::Clock::Current().UtcNow().ToString()}});
            if (grant.level <= 4) Invoke("ShowGiftMessage", 1);
            if (grant.level > 6) {
                AchievementsManager::UnlockAchievement(
                    AchievementsManager::BLACKJACK_REACH_LEVEL_7);
            }
        }
    }
    updateExpBar();
    if (player_->level != levelBefore) {
        ++levelUps_;
        Post(notification::OnLevelUp);
        if (!tournamentMode && Services().ratingsCanShow())
            Services().openWindow("RatingsFlow", 128);
    }
}

void Blackjack::ShowGiftMessage() {
    if (player_ != nullptr && player_->level <= 4) Services().openWindow("SecretGiftTeaser", 128);
}

void Blackjack::GiveGiftMoney() {
    if (player_ == nullptr) return;
    player_->AddCredits(2000, "");
    const Decimal balance = player_->credits();
    ShowOnView("GiveGiftMoney",
               [&balance](blackjack::TableView& shown) { shown.CountUp(balance); });
}

void Blackjack::updateExpBar() {
    if (player_ == nullptr) return;
    lastExp_ = player_->experience();
    playerLeveled_ = false;
    lastMaxExp_ = Economy::xpNeeded();
}

void Blackjack::updateRankDisplay() {
    if (player_ == nullptr) return;
    PlayerProperties& properties = player_->Properties();
    if (properties.rank_goal <= Decimal(0)) properties.rank_goal = ladder_.betSetpoints[0];
    const Decimal& best = properties.highScores[0];
    if (best > Decimal(0) && properties.rank_goal * 2 <= best) UpdateRankGoal();
    rankGoalThreshold_ = properties.rank_goal * 2;
}

void Blackjack::UpdateRankGoal() {
    PlayerProperties& properties = player_->Properties();
    const Decimal goal = blackjack::Experience::GetRecomendedBet(properties.highScores[0], ladder_);
    engine::log::Info("recommendBet for new rank_goal is " + goal.ToString());
    if (goal >= properties.rank_goal) {
        properties.rank_goal = goal;
        player_->SaveState();
    }
}

void Blackjack::checkForRankUp(std::int64_t score) {
    if (player_ == nullptr) return;
    if (Decimal(score) >= rankGoalThreshold_) {
        rankUpReward_ =
            blackjack::Experience::GetExpFromRecommendedBet(player_->Properties().rank_goal);
        const std::int64_t reward = rankUpReward_.Truncate().ToInt64().value_or(0);
        ShowOnView("Rank up", [reward](blackjack::TableView& v) { v.ShowRankUp(reward); });
        ShowOnView("Rank up", [score](blackjack::TableView& v) { v.UpdateHighScores(score); });
        UpdateRankGoal();
    } else {
        ShowOnView("Best scores", [score](blackjack::TableView& v) { v.UpdateHighScores(score); });
    }
    updateRankDisplay();
}

void Blackjack::rankUpCollected() {
    if (player_ == nullptr) return;
    expGainLevelUpStuff(rankUpReward_);
    player_->SaveState();
}

// --- tournaments and duels ---

blackjack::ExpSpecials Blackjack::TournamentSpecials() const {
    return {Services().isSpecialActive("10x_xp_tournament_top5"),
            Services().isSpecialActive("2x_xp_tournament")};
}

std::int64_t Blackjack::getTournamentPayout(int index) const {
    return blackjack::getTournamentPayout(index, Statics().tournamentBuyin);
}

std::int64_t Blackjack::getTournamentExp(int index) const {
    return blackjack::getTournamentExp(index, Statics().tournamentBuyin, TournamentSpecials());
}

void Blackjack::activateTourneyWithCurrentBet() {
    const std::int32_t bet = ladder_.bet;
    blackjack::BlackjackDataHandler* data = BlackjackApp::Data();
    activateTournamentMode({fmt::format("{}Bet", bet), bet, bet,
                            data != nullptr && data->IsTournamentFree(Decimal(bet))});
}

void Blackjack::activateTournamentMode(const blackjack::TournamentEntry& entry) {
    if (tournamentMode) return;
    if (handInProgress_) {
        engine::log::Warning("No tournament starts while a hand is on the cloth");
        return;
    }
    if (player_ == nullptr) player_ = App::Player();
    if (player_ == nullptr) return;
    if (!entry.free && Balance() < entry.charge) return;
    Statics().tournamentBuyin = entry.fee;
    if (!entry.free) {
        modifyPlayerCredits(-entry.charge, true, false);
        Analytics().track(
            fmt::format("{} {}",
                        blackjack::TournamentPanel::duelMode() ? "Duel Spend" : "Tournament Spend",
                        entry.charge),
            engine::JsonObject{{"Amount", entry.charge}});
    }
    PlayerProperties& properties = player_->Properties();
    properties.LifetimeTournaments(properties.LifetimeTournaments() + 1);
    tournamentMode = true;
    if (blackjack::TournamentManager* manager = blackjack::TournamentManager::Instance()) {
        manager->ShowTournamentMode(true);
    }
    ShowOnView("Tournament", [](blackjack::TableView& v) { v.ClearHands(); });
    tournamentHands = blackjack::kTournamentHands;
    tournamentName = entry.name.empty() ? std::string("Tournament") : entry.name;
    tournamentPlayers_.Reset(entry.fee);
    updateTourneyTable();
    const blackjack::BlackjackDataHandler* data = BlackjackApp::Data();
    const bool firstEver = data == nullptr || data->tournamentHistory.empty();
    Statics().tournamentMinPlace = firstEver ? 10 : RandomSet::singleInRange(1, 10) > 6 ? 50 : 100;
    engine::log::Info(
        fmt::format(">-- tournament minimum place is {} --<", Statics().tournamentMinPlace));
    calcBetAmounts();
    ladder_.betFlyoutSelected(0, Table());
    ladder_.sideBetFlyoutSelected(0, Table());
    ShowOnView("Tournament", [](blackjack::TableView& v) { v.HideRankUp(); });
    player_->SaveState();
}

void Blackjack::playedTournamentHand() {
    --tournamentHands;
    tournamentPlayers_.Sort();
    blackjack::Opponents opponents(rand_);
    tournamentPlayers_.PlayOpponents(opponents, Statics().tournamentMinPlace);
    updateTourneyTable();
    if (tournamentHands > 0 &&
        tournamentPlayers_.User().creds >= Decimal(blackjack::kTournamentMinChips)) {
        return;
    }
    EndTournament();
}

void Blackjack::EndTournament() {
    const int index = tournamentPlayers_.UserIndex();
    const Decimal chips = tournamentPlayers_.User().creds;
    tournamentMode = false;
    const std::int32_t buyin = Statics().tournamentBuyin;
    if (blackjack::TournamentPanel::duelMode()) {
        blackjack::TournamentManager* manager = blackjack::TournamentManager::Instance();
        if (manager == nullptr) {
            engine::log::Error("A duel ended with no tournament manager to settle it");
            return;
        }
        manager->lastDuelName = tournamentName;
        manager->DuelEnd(buyin, chips);
        return;
    }
    const std::int64_t prize = getTournamentPayout(index);
    const std::int64_t exp = getTournamentExp(index);
    // Paid and saved now: the window only holds the amount back from the displays until exit.
    if (prize > 0) player_->AddCredits(Decimal(prize), "");
    if (auto* window = ConnectionlessPopupManager::GetWindow<blackjack::TournamentWin>()) {
        window->SetInfo(prize, index + 1, exp);
        window->SetPrizeAmount(prize);
        ConnectionlessPopupManager::EnableWindow<blackjack::TournamentWin>(
            blackjack::TournamentWin::kPriority);
    }
    Analytics().track(fmt::format("Tournament Win {}", buyin),
                      engine::JsonObject{{"Amount", prize}});
    expGainLevelUpStuff(Decimal(exp));
    player_->SaveState();
    AddTournamentHistory(tournamentName, DateTimeCheat::UtcNow(), index + 1,
                         static_cast<std::int32_t>(exp), static_cast<std::int32_t>(prize));
    Post(notification::UpdatePlayerStats);
}

void Blackjack::updateTourneyTable() {
    blackjack::TournamentHUD* board = tournamentBoard.Get();
    if (board == nullptr) return;
    const blackjack::TournamentField::Board rows = tournamentPlayers_.BoardRows();
    board->SetEveryPositionAndChips({rows.positions.begin(), rows.positions.end()},
                                    {rows.chips.begin(), rows.chips.end()}, rows.place,
                                    rows.userChips);
    board->SetHands(std::min(11 - tournamentHands, blackjack::kTournamentHands));
}

void Blackjack::AddTournamentHistory(const std::string& name, const engine::DateTime& time,
                                     std::int32_t rank, std::int32_t xp, std::int32_t payout) {
    blackjack::BlackjackDataHandler* data = BlackjackApp::Data();
    if (data == nullptr) {
        engine::log::Error("No data handler to keep the tournament result in");
        return;
    }
    data->tournamentHistory.push_back({name, time, rank, payout, xp});
    if (data->tournamentHistory.size() > 6) {
        AchievementsManager::UnlockAchievement(AchievementsManager::BLACKJACK_PLAY_7_TOURNAMENTS);
    }
    data->SaveTournaments();
}

}  // namespace zentorra
