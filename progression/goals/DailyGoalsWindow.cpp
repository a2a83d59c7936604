/*
 * Builds the window's object tree in code, then runs it against the goals manager. The builder
 * wires labels, rows and buttons into fields that the later methods read. On enabling, the window
 * asks the manager to refresh its set and shows the reward, while each row fetches its own goal by
 * index. A collect press goes to the manager first; only a successful payment starts the amount's
 * count-down, the coins and the timed close. Disabling the window stops whatever of that is still
 * running, so it can be opened again.
 */
#include "progression/goals/DailyGoalsWindow.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "engine/fx/ParticleQuads.h"
#include "engine/ui/Transform.h"
#include "progression/goals/DailyGoalsManager.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;

constexpr Vec2 kSize{1000, 760};
constexpr Vec2 kRowSize{860, 120};
constexpr Vec2 kGoalButtonSize{600, 86};
constexpr Color kFrameColour{0.14F, 0.17F, 0.3F, 1};
constexpr Color kTitleColour{1, 0.85F, 0.35F, 1};
constexpr Color kRowColour{0.22F, 0.26F, 0.42F, 1};
constexpr Color kCheckColour{0.3F, 0.8F, 0.4F, 1};
constexpr Color kBoxColour{0.9F, 0.9F, 0.92F, 1};
constexpr Color kAmountColour{0.45F, 0.2F, 0.05F, 1};
constexpr Color kCoinColour{1, 0.8F, 0.2F, 1};

// Takes channels on the 0 to 255 scale and returns an opaque colour; 222 becomes about 0.87. The
// parameters are floats, so the division keeps its fraction.
constexpr Color Rgba(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, 1};
}

// A built button's holder: the object that carries its background and its caption.
GameObject& Holder(engine::ui::UIButton& button) {
    return *button.gameObject().Parent();
}

engine::ui::UILabel* Caption(engine::ui::UIButton& button) {
    GameObject* caption = Holder(button).FindChild("Caption");
    return caption != nullptr ? caption->GetComponent<engine::ui::UILabel>() : nullptr;
}

void Post(engine::Ref<engine::Component> sender) {
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(std::move(sender), notification::UpdatePlayerStats);
    }
}

void BuildRow(GameObject& root, DailyGoalsWindow& window, int index) {
    // Rows sit 140 units apart at y 170, 30 and -110. With a height of 120 that leaves a gap of 20
    // between them.
    GameObject& row = windows::AddChild(root, "Goal" + std::to_string(index),
                                        {0, 170.0F - 140.0F * static_cast<float>(index), 0});
    windows::AddSprite(row, "RowBackground", {}, kRowSize, kRowColour, 1);
    windows::AddSprite(row, "Box", {-370, 0, 0}, {64, 64}, kBoxColour, 2);
    auto& check = windows::AddSprite(row, "Check", {-370, 0, 0}, {44, 44}, kCheckColour, 3);
    auto& goal = row.AddComponent<UIGoal>();
    goal.goalIndex = index;
    goal.dailyGoalWindow = window;
    goal.checkbox = check.gameObject();
    goal.description = windows::AddLabel(row, "Description", {50, 0, 0}, 34, 680, 3);
    // The click handler holds a reference and tests it, so a click that arrives after the row is
    // gone does nothing.
    const engine::Ref<UIGoal> self(goal);
    auto& button = windows::AddButton(
        row, "GoalButton", {50, 0, 0}, kGoalButtonSize, "",
        [self] {
            if (self) self->goalButtonClick();
        },
        3);
    // The holder, not the button's own object, is what gets switched on and off, because the
    // background, the caption and the logo all hang under it.
    goal.goalButton = Holder(button);
    goal.uiGoalButton = button;
    goal.background = button.gameObject().GetComponent<engine::ui::UISprite>();
    goal.buttonDescription = Caption(button);
    auto& logo =
        windows::AddSprite(Holder(button), "Logo", {-260, 0, 0}, {56, 56}, Rgba(29, 161, 242), 4);
    goal.logo = logo.gameObject();
}

