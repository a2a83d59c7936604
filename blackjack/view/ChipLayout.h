#pragma once
// One stack of chips on a bet spot (player hand 1 and 2, the side bet, the insurance): filled
// chip by chip from the player's side for a bet or from the dealer's side for a payout, swept to
// the dealer or back to the player, then destroyed; with its amount label and a "2x" mark on
// its top chip.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "blackjack/rules/ChipSplit.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace zentorra::blackjack {

// A chip's picture and its "2x" label.
class ChipFace : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UISprite> sprite;
    engine::Ref<engine::GameObject> label2x;

    void SetSprite(const std::string& name);
    void Toggle2X(bool on);
};

class ChipLayout : public engine::Behaviour {
public:
    using Vec3 = engine::ui::Vec3;
    // Makes one chip under the stack; its object carries a ChipFace.
    using ChipTemplate = std::function<engine::GameObject&(engine::GameObject& parent)>;

    static std::string getChipSpriteName(int color);
    static std::string getChipSpriteName(E_CHIP_COLOR color) {
        return getChipSpriteName(static_cast<int>(color));
    }

    ChipTemplate testPrefab;
    engine::Ref<engine::GameObject> spawnLocation;
    engine::Ref<engine::GameObject> dealerLocation;
    engine::Ref<engine::ui::UILabel> chipAmount;
    std::vector<engine::Ref<engine::GameObject>> chipsTabled;
    engine::Ref<engine::GameObject> previousChip;
    engine::Ref<engine::GameObject> currentChip;
    std::vector<engine::Ref<engine::GameObject>> chipsToClear;
    Vec3 newChipPositionOffset;
    int chipsPerColumn = 5;

    int ChipsTableCount() const { return static_cast<int>(chipsTabled.size()); }
    int CurrentChipColumn() const;
    int NumFullChipColumns() const { return CurrentChipColumn(); }
    int NumChipsInCurrentColumn() const;

    void SetChipValue(std::int64_t amount);
    void ShowChipAmount();
    void HideChipAmount();
    void Spawn(E_CHIP_COLOR color);
    void SpawnFromDealer(E_CHIP_COLOR color);
    void AddToTable(engine::GameObject& chip, Vec3 position);
    void GiveToDealer();
    void ReturnToPlayer();
    void ReturnToPlayerAndClearChipsAtTime(double seconds);
    void ClearExistingChips(double seconds);
    void ClearChips();
    void ToggleChipBonusLabel();

protected:
    void Awake() override;

private:
    void SpawnAt(E_CHIP_COLOR color, const engine::Ref<engine::GameObject>& side);
    void SweepTo(const engine::Ref<engine::GameObject>& side, double clearAfter);
};

}  // namespace zentorra::blackjack
