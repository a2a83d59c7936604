#pragma once
// The base of every slot machine: one machine's definition (reels, strips, paylines or ways, pay
// table, feature triggers), its queue of spin tokens, the result of the current spin and the
// virtual steps of the spin pipeline that the themed machines override for their features.
//
// A machine is made by CreateMachine, whose class table sits with the machines
// (slots/machines/SlotMachineFactory.cpp), so the engine names none of them. The subclass's
// constructor makes its own tables, then Initialize() runs InitMachineData(), checks the tables
// (TableFault) and derives the working state. (A base constructor cannot reach the subclass's
// overrides, hence the two steps.) A machine whose tables are broken is refused, so no spin
// ever reads past a strip or a pay row.
//
// Symbol codes are text in the interface ("wi", "04") and small integers inside: every code is
// interned when the machine is made, pay-table keys are resolved then, and the window, counts
// and credit arrays are sized once, so a spin allocates nothing.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/decimal/Decimal.h"
#include "engine/random/RandomSet.h"
#include "engine/random/SubtractiveRandom.h"
#include "slots/rules/FeatureState.h"
#include "slots/rules/SlotTypes.h"
#include "slots/rules/SpinContext.h"
#include "slots/rules/TokenQueue.h"

namespace zentorra {

class SlotMachine {
public:
    using Decimal = engine::Decimal;
    using MachineType = zentorra::MachineType;
    using SpinType = zentorra::SpinType;
    using SymbolId = std::uint16_t;

    static constexpr const char* SYMBOL_WILD = "wi";
    static constexpr const char* SYMBOL_SCATTER = "sc";
    static constexpr const char* SYMBOL_FREESPIN = "bo";
    static constexpr const char* SYMBOL_MINIGAME = "mg";
    static constexpr const char* SYMBOL_KEY = "ky";
    static constexpr const char* SYMBOL_POWER = "pu";
    static constexpr const char* SYMBOL_VERDANE = "vd";
    static constexpr const char* SYMBOL_XP = "xp";
    static constexpr const char* SYMBOL_SPECIAL = "sp";
    static constexpr const char* SYMBOL_JACKPOT = "jp";

    // The id of an empty cell and of a code the machine does not know ("").
    static constexpr SymbolId kNoSymbol = 0;
    // Rolls a controlled spin may take before its last roll stands (a window that no roll can
    // make win, or flags that no roll can satisfy, must not hang the game).
    static constexpr int kMaxControlRolls = 1000;

    virtual ~SlotMachine() = default;
    SlotMachine(const SlotMachine&) = delete;
    SlotMachine& operator=(const SlotMachine&) = delete;

    // A new machine of the class registered for the type; null, with one error logged, for a
    // type that has no class or whose tables are broken.
    static std::unique_ptr<SlotMachine> CreateMachine(MachineType type);
    static bool HasMachineClass(MachineType type);
    // A new machine of class T, made and initialised (the class table and tests use it); null,
    // with one error logged, when its tables are broken.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        auto machine = std::make_unique<T>(std::forward<Args>(args)...);
        machine->keptSteps_ = KeptSteps<T>();
        if (!machine->Initialize()) return nullptr;
        return machine;
    }

    // The engine (or the simulator) the machine reads; a machine made alone reads a detached one.
    void BindContext(SpinContext& context) {
        context_ = &context;
        settled_.reset();
    }
    SpinContext& context() const { return *context_; }

    // --- definition (set by InitMachineData, read-only afterwards) ---
    MachineType type = MachineType::ReelsOne;
    std::int32_t numberOfReels = 0;
    std::int32_t numberOfRows = 0;
    bool waysPay = false;
    Decimal hitrateAvg;
    std::int32_t freespinSymbolsToTrigger = 0;
    Decimal freespinHitrate;
    Decimal freespinRTP;
    std::int32_t minigameSymbolsToTrigger = 0;
    Decimal minigameHitrate;
    Decimal minigameRTP;
    std::vector<std::vector<std::int32_t>> lineStrings;
    std::vector<std::vector<std::string>> reelsData;
    std::map<std::string, std::vector<std::int32_t>, std::less<>> payoutData;
    // payoutData[code][i] pays i + payIndexBase matching symbols (the help's paytable reads it).
    std::int32_t payIndexBase = 2;
    std::map<std::string, std::string, std::less<>> symbolFamilies;
    std::vector<std::vector<std::int32_t>> stairwayData;
    std::vector<std::string> lineSymbols;
    std::vector<std::string> allSymbols;

