/*
 * Runs the big-win window as coroutines side by side. Enabling it starts the blinking text and
 * DoEffect, which starts the count-up, waits out the window's time and closes it. The routines
 * share currentValue_ and the coin stack manager, so the manager has to be found before Play.
 * Disabling the behaviour stops them all, wherever they are.
 */
#include "slots/screen/BigWinEffect.h"

#include <utility>

#include "app/core/NotificationCenter.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Transform.h"
#include "slots/rules/SlotMachine.h"
#include "slots/screen/BrevantoGame.h"
#include "slots/screen/SlotsEngine.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/PresentationRandom.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::Decimal;

// Zero when there is no engine or machine, which DoEffect treats as nothing to count and closes
// the window.
Decimal SpinPayout() {
    SlotsEngine* slots = SlotsEngine::Instance();
    const SlotMachine* machine = slots != nullptr ? slots->machine() : nullptr;
    return machine != nullptr ? machine->finalCreditPayout : Decimal();
}

Decimal FromSeconds(double seconds) {
    return Decimal::FromDouble(seconds).value_or(Decimal());
}

}  // namespace

void BigWinEffect::OnEnable() {
    ChangeText();
    LoopText();
    // A manager already assigned is kept; otherwise it is looked up by tag. If none is found while
    // showCoinStack is set, DoEffect closes the window at once.
    if (!coinStackManager) {
        if (engine::GameObject* tagged = engine::FindWithTag(kCoinStackTag)) {
            coinStackManager = tagged->GetComponent<GeneralCoinStackManager>();
        }
        if (!coinStackManager) {
            engine::log::Error("No Coin Stack Manager for BigWinEffect? What's going on here?");
        }
    }
    Play(SpinPayout());
}

void BigWinEffect::OnDisable() {
    SetActiveTextGroup(false);
    StopAllCoroutines();
    // A CountUp stopped midway never reaches its own reset, so without this line IsCounting would
    // stay true.
    counting_ = false;
}

void BigWinEffect::Play(const Decimal& targetValue) {
    if (panel) panel->SetActive(true);
    StartCoroutine(DoEffect(targetValue));
}

void BigWinEffect::StartCountUp(const Decimal& targetValue) {
    // Reset before the routine starts, because CountUp derives its rate from the distance between
    // currentValue_ and the target.
    currentValue_ = Decimal();
    StartCoroutine(CountUp(targetValue));
}

void BigWinEffect::UpdateCoinLabel(const Decimal& value) {
    if (coinLabel) coinLabel->SetText(value.Format(BrevantoGame::numberFormat));
}

void BigWinEffect::SetCurrentValue(const Decimal& value) {
    currentValue_ = value;
    UpdateCoinLabel(value);
}

void BigWinEffect::ChangeText() {
    if (!textLabel) return;
    const auto index = PresentationRandom::Source().next(0, static_cast<int>(kExclamations.size()));
    textLabel->SetText(kExclamations[static_cast<std::size_t>(index)]);
}

void BigWinEffect::LoopText() {
    if (textGroup) StartCoroutine(LoopTextEffects());
}

void BigWinEffect::SetActiveTextGroup(bool shown) {
    if (textGroup) textGroup->SetActive(shown);
}

engine::Routine BigWinEffect::DoEffect(Decimal target) {
    // The stacks must not cash out by themselves during the count; Close does it at the end, on
    // the early exit as well.
    if (coinStackManager) coinStackManager->CancelAutoCashOut();
    // Nothing to count, or no stacks to hold: holding the spins would be for nothing.
    if (target <= Decimal() || (showCoinStack && !coinStackManager)) {
        Close();
        co_return;
    }
    StartCountUp(target);
    if (firework1) firework1->SetActive(true);
    if (firework2) firework2->SetActive(true);
    // CountUp runs alongside, so this wait covers both phases: 5 + 1.5 = 6.5 seconds with the
    // defaults, leaving the full amount on show for about the last 1.5.
    co_await engine::WaitForSeconds{static_cast<double>(countDuration) + finalResultsDuration};
    Close();
}

// The counters are refreshed one way or the other: by cashing out the stacks, or, when stacks are
// off or have no manager, by posting UpdatePlayerStats. Hiding the panel comes last.
void BigWinEffect::Close() {
    if (showCoinStack && coinStackManager) {
        coinStackManager->CashOutStacks();
    } else if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(this, notification::UpdatePlayerStats);
    }
    if (panel) panel->SetActive(false);
}

