/*
 * Runs the timed texts shown over the machine screen. A WinMessage prepares itself once, then a
 * coroutine waits, fades the text in, waits again and calls HideMessage, whose fade ends in
 * DisableLabel. WinMessageStack instantiates such messages under its table and marks them to
 * destroy themselves. The credits notice is timed by a named invoke that restarts on each enable,
 * while the streak banner reads the machine's locked reels to choose a particle.
 */
#include "slots/screen/WinMessages.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweener.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"
#include "ui/MethodExtensionForMonoBehaviourTransform.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Transform;

void MoveLocal(GameObject& object, engine::ui::Vec3 to, float seconds) {
    engine::tween::MoveTween move;
    move.to = to;
    move.local = true;
    move.timing = {seconds, 0, engine::tween::Ease::InQuad, false};
    engine::tween::Move(&Transform::Of(object), std::move(move));
}

}  // namespace

// --- WinMessage ---

void WinMessage::Start() {
    SetupOnce();
}

// Runs from both Start and ShowMessage, because a message can be shown before its Start. The flag
// matters: a second pass during a show would zero the alpha, hide the label and take a position in
// mid-slide as the rest position.
void WinMessage::SetupOnce() {
    if (setUp_) return;
    setUp_ = true;
    GameObject& object = gameObject();
    if (usePanelForFading && !panel) {
        panel = object.GetComponent<engine::ui::UIPanel>();
        if (!panel && object.Parent() != nullptr) {
            panel = object.Parent()->GetComponent<engine::ui::UIPanel>();
        }
        if (!panel) engine::log::Error("No panel found for " + object.Name());
    }
    if (object.Parent() != nullptr)
        parentTable = object.Parent()->GetComponent<engine::ui::UITable>();
    originalPos = Transform::Of(object).localPosition();
    if (panel) panel->SetAlpha(0);
    if (messageLabel) messageLabel->gameObject().SetActive(false);
}

void WinMessage::ShowMessage(const std::string& text) {
    SetupOnce();
    // HideMessage leaves the object at fadePosition, so a reused message has to be put back first.
    Transform::Of(gameObject()).SetLocalPosition(originalPos);
    if (startParticle) startParticle->Play();
    StartCoroutine(ShowMessageDelayed(text));
}

// The text is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine WinMessage::ShowMessageDelayed(std::string text) {
    co_await engine::WaitForSeconds{messageShowDelay};
    if (messageLabel) {
        messageLabel->gameObject().SetActive(true);
        messageLabel->SetText(text);
    }
    Fade(1, fadeInSpeed, false);
    if (tweenPositionIn) {
        Transform::Of(gameObject()).SetLocalPosition(fadePosition);
        MoveLocal(gameObject(), originalPos, fadeOutSpeed);
    }
    // This wait starts together with the fade-in, not after it. With the default times the
    // fade-out begins 2 s after the text appears and ends at 2.25 s.
    co_await WaitAndHideMessage(messageShowTime);
}

engine::Routine WinMessage::WaitAndHideMessage(float waitTime) {
    co_await engine::WaitForSeconds{waitTime};
    HideMessage();
}

void WinMessage::HideMessage() {
    Fade(0, fadeOutSpeed, true);
    MoveLocal(gameObject(), fadePosition, fadeOutSpeed);
}

void WinMessage::Fade(float to, float seconds, bool finish) {
    // A fade-out still running from an earlier show would otherwise finish later and hide the
    // label of the new one.
    engine::tween::Kill(fade_);
    // Through the panel, else through the label and the sprite together.
    engine::ui::UIPanel* faded = panel.Get();
    // Starting from the current alpha avoids a jump: a fade-in cut off at 0.4 fades out from 0.4,
    // not from 1.
    const float from =
        faded != nullptr ? faded->alpha() : (messageLabel ? messageLabel->alpha() : 0.0F);
    engine::tween::ValueTween fade;
    fade.from = from;
    fade.to = to;
    fade.timing = {seconds, 0, engine::tween::Ease::Linear, false};
    fade.onUpdate = [this](float alpha) {
        if (panel) {
            panel->SetAlpha(alpha);
            return;
        }
        if (messageLabel) messageLabel->SetAlpha(alpha);
        if (messageSprite) messageSprite->SetAlpha(alpha);
    };
    if (finish) {
        fade.onComplete = [this] {
            // Cleared before DisableLabel, which may destroy this object.
            fade_ = 0;
            DisableLabel();
        };
    }
    fade_ = engine::tween::Value(this, std::move(fade));
}