    // --- spin state ---
    SpinType spinType = SpinType::NONE;
    // The bet a line of the spin in play; written through SetSpinBet, which keeps its price.
    Decimal spinBetLevel;
    std::int32_t spinLineLevel = 0;
    std::int32_t lineLevelSelection = 0;
    std::int32_t control = SpinControl::NATURAL;
    std::int32_t rngRetriesLeft = -1;
    std::int32_t currentReelData = 0;
    std::vector<std::int32_t> stops;
    std::vector<std::uint8_t> reelsLocked;
    FlagGrid symbolsLocked;
    FlagGrid slotWinningSymbols;
    FlagGrid scatterWinningSymbols;
    std::int32_t numScatterSymbols = 0;
    std::int32_t numFreespinSymbols = 0;
    std::int32_t numMinigameSymbols = 0;
    std::int32_t numWildSymbols = 0;
    std::int32_t numRubySymbols = 0;
    std::int32_t nearHitAfterReel = 0;
    std::vector<Decimal> lineCreditValues;
    LineWinningRows lineWinningSymbols;
    std::vector<FlagGrid> waysWinningSymbols;
    Decimal scatterCreditValue;
    Decimal freespinHitCreditValue;
    Decimal minigameHitCreditValue;
    Decimal minigameCreditValue;
    std::int32_t freespinsGained = 0;
    bool freespinFeatureTriggered = false;
    bool minigameFeatureTriggered = false;
    Decimal creditWinningsMult = 1;
    Decimal finalCreditPayout;
    Decimal lastWin;
    bool bigWin = false;
    Decimal totalFreespinPayout;

    // --- trigger histories (bookkeeping only: no outcome depends on them) ---
    std::int32_t historyFresh = 30;
    std::int32_t hitrateWindow = 35;
    std::int32_t hitrateFresh = 10;
    Decimal hitrateHighLimit = Decimal::Parse("1.2").value();
    Decimal hitrateLowLimit = Decimal::Parse("0.85").value();
    std::vector<std::uint8_t> hitList;  // the last hitrateWindow paid spins, a ring
    TriggerHistory freespinHistory;     // the recent free-spin triggers
    TriggerHistory minigameHistory;     // the recent mini-game triggers

    // --- sampling statistics (counts in 64 bits: a simulation plays billions of spins) ---
    CreditSum sampleSpend;  // read through Value()
    std::int64_t sampleMG_Spins = 0, sampleMG_Hits = 0, sampleMG_PriTrigs = 0,
                 sampleMG_SecTrigs = 0;
    Decimal sampleMG_Win, sampleMG_SecWin;
    std::int64_t sampleMG_Respins = 0, sampleMG_RespinHits = 0, sampleMG_RespinPriTrigs = 0,
                 sampleMG_RespinSecTrigs = 0;
    Decimal sampleMG_RespinWin, sampleMG_RespinSecWin;
    std::int64_t sampleFG_Spins = 0, sampleFG_Hits = 0, sampleFG_PriTrigs = 0,
                 sampleFG_SecTrigs = 0;
    Decimal sampleFG_Win, sampleFG_SecWin;
    std::int64_t sampleFG_Respins = 0, sampleFG_RespinHits = 0, sampleFG_RespinPriTrigs = 0,
                 sampleFG_RespinSecTrigs = 0;
    Decimal sampleFG_RespinWin, sampleFG_RespinSecWin;

    // The machines' own generator, apart from the random sets' one.
    static SubtractiveRandom& rand();

    // --- tokens ---
    // Inline: the simulator queues a token before every paid spin.
    void InsertToken(SpinType kind, const Decimal& betLevel, std::int32_t count) {
        tokens_.Push({kind, betLevel, lineLevelSelection}, count);
    }
    // Inline: the simulator asks before and after every spin.
    SpinType NextToken() const {
        return tokens_.Empty() ? SpinType::NONE : tokens_.Front().spinType;
    }
    std::int32_t GetTokenCount(SpinType kind) const;
    void ClearTokens() { tokens_.Clear(); }
    // The queued tokens, in the order they play.
    const TokenQueue& Tokens() const { return tokens_; }
    // Queues a token as it is, with its own lines (a stored one resuming).
    void QueueToken(const Token& token) { tokens_.Push(token); }

    Decimal PlayPriceForBetLevel(const Decimal& bet) const { return bet * betBaseMult(); }
    Decimal currentPlayPrice() const { return PlayPriceForBetLevel(context().SelectedBet()); }
    // The price of the spin in play: PlayPriceForBetLevel(spinBetLevel), kept until the bet or
    // the lines change.
    const Decimal& SpinPrice() const { return Prices().price.Value(); }
    // The same price with its whole credits, for a sum of prices (CreditSum::Add).
    const CreditAmount& SpinPriceAmount() const { return Prices().price; }
    // Sets the bet a line of the spin in play; its price is worked out again here when the
    // bet (its written scale included) differs from the one priced, so a spin reads it as kept.
    void SetSpinBet(const Decimal& bet) {
        spinBetLevel = bet;
        if (!Priced(bet)) WorkOutPrices();
    }
    std::int32_t numberOfLines() const { return static_cast<std::int32_t>(lineStrings.size()); }
    void SetLineLevel(std::int32_t lines);

