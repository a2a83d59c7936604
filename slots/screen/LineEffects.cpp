/*
 * Runs the racer that travels round a path, the payline help and the objects that show a win. The
 * racer works as a chain: a coroutine picks the next two points and starts a tween, whose end
 * sends a message that starts the coroutine again. The help blocks are built once at start from
 * the machine's lines. The win display reacts to the spin's end, while the line caption is checked
 * every frame.
 */
#include "slots/screen/LineEffects.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "app/core/NotificationCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweens.h"
#include "slots/engine/LinesManager.h"
#include "slots/engine/SlotMachine.h"
#include "slots/engine/SlotsEngine.h"

namespace zentorra {
namespace {

using engine::ui::Transform;
using engine::ui::Vec3;

const SlotMachine* Machine() {
    SlotsEngine* slots = SlotsEngine::Instance();
    return slots != nullptr ? slots->machine() : nullptr;
}

// The straight-line distance in all three axes: from (0,0,0) to (3,4,0) it is 5.
float Distance(const Vec3& a, const Vec3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

}  // namespace

// --- LineRacer ---

void LineRacer::Awake() {
    // These names are the strings used by SendMessage and Invoke below, so they must be changed
    // together. The first one leads to NextLeg, as the coroutine itself has to be started.
    Answers("travelToNextPoint", &LineRacer::NextLeg);
    Answers("Deactivate", &LineRacer::Deactivate);
    // How a reel starts and stops its near-hit border.
    Answers("StartEffectBonus", &LineRacer::StartEffectBonus);
    Answers("StopEffect", &LineRacer::StopEffect);
}

void LineRacer::Start() {
    if (playAutomatically) StartEffectBonus();
}

void LineRacer::StartEffectBonus() {
    if (bonusSprite) bonusSprite->SetActive(true);
    if (scatterSprite) scatterSprite->SetActive(false);
    if (particles) particles->Play();
    StartEffect();
}

void LineRacer::StartEffectScatter() {
    if (bonusSprite) bonusSprite->SetActive(false);
    if (scatterSprite) scatterSprite->SetActive(true);
    if (particles) particles->Stop();
    StartEffect();
}

// Both indices return to 0, so the first leg runs from point 0 to point 1.
void LineRacer::StartEffect() {
    currentPoint = 0;
    previousPoint = 0;
    // Drops a Deactivate still pending from StopEffect, which would otherwise switch off the
    // restarted effect up to 1.2 seconds later.
    CancelInvoke();
    StartCoroutine(travelToNextPoint());
}

void LineRacer::NextLeg() {
    StartCoroutine(travelToNextPoint());
}

// Runs one leg and ends; the tween's completion asks for the next. With four points and loop set,
// the legs are 0-1, 1-2, 2-3, 3-0 and so on.
engine::Routine LineRacer::travelToNextPoint() {
    const auto points = static_cast<std::int32_t>(pathPoints.size());
    // A leg needs two ends and something to move. Returning here starts no tween, so the chain
    // stops.
    if (points < 2 || !racerObject) co_return;
    previousPoint = currentPoint;
    currentPoint = previousPoint + 1;
    if (currentPoint >= points) {
        if (loop) {
            currentPoint = 0;
        } else {
            // Without loop, the end of the path is followed by a two-second pause, and the indices
            // go back to the leg from 0 to 1.
            co_await engine::WaitForSeconds{2};
            currentPoint = 1;
            previousPoint = 0;
            if (pathPoints[0]) Transform::Of(gameObject()).SetPosition(pathPoints[0]->position());
        }
    }
    const auto& from = pathPoints[static_cast<std::size_t>(previousPoint)];
    const auto& to = pathPoints[static_cast<std::size_t>(currentPoint)];
    // An unset point ends the chain, as no tween is left to call for another leg.
    if (!from || !to) co_return;
    engine::tween::MoveTween leg;
    leg.to = to->position();
    leg.local = false;
    // time is seconds per unit of distance, not per leg, so the speed is the same on long and
    // short legs: 5 units at 0.5 take 2.5 seconds.
    leg.timing = {Distance(from->position(), to->position()) * time, 0, engine::tween::Ease::Linear,
                  false};
    // The callback holds a Ref and tests it, since the racer may be destroyed before the leg ends.
    leg.onComplete = [self = engine::Ref<LineRacer>(this)] {
        if (self) self->gameObject().SendMessage("travelToNextPoint");
    };
    leg_ = engine::tween::Move(&Transform::Of(*racerObject), std::move(leg));
}

void LineRacer::StopEffect() {
    if (bonusSprite) bonusSprite->SetActive(false);
    if (scatterSprite) scatterSprite->SetActive(false);
    // The tweens and coroutines are stopped so that no leg or waiting pause carries the chain on.
    // The object itself stays active for 1.2 seconds more before Deactivate runs.
    if (racerObject) engine::tween::KillTweensOf(Transform::Of(*racerObject));
    engine::tween::Kill(leg_);
    StopAllCoroutines();
    if (particles) particles->Stop();
    Invoke("Deactivate", 1.2);
}

void LineRacer::Deactivate() {
    gameObject().SetActive(false);
}

// --- payline help ---

void LineHelpBlock::Init(const std::vector<std::int32_t>& line, const engine::ui::Color& color) {
    // Each child is matched by reel and row: a line of 1, 0, 2 lights square01, square10 and
    // square22. Squares off the line are left untouched, and a missing one is skipped.
    for (std::size_t reel = 0; reel < line.size(); ++reel) {
        const std::string name = fmt::format("square{}{}", reel, line[reel]);
        for (engine::GameObject* child : gameObject().Children()) {
            if (child->Name() != name) continue;
            if (auto* sprite = child->GetComponent<engine::ui::UISprite>()) {
                child->SetActive(true);
                sprite->SetColor(color);
            }
            break;
        }
    }
}

void LineHelpFactory::Start() {
    const SlotMachine* machine = Machine();
    // A startLine at or past the machine's line count builds nothing, so a page with no lines to
    // show stays empty.
    if (machine == nullptr || lineBlockPrefab.empty() || startLine >= machine->numberOfLines()) {
        return;
    }
    LinesManager* lines = LinesManager::Instance();
    // The end is the smaller of the line count and a full page: startLine 20 and maxLines 20 on a
    // 30-line machine give 20 to 29. Widening startLine first makes the sum 64-bit.
    const std::int64_t end =
        std::min<std::int64_t>(machine->numberOfLines(), std::int64_t{startLine} + maxLines);
    for (std::int64_t index = startLine; index < end; ++index) {
        engine::GameObject* copy = engine::Instantiate(lineBlockPrefab, &gameObject());
        // A failed copy ends the loop, but the grid still arranges the blocks already made.
        if (copy == nullptr) break;
        // Line colours are asked for from 1 while the loop counts from 0, so index 0 takes colour
        // 1. Without a LinesManager the blocks are white.
        const engine::ui::Color color = lines != nullptr
                                            ? lines->GetLineColor(static_cast<int>(index) + 1)
                                            : engine::ui::Color{1, 1, 1, 1};
        if (auto* block = copy->GetComponent<LineHelpBlock>()) {
            block->Init(machine->lineStrings[static_cast<std::size_t>(index)], color);
        }
    }
    // One layout after the loop places all the copies together.
    if (auto* grid = gameObject().GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}

// --- ShowOnWin ---

void ShowOnWin::Awake() {
    if (!target) target = &gameObject();
    ObserveNotification(*this, notification::OnSpinEnded, &ShowOnWin::OnSpinEnded);
    // Switching the object on and off needs neither panel nor widget, so the search and its error
    // are skipped.
    if (showType == ShowType::ShowByActive) return;
    panel = target->GetComponent<engine::ui::UIPanel>();
    // A panel takes precedence: the widget is looked up just when there is none, so at most one of
    // them is found here.
    if (!panel) widget = target->GetComponent<engine::ui::UIWidget>();
    if (!panel && !widget) engine::log::Error("Didn't find panel or widget", gameObject().Name());
}

void ShowOnWin::OnSpinEnded() {
    const SlotMachine* machine = Machine();
    // A spin that pays nothing leaves the object as it is; this handler shows but does not hide.
    if (machine != nullptr && machine->finalCreditPayout > engine::Decimal()) SetVisible(true);
}

void ShowOnWin::SetVisible(bool state) {
    const float alpha = state ? 1.0F : 0.0F;
    switch (showType) {
        case ShowType::ShowByFadeAlpha:
            engine::ui::TweenAlpha::Begin(gameObject(), fadeTime, alpha);
            break;
        case ShowType::ShowByActive:
            gameObject().SetActive(state);
            break;
        case ShowType::ShowByAlpha:
            if (widget) {
                widget->SetAlpha(alpha);
            } else if (panel) {
                panel->SetAlpha(alpha);
            }
            break;
    }
}

// --- ShownLineCaption ---

void ShownLineCaption::LateUpdate() {
    // Runs in LateUpdate, after the frame's Update calls, so it sees the text they have written.
    if (!number || !caption) return;
    // A ways machine's wins are no lines: the index the paylines write there names none.
    const SlotMachine* machine = Machine();
    const bool lines = machine == nullptr || !machine->waysPay;
    const auto show = [](engine::GameObject& object, bool shown) {
        // The state is compared first, so SetActive is called on a change and not on every frame.
        if (object.ActiveSelf() != shown) object.SetActive(shown);
    };
    show(number->gameObject(), lines);
    // The caption also needs text beside it: an empty number hides the caption while the number's
    // own object stays active.
    show(*caption, lines && !number->text().empty());
}

}  // namespace zentorra
