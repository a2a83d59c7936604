/*
 * Shows the player's VIP level and progress, previews what a package would add, and builds the
 * windows and bars that hold these views. A bar remembers the last level it showed and passes the
 * levels gained since to its slider; each level reached comes back through OnMaxUpReached, which
 * steps the label and can post the level so that the status window updates its perks. A preview
 * draws a second fill behind the bar and borrows the bar's labels, so it must restore them
 * afterwards. Bar, preview and windows take their figures from VipHandler, and the last selected
 * package is kept per engine.
 */
#include "progression/vip/VipBars.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/core/Hashtable.h"
#include "app/core/NotificationCenter.h"
#include "app/core/TextFormat.h"
#include "appui/screens/LocalizedText.h"
#include "engine/core/Templates.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UISlider.h"
#include "progression/vip/VipHandler.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Vec2;

// Labels and objects are optional: the store's bar and the status window's bar fill in different
// ones, so an unset reference is simply skipped.
void SetText(const engine::Ref<engine::ui::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Percent(float fraction) {
    // Rounds to the nearest whole percent, halves away from zero: 0.125 becomes +13%.
    return fmt::format("+{}%", static_cast<std::int64_t>(std::lround(fraction * 100.0f)));
}

// The share of a level that some points reach; a level of no width (the top) is full.
float LevelShare(std::int32_t points, std::int32_t level) {
    const std::int32_t width = VipHandler::GetTotalPointsToEarnThisLevel(level);
    if (width <= 0) return 1.0f;
    // 250 points into a level 1000 points wide give 0.25. The level sets only the width, so the
    // caller must pass the level that belongs to the points.
    return static_cast<float>(VipHandler::GetPointsEarnedThisLevel(points)) /
           static_cast<float>(width);
}

struct PreviewerState {
    std::optional<PurchaseModel> selectedPack;
};

}  // namespace

// ---- the bar ----

void VIPBarDisplay::Awake() {
    ObserveNotification(*this, notification::UpdatePlayerVIPBar,
                        &VIPBarDisplay::UpdatePlayerVIPBar);
    // These strings are the names the handlers answer to; renaming a method alone does not change
    // them.
    Answers("OnMaxUpReached", &VIPBarDisplay::OnMaxUpReached);
    Answers("OnProgressTweenComplete", &VIPBarDisplay::OnProgressTweenComplete);
    Initialize();
}

void VIPBarDisplay::OnEnable() {
    // A bar that was initialized earlier compares against the level it last showed, so levels
    // gained while it was hidden still climb.
    if (initialized) {
        Refresh();
    } else {
        Initialize();
    }
}

void VIPBarDisplay::Initialize() {
    // Called from several places, and only the first call counts. A second pass would overwrite
    // vipLevelPrevious with the current level and lose a climb still to be shown.
    if (initialized) return;
    vipLevelPrevious = GetVIPLevel();
    vipLevelValue = vipLevelPrevious;
    if (progressSlider) progressSlider->SetSlider(GetVIPProgress());
    SetText(vipLevel, std::to_string(vipLevelValue));
    SetText(vipProgressLabel, GetVIPProgressInfo());
    initialized = true;
}

void VIPBarDisplay::Refresh() {
    const std::int32_t current = GetVIPLevel();
    // Levels gained since the bar last caught up: from 3 to 5 gives 2. A lower level gives 0
    // rather than a negative count.
    const std::int32_t ups = std::max(current - vipLevelPrevious, 0);
    if (VipHandler::IsMaxLevel()) {
        SetText(vipLevel, std::to_string(current));
        if (progressSlider) progressSlider->SetSliderValue(GetVIPProgress(), ups, &gameObject());
        SetText(vipProgressLabel, "MAXIMUM VIP!");
        return;
    }
    // The label starts at the old level and OnMaxUpReached adds one for each level reached, so a
    // gain from 3 to 5 reads 3, 4, 5.
    vipLevelValue = vipLevelPrevious;
    SetText(vipLevel, std::to_string(vipLevelValue));
    if (progressSlider) progressSlider->SetSliderValue(GetVIPProgress(), ups, &gameObject());
    SetText(vipProgressLabel, GetVIPProgressInfo());
    PostUpdateVIPStats();
    // Moved on last, because both the count of levels gained and the starting label are taken from
    // the old value.
    vipLevelPrevious = current;
}

