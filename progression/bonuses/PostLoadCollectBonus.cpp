/*
 * Fixes the amounts when the window is enabled, reveals them group by group, and pays when it is
 * disabled. OnEnable runs Setup, which works out the bonuses if bShowTimerState is set and then
 * blanks the amount labels. Each counting step ends by showing the group after it, the last one
 * being BottomGrp with the total and the collect button. CollectBonusAndClose only marks the
 * collect and deactivates the object; OnDisable then calls Pay, which asks again whether each
 * bonus is ready. A window closed without that mark pays nothing.
 */
#include "progression/bonuses/PostLoadCollectBonus.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Transform.h"
#include "progression/bonuses/BonusNotifications.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "progression/vip/VipHandler.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

std::string Amount(std::int64_t value) {
    return engine::Decimal(value).Format("#,##0");
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::int32_t TierPercent(const std::array<std::int32_t, 25>& tiers, std::int32_t level) {
    // Level 1 is the first entry, so level 3 reads index 2 and gives 20. Levels outside the table
    // take its ends: 0 gives 0 and 30 gives 400.
    const std::int32_t index =
        std::clamp(level - 1, 0, static_cast<std::int32_t>(tiers.size()) - 1);
    return tiers[static_cast<std::size_t>(index)];
}

}  // namespace

PostLoadCollectBonus* PostLoadCollectBonus::Instance() {
    return ConnectionlessPopupManager::GetWindow<PostLoadCollectBonus>();
}

std::int64_t PostLoadCollectBonus::CalculateTotal() const {
    // Widening the first term makes the whole sum 64-bit, so four large amounts cannot overflow
    // it.
    return std::int64_t{currentBonus} + moreGamesBonus + vipBonus + tapWinnings;
}

void PostLoadCollectBonus::OnEnable() {
    collectPressed_ = false;
    Setup();
    // OnEnable runs at every showing, so without hooked_ the handler would be added again and one
    // click would act several times.
    if (!hooked_ && gotoMoreGamesButton) {
        hooked_ = true;
        const engine::Ref<PostLoadCollectBonus> self(this);
        gotoMoreGamesButton->onClick.Add([self] {
            if (self) self->IncreaseBonusButtonClick();
        });
    }
}

// Leaves tapWinnings as it is: that amount comes from GetTapWinnings, which stores a value despite
// its name.
void PostLoadCollectBonus::Setup() {
    if (bShowTimerState) {
        const Player* player = App::Player();
        const std::int64_t next =
            player != nullptr ? std::int64_t{player->bonuses_collected} + 1 : 1;
        const std::int32_t bonus = GeneralBonusCollectWindow::CreditsBonus();
        // The same every-fifth rule as CalculateBonusAmount: with 9 collected, next is 10 and a
        // bonus of 1,000 becomes 3,000. The minimum is taken in 64 bits, before the cast.
        currentBonus = static_cast<std::int32_t>(
            std::min<std::int64_t>(next % 5 == 0 ? std::int64_t{bonus} * 3 : bonus, INT32_MAX));
        moreGamesBonus = BonusServices::Current().moreGames.totalBonus();
        // Must follow currentBonus, because the VIP bonus is a share of it, tripling included.
        GetVipBonus();
    } else {
        lastCollected = PeriodicBonus::LastCollect();
    }
    ShowZeroAmount();
}

void PostLoadCollectBonus::GetVipBonus() {
    // At VIP level 3 the share is 20 percent, so 1,000 gives 200. Fractions are dropped below: 55
    // at level 2 comes to 5.5 and pays 5.
    const float share = static_cast<float>(currentBonus) *
                        static_cast<float>(TierPercent(vipBonusTier, VipHandler::GetVIPLevel(-1))) *
                        0.01F;
    // The limit is applied in double, which holds INT32_MAX exactly, so the cast stays in range.
    vipBonus = static_cast<std::int32_t>(
        std::min(std::trunc(static_cast<double>(share)), static_cast<double>(INT32_MAX)));
}

void PostLoadCollectBonus::ShowZeroAmount() {
    for (const auto* label :
         {&LoginBonusLabel, &VIPBonusLabel, &MoreGamesBonusLabel, &TapForChipsLabel}) {
        if (*label) (*label)->SetText("");
    }
    const std::int32_t level = VipHandler::GetVIPLevel(-1);
    if (PlayerLevelLabel) {
        PlayerLevelLabel->SetText(LocalizedText("viplevel", "Level") + " " + std::to_string(level) +
                                  " (+" + std::to_string(TierPercent(vipBonusTier, level)) + "%)");
    }
    BonusServices::MoreGames& moreGames = BonusServices::Current().moreGames;
    moreGames.recount();
    if (InstallGamesLabel) {
        InstallGamesLabel->SetText(LocalizedText("install_games_upper", "INSTALL GAMES") + " (" +
                                   moreGames.installedRatio() + ")");
    }
    // The total is written in full at once, but it stays out of sight until BottomGrp is shown.
    if (TotalLabel) TotalLabel->SetText(Amount(CalculateTotal()));
}

