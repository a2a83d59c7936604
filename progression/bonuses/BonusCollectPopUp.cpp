/*
 * Opens, fills and pays out the window that collects the login bonus, its VIP share and the
 * install bonus together. CurrentOffer is the single source of amounts: UpdateLabels shows what it
 * returns, and CollectBonus asks it again at the press instead of paying the figure on screen.
 * While the window is up, Update polls for a bonus turning ready. A press stamps, pays, saves and
 * notifies in that order, then closes the window through DeactivateWindow, either at once or after
 * the closing effect. LoginManager decides shortly after its start whether the window opens at
 * all.
 */
#include "progression/bonuses/BonusCollectPopUp.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/core/Hashtable.h"
#include "app/core/NotificationCenter.h"
#include "app/core/TextFormat.h"
#include "app/player/Player.h"
#include "appui/screens/LocalizedText.h"
#include "progression/bonuses/BonusNotifications.h"
#include "progression/bonuses/BonusServices.h"
#include "progression/bonuses/DynamicCountdownLabel.h"
#include "progression/bonuses/GeneralBonusCollectWindow.h"
#include "progression/features/FeatureLocker.h"
#include "progression/vip/VipHandler.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::Decimal;
using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;

// What can be collected now, worked out the same way for the labels and for the press.
struct Offer {
    bool login = false;
    Decimal loginBonus;
    Decimal vipShare;
    bool moreGames = false;
    Decimal moreGamesBonus;

    // The flags are not consulted, so an amount must stay at zero unless its bonus is ready;
    // CurrentOffer keeps to that. Login 200 and VIP share 120 with no install bonus ready give
    // 320.
    Decimal Total() const { return loginBonus + vipShare + moreGamesBonus; }
};

// Nothing is kept between calls, so two calls can differ when a bonus turns ready in between. A
// caller that both stamps and pays has to work from one returned copy.
Offer CurrentOffer() {
    Offer offer;
    offer.login = GeneralBonusCollectWindow::GetCollectState();
    if (offer.login) {
        const std::int32_t bonus = GeneralBonusCollectWindow::CreditsBonus();
        offer.loginBonus = Decimal(bonus);
        // In decimals: a float product pays 120.00001 for 60 % of 200, a sliver of a credit
        // that no counter can show; a share of an odd bonus still keeps its half credit.
        const Decimal percent =
            Decimal::FromFloat(VipHandler::GetLoginBonusPercentByLevel(-1)).value_or(Decimal());
        // The percent is a fraction: 0.6 of a 200 bonus is 120. A float that does not convert to a
        // decimal counts as zero, which drops the share but leaves the login bonus.
        offer.vipShare = percent * offer.loginBonus;
    }
    BonusServices::MoreGames& moreGames = BonusServices::Current().moreGames;
    offer.moreGames = moreGames.canCollect();
    if (offer.moreGames) offer.moreGamesBonus = Decimal(moreGames.totalBonus());
    return offer;
}

// Groups thousands and shows no decimals, so 12345 reads "12,345". Only the text is shortened; a
// half credit stays in the value itself.
std::string Amount(const Decimal& value) {
    return value.Format("#,##0");
}

// A player who never took a login bonus is greeted as a newcomer, not welcomed back.
std::string Greeting() {
    const Player* player = App::Player();
    // A stamp at the Unix epoch stands for "never collected". Without a player the newcomer's
    // greeting is used as well.
    const bool returning =
        player != nullptr && player->last_daily_credits > engine::DateTime::UnixEpoch;
    return returning ? LocalizedText("welcome_back", "Welcome Back!")
                     : LocalizedText("welcome", "Welcome!");
}

void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// OnEnable sends true and DeactivateWindow sends false. Code that hides the window by switching
// its object off directly would leave listeners without the false.
void PostShown(bool shown) {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    if (center == nullptr) return;
    auto data = std::make_shared<Hashtable>();
    data->Set("ShownPopup", shown);
    center->PostNotification({}, notification::BonusCollectShownPreviously, std::move(data));
}