std::int32_t VIPBarDisplay::GetVIPLevel() {
    // Passing -1 asks for the player's own standing; UpdateVipWithPackage passes a points total
    // instead to ask about another one.
    return VipHandler::GetVIPLevel(-1);
}

float VIPBarDisplay::GetVIPProgress() {
    return VipHandler::GetLevelProgressPercent(-1);
}

std::string VIPBarDisplay::GetVIPProgressInfo() const {
    // Either the points within the level, such as "250 / 1000", or the plain total.
    if (showLevelSpecificProgress) {
        return std::to_string(VipHandler::GetPointsEarnedThisLevel(-1)) + " / " +
               std::to_string(VipHandler::GetTotalPointsToEarnThisLevel(-1));
    }
    return std::to_string(VipHandler::TotalPlayerPoints());
}

void VIPBarDisplay::PostUpdateVIPStats() {
    if (!PostUpdateVIPStatsNotifications) return;
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    if (center == nullptr) return;
    auto data = std::make_shared<Hashtable>();
    // Carries the level the label shows at this moment, not the final one, so a listener advances
    // in step with the bar. It must stay a 32-bit integer, the type UpdateVIPStats asks for.
    data->Set("previousLevel", vipLevelValue);
    center->PostNotification(Self(), notification::UpdateVIPStats, std::move(data));
}

float VIPBarDisplay::GetDisplayedPercent() const {
    // Reads the UISlider that Fill puts on the same object, so this is the share on screen now,
    // even in the middle of a climb. Without a slider it is 0.
    const auto* slider =
        progressSlider ? progressSlider->GetComponent<engine::ui::UISlider>() : nullptr;
    return slider != nullptr ? slider->value() : 0.0f;
}

void VIPBarDisplay::ShowSlider(bool shown) {
    if (progressSlider) progressSlider->gameObject().SetActive(shown);
}

void VIPBarDisplay::UpdatePlayerVIPBar() {
    Refresh();
}

void VIPBarDisplay::OnMaxUpReached() {
    Show(vipLevelUpGlow, true);
    // Stops at the top level: with a maximum of 20, 19 becomes 20 and 20 stays.
    if (vipLevelValue <= VipHandler::GetMaxVIPLevel() - 1) ++vipLevelValue;
    SetText(vipLevel, std::to_string(vipLevelValue));
    PostUpdateVIPStats();
    // The preview on the same object clears once the bar starts climbing.
    if (VipBarDisplayPreview* preview = GetComponent<VipBarDisplayPreview>())
        preview->OnMaxUpReached();
}

void VIPBarDisplay::OnProgressTweenComplete() {
    // Settles the label on the real level. This matters when the level fell, since Refresh then
    // starts from the old number and no step corrects it.
    SetText(vipLevel, std::to_string(GetVIPLevel()));
}

// ---- the preview ----

void VipBarDisplayPreview::Awake() {
    if (!barDisplay) barDisplay = GetComponent<VIPBarDisplay>();
    // The normal colours are taken here, before a preview tints the labels. Until captured_ is
    // set, LocalReset leaves the colours alone, so it cannot paint default values over them.
    if (barDisplay && barDisplay->vipLevel) {
        vipLevelLabelColor = barDisplay->vipLevel->color();
        vipLevelLabelEffectColor = barDisplay->vipLevel->effectColor();
    }
    if (barDisplay && barDisplay->vipProgressLabel)
        vipProgressLabelColor = barDisplay->vipProgressLabel->color();
    captured_ = true;
    Answers("ResetBar", &VipBarDisplayPreview::ResetBar);
}