    // The visible symbol of a window cell.
    const std::string& slotResults(int reel, int row) const { return Code(cells_(reel, row)); }
    // The code of an interned id ("" for kNoSymbol).
    const std::string& Code(SymbolId id) const;
    SymbolId Intern(std::string_view code) const;

    // --- virtual operations, in the order of their slots ---
    virtual bool IsLineSymbol(std::string_view code) const;
    virtual bool IsWild(std::string_view code) const;
    virtual bool IsSymbolAvailable(std::string_view code) const;
    virtual std::string RandomLineSymbol();
    // The price of a spin per bet: it depends on the lines selected and nothing else.
    virtual Decimal betBaseMult() const { return Decimal(lineLevelSelection); }
    virtual Decimal scatterPayoutMult() const { return Decimal(spinLineLevel); }
    virtual void InitMachineData() = 0;
    virtual void RunMachineReelsSpinning();
    virtual void RunMachineReelsStopped();
    virtual void RunMachinePayout();
    virtual bool LoadNextToken();
    virtual void AnalyzeRNGControl();
    // Inline: most machines' own preparation calls it first.
    virtual void PrepMachine() {
        currentReelData = 0;
        finalCreditPayout = Decimal();
        if (spinType != SpinType::FREESPIN) totalFreespinPayout = Decimal();
    }
    virtual void SetSlotResults();
    virtual void SetBonusSpinResults();
    virtual void Tally();
    virtual void TallyLines();
    virtual Decimal GetLineValue(const std::vector<std::int32_t>& line,
                                 std::vector<std::int32_t>& winningSymbols);
    virtual void TallyScatter();
    virtual void TallyFreespinFeature();
    virtual void TallyMinigameFeature();
    virtual void TallyWays();
    virtual void SetMultiplier();
    virtual void SetNearHit();
    virtual void TestRNGControl();
    virtual void ActuateResults();
    virtual void SetFinalPayout();
    virtual void SetBigWin();
    virtual void LogHistory();
    virtual void LogSample();
    virtual void SetSymbol(int reel, int row, std::string_view code);
    virtual void WipeBonusSymbols();
    virtual void SetLoss();
    virtual void SetMaxLineLength(int length);
    virtual void AddLineWin(int length, int minSymbolIndex, int maxSymbolIndex, float wildRate);
    virtual void AddMinigameScatter();
    virtual void AddFreespinScatter();
    virtual void AddScatter();
    virtual void SetWildCount(int count);
    virtual bool AddGameFeatureSymbol(std::string_view code);
    virtual std::string GetSymbol(int reel, int row) const;
    virtual bool highBalanceLoss();
    virtual std::int32_t runFTUX() const;
    virtual void ResetSampling();
    virtual void PrintSampling() const;

    // The sampling report that PrintSampling writes to the log; a machine that keeps counters
    // of its own reports them instead.
    virtual std::string SamplingReport() const;
    // Adds another machine's sampling counters (of the same class) to this one's: the threads
    // of a simulation merge so. A machine with counters of its own adds them too.
    virtual void MergeSampling(const SlotMachine& part);
    // 100 x top / bottom to two decimals and "%"; top / bottom to two decimals: the figures of
    // the sampling reports. A zero bottom (nothing sampled yet) prints "n/a".
    static std::string perc(const Decimal& top, const Decimal& bottom);
    static std::string div(const Decimal& top, const Decimal& bottom);
    // "10 03 wi" -> {"10", "03", "wi"}: strips written as one text each.
    static std::vector<std::string> SplitCodes(std::string_view codes);
    // What is wrong with the tables InitMachineData set, "" when nothing: the window's size,
    // strips present in whole reel sets, every line one row per reel within the window, a pay
    // row for every line symbol and wild on a strip that covers every count a run can reach,
    // then the machine's own tables (CheckOwnTables).
    std::string TableFault() const;
    // Rolls that the last spin's control loop took.
    int controlRolls() const { return controlRolls_; }

    // The feature state that queued free spins and respins play on (held cells, multipliers,
    // spin counters), as the text stored with them; "" for a machine with none.
    std::string FeatureStateText() const;
    // Reads that text back into a machine just made; false when anything in it is malformed or
    // out of range (or missing: only a machine with no feature state reads ""), and the
    // machine's feature state is then not to be trusted.
    bool RestoreFeatureState(std::string_view text);

protected:
    SlotMachine() = default;