// Positions are offsets from the middle of the frame, with y growing upwards: the banner sits at
// 780 / 2 - 65 = 325, the collect button at -305.
constexpr Vec2 kSize{920, 780};
constexpr Color kFrameColour{0.12F, 0.18F, 0.34F, 1};
constexpr Color kRowColour{0.19F, 0.27F, 0.48F, 1};
constexpr Color kTitleColour{1, 0.85F, 0.35F, 1};
constexpr Color kAmountColour{1, 0.92F, 0.55F, 1};
constexpr Color kMutedColour{0.72F, 0.78F, 0.92F, 1};

// A row: its caption on the left, its amount on the right; the amount label is returned.
engine::ui::UILabel& Row(GameObject& root, const char* name, float y, const std::string& caption,
                         engine::Ref<GameObject>& group, float captionY = 0) {
    GameObject& row = windows::AddChild(root, name, {0, y, 0});
    windows::AddSprite(row, "Background", {}, {kSize.x - 80, 84}, kRowColour, 1);
    // The VIP row passes 14 here to raise its caption, which leaves room for the level line at -24
    // in the same row.
    windows::AddLabel(row, "Caption", {-170, captionY, 0}, 34, 460, 2).SetText(caption);
    auto& amount = windows::AddLabel(row, "Amount", {270, 0, 0}, 38, 300, 2);
    amount.SetColor(kAmountColour);
    // Handed back so that UpdateLabels can hide background, caption and amount with one switch.
    group = row;
    return amount;
}

// The text is a child of the holder that carries the component, so switching the holder off hides
// the text too. The prefix is a localization key, which UpdateTimer looks up at each tick.
DynamicCountdownLabel& Countdown(GameObject& root, const char* name, float y,
                                 DynamicCountdownLabel::BindToDateTime bound) {
    GameObject& holder = windows::AddChild(root, name, {0, y, 0});
    auto& text = windows::AddLabel(holder, "Text", {}, 32, 700, 2);
    text.SetColor(kMutedColour);
    auto& label = holder.AddComponent<DynamicCountdownLabel>();
    label.timerLabel = text;
    label.timeToLookUp = bound;
    label.timePrefix = "ready_in";
    return label;
}

void BuildBonusCollectPopUp(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& window = root.AddComponent<BonusCollectPopUp>();
    auto& banner = windows::AddLabel(root, "WelcomeBanner", {0, kSize.y / 2 - 65, 0}, 54, 800);
    banner.SetColor(kTitleColour);
    window.welcomeBanner = banner.gameObject();

    window.loginBonusAmountLabel = Row(
        root, "LoginGroup", 210, LocalizedText("login_bonus", "Login Bonus"), window.loginGroup);
    window.VIPBonusAmountLabel =
        Row(root, "VIPGroup", 115, LocalizedText("vip_bonus", "VIP Bonus"), window.VIPGroup, 14);
    // This label is a child of the VIP row and disappears with it. The Row call above must come
    // first, because it is what sets VIPGroup.
    window.VIPLevelLabel = windows::AddLabel(*window.VIPGroup, "Level", {-170, -24, 0}, 24, 460, 2);
    window.VIPLevelLabel->SetColor(kMutedColour);
    window.moreGamesBonusAmountLabel =
        Row(root, "MoreGamesGroup", 20, LocalizedText("more_games_bonus", "More Games Bonus"),
            window.moreGamesGroup);
    window.moreGamesInstallLabel = windows::AddLabel(root, "InstallLabel", {0, -40, 0}, 26, 700, 2);
    window.moreGamesInstallLabel->SetColor(kMutedColour);
    window.tapBonusAmountLabel = Row(root, "TapBonusGroup", -95,
                                     LocalizedText("tap_bonus", "Tap Bonus"), window.tapBonusGroup);
    // Both timers stand at the height of the row they replace, 210 and 20. UpdateLabels shows
    // either the row or its timer, so the two do not overlap.
    window.loginBonusTimerLabel = Countdown(root, "LoginBonusTimer", 210,
                                            DynamicCountdownLabel::BindToDateTime::BONUS_COLLECT);
    window.moreGamesBonusTimerLabel =
        Countdown(root, "MoreGamesBonusTimer", 20,
                  DynamicCountdownLabel::BindToDateTime::MORE_GAMES_BONUS_COLLECT);

    windows::AddLabel(root, "TotalCaption", {-170, -200, 0}, 40, 400)
        .SetText(LocalizedText("total", "Total"));
    window.totalBonusAmountLabel = windows::AddLabel(root, "TotalAmount", {270, -200, 0}, 46, 300);
    window.totalBonusAmountLabel->SetColor(kAmountColour);
    // The button's callback keeps a Ref and tests it at the press, where a captured C++ reference
    // could dangle once the window is destroyed.
    const engine::Ref<BonusCollectPopUp> self(window);
    windows::AddButton(root, "CollectButton", {0, -305, 0}, {420, 100},
                       LocalizedText("collect", "Collect"), [self] {
                           if (self) self->CollectBonus();
                       });
    window.statViewReplicator = root.AddComponent<StatViewReplicator>();
}

}  // namespace