void VipBarDisplayPreview::Start() {
    // Only a bar that follows the store's selection listens; the status window's preview is driven
    // directly by Setup.
    if (previewSelection)
        ObserveNotification(*this, notification::UpdateVipPreview,
                            &VipBarDisplayPreview::UpdateVipPreview);
}

void VipBarDisplayPreview::OnDisable() {
    LocalReset();
    // LocalReset restores colours and hides the overlays but not the texts; this refresh replaces
    // the previewed level and points.
    if (!previewSelection && barDisplay) barDisplay->Refresh();
}

void VipBarDisplayPreview::Initialize() {
    // The bar comes first so its starting level is recorded; Init then puts the preview fill at
    // the player's present progress.
    if (barDisplay) barDisplay->Initialize();
    Init();
}

void VipBarDisplayPreview::Init() {
    if (previewProgressSlider)
        previewProgressSlider->SetSlider(VipHandler::GetLevelProgressPercent(-1));
}

void VipBarDisplayPreview::UpdateVipPreview() {
    // The notification carries no package, so it is read from the previewer's state; nothing
    // happens before a first selection.
    if (const auto& pack = VipPreviewer::LastSelectedPack()) UpdateVipWithPackage(*pack, false);
}

// Shows another standing on the bar. For a package not yet bought it is the one after the
// purchase, and it reverts after previewSeconds. For one already bought it is the one before the
// purchase, from which the bar then climbs, and no timer is started.
void VipBarDisplayPreview::UpdateVipWithPackage(const PurchaseModel& package, bool wasPurchased) {
    if (!barDisplay) return;
    std::int32_t points = 0;
    std::int32_t level = 0;
    std::int32_t gain = 0;
    if (!wasPurchased) {
        // Stops the timer of the package selected before, which would otherwise end this preview
        // early. ResetBar then takes the old preview off and must run before the new texts are
        // set, because its Refresh rewrites them.
        CancelInvoke();
        ResetBar();
        points = VipHandler::HypothesizeTotalVIPPointsFromPurchase(package);
        level = VipHandler::GetVIPLevel(points);
        // The number of levels the package would lift the player; from one upwards the level label
        // changes colour and the preview glow lights.
        gain = level - VipHandler::GetVIPLevel(-1);
        if (barDisplay->vipLevel) {
            barDisplay->vipLevel->SetColor(gain >= 1 ? textPreviewColor : vipLevelLabelColor);
            barDisplay->vipLevel->SetEffectColor(gain >= 1 ? textEffectPreviewColor
                                                           : vipLevelLabelEffectColor);
        }
        Show(previewVipLevelUpGlow, gain >= 1);
        Invoke("ResetBar", previewSeconds);
    } else {
        // With 1500 points now and 400 from the purchase, the bar starts at 1100. The floor of 0
        // covers a contribution larger than the present total.
        points = std::max(VipHandler::TotalPlayerPoints() - package.VipContribution, 0);
        level = package.VipLevel;
    }
    const float share = LevelShare(points, level);
    if (previewProgressSlider) {
        previewProgressSlider->gameObject().SetActive(true);
        previewProgressSlider->SetSlider(share);
    }
    // The preview fill lies behind the bar, so it shows only where it is longer. From 0.5 to 0.7
    // the extra strip is visible and both stay. If the package gains a level and ends at 0.2, a
    // bar at 0.8 would cover it, so the bar is hidden.
    barDisplay->ShowSlider(!(gain > 0 || share < barDisplay->GetDisplayedPercent()));
    SetText(barDisplay->vipLevel, std::to_string(level));
    if (barDisplay->vipProgressLabel) {
        barDisplay->vipProgressLabel->SetColor(textPreviewColor);
        // Always the plain total, even on a bar that normally shows points within the level; the
        // next Refresh brings the usual text back.
        barDisplay->vipProgressLabel->SetText(std::to_string(points));
    }
    if (additionalPointsLabel) {
        additionalPointsLabel->gameObject().SetActive(true);
        additionalPointsLabel->SetText(FormatIndexed(
            "+ {0} VIP pts",
            {std::to_string(std::abs(std::int64_t{VipHandler::TotalPlayerPoints()} - points))}));
    }
}

