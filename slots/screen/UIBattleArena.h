#pragma once
// The reveal of a feature's prize by a pick of chests (Knight, Pyramid, ZarovoduCity, Chicken).
// The machine has drawn everything before the screen opens: the picked chest shows the value
// won and every other chest of the stage one of the values not won, in their order. By mode the
// screen plays one to three stages (prize, spins, odds), then closes and lets the free-spin flow
// go on. It pays nothing and changes no machine state.
//
// A free-spin window that the controller switches on once the window queue is empty; each
// showing re-reads the machine and resets the chests, which are made once and reused.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "slots/rules/SlotTypes.h"

namespace zentorra {

class PrizePickMachine;
class UICenterableGrid;

class UIArenaChest : public engine::Behaviour {
public:
    enum class ArenaChestType { NONE = 0, PRIZE = 1, ODDS = 2, SPIN = 3 };

    engine::Ref<engine::ui::UILabel> numberLabel;
    engine::Ref<engine::GameObject> chestSprite;
    engine::Ref<engine::ui::BoxCollider> buttonCollider;
    std::int32_t index = 0;
    ArenaChestType chestType = ArenaChestType::NONE;

    void SetButton(ArenaChestType type, std::int32_t chestIndex);
    // The chest's button: a pick in its stage.
    void ButtonClick();
};

class UIBattleArena : public engine::Behaviour {
public:
    using Decimal = engine::Decimal;
    using Chests = std::vector<engine::Ref<UIArenaChest>>;
    enum class E_MODE { KNIGHTS = 0, PYRAMID = 1, ZAROVODU = 2, CHICKEN = 3 };

    static constexpr const char* kChestTemplate = "prefabs/ArenaChest";
    // From a pick to the other chests of its stage opening.
    static constexpr double kRevealDelay = 1;
    // From the other chests opening to the next stage, or to the close.
    static constexpr double kStageDelay = 1.5;

    // The screen in the scene (hidden ones included), cached once found.
    static UIBattleArena* Instance();

    E_MODE arenaMode = E_MODE::KNIGHTS;
    engine::Ref<engine::ui::UILabel> oddsLabel;
    engine::Ref<engine::GameObject> prizeGroup;
    engine::Ref<engine::GameObject> spinGroup;
    engine::Ref<engine::GameObject> oddsGroup;
    std::string arenaChestPrefab = kChestTemplate;
    engine::Ref<UICenterableGrid> prizeGrid;
    engine::Ref<UICenterableGrid> spinGrid;
    engine::Ref<UICenterableGrid> oddsGrid;
    Chests prizeChests;
    Chests spinChests;
    Chests oddsChests;
    engine::ui::Color disableColor{0.5F, 0.5F, 0.5F, 1};
    std::int32_t prizeSelected = -1;
    std::int32_t spinSelected = -1;
    std::int32_t multiSelected = -1;
    bool prizeSelectionMade = false;
    bool oddSelectionMade = false;

    static E_MODE SetMode(MachineType type);
    int MaxPerLineForPrize() const { return arenaMode == E_MODE::PYRAMID ? 3 : 0; }
    int MaxPerLineForSpin() const { return 0; }
    int MaxPerLineForMultiplier() const { return 0; }

    // Each stage's value won and values not won, by mode; zeros for a stage the mode does not
    // play (three spin counts, four multipliers).
    Decimal GetBonusPrize() const;
    std::vector<Decimal> GetOtherBonusPrizes() const;
    std::int32_t GetSpinCount() const;
    std::vector<std::int32_t> GetOtherSpinCounts() const;
    Decimal GetBonusMulti() const;
    std::vector<std::int32_t> GetOtherBonusMultis() const;

    void Initialize();
    void RevealPrizeChest(std::int32_t index);
    void RevealSpinChests(std::int32_t index);
    void RevealOddsChest(std::int32_t index);
    void SetPrizeValues();
    void SetSpinValues();
    void SetMultiValues();
    void RevealOtherPrizes();
    void RevealOtherSpins();
    void RevealOtherOdds();
    void SwitchToSpins();
    void SwitchToOdds();
    static void ActivateColliders(const Chests& chests, bool isActive);
    void OnComplete();
    void CloseWindow();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The stage's chests, exactly count of them, under the grid.
    void CreateChests(std::size_t count, UICenterableGrid* grid, Chests& chests);
    static void PrepareChests(const Chests& chests, UIArenaChest::ArenaChestType type);
    // The picked chest shows the value won, the k-th other one the k-th value not won.
    static void WriteValues(const Chests& chests, std::int32_t picked, const std::string& won,
                            const std::vector<std::string>& others);
    static void OpenPicked(const Chests& chests, std::int32_t picked);
    // A pick in a stage: nothing more to pick there, the values written, the pick opened and
    // the others opened a moment later.
    void Pick(const Chests& chests, std::int32_t& selected, std::int32_t index,
              void (UIBattleArena::*writeValues)(), const char* revealOthers,
              void (UIBattleArena::*reveal)());
    void OpenOthers(const Chests& chests, std::int32_t picked) const;
    void ShowOnly(const engine::Ref<engine::GameObject>& group);
    const PrizePickMachine* Machine() const;

    MachineType machineType_ = MachineType::ReelsOne;
};

}  // namespace zentorra