void PostLoadCollectBonus::CountUp(const engine::Ref<engine::ui::UILabel>& label,
                                   std::int32_t target, const engine::Ref<engine::GameObject>& next,
                                   bool DynamicCreditsIcon::*icons) {
    // With the timer state off nothing is counted: the icons whose flag the member pointer picks
    // are hidden, and the next group appears at once.
    if (bShowTimerState || icons == nullptr) {
        StartCoroutine(CountUpRoutine(label, target, next));
        return;
    }
    for (DynamicCreditsIcon* icon :
         gameObject().GetComponentsInChildren<DynamicCreditsIcon>(true)) {
        if (icon->*icons) icon->ToggleCreditsIcon(false);
    }
    Show(next, true);
}

// Takes its arguments by value because the coroutine outlives the call that starts it; references
// could dangle after the first wait.
engine::Routine PostLoadCollectBonus::CountUpRoutine(engine::Ref<engine::ui::UILabel> label,
                                                     std::int32_t target,
                                                     engine::Ref<engine::GameObject> next) {
    // Amount per second: 600 over 0.75 s gives 800, so the label reads 200 after a quarter of a
    // second.
    const double step = countDuration > 0 ? target / static_cast<double>(countDuration) : target;
    double value = 0;
    while (value < target) {
        co_await engine::WaitForFrames{1};
        const engine::Engine* engine = engine::Engine::Current();
        value += step * (engine != nullptr ? engine->Clock().deltaTime : 0.0);
        if (label)
            label->SetText(Amount(static_cast<std::int64_t>(std::min<double>(value, target))));
    }
    // Sets the exact amount and covers a target of zero, for which the loop never runs. The next
    // group is therefore shown even after an empty bonus.
    if (label) label->SetText(Amount(target));
    Show(next, true);
}

void PostLoadCollectBonus::CountUpLoginBonus() {
    Show(LoginBonusGrp, true);
    CountUp(LoginBonusLabel, currentBonus, VIPBonusGrp, &DynamicCreditsIcon::LoginBonus);
}

void PostLoadCollectBonus::CountUpVipBonus() {
    CountUp(VIPBonusLabel, vipBonus, MoreGamesGrp, &DynamicCreditsIcon::VipBonus);
}

void PostLoadCollectBonus::CountUpMoreGamesBonus() {
    CountUp(MoreGamesBonusLabel, moreGamesBonus, TapForChipsGrp,
            &DynamicCreditsIcon::MoreGamesBonus);
}

void PostLoadCollectBonus::CountUpTapWinnings() {
    // Goes straight to the routine, so the tap winnings are counted even with the timer state off.
    StartCoroutine(CountUpRoutine(TapForChipsLabel, tapWinnings, BottomGrp));
}

void PostLoadCollectBonus::SlideUpCollectButton() {
    Show(BottomGrp, true);
}

void PostLoadCollectBonus::CollectBonusAndClose() {
    // Must be set before the object is deactivated, since OnDisable reads it to decide whether to
    // pay.
    collectPressed_ = true;
    gameObject().SetActive(false);
}

void PostLoadCollectBonus::IncreaseBonusButtonClick() {
    BonusServices::Current().moreGames.goIncreaseBonus();
}

void PostLoadCollectBonus::OnDisable() {
    // The counts are stopped before the groups are hidden, so none of them can reveal a group
    // again and the next showing starts with all five hidden.
    StopAllCoroutines();
    for (const auto* group :
         {&LoginBonusGrp, &VIPBonusGrp, &MoreGamesGrp, &TapForChipsGrp, &BottomGrp})
        Show(*group, false);
    if (collectPressed_) Pay();
}

void PostLoadCollectBonus::Pay() {
    // Cleared first, so one press leads to one payment at most; with no player the press is simply
    // dropped.
    collectPressed_ = false;
    Player* player = App::Player();
    if (player == nullptr) return;
    // What is paid is stamped with it, once; the tap winnings are the native side's to pay.
    std::int64_t paid = 0;
    // Readiness is asked again because the bonus may have been collected elsewhere while the
    // window was open. The amounts stay those fixed by Setup.
    if (GeneralBonusCollectWindow::GetCollectState()) {
        paid += std::int64_t{currentBonus} + vipBonus;
        GeneralBonusCollectWindow::BonusCollected();
        // Raised only with the periodic bonus, so a payment of the more-games bonus alone does not
        // move the every-fifth count.
        player->bonuses_collected += 1;
    }
    BonusServices::MoreGames& moreGames = BonusServices::Current().moreGames;
    if (moreGames.canCollect()) {
        paid += moreGamesBonus;
        moreGames.collect();
    }
    if (paid > 0) player->AddCredits(engine::Decimal(paid), "");
    // One save after both branches keeps the credits and the stamp together. It also runs when
    // nothing was due.
    player->SaveState();
    PostBonusNotification(notification::UpdatePlayerStats);
}

