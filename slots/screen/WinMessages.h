#pragma once
// Texts that show over the machine screen and go by themselves: WinMessage (fade in after a
// delay, optionally slide in, stay, fade out moving away, then wait hidden or destroy itself),
// WinMessageStack (each text a new self-destroying message in a table: the lines won, the
// multiplier), CreditsGainMessage (a credits notice that hides after its tweens) and
// RespinStreakMessage (the Casino machine's streak banner with a particle per reel).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/decimal/Decimal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"

namespace zentorra {

class WinMessage : public engine::Cloneable<WinMessage, engine::Behaviour> {
public:
    using Vec3 = engine::ui::Vec3;

    engine::Ref<engine::ui::UIPanel> panel;
    engine::Ref<engine::ui::UILabel> messageLabel;
    engine::Ref<engine::ui::UISprite> messageSprite;
    bool usePanelForFading = true;
    bool destroyWhenFinished = false;
    float fadeInSpeed = 0.25F;
    // Also the length of the slide in and of the move away.
    float fadeOutSpeed = 0.25F;
    float messageShowDelay = 0;
    float messageShowTime = 2;
    bool tweenPositionIn = false;
    Vec3 fadePosition;
    Vec3 originalPos;
    engine::Ref<engine::ui::ParticleSystem> startParticle;
    engine::Ref<engine::ui::UITable> parentTable;

    // Back to the rest position and a new show beside any running one.
    void ShowMessage(const std::string& text);
    void HideMessage();
    // The end of the fade-out: the label hides; a self-destroying message leaves its table.
    void DisableLabel();
    engine::Routine WaitAndHideMessage(float waitTime);

protected:
    void Start() override;

private:
    engine::Routine ShowMessageDelayed(std::string text);
    void Fade(float to, float seconds, bool finish);
    void SetupOnce();

    bool setUp_ = false;
    // The fade's own tween: the finish call belongs to it, whatever else runs on the object.
    engine::tween::TweenId fade_ = 0;
};

class WinMessageStack : public engine::Cloneable<WinMessageStack, engine::Behaviour> {
public:
    // The template path of one message.
    std::string winMessagePrefab;
    engine::Ref<engine::ui::UITable> table;

    // Dropped while the stack is not active in the scene.
    void AddWinMessage(const std::string& text);

protected:
    void Awake() override;
};

class CreditsGainMessage : public engine::Cloneable<CreditsGainMessage, engine::Behaviour> {
public:
    engine::Ref<engine::ui::UILabel> label;
    float duration = 1;
    engine::Ref<engine::ui::UILabel> extraMessage;

    void SetValue(const engine::Decimal& value);
    void SetExtraMessage(const std::string& text);
    void HideSelf();
    void close();

protected:
    void Awake() override;
    void OnEnable() override;
};

class RespinStreakMessage : public engine::Cloneable<RespinStreakMessage, engine::Behaviour> {
public:
    // Entry r - 1 for reel r (from reel 1); the last entry is the streak's first locked reel.
    std::vector<engine::Ref<engine::ui::ParticleSystem>> reelParticles;

    void Show();
    void Hide();
    // With a respin next: the first locked reel from reel 1 plays its particle.
    void PlayParticles();
    void PlayIntialLockedParticle();
};

}  // namespace zentorra