// Schedules the real closing after the base effect has started. A flash lifetime of 0.5 seconds
// closes the window after 0.5 seconds, or after 1.6 when coins are emitted; with no flash set, the
// lifetime counts as 0.
void LoginBonusCloseAnimation::PlayFlash() {
    VaporCloseAnimation::PlayFlash();
    if (BonusCollectPopUp* popup = bonusCollectPopup.Get()) {
        const double flashSeconds = flash ? static_cast<double>(flash->startLifetime) : 0;
        popup->DelayDeactivateWindow(flashSeconds + (canEmitCoins ? 1.1 : 0));
    }
}

void BonusCollectPopUp::Awake() {
    // Binds the name that DelayDeactivateWindow hands to Invoke. The two strings must stay the
    // same, or the delayed close has nothing to call.
    Answers("DeactivateWindow", &BonusCollectPopUp::DeactivateWindow);
}

void BonusCollectPopUp::OnEnable() {
    auto* banner = welcomeBanner ? welcomeBanner->GetComponent<engine::ui::UILabel>() : nullptr;
    if (banner != nullptr) banner->SetText(Greeting());
    UpdateLabels();
    BonusServices::Current().moreGames.recount();
    PostShown(true);
}

void BonusCollectPopUp::Update() {
    ++timer;
    // The counter runs in updates, not seconds, so the check falls on updates 30, 60, 90 and so
    // on, and its real interval follows the frame rate.
    if (timer % 30 != 0 || readyToCollect) return;
    if (GeneralBonusCollectWindow::GetCollectState() ||
        BonusServices::Current().moreGames.canCollect()) {
        readyToCollect = true;
        UpdateLabels();
    }
}

// The amount is written here because UpdateLabels only shows or hides the tap row and never sets
// its text. The taps do not enter the total.
void BonusCollectPopUp::SetTapForCredits(std::int32_t taps) {
    savedTaps = taps;
    if (tapBonusAmountLabel) tapBonusAmountLabel->SetText(Amount(Decimal(taps)));
    UpdateLabels();
}

void BonusCollectPopUp::UpdateLabels() {
    const Offer offer = CurrentOffer();
    // Kept for display. CollectBonus works out its own sum, so changing this field does not change
    // what is paid.
    total = offer.Total();
    if (VIPLevelLabel) {
        // Turns the fraction into a whole number for the text: 0.6 becomes 60. Rounding absorbs
        // the float error of the product, which truncation could turn into one percent less.
        const auto percent = std::llround(VipHandler::GetLoginBonusPercentByLevel(-1) * 100.0f);
        VIPLevelLabel->SetText(
            FormatIndexed(LocalizedText("level_with_vip_percent_lower", "Level {0} (+{1}%)"),
                          {std::to_string(VipHandler::GetVIPLevel(-1)), std::to_string(percent)}));
    }
    Show(loginGroup, offer.login);
    Show(VIPGroup, offer.login);
    if (loginBonusTimerLabel) loginBonusTimerLabel->gameObject().SetActive(!offer.login);
    // The texts are written only when the rows are visible; hidden rows keep their old text until
    // the bonus is ready again.
    if (offer.login) {
        if (VIPBonusAmountLabel) VIPBonusAmountLabel->SetText(Amount(offer.vipShare));
        if (loginBonusAmountLabel) loginBonusAmountLabel->SetText(Amount(offer.loginBonus));
    }
    if (moreGamesInstallLabel) {
        moreGamesInstallLabel->SetText(LocalizedText("install_games_upper", "INSTALL GAMES") + " " +
                                       BonusServices::Current().moreGames.installedRatio());
    }
    if (moreGamesBonusTimerLabel)
        moreGamesBonusTimerLabel->gameObject().SetActive(!offer.moreGames);
    Show(moreGamesGroup, offer.moreGames);
    if (offer.moreGames && moreGamesBonusAmountLabel)
        moreGamesBonusAmountLabel->SetText(Amount(offer.moreGamesBonus));
    Show(tapBonusGroup, savedTaps > 0);
    if (statViewReplicator) statViewReplicator->SetStatViewActive(total > Decimal(), false);
    if (totalBonusAmountLabel) totalBonusAmountLabel->SetText(Amount(total));
    readyToCollect = false;
}