void DynamicCreditsIcon::SetLabelPos() {
    const PostLoadCollectBonus* window = GetComponentInParent<PostLoadCollectBonus>(true);
    std::int64_t amount = 0;
    if (window != nullptr) {
        // When several flags are set the last match wins, so Total overrides the rest. Without a
        // parent window the amount stays 0.
        if (LoginBonus) amount = window->CurrentBonus();
        if (VipBonus) amount = window->VipBonus();
        if (MoreGamesBonus) amount = window->MoreGamesBonus();
        if (TapBonus) amount = window->TapWinnings();
        if (Total) amount = window->CalculateTotal();
    }
    // The tier follows the digits: up to two digits is 0, three is 1, and six or more is 4. So
    // 12,345 falls in tier 3, at x = 80.
    const std::size_t tier = amount < 100      ? 0
                             : amount < 1000   ? 1
                             : amount < 10000  ? 2
                             : amount < 100000 ? 3
                                               : 4;
    xPos = xPosTier[tier];
    engine::ui::Transform& transform = engine::ui::Transform::Of(gameObject());
    engine::ui::Vec3 position = transform.localPosition();
    // The total sits further left: 80 becomes -85 with the default offset. The field xPos keeps
    // the value before the offset.
    position.x = Total ? xPos - offsetTotalPos : xPos;
    transform.SetLocalPosition(position);
}

void DynamicCreditsIcon::ToggleCreditsIcon(bool shown) {
    gameObject().SetActive(shown);
}

namespace {

constexpr engine::ui::Vec2 kSize{900, 760};
constexpr engine::ui::Color kFrameColour{0.12F, 0.18F, 0.34F, 1};

// A group of the summary: its caption and its amount label, hidden until revealed.
engine::ui::UILabel& Group(engine::GameObject& root, const char* name, float y,
                           const std::string& caption, engine::Ref<engine::GameObject>& group) {
    engine::GameObject& object = windows::AddChild(root, name, {0, y, 0});
    windows::AddLabel(object, "Caption", {-170, 0, 0}, 34, 420).SetText(caption);
    object.SetActive(false);
    group = object;
    return windows::AddLabel(object, "Amount", {250, 0, 0}, 38, 300);
}

void BuildPostLoadCollectBonus(engine::GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& window = root.AddComponent<PostLoadCollectBonus>();
    window.LoginBonusLabel =
        Group(root, "LoginBonusGrp", 250, LocalizedText("login_bonus", "Login Bonus"),
              window.LoginBonusGrp);
    window.VIPBonusLabel = Group(root, "VIPBonusGrp", 160, LocalizedText("vip_bonus", "VIP Bonus"),
                                 window.VIPBonusGrp);
    // Placed under the group object that the call to Group has just stored, so it must be built
    // after that call, and it shows and hides with the group.
    window.PlayerLevelLabel =
        windows::AddLabel(*window.VIPBonusGrp, "Level", {-170, -34, 0}, 24, 420);
    window.MoreGamesBonusLabel =
        Group(root, "MoreGamesGrp", 60, LocalizedText("more_games_bonus", "More Games Bonus"),
              window.MoreGamesGrp);
    window.InstallGamesLabel =
        windows::AddLabel(*window.MoreGamesGrp, "Install", {-170, -34, 0}, 24, 420);
    window.TapForChipsLabel = Group(root, "TapForChipsGrp", -40,
                                    LocalizedText("tap_bonus", "Tap Bonus"), window.TapForChipsGrp);
    // Built by hand because it holds the total and the button rather than a caption and an amount.
    engine::GameObject& bottom = windows::AddChild(root, "BottomGrp", {0, -220, 0});
    window.TotalLabel = windows::AddLabel(bottom, "Total", {0, 60, 0}, 46, 400);
    const engine::Ref<PostLoadCollectBonus> self(window);
    windows::AddButton(bottom, "CollectButton", {0, -60, 0}, {380, 90},
                       LocalizedText("collect", "Collect"), [self] {
                           if (self) self->CollectBonusAndClose();
                       });
    bottom.SetActive(false);
    window.BottomGrp = bottom;
}

}  // namespace

void RegisterPostLoadCollectBonus() {
    RegisterWindowClass<PostLoadCollectBonus>(BuildPostLoadCollectBonus);
}

}  // namespace zentorra