// Ends a preview completely. It is called directly before a new preview and by name from the
// timer, so the name in Invoke must match the one given to Answers. The bar is shown again because
// a preview may have hidden it, and Refresh restores its texts.
void VipBarDisplayPreview::ResetBar() {
    LocalReset();
    if (barDisplay) {
        barDisplay->ShowSlider(true);
        barDisplay->Refresh();
    }
}

void VipBarDisplayPreview::LocalReset() {
    if (previewProgressSlider) previewProgressSlider->gameObject().SetActive(false);
    // Takes off the tint and the overlays only. Level and points texts stay as previewed until the
    // bar is refreshed, so callers that need them back do that too.
    if (captured_ && barDisplay) {
        if (barDisplay->vipLevel) {
            barDisplay->vipLevel->SetColor(vipLevelLabelColor);
            barDisplay->vipLevel->SetEffectColor(vipLevelLabelEffectColor);
        }
        if (barDisplay->vipProgressLabel)
            barDisplay->vipProgressLabel->SetColor(vipProgressLabelColor);
    }
    Show(previewVipLevelUpGlow, false);
    if (additionalPointsLabel) additionalPointsLabel->gameObject().SetActive(false);
}

void VipBarDisplayPreview::OnMaxUpReached() {
    // On the status window the preview has done its work once the bar reaches a level. The store's
    // preview is left to its timer or the next selection.
    if (!previewSelection) LocalReset();
}

// ---- the previewer ----

void VipPreviewer::NewPackSelected(const PurchaseModel& pack) {
    // Stored before the notification goes out, because UpdateVipPreview reads the package back
    // from here.
    engine::EngineState<PreviewerState>().selectedPack = pack;
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, notification::UpdateVipPreview);
    }
}

// A reference into the engine's state: it shows the newer package after the next selection, and
// the end of a preview does not empty it.
const std::optional<PurchaseModel>& VipPreviewer::LastSelectedPack() {
    return engine::EngineState<PreviewerState>().selectedPack;
}

// ---- the status window ----

void VipStatusWindow::Awake() {
    // Records the bar's starting level and places both fills before Setup moves them back to the
    // time of the purchase.
    if (lastPurchaseDisplayPreview) lastPurchaseDisplayPreview->Initialize();
    ObserveNotification(*this, notification::UpdateVIPStats, &VipStatusWindow::UpdateVIPStats);
}

void VipStatusWindow::Setup(const PurchaseModel& lastPurchase) {
    RefreshStats(&lastPurchase);
    // The bar starts from where the purchase found it, so it climbs when the window opens.
    if (VIPBarDisplay* bar =
            lastPurchaseDisplayPreview ? lastPurchaseDisplayPreview->barDisplay.Get() : nullptr) {
        // Must come before the next line: if this were the first Initialize, it would set
        // vipLevelPrevious to the current level and undo the value written there.
        bar->Initialize();
        // The next Refresh counts levels from here: bought at level 3 and now at 5, the bar climbs
        // two.
        bar->vipLevelPrevious = lastPurchase.VipLevel;
        const std::int32_t before =
            std::max(VipHandler::TotalPlayerPoints() - lastPurchase.VipContribution, 0);
        // Set before the preview is updated, which compares its own share with the displayed one.
        // Both come from the same points and level, so the bar is not hidden.
        if (bar->progressSlider)
            bar->progressSlider->SetSlider(LevelShare(before, lastPurchase.VipLevel));
    }
    if (lastPurchaseDisplayPreview)
        lastPurchaseDisplayPreview->UpdateVipWithPackage(lastPurchase, true);
    // The perks start at the level of the purchase too; UpdateVIPStats advances them as the bar
    // climbs.
    DisplayStatsByLevel(lastPurchase.VipLevel);
}