    // The fault of the machine's own tables (those the base does not know), "" when none.
    virtual std::string CheckOwnTables() const { return {}; }

    // The machine's own feature state, field by field, in one order for both.
    virtual void WriteFeatureState(FeatureStateWriter& /*state*/) const {}
    virtual void ReadFeatureState(FeatureStateReader& /*state*/) {}
    // The window a feature holds on to: its symbols, stops, held reels and cells and winning
    // cells, for the machines whose next respin or free spin builds on the last one.
    void WriteWindow(FeatureStateWriter& state) const;
    void ReadWindow(FeatureStateReader& state);

    // Interned ids of the base's codes (kNoSymbol when the machine does not know the code).
    struct BaseSymbols {
        SymbolId wild = kNoSymbol, scatter = kNoSymbol, freespin = kNoSymbol, minigame = kNoSymbol,
                 xp = kNoSymbol, power = kNoSymbol;
    };
    const BaseSymbols& baseSymbols() const { return base_; }
    SymbolId Cell(int reel, int row) const { return cells_(reel, row); }
    // The reel set whose strips the window shows: the selected one (currentReelData), unless
    // the machine's selector picks something other than strips (a table of stop weights).
    virtual std::int32_t StripSet() const { return currentReelData; }
    // The strip of reel r in the reel set shown (StripSet), as interned ids. A reel set the
    // machine's tables do not hold shows empty cells rather than reading past the strips.
    const std::vector<SymbolId>& Strip(int reel) const {
        const std::int64_t index = reel + static_cast<std::int64_t>(numberOfReels) * StripSet();
        if (index < 0 || index >= static_cast<std::int64_t>(strips_.size())) return noStrip_;
        return strips_[static_cast<std::size_t>(index)];
    }
    // Writes an id into a cell and keeps the five counts right (no availability check).
    void PlaceSymbol(int reel, int row, SymbolId id);
    // Writes into every cell of reel r that shows `from` the symbol shown[r], keeping the five
    // counts right: a symbol that stands for another one on this roll.
    void ReplaceInWindow(SymbolId from, const SymbolId* shown);
    // Fills the window from the strips shown (StripSet) at the current stops, counts what it
    // shows and clears the winning cells: the roll of a machine that draws its stops its own way.
    void ShowStops();
    // The window of a bonus spin before its loss or line win is laid: uniform stops on the strips
    // shown, with "bo", "mg" and "xp" replaced by line symbols.
    virtual void RollBonusWindow();
    bool IsLineId(SymbolId id) const { return isLine_[id] != 0; }
    bool IsWildId(SymbolId id) const { return isWild_[id] != 0; }
    // The family code of a symbol (the symbol itself when it has none).
    SymbolId FamilyOf(SymbolId id) const { return family_[id]; }
    // The pay for `count` of a kind of a pay-table key (0 for a count below 2; the last entry
    // for a count beyond the table); 0 with one error log for a key the table lacks.
    std::int32_t PayOf(SymbolId key, int count) const { return PayOf(key, 0, count); }
    std::int32_t PayOf(SymbolId symbol, int wilds, int count) const {
        if (count < 2 || symbol == kNoSymbol) return 0;
        return PayAt(symbol, wilds, PayIndex(symbol, wilds, count));
    }
    SymbolId RandomLineSymbolId();
    // The usual forced free spins: outside free spins, walks `reels` in turn until as many of
    // them as the trigger needs show a "bo" (or over all of them when not `untilTrigger`),
    // writing one "bo" into a uniformly drawn row of each reel that shows none.
    void ForceFreespinSymbolOnReels(std::initializer_list<int> reels, bool untilTrigger = true);
    // The usual preparation of a machine whose free spins play reel set 1: the base's step, then
    // set 1 on a free spin.
    void PrepFreeSpinsOnSetOne() {
        SlotMachine::PrepMachine();
        if (spinType == SpinType::FREESPIN) currentReelData = 1;
    }
    // The usual near hit: none (numberOfReels), unless the running count of "bo" over reels
    // `first` to `last` reaches `target` (at least 1) after one of them: the near hit then
    // follows that reel.
    // Inline: the running count never passes the window's, and most windows show too few "bo"
    // for a near hit, so they need no walk.
    void NearHitOnFreespinCount(int first, int last, int target) {
        nearHitAfterReel = numberOfReels;
        if (target < 1 || (FreespinsCounted() && numFreespinSymbols < target)) return;
        FindFreespinNearHit(first, last, target);
    }
    // Whether numFreespinSymbols and the stops' counts count the "bo" cells: not when "bo" shares
    // its id with a symbol counted in another slot.
    bool FreespinsCounted() const { return countSlot_[base_.freespin] == kFreespinSlot; }

