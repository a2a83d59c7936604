#pragma once
// One plate of the selection screen and the details window it opens: the buy-in, the prize and
// experience per place, and the play button that starts the entry at the table.

#include <cstdint>
#include <vector>

#include "blackjack/tournaments/TournamentPanel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

namespace zentorra::blackjack {

class TournamentDetails : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> nameLabel;
    engine::Ref<engine::ui::UILabel> buyinLabel;
    engine::Ref<engine::ui::UILabel> playersLabel;
    // One label each per prize row; a row is the object two levels above its credit label.
    std::vector<engine::Ref<engine::ui::UILabel>> creditLabels;
    std::vector<engine::Ref<engine::ui::UILabel>> xpLabels;

    void SetInfo(const PlateFigures& figures);
    void SetPrizes();
    // Starts the entry at the table; the selection closes 0.3 s later.
    void PlayTournament();

    const PlateFigures& figures() const { return figures_; }

protected:
    void OnEnable() override;

private:
    PlateFigures figures_;
};

class TournamentPlate : public engine::Behaviour {
public:
    static constexpr double kTipSeconds = 2;

    engine::Ref<engine::GameObject> buyInGroup;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<engine::ui::UILabel> nameLabel;
    engine::Ref<engine::ui::UILabel> buyInLabel;
    engine::Ref<engine::ui::UILabel> totalPrizeLabel;
    engine::Ref<engine::ui::UILabel> totalExpLabel;
    engine::Ref<TournamentDetails> TD;

    void SetInfo(const PlateFigures& figures);
    // Opens the details when the player can pay the charge (or the entry is free), else shows
    // the tip for two seconds.
    void OnClick();

    const PlateFigures& figures() const { return figures_; }

protected:
    void OnEnable() override;

private:
    engine::Routine ShowTip();
    PlateFigures figures_;
};

}  // namespace zentorra::blackjack