void VipStatusWindow::RefreshStats(const PurchaseModel* lastPurchase) {
    // Without a purchase, or with one that earned no points, the label is hidden rather than
    // showing +0.
    const bool gained = lastPurchase != nullptr && lastPurchase->VipContribution > 0;
    if (!vipPointsGainedRecentlyLabel) return;
    vipPointsGainedRecentlyLabel->gameObject().SetActive(gained);
    if (gained) {
        vipPointsGainedRecentlyLabel->SetText(LocalizedText("vip_pts_lower", "VIP points") + "\n+" +
                                              std::to_string(lastPurchase->VipContribution));
    }
}

void VipStatusWindow::UpdateVIPStats(const Notification& notification) {
    // A notification without data, or without a level of the expected type, leaves the perks as
    // they are.
    if (notification.data == nullptr) return;
    if (const auto* level = notification.data->Get<std::int32_t>("previousLevel"))
        DisplayStatsByLevel(*level);
}

void VipStatusWindow::DisplayStatsByLevel(std::int32_t level) {
    // These three come as fractions and go through Percent; the club points are a plain number.
    SetText(purchasePercentLabel, Percent(VipHandler::GetPurchasePercentByLevel(level)));
    SetText(loginBonusPercentLabel, Percent(VipHandler::GetLoginBonusPercentByLevel(level)));
    SetText(vipPointsPercentLabel, Percent(VipHandler::GetVipPercentByLevel(level)));
    SetText(freeClubPointsLabel, std::to_string(VipHandler::GetClubPointsByLevel(level)));
}

void VipStatusWindow::Close() {
    gameObject().SetActive(false);
}

// ---- the help window ----

void VipHelpLevelPlate::RefreshStatsForLevel(std::int32_t level) {
    SetText(vipLevelLabel, std::to_string(level));
    // Levels count from 1 and table rows from 0. The values read by row are already percentages,
    // so they are printed without the scaling that Percent does.
    const std::int32_t row = level - 1;
    SetText(purchasePercentLabel,
            fmt::format("+{}%", VipHandler::GetVIPPurchasePercentByIndex(row)));
    SetText(loginBonusPercentLabel,
            fmt::format("+{}%", VipHandler::GetLoginBonusPercentByIndex(row)));
    SetText(vipPointsPercentLabel, fmt::format("+{}%", VipHandler::GetVipPercentByIndex(row)));
    SetText(freeClubPointsLabel, std::to_string(VipHandler::GetClubPointsByIndex(row)));
}

void VipHelpWindow::Init() {
    for (std::size_t k = 0; k < vipPlates.size(); ++k) {
        // The position decides the level: the first plate shows level 1. An empty slot is skipped
        // without shifting the plates after it.
        if (VipHelpLevelPlate* plate = vipPlates[k].Get())
            plate->RefreshStatsForLevel(static_cast<std::int32_t>(k) + 1);
    }
}

// ---- the status window's template ----