    // The line tally of a machine whose own line rule pays whole line bets: pay(rows, winning)
    // values one line (its rows, one per reel) in line bets, writes its winning rows into
    // `winning` (which holds -1 on every reel) and marks its cells; the lines from spinLineLevel
    // on pay nothing. Only the lines that paid last time are cleared, and only those that pay
    // take a decimal: most lines of a window pay nothing. Nothing else may write the lines'
    // credits and rows of a machine that tallies so.
    template <class Pay>
    void TallyOwnLines(Pay pay) {
        const auto reels = static_cast<std::size_t>(numberOfReels);
        ClearListedLines();
        const auto played =
            static_cast<std::size_t>(std::clamp<std::int32_t>(spinLineLevel, 0, numberOfLines()));
        // Lines through a stack tend to pay alike: the last credit serves the next equal pay.
        std::int32_t lastPaid = 0;
        Decimal lastCredit;
        for (std::size_t index = 0; index < played; ++index) {
            const std::int32_t paid =
                pay(&lineRows_[index * reels], lineWinningSymbols[index].data());
            if (paid <= 0) continue;
            if (paid != lastPaid) {
                lastPaid = paid;
                lastCredit = Decimal(paid) * spinBetLevel;
            }
            lineCreditValues[index] = lastCredit;
            paidLines_.push_back(static_cast<std::int32_t>(index));
        }
    }