void BonusCollectPopUp::CollectBonus() {
    // What is ready at the press is what is stamped and paid, so a bonus that turned ready while
    // the window was up is never stamped unpaid.
    const Offer offer = CurrentOffer();
    if (offer.login) {
        GeneralBonusCollectWindow::BonusCollected();
        GeneralBonusCollectWindow::setDailyGoalFlag();
        // Club points belong to the login bonus. A press that takes only the install bonus
        // contributes none.
        if (FeatureLocker::IsFeatureUnlocked("CLUBS", 8)) {
            BonusServices::Current().ContributeClubPoints(kClubPointsCollectBonus);
        }
    }
    if (offer.moreGames) BonusServices::Current().moreGames.collect();
    // Summed from the copy taken before the stamps, so whatever the stamping calls change cannot
    // alter the payment. Login 200, VIP share 120 and installs 50 pay 370.
    const Decimal paid = offer.Total();
    if (Player* player = App::Player()) {
        if (paid > Decimal()) player->AddCredits(paid, "login_bonus");
        // Depends on the flags and not on the sum, so a ready bonus worth 0 still gets its stamp
        // saved. It follows AddCredits so that the save includes the credits.
        if (offer.login || offer.moreGames) player->SaveState();
    }
    savedTaps = 0;
    PostBonusNotification(notification::UpdatePlayerStats);
    // Makes the countdown labels restart. They read the time since the last collect, so this must
    // come after the stamps. It is posted even when nothing was ready, unlike OnBonusCollected
    // below.
    PostBonusNotification(notification::BonusCollected);
    if (offer.login || offer.moreGames) PostBonusNotification(notification::OnBonusCollected);
    ConnectionlessPopupManager::EnableWindowByName("LimitedTimePackage", kLimitedTimeOfferPriority);
    if (LoginBonusCloseAnimation* animation = loginBonusAnimation.Get()) {
        // On this path the window stays active for now and relies on PlayFlash to schedule
        // DeactivateWindow. The flag tells the effect whether anything was paid.
        animation->DoCloseAnimation(paid > Decimal());
    } else {
        DeactivateWindow();
    }
    Show(welcomeBanner, false);
    ToggleBonusStars(false);
    total = Decimal();
    readyToCollect = false;
}

// The object is switched off before the notification goes out, so listeners that receive false
// already find the window inactive.
void BonusCollectPopUp::DeactivateWindow() {
    PostBonusNotification(notification::UpdatePlayerStats);
    gameObject().SetActive(false);
    PostShown(false);
}

void BonusCollectPopUp::DelayDeactivateWindow(double seconds) {
    Invoke("DeactivateWindow", seconds);
}

void BonusCollectPopUp::ToggleBonusStars(bool shown) {
    if (bonusStars) bonusStars->gameObject().SetActive(shown);
}

// The name is bound before it is used by Invoke. The check is scheduled once, so a bonus that
// turns ready later does not open the window from here.
void LoginManager::Start() {
    Answers("LoginCheck", &LoginManager::LoginCheck);
    Invoke("LoginCheck", kDelaySeconds);
}

void LoginManager::LoginCheck() {
    // Either bonus is enough. This is the same pair of conditions that Update polls, and a new
    // kind of bonus would have to be added to both as well as to CurrentOffer.
    if (GeneralBonusCollectWindow::GetCollectState() ||
        BonusServices::Current().moreGames.canCollect()) {
        ConnectionlessPopupManager::EnableWindow<BonusCollectPopUp>(BonusCollectPopUp::kPriority,
                                                                    true);
    }
}

// The builder is local to this source file, so this registration is how the rest of the program
// gets at it.
void RegisterBonusCollectPopUp() {
    RegisterWindowClass<BonusCollectPopUp>(BuildBonusCollectPopUp);
}

}  // namespace zentorra