namespace {

constexpr Vec2 kSize{1000, 700};
constexpr Color kFrameColour{0.18F, 0.1F, 0.3F, 1};
constexpr Color kTitleColour{1, 0.85F, 0.35F, 1};
constexpr Color kBarBack{0.08F, 0.05F, 0.14F, 1};
constexpr Color kBarFill{0.75F, 0.45F, 1, 1};
constexpr Color kPreviewFill{0.45F, 0.3F, 0.6F, 1};
constexpr Color kGlow{0.55F, 0.3F, 0.75F, 1};
constexpr Color kMuted{0.8F, 0.75F, 0.95F, 1};

// Puts the sprite, its UISlider and the SmoothUISlider on one object. GetDisplayedPercent looks
// for the UISlider beside the smooth one, and ShowSlider hides all three by switching off that
// object.
SmoothUISlider& Fill(GameObject& parent, const char* name, Color colour, int depth) {
    // Four pixels smaller on each side than the 604 by 44 backing that AddVipBar draws at the same
    // centre.
    auto& fill = windows::AddSprite(parent, name, {60, 0, 0}, {596, 36}, colour, depth);
    fill.SetType(engine::ui::UISprite::Type::Filled);
    fill.SetFillDirection(engine::ui::FillDirection::Horizontal);
    auto& slider = fill.gameObject().AddComponent<engine::ui::UISlider>();
    slider.foreground = &fill.gameObject();
    auto& smooth = fill.gameObject().AddComponent<SmoothUISlider>();
    smooth.sliderTime = 1.2F;
    smooth.minimumTime = 0.6F;
    return smooth;
}

// Adds one row, a caption on the left and a value on the right, and returns the value label for
// the window to fill later.
engine::ui::UILabel& Perk(GameObject& root, const char* name, float y, const std::string& caption) {
    windows::AddLabel(root, std::string(name) + "Caption", {-150, y, 0}, 32, 460).SetText(caption);
    auto& value = windows::AddLabel(root, name, {250, y, 0}, 36, 200);
    value.SetColor(kTitleColour);
    return value;
}

// A level-up glow: it lights for a moment each time the bar reaches a level, then goes out.
class GlowFlash : public engine::Cloneable<GlowFlash, engine::Behaviour> {
public:
    static constexpr double kSeconds = 0.6;

protected:
    void Awake() override { Answers("GoOut", &GlowFlash::GoOut); }
    // The timer starts on each enable, so GoOut has to switch the object off; only then does the
    // next Show count as an enable and light it again.
    void OnEnable() override { Invoke("GoOut", kSeconds); }

private:
    void GoOut() { gameObject().SetActive(false); }
};

// The bar with its preview overlay: the level, the progress and the previewed progress behind it.
VipBarDisplayPreview& AddVipBar(GameObject& parent, engine::ui::Vec3 position,
                                bool previewSelection) {
    GameObject& barObject = windows::AddChild(parent, "VipBar", position);
    windows::AddSprite(barObject, "Back", {60, 0, 0}, {604, 44}, kBarBack, 1);
    auto& bar = barObject.AddComponent<VIPBarDisplay>();
    windows::AddLabel(barObject, "LevelCaption", {-370, 0, 0}, 30, 200)
        .SetText(LocalizedText("viplevel", "Level"));
    bar.vipLevel = windows::AddLabel(barObject, "Level", {-270, 0, 0}, 40, 100, 4);
    bar.vipLevel->SetColor(kTitleColour);
    bar.vipProgressLabel = windows::AddLabel(barObject, "Progress", {60, 0, 0}, 26, 500, 5);
    // Depths decide what covers what: backing 1, preview fill and glow 2, this fill 3, level 4,
    // progress text 5.
    bar.progressSlider = Fill(barObject, "Fill", kBarFill, 3);
    bar.showLevelSpecificProgress = true;
    auto& glow = windows::AddSprite(barObject, "LevelUpGlow", {-270, 0, 0}, {60, 60}, kGlow, 2);
    glow.gameObject().AddComponent<GlowFlash>();
    glow.gameObject().SetActive(false);
    bar.vipLevelUpGlow = glow.gameObject();

    // Added after the bar's labels exist and have their colours, since the preview's Awake records
    // those colours as the normal ones.
    auto& preview = barObject.AddComponent<VipBarDisplayPreview>();
    preview.barDisplay = bar;
    preview.previewSelection = previewSelection;
    preview.textPreviewColor = kMuted;
    preview.textEffectPreviewColor = kMuted;
    preview.previewProgressSlider = Fill(barObject, "PreviewFill", kPreviewFill, 2);
    return preview;
}

void BuildVipStatusWindow(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kSize, kFrameColour);
    auto& title = windows::AddLabel(root, "Title", {0, kSize.y / 2 - 55, 0}, 50, 800);
    title.SetColor(kTitleColour);
    title.SetText(LocalizedText("vip_status", "VIP Status"));