void WinMessage::DisableLabel() {
    if (messageLabel) messageLabel->gameObject().SetActive(false);
    if (!destroyWhenFinished) return;
    // Out of the table's layout at once (it skips inactive children); gone at the frame's end.
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
    if (parentTable) parentTable->Reposition();
}

// --- WinMessageStack ---

void WinMessageStack::Awake() {
    table = gameObject().GetComponent<engine::ui::UITable>();
    MethodExtensionForMonoBehaviourTransform::DestroyChildrenImmediate(gameObject());
}

void WinMessageStack::AddWinMessage(const std::string& text) {
    if (!gameObject().ActiveInHierarchy()) return;
    GameObject* copy = engine::Instantiate(winMessagePrefab, &gameObject());
    if (copy == nullptr) return;
    copy->SetActive(true);
    auto* message = copy->GetComponent<WinMessage>();
    if (message == nullptr) return;
    // Set before the show starts, so that DisableLabel removes the copy instead of keeping it
    // hidden for reuse.
    message->destroyWhenFinished = true;
    message->ShowMessage(text);
    if (table) table->Reposition();
}

// --- CreditsGainMessage ---

void CreditsGainMessage::Awake() {
    Answers("HideSelf", &CreditsGainMessage::HideSelf);
    // The longest tween sets the time, with the field's own value as the minimum: tweens of 0.5
    // and 1.8 s give 1.8, while a single one of 0.5 s leaves the default 1.
    for (const auto* tween : gameObject().GetComponentsInChildren<engine::ui::UITweener>(false)) {
        duration = std::max(duration, tween->duration);
    }
    if (extraMessage) extraMessage->SetText("");
}

void CreditsGainMessage::OnEnable() {
    // Drops a timer left from an earlier show, which would cut this one short.
    CancelInvoke();
    Invoke("HideSelf", duration);
}

void CreditsGainMessage::SetValue(const engine::Decimal& value) {
    if (label) label->SetText(value.Format(BrevantoGame::numberFormat));
}

void CreditsGainMessage::SetExtraMessage(const std::string& text) {
    if (extraMessage) extraMessage->SetText(text);
}

void CreditsGainMessage::HideSelf() {
    gameObject().SetActive(false);
    if (extraMessage) extraMessage->SetText("");
}

void CreditsGainMessage::close() {
    gameObject().SetActive(false);
}

// --- RespinStreakMessage ---

void RespinStreakMessage::Show() {
    gameObject().SetActive(true);
}

void RespinStreakMessage::Hide() {
    gameObject().SetActive(false);
}

void RespinStreakMessage::PlayParticles() {
    SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    if (machine == nullptr || machine->NextToken() != SpinType::RESPIN) return;
    // Entry 0 is skipped, as reels count from 1 here. With reelsLocked {0, 0, 1, 1}, reel 2 is the
    // first locked one, so reelParticles[1] plays and the search ends.
    for (std::size_t reel = 1; reel < machine->reelsLocked.size(); ++reel) {
        if (machine->reelsLocked[reel] == 0) continue;
        if (reel - 1 < reelParticles.size() && reelParticles[reel - 1])
            reelParticles[reel - 1]->Play();
        return;
    }
}

void RespinStreakMessage::PlayIntialLockedParticle() {
    if (!reelParticles.empty() && reelParticles.back()) reelParticles.back()->Play();
}

}  // namespace zentorra