    // Set by a machine that does not override GetLineValue and writes line wins only through
    // the tally: the line tally then values lines without a virtual call each (the hot path of
    // a spin). A machine with its own line rule leaves it false, and TallyLines calls its
    // GetLineValue for every line.
    bool plainLineRule = false;

private:
    // False, with the fault logged, when the tables are broken.
    bool Initialize();
    // The steps of the spin, taken on every spin, that a machine's class may keep from the base.
    // Its maker finds those it keeps, and the spin calls the base's own for them without a
    // virtual call.
    enum class Step : unsigned {
        LoadNextToken,
        AnalyzeRNGControl,
        PrepMachine,
        SetSlotResults,
        SetBonusSpinResults,
        Tally,
        TallyLines,
        TallyScatter,
        TallyFreespinFeature,
        TallyMinigameFeature,
        SetMultiplier,
        SetNearHit,
        TestRNGControl,
        ActuateResults,
        SetFinalPayout,
        SetBigWin,
        LogHistory,
        LogSample,
        StripSet,
    };
    static constexpr std::uint32_t Bit(Step step) { return 1u << static_cast<unsigned>(step); }
    template <class T>
    static constexpr std::uint32_t KeptSteps();
    // Most machines keep most steps: without a profile, the base's is the straight path.
    bool Keeps(Step step) const { return __builtin_expect((keptSteps_ & Bit(step)) != 0, 1); }
    // None for a machine made other than by Make: every step is then a virtual call.
    std::uint32_t keptSteps_ = 0;
    // The price of the spin in play (spinBetLevel x betBaseMult) and the least big win (6 x
    // the price), worked out again only when the bet (SetSpinBet) or the lines change.
    struct SpinPrices {
        Decimal bet;
        std::int32_t lines = -1;
        CreditAmount price;
        Decimal bigWin;
    };
    const SpinPrices& Prices() const {
        if (prices_.lines != lineLevelSelection) WorkOutPrices();
        return prices_;
    }
    void WorkOutPrices() const;
    // pays_ times the bet priced, which is spinBetLevel: a paying line copies its credit from
    // here rather than multiplying decimals. Empty when a product does not fit: the line then
    // multiplies, and reports the overflow as it always did.
    mutable std::vector<Decimal> payCredits_;
    void WorkOutPayCredits() const;
    // Whether the prices are those of this bet, its written scale included.
    bool Priced(const Decimal& bet) const { return prices_.bet.Identical(bet); }
    mutable SpinPrices prices_;
    // pay x spinBetLevel.
    Decimal PayTimesBet(std::int32_t pay) const { return Decimal(pay) * spinBetLevel; }
    // What a line (its rows, one per reel) pays under the base line rule, in line bets, and the
    // reels its run covers; a pay of 0 or less pays nothing.
    struct LinePay {
        std::int32_t pay = 0;
        int covered = 0;
        std::size_t payIndex = 0;  // of the pay in pays_
    };
    // Writes pay x spinBetLevel of a line that paid into `credit`, in place: a decimal returned
    // by value costs a paying line a copy more.
    void WriteCredit(const LinePay& paid, Decimal& credit) const {
        if (payCredits_.empty()) {
            credit = PayTimesBet(paid.pay);
        } else {
            credit = payCredits_[paid.payIndex];
        }
    }
    // mayEndShort: the line may start with no run or end at reel 0 or 1 (a quick test decides
    // those first).
    LinePay PayingRun(const std::int32_t* line, bool mayEndShort) const;
    // Marks the covered cells of a paying line as winning and lists its rows.
    void MarkLine(const std::int32_t* line, std::int32_t* winning, int covered);
    void TallyPlainLines();
    // The plain tally of a window that may have lines to forget, marks pending or lines to pay.
    void TallyCandidateLines();
    // The tally of a machine with its own line rule: GetLineValue for every line.
    void TallyEachLine();
    // The walk of NearHitOnFreespinCount over the reels.
    void FindFreespinNearHit(int first, int last, int target);
    // The control of a paid spin from the context, and whether it stays settled.
    void DecideControl();
    // Lets the last roll stand when no roll met the spin's control flags, and says so.
    void GiveUpControl();
    // Queues the free spins the spin won.
    void QueueFreespins();
    // The pays of a window that shows enough scatters, or triggers a feature.
    void CreditScatter();
    void CreditFreespinTrigger();
    void CreditMinigameTrigger();
    // Clears the credits and rows of the lines the last tally listed, for a tally that lists
    // the lines it credits. Inline: most tallies listed none.
    void ClearListedLines() {
        linesListed_ = true;
        if (!paidLines_.empty()) ForgetListedLines();
    }
    void ForgetListedLines();
    // Values line `index` by the base line rule and lists it when it paid.
    void CreditLine(std::size_t index);
    // The lines are valued by TallyPlainLines, which lists the lines it credited.
    bool PlainLineTally() const { return plainLineRule && !waysPay && numberOfReels >= 2; }
    // Writes `id` into uniformly drawn cells until `count` reaches `target` (or every cell of
    // the window holds it).
    void FillRandomCellsUntil(SymbolId id, const std::int32_t& count, int target);
    void DeriveSymbols();
    void ResolvePayKeys();
    // Keeps the five counts of the window: one cell's symbol in (delta 1) or out (-1).
    void CountSymbol(SymbolId id, int delta) {
        if (id == base_.scatter) {
            numScatterSymbols += delta;
        } else if (id == base_.freespin) {
            numFreespinSymbols += delta;
        } else if (id == base_.minigame) {
            numMinigameSymbols += delta;
        } else if (id == base_.wild) {
            numWildSymbols += delta;
        } else if (id == base_.xp) {
            numRubySymbols += delta;
        }
    }
    SymbolId InternNew(const std::string& code);
    void BuildRollStrips();
    void RollWindow(bool bonus);
    // The roll cell by cell from the strips, for a bonus window or a set the plain roll cannot
    // make: apart from RollWindow, so that the plain roll's call costs no more than it needs.
    void RollStripWindow(bool bonus);
    // The five counts from counts by slot (index 0 counts nothing).
    void SetCounts(const std::int32_t (&counts)[6]);
    bool RollIsWin() const;
    // The payout of a spin that credited something, or of a bonus spin.
    void SumPayout();
    // Whether the payout is at least the least big win.
    bool ReachesBigWin() const;
    void LogSampleInto(std::int64_t& spins, std::int64_t& hits, Decimal& win, Decimal& secWin,
                       std::int64_t& priTrigs, std::int64_t& secTrigs, bool freespinTriggered);
    // Adds the spin's win to a sample's sums: the minigame's share, if any, to secWin.
    void LogSampleWin(Decimal& win, Decimal& secWin) const;
    // The same for a spin whose win holds a minigame share.
    void LogSampleFeatureWin(Decimal& win, Decimal& secWin) const;

    SpinContext* context_ = nullptr;
    // What a settled context decides alike for every paid spin, worked out on the first and
    // kept for the lines selected then: the spin's control, when deciding it draws nothing, and
    // whether the player is in the first levels.
    struct SettledPlay {
        std::int32_t lines = 0;
        std::int32_t control = SpinControl::NATURAL;
        bool firstLevels = false;
    };
    std::optional<SettledPlay> settled_;
    // The player has power spins and a balance high enough to bleed.
    bool HighBalance() const;
    bool FirstLevels() const;
    TokenQueue tokens_;
    int controlRolls_ = 0;