    auto& preview = AddVipBar(root, {0, 105, 0}, false);
    // Makes this bar post its level at each step, which is what moves the perks below it.
    preview.barDisplay->PostUpdateVIPStatsNotifications = true;

    auto& window = root.AddComponent<VipStatusWindow>();
    window.lastPurchaseDisplayPreview = preview;
    window.vipPointsGainedRecentlyLabel =
        windows::AddLabel(root, "PointsGained", {0, 195, 0}, 30, 600);
    window.vipPointsGainedRecentlyLabel->SetColor(kMuted);
    window.purchasePercentLabel =
        Perk(root, "PurchasePercent", 15, LocalizedText("vip_purchase_bonus", "Purchase bonus"));
    window.loginBonusPercentLabel =
        Perk(root, "LoginPercent", -50, LocalizedText("vip_login_bonus", "Login bonus"));
    window.vipPointsPercentLabel =
        Perk(root, "PointsPercent", -115, LocalizedText("vip_points_bonus", "VIP points bonus"));
    window.freeClubPointsLabel =
        Perk(root, "ClubPoints", -180, LocalizedText("vip_club_points", "Free club points"));
    // The button keeps a checked reference, not a pointer, so a click after the window is gone
    // does nothing.
    const engine::Ref<VipStatusWindow> self(window);
    windows::AddButton(root, "CloseButton", {0, -280, 0}, {320, 90},
                       LocalizedText("continue", "Continue"), [self] {
                           if (self) self->Close();
                       });
}

// The store's bar: a selected package previews over it; its help button opens the help window.
void BuildStoreVipBar(GameObject& root) {
    engine::ui::Transform::Of(root);
    auto& preview = AddVipBar(root, {}, true);
    GameObject& barObject = preview.gameObject();
    auto& points = windows::AddLabel(barObject, "AdditionalPoints", {60, 42, 0}, 24, 500, 5);
    points.SetColor(kTitleColour);
    // Hidden until UpdateVipWithPackage has a difference to show; LocalReset hides it again.
    points.gameObject().SetActive(false);
    preview.additionalPointsLabel = points;
    auto& glow =
        windows::AddSprite(barObject, "PreviewGlow", {-270, 0, 0}, {72, 72}, kTitleColour, 2);
    // This glow has no GlowFlash, so it stays lit for as long as the preview lasts.
    glow.gameObject().SetActive(false);
    preview.previewVipLevelUpGlow = glow.gameObject();
    // Shown only while a package is previewed.
    preview.previewProgressSlider->gameObject().SetActive(false);
    auto& help = windows::AddButton(
        barObject, "VipHelpButton", {410, 0, 0}, {60, 60}, "?", [] {}, 4);
    preview.barDisplay->helpButton = help.gameObject().Parent();
}

constexpr Vec2 kHelpSize{1700, 960};
constexpr Vec2 kPlateSize{316, 152};
constexpr int kHelpColumns = 5;