void BuildDailyGoalsWindow(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& window = root.AddComponent<DailyGoalsWindow>();
    auto& title = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 60, 0}, 52, 800);
    title.SetColor(kTitleColour);
    title.SetText(LocalizedText("daily_goals", "Daily Goals"));
    window.timerLabel = windows::AddLabel(root, "Timer", {0, kSize.y / 2 - 125, 0}, 34, 400);
    for (int i = 0; i < DailyGoalsManager::NUM_OF_TIERS; ++i) BuildRow(root, window, i);
    const engine::Ref<DailyGoalsWindow> self(window);
    auto& collect = windows::AddButton(root, "CollectButton", {0, -300, 0}, {420, 100}, "", [self] {
        if (self) self->collectReward();
    });
    window.collectButton = collect;
    window.collectButtonLabel = Caption(collect);
    // Moves the caption left to make room for the amount, which sits at x 120 inside the same
    // button.
    engine::ui::Transform::Of(window.collectButtonLabel->gameObject())
        .SetLocalPosition({-60, 0, 0});
    window.collectButtonLabelAmount =
        windows::AddLabel(Holder(collect), "Amount", {120, 0, 0}, 38, 200, 4);
    window.collectButtonLabelAmount->SetColor(kAmountColour);
    // The coins start at the amount's x and at the button's top edge: its centre is y -300 and
    // half its height is 50. Depth 5 draws them over the amount at depth 4.
    GameObject& coins = windows::AddChild(root, "Coins", {120, -250, 0});
    auto& coinSystem = coins.AddComponent<engine::ui::ParticleSystem>();
    coinSystem.startColor = kCoinColour;
    coinSystem.startSize = 18;
    coinSystem.startLifetime = 0.8F;
    coinSystem.gravityModifier = 0.5F;
    coinSystem.minVelocity = {-260, 320};
    coinSystem.maxVelocity = {260, 620};
    coins.AddComponent<engine::fx::ParticleQuads>().SetDepth(5);
    window.coinSystem = coinSystem;
    window.statView = root.AddComponent<StatViewReplicator>();
    windows::AddButton(root, "CloseButton", {kSize.x / 2 - 50, kSize.y / 2 - 50, 0}, {70, 70}, "X",
                       [self] {
                           if (self) self->Close();
                       });
}

}  // namespace

void DailyGoalsWindow::OnEnable() {
    manager_ = DailyGoalsManager::Instance();
    // The refresh comes before the isInitialized test, so the test sees the state the refresh
    // leaves behind. Within this class only enabling refreshes the set; Update merely reads the
    // time left.
    if (manager_ != nullptr) manager_->RefreshDailyGoals();
    if (manager_ == nullptr || !manager_->isInitialized()) {
        Close();
        return;
    }
    collected_ = manager_->RewardCollected();
    // The total must be written before collectButtonCheck, which replaces it with "0" when the set
    // is already paid.
    if (collectButtonLabelAmount)
        collectButtonLabelAmount->SetText(manager_->TotalReward().ToString());
    collectButtonCheck();
}

void DailyGoalsWindow::OnDisable() {
    // A window closed mid-count starts clean when it opens again.
    if (count_ != 0) engine::tween::Kill(count_);
    count_ = 0;
    // Without this, a close still waiting from the last collect could shut the window soon after
    // it was reopened.
    StopAllCoroutines();
    CancelInvoke();
}

void DailyGoalsWindow::Update() {
    if (manager_ != nullptr && timerLabel)
        timerLabel->SetText(GoalsCountdownText(manager_->remainTime()));
}

// Being collected outranks being done when the caption is chosen. With two of three goals done the
// button reads "Continue" and stays enabled, since pressing it then closes the window. The result
// tells only whether all goals are done, even for a paid set, so collectReward tests collected_
// separately.
bool DailyGoalsWindow::collectButtonCheck() {
    const bool allDone =
        manager_ != nullptr && manager_->completedGoals() == DailyGoalsManager::NUM_OF_TIERS;
    const char* key = collected_ ? "collected" : allDone ? "collect_lower" : "continue_lower";
    const char* fallback = collected_ ? "Collected" : allDone ? "Collect" : "Continue";
    if (collectButtonLabel) collectButtonLabel->SetText(LocalizedText(key, fallback));
    if (collectButton) collectButton->SetIsEnabled(!collected_);
    if (collected_) {
        if (collectButtonLabelAmount) collectButtonLabelAmount->SetText("0");
        // Cancelling first leaves one pending hide, timed from the latest call.
        CancelInvoke("DisableStatsView");
        Invoke("DisableStatsView", &DailyGoalsWindow::DisableStatsView, kStatViewSeconds);
    } else if (statView) {
        statView->SetStatViewActive(allDone, false);
    }
    return allDone;
}

void DailyGoalsWindow::collectReward() {
    // The order matters: the manager is asked to pay only after the earlier tests pass, and a
    // refused payment closes the window without any effect.
    if (collected_ || manager_ == nullptr || !collectButtonCheck() || !manager_->collectReward()) {
        Close();
        return;
    }
    collected_ = true;
    // Runs before CollectEffect because it sets the amount to "0"; the count then writes its own
    // values over that.
    collectButtonCheck();
    CollectEffect();
    Post(nullptr);
}

void DailyGoalsWindow::CollectEffect() {
    const auto total = manager_->TotalReward().Truncate();
    // The total is cut to whole units and capped at INT32_MAX before the conversion, as std::stoi
    // throws on a larger number. A total of 5000.75 counts down from 5000.
    creditAnimValue_ = total > engine::Decimal(INT32_MAX) ? INT32_MAX : std::stoi(total.ToString());
    engine::tween::ValueTween count;
    count.from = static_cast<float>(creditAnimValue_);
    count.to = 0;
    count.timing.duration = kCountSeconds;
    count.onUpdate = [this](float value) {
        creditAnimValue_ = static_cast<std::int32_t>(std::lround(value));
        // One coin leaves per tween update, so the number of coins follows the update rate and not
        // the size of the reward.
        EmitCoin(creditAnimValue_);
    };
    count.onComplete = [this] {
        // Zero means no count is running, which keeps OnDisable from killing a tween that has
        // already ended.
        count_ = 0;
        OnCompleteCollectEffect();
    };
    count_ = engine::tween::Value(engine::Ref<engine::Object>(this), std::move(count));
}

