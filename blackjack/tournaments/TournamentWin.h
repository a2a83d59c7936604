#pragma once
// The result window of a tournament or duel: place, prize and experience, and the exit that
// returns to the selection screen. The prize is in the player record before the window shows
// it (paid and saved when the result is known); the window only holds it back from the balance
// displays until the player leaves, so closing the app with the window open loses nothing.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "ui/numbers/TickUpLabel.h"

namespace zentorra::blackjack {

class TournamentWin : public engine::Behaviour {
public:
    static constexpr int kPriority = 128;
    static constexpr double kCloseSeconds = 1.5;

    engine::Ref<engine::ui::UILabel> header;
    engine::Ref<Ordinal> ordinalLabel;
    engine::Ref<engine::ui::UILabel> placeLabel;
    engine::Ref<engine::ui::UILabel> winningsLabel;
    engine::Ref<engine::ui::UILabel> expLabel;
    // The coin-stack win effect; activated while the window shows.
    engine::Ref<engine::GameObject> coinStackManager;
    engine::Ref<engine::ui::UIButton> exitButton;

    void SetInfo(std::int64_t prize, std::int32_t rank, std::int64_t exp);
    void SetDuelInfo(std::int64_t prize, std::int32_t rank, std::int64_t exp,
                     const std::string& duelerName, std::int32_t duelerScore);
    // The credits already paid that the balance displays hold back until the exit.
    void SetPrizeAmount(std::int64_t amount);
    // "Connecting...": a duel's result is on its way, and the exit waits for it (the request
    // always ends, at the latest with its time-out). Releases any prize still held.
    void SetLoading();
    // The exit button: releases the prize to the displays once and closes after 1.5 s.
    void ExitTournament();

    std::int64_t prize() const { return prize_; }
    bool closing() const { return closing_; }
    bool loading() const { return loading_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReleasePrize();
    engine::Routine CloseTournamentWindow();

    std::int64_t prize_ = 0;
    bool closing_ = false;
    bool loading_ = false;
};

// Registers the window's template with the popup manager.
void RegisterTournamentWin();

}  // namespace zentorra::blackjack
