/*
 * Animates the machine screen's interface in and out and carries out the return to the lobby.
 * Awake registers the click, the back key's lookup and the reels notification that triggers
 * ScaleIn. OnClick starts the exit animations, leaves the machine and then reaches LoadLevel, by a
 * timer when there is a delay and directly otherwise. The forwarder sends its own click to the
 * button as a message.
 */
#include "lobby/menus/ButtonBackToMenu.h"

#include <utility>

#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweens.h"
#include "lobby/LevelManager.h"
#include "lobby/QMRWrapper.h"
#include "slots/engine/BrevantoGame.h"
#include "slots/engine/Reel2DSymbolsStrip.h"
#include "slots/engine/SlotsEngine.h"
#include "ui/BackKeyHooks.h"

namespace zentorra {
namespace {

using engine::ui::Transform;
using engine::ui::Vec3;

Vec3 Times(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

void ScaleTo(engine::GameObject& object, float seconds, Vec3 scale,
             engine::ui::UITweener::Method method) {
    auto& tween = engine::ui::TweenScale::Begin(object, seconds, scale);
    tween.method = method;
}

// The back key presses the first active leave-machine button of the scene.
void LetTheBackKeyFindIt() {
    // The hooks are set as a whole, so the current ones are read first and one is replaced;
    // starting from an empty set would drop the others.
    BackKeyHooks hooks = GetBackKeyHooks();
    // The button is looked up at each key press, so no pointer to a destroyed one is kept.
    hooks.findLeaveMachineButton = []() -> engine::GameObject* {
        auto* button = engine::FindObjectOfType<ButtonBackToMenu>();
        return button != nullptr ? &button->gameObject() : nullptr;
    };
    SetBackKeyHooks(std::move(hooks));
}

}  // namespace

void ButtonBackToMenu::Awake() {
    Answers("OnClick", &ButtonBackToMenu::OnClick);
    LetTheBackKeyFindIt();
    ObserveNotification(*this, notification::OnReelsInitialized, &ButtonBackToMenu::ScaleIn);
}

void ButtonBackToMenu::Fade(float from, float to, float after) {
    std::vector<engine::GameObject*> targets;
    for (const auto& panel : fadePanels) {
        if (panel) targets.push_back(&panel->gameObject());
    }
    for (auto* strip : engine::FindObjectsOfType<Reel2DSymbolsStrip>()) {
        targets.push_back(&strip->gameObject());
    }
    for (engine::GameObject* target : targets) {
        auto& tween = engine::ui::TweenAlpha::Begin(*target, fadeTime, to);
        tween.from = from;
        tween.delay = after;
    }
}

void ButtonBackToMenu::ScaleIn() {
    Fade(0, 1, 0);
    for (const auto& object : scaleOut) {
        if (!object) continue;
        Transform& transform = Transform::Of(*object);
        // The resting scale must be read before it is overwritten, as it is the tween's target. At
        // rest 1 with a scaleAmount of 1.22 the object jumps to 1.22 and settles back to 1.
        const Vec3 rest = transform.localScale();
        transform.SetLocalScale(Times(rest, scaleAmount));
        // This group lands slightly before the second one: with a delay of 1.2 it takes 1.1
        // seconds against 1.2.
        ScaleTo(*object, delay - delay / 12, rest, easeType);
    }
    for (const auto& object : scaleOut2nd) {
        if (!object) continue;
        Transform& transform = Transform::Of(*object);
        const Vec3 rest = transform.localScale();
        transform.SetLocalScale(Times(rest, scaleAmount2nd));
        ScaleTo(*object, delay, rest, easeType);
    }
}

void ButtonBackToMenu::OnClick() {
    if (level.empty()) return;
    if (delay > 0) {
        // The extra tenth of a second lets the tweens, which last delay seconds, finish before the
        // scene changes.
        Invoke("LoadLevel", &ButtonBackToMenu::LoadLevel, delay + 0.1);
    }
    const auto width = static_cast<float>(engine::ui::Screen::width());
    for (const auto& object : TweenThese) {
        if (!object) continue;
        Vec3 to = Transform::Of(*object).localPosition();
        // A full screen width to the left, whatever the object's starting place.
        to.x -= width;
        auto& tween = engine::ui::TweenPosition::Begin(*object, delay, to);
        tween.method = easeType;
    }
    for (const auto& object : scaleIn) {
        if (object) ScaleTo(*object, delay, {0.01f, 0.01f, 0.01f}, easeType);
    }
    for (const auto& object : scaleOut) {
        if (object) {
            ScaleTo(*object, delay, Times(Transform::Of(*object).localScale(), scaleAmount),
                    easeType);
        }
    }
    for (const auto& object : scaleOut2nd) {
        if (object) {
            ScaleTo(*object, delay, Times(Transform::Of(*object).localScale(), scaleAmount2nd),
                    easeType);
        }
    }
    // The fade is timed to end with the other animations: with delay 1 and fadeTime 0.2 it starts
    // at 0.8 and ends at 1.
    Fade(1, 0, delay - fadeTime);
    if (SlotsEngine* slots = SlotsEngine::Instance()) {
        slots->CancelAutoAndPending();
        slots->LeaveMachine();
    }
    BrevantoGame::tournamentMode = false;
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(Self(), notification::OnMenuLoadingSoon);
    }
    // Without a delay no timer was set, so the load happens here, after the machine has been left
    // and the notification posted.
    if (delay <= 0) LoadLevel();
}

void ButtonBackToMenu::LoadLevel() {
    // The machine's name is recorded before the manager is destroyed and the next scene is
    // requested.
    LevelManager::previousLevelPlayed() = LevelManager::currentLevelName();
    if (auto* manager = engine::FindObjectOfType<LevelManager>()) {
        engine::Destroy(manager->gameObject());
    }
    QMRWrapper::LoadLevel(level);
}

void ButtonBackToMenuClickForwarder::Awake() {
    Answers("OnClick", &ButtonBackToMenuClickForwarder::OnClick);
}

void ButtonBackToMenuClickForwarder::Start() {
    // A button linked beforehand is kept; the search only fills an empty link.
    if (!backToMenu) backToMenu = engine::FindObjectOfType<ButtonBackToMenu>();
}

void ButtonBackToMenuClickForwarder::OnClick() {
    // Uses the message name that ButtonBackToMenu registers in its Awake, so a forwarded press
    // runs the same OnClick.
    if (backToMenu) backToMenu->ReceiveMessage("OnClick", nullptr);
}

}  // namespace zentorra