void BuildVipHelpPlate(GameObject& root) {
    engine::ui::Transform::Of(root);
    auto& plate = root.AddComponent<VipHelpLevelPlate>();
    windows::AddSprite(root, "Plate", {}, kPlateSize, kBarBack, 1);
    windows::AddLabel(root, "LevelCaption", {-30, 52, 0}, 26, 140, 2)
        .SetText(LocalizedText("viplevel", "Level"));
    plate.vipLevelLabel = windows::AddLabel(root, "Level", {60, 52, 0}, 30, 80, 2);
    plate.vipLevelLabel->SetColor(kTitleColour);
    // Adds one caption and value pair and returns the value label. It holds root by reference,
    // which is fine because it is used only within this call.
    const auto row = [&root](const char* name, float y,
                             const std::string& caption) -> engine::ui::UILabel& {
        windows::AddLabel(root, std::string(name) + "Caption", {-60, y, 0}, 20, 170, 2)
            .SetText(caption);
        auto& value = windows::AddLabel(root, name, {95, y, 0}, 22, 110, 2);
        value.SetColor(kMuted);
        return value;
    };
    plate.purchasePercentLabel =
        row("PurchasePercent", 18, LocalizedText("vip_purchase_bonus", "Purchase bonus"));
    plate.loginBonusPercentLabel =
        row("LoginPercent", -10, LocalizedText("vip_login_bonus", "Login bonus"));
    plate.vipPointsPercentLabel =
        row("PointsPercent", -38, LocalizedText("vip_points_bonus", "VIP points bonus"));
    plate.freeClubPointsLabel =
        row("ClubPoints", -64, LocalizedText("vip_club_points", "Free club points"));
}

void BuildVipHelpWindow(GameObject& root) {
    windows::MakeWindowRoot(root);
    windows::AddSprite(root, "Frame", {}, kHelpSize, kFrameColour);
    auto& title = windows::AddLabel(root, "Title", {0, kHelpSize.y / 2 - 50, 0}, 46, 900);
    title.SetColor(kTitleColour);
    title.SetText(LocalizedText("vip_program", "VIP Program"));
    windows::AddLabel(root, "Legend", {0, kHelpSize.y / 2 - 100, 0}, 26, 1500)
        .SetText(LocalizedText("vip_help_legend",
                               "Every purchase earns VIP points; each level raises your bonuses"));
    auto& window = root.AddComponent<VipHelpWindow>();
    const std::int32_t levels = VipHandler::GetMaxVIPLevel();
    // Centres the columns: five plates 328 apart span 1312 between the outer centres, so the first
    // lies at -656.
    const float left = -(kHelpColumns - 1) * (kPlateSize.x + 12) / 2;
    for (std::int32_t k = 0; k < levels; ++k) {
        // Fills row by row: k 7 is level 8, column 2, row 1, at x 0 and y 98. Five rows fit the
        // frame; a sixth would be centred at -550, below its lower edge at -480.
        const std::int32_t column = k % kHelpColumns;
        const std::int32_t row = k / kHelpColumns;
        const float x = left + static_cast<float>(column) * (kPlateSize.x + 12);
        const float y = kHelpSize.y / 2 - 220 - static_cast<float>(row) * (kPlateSize.y + 10);
        GameObject& plate = windows::AddChild(root, fmt::format("Plate{}", k + 1), {x, y, 0});
        BuildVipHelpPlate(plate);
        // Added in level order, which VipHelpWindow::Init relies on to number the plates.
        window.vipPlates.emplace_back(plate.GetComponent<VipHelpLevelPlate>());
    }
    const engine::Ref<GameObject> self(root);
    windows::AddButton(root, "CloseButton", {kHelpSize.x / 2 - 60, kHelpSize.y / 2 - 55, 0},
                       {80, 80}, "X", [self] {
                           if (self) self->SetActive(false);
                       });
}

}  // namespace

// The builders are local to this code, so these two functions are the way to reach them; each must
// run before its window or template is asked for.
void RegisterVipStatusWindow() {
    RegisterWindowClass<VipStatusWindow>(BuildVipStatusWindow);
}

void RegisterVipStoreTemplates() {
    engine::RegisterTemplate(kStoreVipBarTemplate, BuildStoreVipBar);
    engine::RegisterTemplate(kVipHelpWindowTemplate, BuildVipHelpWindow);
}

}  // namespace zentorra
