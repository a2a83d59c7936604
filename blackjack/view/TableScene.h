#pragma once
// The scene "BlackjackTable", made in code: the felt, the three hands, the chip stacks, the HUD
// with its flyouts and panels, and the controls. `TableScreen` shows the table's state on them
// each frame and turns their clicks into the table's operations; `SceneTableView` draws what
// the table tells its view.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "blackjack/table/Blackjack.h"
#include "blackjack/table/TableView.h"
#include "blackjack/view/ChipLayout.h"
#include "blackjack/view/HandLayout.h"
#include "blackjack/view/ResourceManager.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIRoot.h"

namespace zentorra::blackjack {

class SceneTableView : public TableView {
public:
    std::array<engine::Ref<HandLayout>, 3> hands{};
    // Player hand 1, player hand 2, the side bet and the insurance.
    std::array<engine::Ref<ChipLayout>, 4> stacks{};
    engine::Ref<ResourceManager> hud;

    void ClearHands() override;
    void ShowCard(int hand, CardCode code, bool faceDown) override;
    void ShowTotal(int hand, int total) override;
    void TransferToOtherHand() override;
    void ShowHighlight(int hand, bool on) override;
    void RevealDealer() override;
    void ShowResult(int hand, HandResult result) override;
    void ShowChips(int stack, std::int64_t amount) override;
    void SpawnChip(int stack, E_CHIP_COLOR color) override;
    void DealerPays(int stack, std::int64_t amount) override;
    void ChipsToDealer(int stack) override;
    void ChipsToPlayer(int stack) override;
    void ShowChipScore(std::int64_t amount) override;
    void ShowInsuranceWin(std::int64_t amount) override;
    void CountUp(const engine::Decimal& amount) override;
    void ShowSideBetPanel(bool show) override;
    void ShowDoubleLabel(int stack) override;
    void ShowRankUp(std::int64_t reward) override;
    void HideRankUp() override;
    void UpdateHighScores(std::int64_t score) override;

private:
    HandLayout& Hand(int hand) const;
    ChipLayout& Stack(int stack) const;
    std::array<std::int64_t, 4> amounts_{};
};

// The controls and labels of the table's screen, kept in step with the table.
class TableScreen : public engine::Behaviour {
public:
    struct Controls {
        engine::Ref<engine::GameObject> home, deal, betGroup, doubleBet, sideBetButton, hit, stand,
            split, doubleDown, doubleDown2, insurance, noInsurance, surrender;
    };

    engine::Ref<Blackjack> table;
    engine::Ref<ResourceManager> hud;
    engine::Ref<engine::ui::UIRoot> root;
    engine::Ref<engine::ui::UILabel> creditsLabel;
    engine::Ref<engine::GameObject> betFlyout;
    engine::Ref<engine::GameObject> sideBetFlyout;
    std::array<engine::Ref<HandLayout>, 3> hands{};
    Controls controls;
    // Where an object stands in each layout.
    struct Placement {
        engine::Ref<engine::GameObject> object;
        engine::ui::Vec3 landscape;
        engine::ui::Vec3 portrait;
    };
    std::vector<Placement> placements;
    engine::Ref<engine::ui::UISprite> felt;

    void ToggleBetFlyout();
    void ToggleSideBetFlyout();
    void CloseFlyouts();

protected:
    void Update() override;

private:
    void ShowControls();
    void ShowBets();
    void ShowExperience();
    void ApplyLayout();

    bool portrait_ = false;
    bool layoutKnown_ = false;
    bool handShown_ = false;
    bool topUpShown_ = false;
    float shownExp_ = -1;
    float shownTarget_ = 0;
    int shownLevel_ = 0;
    std::int32_t shownLevelUps_ = 0;
};

// Builds the table and its screen; the product adds its own objects (the application object).
void BuildTableScene();

}  // namespace zentorra::blackjack
