#pragma once
// The machine's help: the paytable, one row per line symbol of the running machine with the
// winning counts and their prizes from its pay table, and the how-to-play window's toggle, which
// closes back to where it was opened from (the paytable or the settings).

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace zentorra {

class PaytableSpriteCluster : public engine::Cloneable<PaytableSpriteCluster, engine::Behaviour> {
public:
    static constexpr const char* kHighest = "highest";

    engine::Ref<engine::ui::UISprite> reelSymbol;
    engine::Ref<engine::ui::UILabel> count;
    engine::Ref<engine::ui::UILabel> prize;
    // A hand-placed row's symbol; "highest" is the machine's last line symbol.
    std::string symbolName;
    bool findChildSymbolSprites = false;
    bool initialized = false;

    // Fills the row once: the symbol's picture, its counts from the largest down and their pays.
    void Init(std::string name);

protected:
    void OnEnable() override;
};

class PaytableFactory : public engine::Cloneable<PaytableFactory, engine::Behaviour> {
public:
    // The template path of a row (a PaytableSpriteCluster).
    std::string rowPrefab;
    // A second, smaller placement for machines of more than 8 line symbols.
    engine::Ref<engine::GameObject> over8ItemsMatchTranform;
    float maxItemsToShow = 32;

protected:
    void Start() override;
};

class HowToPlayToggle : public engine::Cloneable<HowToPlayToggle, engine::Behaviour> {
public:
    enum class FROM_LOCATION : std::int32_t { NONE = 0, OPTION_WHEEL = 1, PAYTABLE = 2 };

    FROM_LOCATION fromLocation = FROM_LOCATION::OPTION_WHEEL;
    engine::Ref<engine::GameObject> SettingsWindow;
    engine::Ref<engine::GameObject> HowToPlayWindow;

    void SendFromPayTable();
    void SendFromOptionWheel();
    void SendAction();
    void DetermineAction(FROM_LOCATION location);
    void Toggle();
    void TurnOnWindow();
    void TurnOffWindow();
};

}  // namespace zentorra