    // Interned symbols and what the tallies need to know of each.
    std::vector<std::string> codes_;
    std::map<std::string, SymbolId, std::less<>> ids_;
    std::vector<std::uint8_t> isLine_;
    std::vector<std::uint8_t> isWild_;
    std::vector<std::uint8_t> isAvailable_;
    std::vector<SymbolId> family_;
    // Which of the five counts a symbol goes into (kNoCount: none).
    static constexpr std::uint8_t kNoCount = 0, kScatterSlot = 1, kFreespinSlot = 2,
                                  kMinigameSlot = 3, kWildSlot = 4, kRubySlot = 5;
    std::vector<std::uint8_t> countSlot_;
    // [running * ids + id]: what a line's run pays for after it meets the cell id, kRunEnds
    // where the cell ends the run (the walk of the base line rule, as a table).
    std::vector<SymbolId> runSteps_;
    static constexpr SymbolId kRunEnds = 0xFFFF;
    void BuildRunSteps();
    // Most lines of a window run too short to pay, and need no walk. The symbols a run can
    // hold fall into classes (symbols joined by their families, and the wild alone for a run of
    // wilds): a run over reels 0 to n - 1 stays in one class, and each of its cells shows it (a
    // wild shows every class). reachBits_[id]: the classes a cell of id carries a run in;
    // linesNeedReels_: the fewest reels a line pays for (0 when the classes do not fit 64 bits,
    // or when a symbol a run can end on has no pay key: every played line is walked then, so
    // that the missing key is reported).
    std::vector<std::uint64_t> reachBits_;
    std::size_t classCount_ = 0;
    int linesNeedReels_ = 0;
    void BuildReachBits();
    // The lines by the cells they cross, 64 lines a word: [(reel x rows + row) x words + word].
    std::vector<std::uint64_t> linesThrough_;
    std::size_t lineWords_ = 0;
    void BuildLinesThrough();
    // Sets in `candidates` (lineWords_ words) the lines that may run linesNeedReels_ reels:
    // those on which each of the first linesNeedReels_ cells shows one class.
    void LinesThatMayPay(std::uint64_t* candidates) const;
    BaseSymbols base_;
    std::vector<std::vector<SymbolId>> strips_;
    std::vector<SymbolId> noStrip_;
    // A strip made ready for the plain roll, which is most of a spin's work: its ids with the
    // first rows repeated after the end, so that a window is copied without wrapping round, and
    // at each stop the five counts of the rows shown, packed a byte each by count slot, so that
    // a reel adds its counts in one step.
    struct RollStrip {
        std::vector<SymbolId> ids;          // length + max(rows, kStoreRows) - 1
        std::vector<std::uint64_t> counts;  // one per stop
        std::int32_t length = 0;
        // 2^64 / length rounded up: a draw's remainder by the length as two multiplications.
        std::uint64_t lengthInverse = 0;
        // On the reels a paying line must cover, what the line tally would work out from the
        // rows shown at each stop: the classes they show, and for each class the lines that
        // cross a row showing it ([(stop x classes + class) x lineWords_ + word]).
        std::vector<std::uint64_t> classesShown;  // every class on reels a line need not cover
        std::vector<std::uint64_t> linesShowing;
    };
    // A reel of up to this many rows is copied into the window in one 8-byte store.
    static constexpr std::size_t kStoreRows = 4;
    // The most reels the plain roll draws for (its draws may be kept on the stack).
    static constexpr int kPlainReels = 8;
    // Fills the roll strips' classesShown and linesShowing.
    void BuildStopLines();
    // The roll strips that made the window as it stands, or null once a cell was written
    // otherwise (the line tally then reads the cells).
    const RollStrip* rolledSet_ = nullptr;
    // The classes that each reel of the rolled window shows in some row (classesShown at the
    // stops, gathered by the roll).
    std::uint64_t rolledClasses_ = 0;
    // The current reel set's roll strips from reel 0 when the plain roll can make the window
    // from them: at most kPlainReels reels, each with a strip of at least one stop, a reel's
    // rows fit one store and the window's counts fit their bytes. Null otherwise: the general
    // roll makes it then.
    const RollStrip* PlainRollSet() const {
        const std::int32_t shown = Keeps(Step::StripSet) ? SlotMachine::StripSet() : StripSet();
        const auto set = static_cast<std::size_t>(shown);
        if (shown < 0 || set >= plainSets_.size() || plainSets_[set] == 0) return nullptr;
        return &rollStrips_[set * static_cast<std::size_t>(numberOfReels)];
    }
    std::vector<std::uint8_t> plainSets_;  // by reel set: 1 when the plain roll makes it
    // The roll of a plain (not bonus) window through the roll strips of a set.
    void RollPlainWindow(const RollStrip* set);
    // A count byte holds the whole window's count only when the window has fewer than 256 cells.
    bool PackedCountsFit() const { return numberOfReels * numberOfRows < 256; }
    std::vector<RollStrip> rollStrips_;
    std::vector<std::int32_t> lineRows_;   // lines x reels, flattened
    std::vector<std::int32_t> paidLines_;  // the lines the last tally left a credit on ...
    bool linesListed_ = false;             // ... when that tally listed them (plain or own lines)
    // The reels each line of paidLines_ covered, when the plain tally listed it: the winning
    // cells and rows of those lines are deferred to the grid and the row lists, and written
    // from these and the lines' rows only when something reads them.
    std::vector<std::uint8_t> paidCovered_;
    class PaidLineMarks final : public DeferredMarks {
    public:
        explicit PaidLineMarks(const SlotMachine& machine) : machine_(machine) {}
        void MarkCells(std::uint8_t* flags, std::size_t rows) const override;
        void WriteRows(std::vector<std::vector<std::int32_t>>& rows) const override;