engine::Routine BigWinEffect::CountUp(Decimal target) {
    counting_ = true;
    // Credits per second: a target of 1000 over 5 seconds gives 200, so a frame of 0.1 seconds
    // adds 20. The check keeps a zero countDuration out of the division.
    const Decimal rate =
        countDuration > 0 ? (target - currentValue_) / FromSeconds(countDuration) : target;
    while (currentValue_ < target) {
        SetCurrentValue(currentValue_ + rate * FromSeconds(engine::Time::deltaTime()));
        co_await engine::WaitForFrames{};
    }
    if (coinLabel) {
        engine::tween::MoveTween punch;
        punch.to = {0, 10, 0};
        punch.timing = {0.5, 0, engine::tween::Ease::Punch, false};
        engine::tween::Move(&engine::ui::Transform::Of(coinLabel->gameObject()), std::move(punch));
    }
    // The last step can overshoot, as from 990 by 20 to 1010, so the exact payout is written once
    // the loop ends.
    SetCurrentValue(target);
    counting_ = false;
}

// Has no exit of its own; it ends through StopAllCoroutines in OnDisable.
engine::Routine BigWinEffect::LoopTextEffects() {
    // One loop for as long as the window is up (never a routine nested in each blink).
    while (true) {
        SetActiveTextGroup(true);
        co_await engine::WaitForSeconds{2};
        // Stays 0 without a tween, so the text is then hidden right after its 2 seconds. With the
        // built window's 0.3 second tween and no delay, one blink lasts 2 + 0.3 + 0.5 = 2.8
        // seconds.
        double played = 0;
        if (engine::ui::TweenScale* tween = textTween.Get()) {
            tween->PlayReverse();
            played = static_cast<double>(tween->duration) + tween->delay;
        }
        co_await engine::WaitForSeconds{played};
        SetActiveTextGroup(false);
        co_await engine::WaitForSeconds{0.5};
    }
}

namespace {

void BuildBigWinWindow(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    auto& effect = root.AddComponent<BigWinEffect>();
    // The panel is the window's own root, so when Close hides it the whole window goes, not just
    // its content.
    effect.panel = &root;
    windows::AddSprite(root, "Glow", {}, {1500, 760}, {0.20F, 0.05F, 0.30F, 0.92F});
    windows::AddSprite(root, "Frame", {}, {1100, 520}, {0.55F, 0.12F, 0.55F, 1}, 1);
    auto& title = windows::AddLabel(root, "Title", {0, 170, 0}, 88, 1000, 3);
    title.SetText("BIG WIN");
    title.SetColor({1, 0.85F, 0.2F, 1});
    engine::GameObject& group = windows::AddChild(root, "TextGroup", {0, 60, 0});
    effect.textGroup = &group;
    effect.textLabel = &windows::AddLabel(group, "Exclamation", {}, 56, 1000, 3);
    auto& pulse = group.AddComponent<engine::ui::TweenScale>();
    pulse.from = {1, 1, 1};
    pulse.to = {1.15F, 1.15F, 1};
    pulse.duration = 0.3F;
    // Starts disabled; LoopTextEffects sets it going with PlayReverse once the text has been up
    // for 2 seconds.
    pulse.SetEnabled(false);
    effect.textTween = &pulse;
    engine::GameObject& amount = windows::AddChild(root, "Amount", {0, -80, 0});
    auto& label = windows::AddLabel(amount, "Label", {}, 120, 1000, 3);
    label.SetColor({1, 1, 1, 1});
    effect.coinLabel = &label;
    for (const char* name : {"Firework1", "Firework2"}) {
        engine::GameObject& firework = windows::AddChild(root, name);
        // name[8] is the digit after the eight letters of "Firework": '1' goes to the left at -420
        // and into firework1, the other to the right at 420 and into firework2. Renaming these
        // objects breaks that choice.
        engine::ui::Transform::Of(firework).SetLocalPosition(
            {name[8] == '1' ? -420.0F : 420.0F, 150, 0});
        auto& particles = firework.AddComponent<engine::ui::ParticleSystem>();
        particles.startColor = {1, 0.8F, 0.3F, 1};
        particles.startSize = 14;
        particles.startLifetime = 0.9F;
        particles.minVelocity = {-220, -220};
        particles.maxVelocity = {220, 220};
        auto& quads = firework.AddComponent<engine::fx::ParticleQuads>();
        quads.SetDepth(4);
        auto& changer = firework.AddComponent<FireworkColorChanger>();
        changer.PS = &particles;
        changer.repeatTime = 0.05F;  // a spray for the window's whole run
        // Equals the default countDuration plus finalResultsDuration, 5 + 1.5, but is written out
        // here; change it together with them.
        changer.durationTime = 6.5F;
        (name[8] == '1' ? effect.firework1 : effect.firework2) = &changer;
        // Hidden until DoEffect has found a payout to count, so a window that closes at once shows
        // no fireworks.
        firework.SetActive(false);
    }
}

}  // namespace

void RegisterBigWinTemplate() {
    RegisterWindowClass<BigWinEffect>(BuildBigWinWindow);
}

}  // namespace zentorra
