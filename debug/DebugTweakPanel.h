#pragma once
// The tweak panel: a draggable developer window of toolkit widgets whose controls change credits
// and level, set the game's time scale, arm the double-up cheat, reset the free-purchase offer,
// open the read-out overlays and open the machine grid. Its widgets and the binding of each
// control are set in its template; an instantiator places it into a scene unless the tester
// asked it not to for this run.

#include <optional>
#include <string>

#include "debug/DebugBehaviour.h"
#include "debug/WindowPlacement.h"
#include "engine/core/Object.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"

namespace engine {
class GameObject;
}

namespace zentorra::debug {

class DebugTweakPanel : public DebugBehaviour {
public:
    static constexpr const char* kFreeItemKey = "player_got_free_item";
    // A time scale this close to 1 snaps to exactly 1.
    static constexpr double kSnapLow = 0.9;
    static constexpr double kSnapHigh = 1.1;

    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> draggableRoot;
    engine::ui::Vec3 draggableDefaultPosition;
    float draggableCenterPositionX = 420;
    engine::Ref<engine::GameObject> levelSelector;
    engine::Ref<engine::ui::UISlider> reelSpeedSlider;
    engine::Ref<engine::ui::UILabel> reelSpeedLabel;
    float minReelSpinSpeed = 0.5F;
    float maxReelSpinSpeed = 4;
    engine::Ref<engine::ui::UISlider> timeScaleSlider;
    engine::Ref<engine::ui::UILabel> timeScaleLabel;
    float minTimeScale = 0.1F;
    float maxTimeScale = 10;
    engine::Ref<engine::GameObject> cancelBG;
    bool doubleUpBool = false;
    engine::Ref<engine::GameObject> DebugLanguageSelector;
    bool autoShowInLobby = false;
    bool autoShowInGame = false;

    // The scene's panel (looked up again when the one kept is gone).
    static DebugTweakPanel* Instance();

    void ShowDebugTweakPanel(bool state);
    void CenterWindowPosition();
    void ResetWindowPosition();
    void ShowLevelSelector(bool state = true);
    void ShowLanguageSelector(bool state);

    void OnResetPlayerButtonClicked();
    void OnResetFreePurchaseButtonClicked();
    void OnLevelDownButtonClicked();
    void OnLevelUpButtonClicked();
    void OnMinus50PercentButtonClicked();
    void OnPlus50PercentButtonClicked();
    void OnSetInitCreditsButtonClicked();
    void OnIncCurrentBetCreditsButtonClicked();
    void OnIncCurrentBetX10CreditsButtonClicked();
    void OnDecCurrentBetCreditsButtonClicked();
    // The pressed control's object name as a whole number of credits to add (or, negative, take).
    void AdjustCredits(engine::GameObject& sender);
    void ReelSpeedSliderChange();
    void TimeScaleSliderChange();
    void ToggleDoubleUpCheat();
    void DebugBackend();
    void DebugEvents();
    void OnLevelSelectButtonClicked();
    void OnLanguageSelectButtonClicked();
    void OnDebugTweakPanelDontShowClicked();

    // An amount read from a control's name: whole digits with an optional sign, within the range
    // of 64-bit credits; none for anything else.
    static std::optional<engine::Decimal> AmountOf(const std::string& name);
    // The balance rounded down to whole multiples of the ladder's first bet; none (logged) when
    // the ladder is empty or its first bet is 0.
    static std::optional<engine::Decimal> InFirstBets(const engine::Decimal& credits);

protected:
    void AwakeOnRegisteredDevice() override;
    void Start() override;
    void OnDestroy() override;

private:
    WindowPlacement Window() const;
    void SetBalance(const engine::Decimal& credits);
    void ChangeLevel(int by);
    engine::Decimal PlayPrice() const;
};

class DebugTweakPanelInstantiator : public DebugBehaviour {
public:
    static constexpr const char* kPanelPath = "Prefabs/DebugTweakPanel/DebugTweakPanel";

    std::string panelTemplate = kPanelPath;

    // While set (for the rest of the run) no instantiator places the panel; setting it removes
    // the placed one.
    static bool& dontShow();
    void DontShow(bool state);

protected:
    void Start() override;
};

}  // namespace zentorra::debug