void DailyGoalsWindow::OnCompleteCollectEffect() {
    // This is the second post of a collect: the first went out at payment with no sender, this one
    // names the window once the count has ended.
    Post(Self());
    StartCoroutine(CloseAfterWaits(kCloseWaitSeconds));
}

// Both waits are 1 s here, so with the 1 s count the window closes about 3 s after the payment.
// The credit display hides at 2.3 s, before that.
engine::Routine DailyGoalsWindow::CloseAfterWaits(double extraSeconds) {
    co_await engine::WaitForSeconds{kCloseWaitSeconds};
    co_await engine::WaitForSeconds{extraSeconds};
    Close();
}

void DailyGoalsWindow::EmitCoin(int value) {
    if (coinSystem) coinSystem->Emit(1);
    if (collectButtonLabelAmount) collectButtonLabelAmount->SetText(std::to_string(value));
}

void DailyGoalsWindow::DisableStatsView() {
    if (statView) statView->SetStatViewActive(false, false);
}

void DailyGoalsWindow::Close() {
    gameObject().SetActive(false);
}

// Fills the row from the manager's current goal and keeps a copy of its identifier for the click.
// Without a manager or a goal the row stays as it was. A completed action goal is shown as plain
// text, so its button can't be pressed again. Each branch sets the visibility of both forms, which
// lets a row change form between openings.
void UIGoal::UpdateItem() {
    DailyGoalsManager* manager = DailyGoalsManager::Existing();
    GoalInfo* goal = manager != nullptr ? manager->getCurrentGoalInfo(goalIndex) : nullptr;
    if (goal == nullptr) return;
    identifier_ = goal->identifier;
    if (goal->uiType() == GoalUIType::Text || goal->completed) {
        if (goalButton) goalButton->SetActive(false);
        if (logo) logo->SetActive(false);
        if (buttonDescription) buttonDescription->gameObject().SetActive(false);
        if (description) {
            description->SetText(goal->description);
            description->gameObject().SetActive(true);
        }
    } else {
        if (buttonDescription) buttonDescription->SetText(goal->description);
        buttonUI(goal->uiType() == GoalUIType::FacebookButton  ? SocialNetwork::FACEBOOK
                 : goal->uiType() == GoalUIType::TwitterButton ? SocialNetwork::TWITTER
                                                               : SocialNetwork::DEFAULT);
    }
    ShowCheckBox(goal->completed);
}

void UIGoal::buttonUI(SocialNetwork network) {
    switch (network) {
        case SocialNetwork::TWITTER:
            if (buttonDescription)
                engine::ui::Transform::Of(buttonDescription->gameObject())
                    .SetLocalPosition({-1, -6, -10});
            // Of the three styles only this one shows the logo, whose tint was fixed when the row
            // was built.
            setButtonColors(Rgba(222, 222, 222), Rgba(240, 240, 240), Rgba(51, 51, 51), true);
            return;
        case SocialNetwork::FACEBOOK:
            setButtonColors(Rgba(80, 124, 210), Rgba(58, 125, 225), Rgba(255, 255, 255), false);
            return;
        case SocialNetwork::DEFAULT:
            setButtonColors(Rgba(222, 222, 222), Rgba(240, 240, 240), Rgba(51, 51, 51), false);
            return;
    }
}

// Applies one style and switches the row to its button form, the reverse of the text branch in
// UpdateItem. Hover and pressed share the highlight colour.
void UIGoal::setButtonColors(const Color& button, const Color& highlight, const Color& text,
                             bool showLogo) {
    if (background) background->SetColor(button);
    if (uiGoalButton) {
        uiGoalButton->SetDefaultColor(button);
        uiGoalButton->hover = highlight;
        uiGoalButton->pressed = highlight;
    }
    if (buttonDescription) {
        buttonDescription->SetColor(text);
        buttonDescription->gameObject().SetActive(true);
    }
    if (logo) logo->SetActive(showLogo);
    if (description) description->gameObject().SetActive(false);
    if (goalButton) goalButton->SetActive(true);
}

void UIGoal::ShowCheckBox(bool shown) {
    if (checkbox) checkbox->SetActive(shown);
}

void UIGoal::goalButtonClick() {
    if (DailyGoalsWindow* window = dailyGoalWindow.Get()) window->Close();
    if (DailyGoalsManager* manager = DailyGoalsManager::Existing())
        manager->DispatchAction(identifier_);
}

void RegisterDailyGoalsWindow() {
    RegisterWindowClass<DailyGoalsWindow>(BuildDailyGoalsWindow);
}

}  // namespace zentorra
