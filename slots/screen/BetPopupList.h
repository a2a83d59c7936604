#pragma once
// The bet as a drop-down list: the rungs of the bet ladder as items (or their play prices),
// the current bet on the caption, and the picked rung applied to the slot engine. Beside it,
// the price of a spin at the top rung and the machine's number of lines.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"

namespace zentorra {

class BetPopupList : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> betPopupLabel;
    bool displayMultipliedBets = false;
    bool firstBetChangeEver = true;

    // The scene's bet list; none, with a warning, when the scene has none.
    static BetPopupList* Instance();

    engine::ui::UIPopupList* betPopupList();
    void SetText();
    void OnItemPressed(const std::string& item);
    void OnClick();
    void UpdateBetPopupChoices(bool selectMin);
    std::vector<std::string> MakeBetList();
    void UpdateBetSelection(bool softChange);
    void TrackBetChange();

protected:
    void Awake() override;
    void Start() override;

private:
    // The current bet, or its play price, in the number format.
    std::string CurrentText() const;
    void CheckLabelDigits();

    engine::Ref<engine::ui::UIPopupList> popupList_;
};

// The price of a spin at the top rung of the ladder, filled each time it is enabled.
class GamePriceLabel : public engine::Behaviour {
public:
    static constexpr const char* kDefaultPrice = "Current Max Bet (Default)";
    static constexpr const char* kPreHighRollerPrice = "Current Max Bet (Pre-HighRoller)";

    static constexpr const char* kNoLimit = "NO LIMIT";

    std::string priceToDisplay = kDefaultPrice;
    engine::Ref<engine::ui::UILabel> label;
    bool abbreviate = false;

    // Whether high-roller mode is on; the lobby installs its switch (off until then).
    static void SetHighRollerSwitch(std::function<bool()> isEnabled);

protected:
    void Awake() override;
    void OnEnable() override;
};

// The machine's number of lines, filled when it starts.
class MachineLinesLabel : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace zentorra