    private:
        const SlotMachine& machine_;
    };
    PaidLineMarks paidMarks_{*this};
    std::vector<std::uint64_t> candidateLines_;  // lineWords_ words
    std::vector<SymbolId> lineSymbolIds_;
    // The pay table resolved once into one flat array, so that valuing a line is one look-up:
    // the pay of key (symbol + "wi" x wilds) for each count, at PayIndex.
    std::vector<std::int32_t> pays_;
    // Counts a row of pays_ holds: beyond the longest pay row every count pays its last entry.
    std::size_t payCounts_ = 0;
    std::size_t PayIndex(SymbolId symbol, int wilds, int count) const {
        const std::size_t c = std::min(static_cast<std::size_t>(count), payCounts_ - 1);
        return PayRowIndex(symbol, wilds) * payCounts_ + c;
    }
    // The index of key (symbol + "wi" x wilds) in payRowOf_; wilds beyond the reels count as
    // the most there can be.
    std::size_t PayRowIndex(SymbolId symbol, int wilds) const {
        const std::size_t perSymbol = static_cast<std::size_t>(numberOfReels) + 1;
        return symbol * perSymbol + std::min(static_cast<std::size_t>(wilds), perSymbol - 1);
    }
    // pays_[at], the pay of key (symbol + "wi" x wilds) for some count; a missing key is logged.
    std::int32_t PayAt(SymbolId symbol, int wilds, std::size_t at) const {
        const std::int32_t pay = pays_[at];
        if (pay == 0 && payRowOf_[PayRowIndex(symbol, wilds)] < 0) NoteMissingKey(symbol);
        return pay;
    }
    // Logs once a symbol that the pay table lacks its key.
    void NoteMissingKey(SymbolId symbol) const;
    std::vector<std::int32_t> payRowOf_;  // [symbol * (reels + 1) + wilds] -> row, -1 none
    mutable std::vector<std::uint8_t> missingKeyLogged_;
    // In blocks of a store: the last reel of most windows is copied in one store into the padding.
    Grid<SymbolId, kStoreRows> cells_;
    bool lastReelStores_ = false;  // the padding takes the last reel's store
    RandomSet scratchBag_;
    std::size_t hitListNext_ = 0;
    // 1.5 x the design trigger frequencies: how long a trigger stays in its history.
    struct HistoryLimits {
        std::int32_t freespin = 0;
        std::int32_t minigame = 0;
    } historyLimits_;
};

// A step is kept when naming it through T finds the base's own declaration. A class that
// overrides it, hides it or makes it inaccessible keeps nothing of it, so its spin calls its own.
#define ZENTORRA_KEPT(step)                                                                  \
    (requires { requires std::is_same_v<decltype(&T::step), decltype(&SlotMachine::step)>; } \
         ? Bit(Step::step)                                                                   \
         : 0u)

template <class T>
constexpr std::uint32_t SlotMachine::KeptSteps() {
    return ZENTORRA_KEPT(LoadNextToken) | ZENTORRA_KEPT(AnalyzeRNGControl) |
           ZENTORRA_KEPT(PrepMachine) | ZENTORRA_KEPT(SetSlotResults) |
           ZENTORRA_KEPT(SetBonusSpinResults) | ZENTORRA_KEPT(Tally) | ZENTORRA_KEPT(TallyLines) |
           ZENTORRA_KEPT(TallyScatter) | ZENTORRA_KEPT(TallyFreespinFeature) |
           ZENTORRA_KEPT(TallyMinigameFeature) | ZENTORRA_KEPT(SetMultiplier) |
           ZENTORRA_KEPT(SetNearHit) | ZENTORRA_KEPT(TestRNGControl) |
           ZENTORRA_KEPT(ActuateResults) | ZENTORRA_KEPT(SetFinalPayout) |
           ZENTORRA_KEPT(SetBigWin) | ZENTORRA_KEPT(LogHistory) | ZENTORRA_KEPT(LogSample) |
           ZENTORRA_KEPT(StripSet);
}

#undef ZENTORRA_KEPT

}  // namespace zentorra
