// The heads-up display's power-up meter, the power-spin choice panel, the reel glow and the
// reel frame's motion. The meter's state lives in the slot engine; the HUD only shows it.

#include "engine/audio/SoundManager.h"
#include "slots/screen/ButtonAutoSpin.h"
#include "slots/screen/GameControlUI.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/SlotsSounds.h"

namespace zentorra {

namespace {

constexpr int kFullCharge = 100;
constexpr float kPulseSeconds = 0.25f;

}  // namespace

// Copies the engine's charge to the slider and decides whether to offer the power-spin choice. It
// can be called repeatedly: powerUpChoiceOffered_ keeps a meter that stays full from opening the
// panel again.
void GameControlUI::UpdatePowerUp() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    if (slots == nullptr) return;
    if (powerUpSlider) {
        // The cast comes before the division, so a charge of 40 gives 0.4; dividing the integers
        // would give 0 for everything below 100.
        powerUpSlider->SetValue(static_cast<float>(slots->power_up_charge) / kFullCharge);
    }
    // Falling below full makes a new offer possible. This is done before the test below, so the
    // flag always matches the current charge.
    if (slots->power_up_charge < kFullCharge) powerUpChoiceOffered_ = false;
    const SlotMachine* machine = slots->machine();
    const bool freeSpin = machine != nullptr && machine->spinType == SpinType::FREESPIN;
    // The offer waits while the button is showing, during a free spin and while a power-up is
    // active. The flag stays clear meanwhile, so a later call can still make the offer if the
    // meter is full.
    if (slots->power_up_charge == kFullCharge && !showingPowerUpButton && !freeSpin &&
        !slots->power_up_active && !powerUpChoiceOffered_) {
        ShowPowerUpActivate();
    }
}

// The flag is set even if the panel is missing, so UpdatePowerUp does not repeat the attempt.
// Auto-spin is cancelled in either case.
void GameControlUI::ShowPowerUpActivate() {
    powerUpChoiceOffered_ = true;
    if (powerUpActivate) powerUpActivate->SetActive(true);
    if (ButtonAutoSpin* autoSpin = ButtonAutoSpin::Instance()) autoSpin->CancelAutoSpin();
}

// Swaps the slider and the power-spin button, of which one is shown at a time. If either is
// missing nothing changes, not even showingPowerUpButton, which UpdatePowerUp reads.
void GameControlUI::ShowPowerUpButton(bool state) {
    if (!powerUpSlider || !powerSpinButton) return;
    showingPowerUpButton = state;
    powerUpSlider->gameObject().SetActive(!state);
    powerSpinButton->SetActive(state);
    const SlotsEngine* slots = SlotsEngine::Instance();
    if (slots != nullptr && slots->power_up_active) {
        if (!powerUpSliderSprite) return;
        // The pulse starts from chargingColor and swings to powerUpColor and back. Its tween is
        // kept in chargingTweener so that a later call, made with no power-up active, can switch
        // it off.
        powerUpSliderSprite->SetColor(chargingColor);
        auto& pulse = engine::ui::TweenColor::Begin(powerUpSliderSprite->gameObject(),
                                                    kPulseSeconds, powerUpColor);
        pulse.style = engine::ui::UITweener::Style::PingPong;
        chargingTweener = engine::Ref<engine::ui::TweenColor>(&pulse);
        return;
    }
    // The pulse is switched off before the colour is reset, or it would go on changing the sprite.
    if (chargingTweener) chargingTweener->SetEnabled(false);
    if (powerUpSliderSprite) powerUpSliderSprite->SetColor(chargingColor);
    if (powerUpSliderLabel) powerUpSliderLabel->SetText("");
    for (const auto& label : {powerUpChargingLabel, powerUpChargingLabel2}) {
        if (label) label->SetText("CHARGING");
    }
}

void GameControlUI::StopPowerUp() {
    engine::audio::SoundManager::Instance().StopMusic();
    // This runs before the button is hidden: while showingPowerUpButton is still true, a full
    // meter cannot open the choice panel from here.
    UpdatePowerUp();
    ShowPowerUpButton(false);
    // Zero makes the next non-zero multiplier count as a change, so ShowMultiplier can start the
    // glow again.
    lastMultiplier = 0;
    TweenReelFrames(true);
    PlayReelGlowEffect(false);
}

void GameControlUI::OnPowerUpStart() {
    if (const SlotsSounds* sounds = SlotsSounds::Instance()) {
        engine::audio::SoundManager::Instance().PlayMusic(sounds->reels.powerSpinBackgroundLoop);
    }
}

void GameControlUI::OnPowerUpCharge() {
    if (const SlotsSounds* sounds = SlotsSounds::Instance()) {
        SlotsSounds::PlaySound(sounds->rewards.powerupChargeEarned, "UI");
    }
}

#if defined(BREVANTO_DEBUG_TOOLS)
void GameControlUI::PowerUpChargeCheat() {
    // One short of full, so the meter shows 0.99 and the refresh clears the earlier offer without
    // making a new one.
    if (SlotsEngine* slots = SlotsEngine::Instance()) slots->power_up_charge = kFullCharge - 1;
    UpdatePowerUp();
}
#endif

bool GameControlUI::useReelGlow() const {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    return machine != nullptr &&
           (machine->type == MachineType::ReelsOne || machine->type == MachineType::Tumble);
}

void GameControlUI::PlayReelGlowEffect(bool state) {
    // Repeated calls with the same state do nothing, so effects already playing are not started
    // again.
    if (playingReelGlowEffect == state) return;
    playingReelGlowEffect = state;
    for (const auto& glow : powerUpReelGlowEffect) {
        if (glow) glow->SetActive(state);
    }
    for (const auto& effect : powerUpSpinEffect) {
        if (!effect) continue;
        if (state) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

void GameControlUI::ShowMultiplier() {
    const SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    // The glow and lastMultiplier change together, and just on machines with a reel glow. The
    // frame's motion below runs on every call.
    if (machine != nullptr && machine->creditWinningsMult != lastMultiplier && useReelGlow()) {
        PlayReelGlowEffect(true);
        lastMultiplier = machine->creditWinningsMult;
    }
    TweenReelFrames(false);
}

void GameControlUI::HideMultiplier() {
    // The glow is left as it is; StopPowerUp is what ends it.
    lastMultiplier = 0;
    TweenReelFrames(true);
}

void GameControlUI::TweenReelFrames(bool playDirection) {
    if (ReelsFrameFreeSpin) ReelsFrameFreeSpin->Play(playDirection);
}

}  // namespace zentorra
