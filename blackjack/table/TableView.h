#pragma once
// What the table shows of a deal: cards, results, totals and chip moves. The card, hand and
// chip views implement it; the table works the same without one, and a view that fails is
// logged and never stops the deal.

#include <cstdint>

#include "blackjack/rules/Cards.h"
#include "blackjack/rules/ChipSplit.h"
#include "engine/decimal/Decimal.h"

namespace zentorra::blackjack {

class TableView {
public:
    virtual ~TableView() = default;
    virtual void ClearHands() {}
    virtual void ShowCard(int /*hand*/, CardCode /*code*/, bool /*faceDown*/) {}
    virtual void ShowTotal(int /*hand*/, int /*total*/) {}
    virtual void TransferToOtherHand() {}
    virtual void ShowHighlight(int /*hand*/, bool /*on*/) {}
    virtual void RevealDealer() {}
    virtual void ShowResult(int /*hand*/, HandResult /*result*/) {}
    virtual void ShowChips(int /*stack*/, std::int64_t /*amount*/) {}
    // One chip of a bet lands on its stack, from the player's side.
    virtual void SpawnChip(int /*stack*/, E_CHIP_COLOR /*color*/) {}
    virtual void DealerPays(int /*stack*/, std::int64_t /*amount*/) {}
    virtual void ChipsToDealer(int /*stack*/) {}
    virtual void ChipsToPlayer(int /*stack*/) {}
    virtual void ShowChipScore(std::int64_t /*amount*/) {}
    virtual void ShowInsuranceWin(std::int64_t /*amount*/) {}
    virtual void ShowSideBetPanel(bool /*show*/) {}
    // The balance display counts up to the amount.
    virtual void CountUp(const engine::Decimal& /*amount*/) {}
    // The "2x" label on a stack's top chip.
    virtual void ShowDoubleLabel(int /*stack*/) {}
    // The rank-up popup with its experience reward; hidden when a tournament starts.
    virtual void ShowRankUp(std::int64_t /*reward*/) {}
    virtual void HideRankUp() {}
    // A deal's payout outside tournaments, for the best-score board.
    virtual void UpdateHighScores(std::int64_t /*score*/) {}
};

}  // namespace zentorra::blackjack
