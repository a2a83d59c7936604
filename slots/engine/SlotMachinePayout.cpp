// The payout step of the machine base: free spins queued, the total win, big win, the trigger
// histories and the sampling statistics with their report.

#include <algorithm>

#include "engine/log/Log.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsRNGGod.h"

namespace zentorra {

void SlotMachine::RunMachineReelsStopped() {
    Keeps(Step::ActuateResults) ? SlotMachine::ActuateResults() : ActuateResults();
}

void SlotMachine::ActuateResults() {
    if (freespinsGained > 0) QueueFreespins();
}

// Out of line: most spins win no free spins, and their step then saves no registers.
[[gnu::noinline]] void SlotMachine::QueueFreespins() {
    InsertToken(SpinType::FREESPIN, spinBetLevel, freespinsGained);
}

// Flattened as the spin's loop is: the payout steps the machine's class keeps from the base are
// inlined.
[[gnu::flatten]] void SlotMachine::RunMachinePayout() {
    Keeps(Step::SetFinalPayout) ? SlotMachine::SetFinalPayout() : SetFinalPayout();
    Keeps(Step::SetBigWin) ? SlotMachine::SetBigWin() : SetBigWin();
    Keeps(Step::LogHistory) ? SlotMachine::LogHistory() : LogHistory();
    Keeps(Step::LogSample) ? SlotMachine::LogSample() : LogSample();
}

void SlotMachine::WorkOutPrices() const {
    const bool betChanged = !prices_.bet.Identical(spinBetLevel);
    const Decimal price = spinBetLevel * betBaseMult();
    prices_ = {spinBetLevel, lineLevelSelection, CreditAmount(price), Decimal(6) * price};
    if (betChanged) WorkOutPayCredits();
}

void SlotMachine::WorkOutPayCredits() const {
    payCredits_.resize(pays_.size());
    for (std::size_t at = 0; at < pays_.size(); ++at) {
        const auto credit = Decimal::TryMultiply(Decimal(pays_[at]), spinBetLevel);
        if (!credit) {
            payCredits_.clear();
            return;
        }
        payCredits_[at] = *credit;
    }
}

void SlotMachine::SetFinalPayout() {
    // Most spins win nothing: a spin whose tally listed no line and credited nothing else pays
    // a plain zero here.
    const bool nothing = linesListed_ && paidLines_.empty() && scatterCreditValue.IsZero() &&
                         freespinHitCreditValue.IsZero() && minigameHitCreditValue.IsZero() &&
                         minigameCreditValue.IsZero();
    if (nothing && spinType != SpinType::BONUS) {
        finalCreditPayout = Decimal();
        return;
    }
    SumPayout();
}

void SlotMachine::SumPayout() {
    // Only what is not zero is added.
    Decimal total;
    const bool features = !scatterCreditValue.IsZero() || !freespinHitCreditValue.IsZero() ||
                          !minigameHitCreditValue.IsZero() || !minigameCreditValue.IsZero();
    if (features) {
        if (!scatterCreditValue.IsZero()) total += scatterCreditValue;
        if (!freespinHitCreditValue.IsZero()) total += freespinHitCreditValue;
        if (!minigameHitCreditValue.IsZero()) total += minigameHitCreditValue;
        if (!minigameCreditValue.IsZero()) total += minigameCreditValue;
    }
    if (linesListed_) {
        // The line tally listed the lines it credited. Added to a plain zero, the first credit
        // would come out as it is (its scale included), so it starts the sum.
        auto index = paidLines_.begin();
        if (!features && index != paidLines_.end()) total = lineCreditValues[*index++];
        for (; index != paidLines_.end(); ++index) total += lineCreditValues[*index];
    } else {
        for (const Decimal& credit : lineCreditValues) {
            if (!credit.IsZero()) total += credit;
        }
    }
    // A multiplier of exactly 1 (no power-up, the usual case) leaves the total as it is, its
    // scale included.
    const auto unit = [this] {
        return creditWinningsMult.Scale() == 0 && creditWinningsMult == Decimal(1);
    };
    finalCreditPayout = total.IsZero() || unit() ? total : total * creditWinningsMult;
    if (!finalCreditPayout.IsZero() && !finalCreditPayout.IsNegative()) {
        lastWin = finalCreditPayout;
    }
    if (spinType == SpinType::FREESPIN) totalFreespinPayout += finalCreditPayout;
    if (spinType == SpinType::BONUS) context().AddBonusSpinWinnings(finalCreditPayout);
}

void SlotMachine::SetBigWin() {
    // Most spins pay nothing, and need no comparison.
    const bool kind = spinType == SpinType::NORMAL || spinType == SpinType::RESPIN;
    bigWin = kind && !freespinFeatureTriggered && !finalCreditPayout.IsZero() && ReachesBigWin();
}

bool SlotMachine::ReachesBigWin() const {
    return finalCreditPayout >= Prices().bigWin;
}

void SlotMachine::LogHistory() {
    if (spinType != SpinType::NORMAL) return;
    const bool hit = (!finalCreditPayout.IsZero() && !finalCreditPayout.IsNegative()) ||
                     freespinFeatureTriggered || minigameFeatureTriggered;
    if (static_cast<std::int32_t>(hitList.size()) < hitrateWindow) {
        hitList.push_back(hit ? 1 : 0);
    } else if (!hitList.empty()) {
        if (hitListNext_ >= hitList.size()) hitListNext_ %= hitList.size();
        hitList[hitListNext_++] = hit ? 1 : 0;
    }
    // A history that holds nothing and gains nothing need not count the spin: its triggers'
    // ages count only the spins after each, so its clock may stand still while it is empty.
    const bool freespins = freespinFeatureTriggered || !freespinHistory.Empty();
    const bool minigames = minigameFeatureTriggered || !minigameHistory.Empty();
    if (!freespins && !minigames) return;
    const bool firstLevels = FirstLevels();
    if (freespins) {
        freespinHistory.Advance(firstLevels ? historyFresh : historyLimits_.freespin);
        if (freespinFeatureTriggered) freespinHistory.Record();
    }
    if (minigames) {
        minigameHistory.Advance(firstLevels ? historyFresh : historyLimits_.minigame);
        if (minigameFeatureTriggered) minigameHistory.Record();
    }
}

// Inlined into LogSample: a call with seven counters to pass costs what the counting does.
[[gnu::always_inline]] inline void SlotMachine::LogSampleInto(
    std::int64_t& spins, std::int64_t& hits, Decimal& win, Decimal& secWin, std::int64_t& priTrigs,
    std::int64_t& secTrigs, bool freespinTriggered) {
    ++spins;
    const bool paid = !finalCreditPayout.IsZero() && !finalCreditPayout.IsNegative();
    if (paid || freespinTriggered || minigameFeatureTriggered) ++hits;
    if (freespinTriggered) ++priTrigs;
    if (minigameFeatureTriggered) ++secTrigs;
    if (!finalCreditPayout.IsZero() || !minigameCreditValue.IsZero() ||
        !minigameHitCreditValue.IsZero()) {
        LogSampleWin(win, secWin);
    }
}

void SlotMachine::LogSampleWin(Decimal& win, Decimal& secWin) const {
    if (minigameCreditValue.IsZero() && minigameHitCreditValue.IsZero()) {
        win += finalCreditPayout;
        return;
    }
    LogSampleFeatureWin(win, secWin);
}

// Out of line: the feature's share takes decimal products, whose registers would cost every
// other win's sum its frame.
[[gnu::noinline]] void SlotMachine::LogSampleFeatureWin(Decimal& win, Decimal& secWin) const {
    const Decimal feature = (minigameCreditValue + minigameHitCreditValue) * creditWinningsMult;
    win += finalCreditPayout - feature;
    secWin += feature;
}

void SlotMachine::LogSample() {
    switch (spinType) {
        case SpinType::NORMAL:
            sampleSpend.Add(Prices().price);
            LogSampleInto(sampleMG_Spins, sampleMG_Hits, sampleMG_Win, sampleMG_SecWin,
                          sampleMG_PriTrigs, sampleMG_SecTrigs, freespinFeatureTriggered);
            break;
        case SpinType::RESPIN:
            LogSampleInto(sampleMG_Respins, sampleMG_RespinHits, sampleMG_RespinWin,
                          sampleMG_RespinSecWin, sampleMG_RespinPriTrigs, sampleMG_RespinSecTrigs,
                          freespinFeatureTriggered);
            break;
        case SpinType::FREESPIN:
            // The triggered flag stays false inside free spins, and a machine may have a rule of
            // its own for what retriggers: a retrigger is a free spin that won more of them.
            LogSampleInto(sampleFG_Spins, sampleFG_Hits, sampleFG_Win, sampleFG_SecWin,
                          sampleFG_PriTrigs, sampleFG_SecTrigs, freespinsGained > 0);
            break;
        default:
            break;
    }
}

void SlotMachine::ResetSampling() {
    sampleSpend = CreditSum();
    for (std::int64_t* count :
         {&sampleMG_Spins, &sampleMG_Hits, &sampleMG_PriTrigs, &sampleMG_SecTrigs,
          &sampleMG_Respins, &sampleMG_RespinHits, &sampleMG_RespinPriTrigs,
          &sampleMG_RespinSecTrigs, &sampleFG_Spins, &sampleFG_Hits, &sampleFG_PriTrigs,
          &sampleFG_SecTrigs, &sampleFG_Respins, &sampleFG_RespinHits, &sampleFG_RespinPriTrigs,
          &sampleFG_RespinSecTrigs}) {
        *count = 0;
    }
    for (Decimal* sum :
         {&sampleMG_Win, &sampleMG_SecWin, &sampleMG_RespinWin, &sampleMG_RespinSecWin,
          &sampleFG_Win, &sampleFG_SecWin, &sampleFG_RespinWin, &sampleFG_RespinSecWin}) {
        *sum = Decimal();
    }
}

void SlotMachine::MergeSampling(const SlotMachine& part) {
    sampleSpend += part.sampleSpend;
    for (const auto member :
         {&SlotMachine::sampleMG_Spins, &SlotMachine::sampleMG_Hits,
          &SlotMachine::sampleMG_PriTrigs, &SlotMachine::sampleMG_SecTrigs,
          &SlotMachine::sampleMG_Respins, &SlotMachine::sampleMG_RespinHits,
          &SlotMachine::sampleMG_RespinPriTrigs, &SlotMachine::sampleMG_RespinSecTrigs,
          &SlotMachine::sampleFG_Spins, &SlotMachine::sampleFG_Hits,
          &SlotMachine::sampleFG_PriTrigs, &SlotMachine::sampleFG_SecTrigs,
          &SlotMachine::sampleFG_Respins, &SlotMachine::sampleFG_RespinHits,
          &SlotMachine::sampleFG_RespinPriTrigs, &SlotMachine::sampleFG_RespinSecTrigs}) {
        this->*member += part.*member;
    }
    for (const auto member :
         {&SlotMachine::sampleMG_Win, &SlotMachine::sampleMG_SecWin,
          &SlotMachine::sampleMG_RespinWin, &SlotMachine::sampleMG_RespinSecWin,
          &SlotMachine::sampleFG_Win, &SlotMachine::sampleFG_SecWin,
          &SlotMachine::sampleFG_RespinWin, &SlotMachine::sampleFG_RespinSecWin}) {
        this->*member += part.*member;
    }
}

// A ratio with nothing under it (no spend, spins or hits yet) prints as "n/a".
std::string SlotMachine::div(const Decimal& top, const Decimal& bottom) {
    const auto ratio = Decimal::TryDivide(top, bottom);
    return ratio ? ratio->Round(2).ToString() : "n/a";
}

std::string SlotMachine::perc(const Decimal& top, const Decimal& bottom) {
    const auto ratio = Decimal::TryDivide(top * Decimal(100), bottom);
    return ratio ? ratio->Round(2).ToString() + "%" : "n/a";
}

namespace {

struct GameCounts {
    std::int64_t spins, hits, priTrigs, secTrigs, respins, respinHits, respinPriTrigs,
        respinSecTrigs;
};

void AppendRespinLines(std::string& out, const GameCounts& c, const char* game) {
    if (c.respins <= 0) return;
    using engine::Decimal;
    const auto perc = &SlotMachine::perc;
    const auto div = &SlotMachine::div;
    out += "        respin rate    :  " + perc(c.respins, Decimal(c.respins) + c.spins) + " of " +
           game + " spins are respins\n";
    out += "        respin hitrate :  " + perc(c.respinHits, c.respins) + ", every " +
           div(c.respins, c.respinHits) + "\n";
    if (c.respinPriTrigs > 0) {
        out += "        respin FG trig rate:  every " + div(c.respins, c.respinPriTrigs) + "\n";
    }
    if (c.respinSecTrigs > 0) {
        out +=
            "        respin feature trig rate:  every " + div(c.respins, c.respinSecTrigs) + "\n";
    }
}

}  // namespace

std::string SlotMachine::SamplingReport() const {
    const Decimal total = sampleMG_Win + sampleMG_SecWin + sampleMG_RespinWin +
                          sampleMG_RespinSecWin + sampleFG_Win + sampleFG_SecWin +
                          sampleFG_RespinWin + sampleFG_RespinSecWin;
    const std::int64_t sampled =
        sampleMG_Spins + sampleMG_Respins + sampleFG_Spins + sampleFG_Respins;
    std::string out = "^v^v^v  Sampled " + std::to_string(sampled) +
                      " Spins (free spins and respins included) in " + MachineTypeName(type) +
                      " v^v^v^\n";
    const Decimal spend = sampleSpend.Value();
    out += "    machine RTP  --  " + perc(total, spend) + "\n";
    out += "        MG             :  " + perc(sampleMG_Win, spend) + "\n";
    const std::pair<const char*, const Decimal*> shares[] = {
        {"        MG feature     :  ", &sampleMG_SecWin},
        {"        respin         :  ", &sampleMG_RespinWin},
        {"        respin feature :  ", &sampleMG_RespinSecWin},
        {"        FG             :  ", &sampleFG_Win},
        {"        FG feature     :  ", &sampleFG_SecWin},
        {"        FG respin      :  ", &sampleFG_RespinWin},
        {"        FG respin feat :  ", &sampleFG_RespinSecWin}};
    for (const auto& [label, sum] : shares) {
        if (*sum > Decimal()) out += label + perc(*sum, spend) + "\n";
    }
    out += "\n    Main Game\n";
    out += "        hitrate        :  " + perc(sampleMG_Hits, sampleMG_Spins) + ", every " +
           div(sampleMG_Spins, sampleMG_Hits) + "\n";
    if (sampleMG_PriTrigs > 0) {
        out += "        FG trig rate   :  every " + div(sampleMG_Spins, sampleMG_PriTrigs) + "\n";
    }
    if (sampleMG_SecTrigs > 0) {
        out += "        feat trig rate :  every " + div(sampleMG_Spins, sampleMG_SecTrigs) + "\n";
    }
    AppendRespinLines(
        out,
        {sampleMG_Spins, sampleMG_Hits, sampleMG_PriTrigs, sampleMG_SecTrigs, sampleMG_Respins,
         sampleMG_RespinHits, sampleMG_RespinPriTrigs, sampleMG_RespinSecTrigs},
        "MG");
    if (sampleFG_Spins > 0) {
        out += "    Free Game\n";
        out += "        hitrate        :  " + perc(sampleFG_Hits, sampleFG_Spins) + ", every " +
               div(sampleFG_Spins, sampleFG_Hits) + "\n";
        if (sampleFG_PriTrigs > 0) {
            out +=
                "        FG retrig rate :  every " + div(sampleFG_Spins, sampleFG_PriTrigs) + "\n";
        }
        if (sampleFG_SecTrigs > 0) {
            out +=
                "        feat trig rate :  every " + div(sampleFG_Spins, sampleFG_SecTrigs) + "\n";
        }
        AppendRespinLines(
            out,
            {sampleFG_Spins, sampleFG_Hits, sampleFG_PriTrigs, sampleFG_SecTrigs, sampleFG_Respins,
             sampleFG_RespinHits, sampleFG_RespinPriTrigs, sampleFG_RespinSecTrigs},
            "FG");
    }
    return out;
}

void SlotMachine::PrintSampling() const {
    engine::log::Warning(SamplingReport());
}

}  // namespace zentorra
