/*
 * Runs one machine tile of the lobby: its look, its lock, its download and the launch into the
 * machine. Setup fills the widgets from the level definition, and HandleLock works out the locked,
 * coming-soon or open look each time the player's data or the bundle changes. A tap passes through
 * OnPress, OnDrag and OnClick, which either shakes the lock or goes on to LaunchLevel; a
 * tournament entry calls LaunchLevel directly. One loading flag is shared by the tiles, so a tap
 * during a launch is refused.
 */
#include "lobby/menus/ButtonLevelLoader.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/core/TextFormat.h"
#include "app/player/Player.h"
#include "app/player/PlayerProperties.h"
#include "app/player/PlayerScore.h"
#include "app/tracking/Events.h"
#include "app/tracking/TrackerManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UITweens.h"
#include "lobby/LevelManager.h"
#include "lobby/catalogue/LoadRemoteAsset.h"
#include "lobby/menus/HighRollerManager.h"
#include "lobby/menus/UnlockLocationDialog.h"
#include "slots/engine/BrevantoGame.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/carousel/UICarousel.h"
#include "ui/screen/CameraManager.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

using engine::ui::Color;
using engine::ui::Transform;

constexpr const char* kUiSoundGroup = "UI";
constexpr float kCloseViewSeconds = 0.3f;
constexpr int kFlyingLogoDepth = 256;
constexpr float kLaunchGrowth = 1.33f;
constexpr float kLaunchGrowSeconds = 0.25f;
constexpr float kPushSeconds = 0.85f;  // of the launch's delay
constexpr float kPushFadeSeconds = 0.7f;
// Delay in seconds per unit of distance: a tile 500 units away starts moving half a second later.
constexpr float kPushDelayPerUnit = 1.0f / 1000;

constexpr float kSpinningSpeed = 5;  // degrees per second of the wheel still counted as turning

// Kept in the engine's state rather than in a tile, so that the tiles read and write one flag.
struct TileState {
    bool levelIsLoading = false;
};

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class W>
void ShowWidget(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

// The carousel counts as moving while it is held, while its hinge tween is active, or while the
// wheel turns faster than the limit in either direction.
bool Spinning(const UICarousel& carousel) {
    if (carousel.isDragging) return true;
    if (carousel.hingeTween && carousel.hingeTween->IsActiveAndEnabled()) return true;
    return carousel.hingeJoint && std::abs(carousel.hingeJoint->angularVelocity()) > kSpinningSpeed;
}

// A fixed sequence of offsets in [-1, 1]: the shake looks random and a test sees the same one.
float Jitter(std::uint32_t step, std::uint32_t axis) {
    // Unsigned arithmetic wraps on overflow, so large steps are well defined. The remainder is 0
    // to 2000, which maps to -1 to 1: step 1 on axis 0 leaves 1207 and gives about 0.207.
    const std::uint32_t mixed = (step * 2654435761U) ^ (axis * 40503U);
    return static_cast<float>(mixed % 2001U) / 1000.0f - 1.0f;
}

void SetClickable(engine::GameObject& object, bool clickable) {
    if (auto* collider = object.GetComponent<engine::ui::BoxCollider>()) {
        collider->SetEnabled(clickable);
    }
}

}  // namespace

bool ButtonLevelLoader::levelIsLoading() {
    return engine::EngineState<TileState>().levelIsLoading;
}

void ButtonLevelLoader::SetLevelIsLoading(bool loading) {
    engine::EngineState<TileState>().levelIsLoading = loading;
}

// Prices below the threshold keep two decimals, the rest are written whole with thousands
// separators. With a threshold of 1, 0.25 gives "0.25", 1 gives "1" and 1500 gives "1,500". A
// price that cannot be converted counts as 0, and such a threshold as 1.
std::string ButtonLevelLoader::PriceText(float price, float hideDecimalsInPriceIfAbove) {
    const engine::Decimal value = engine::Decimal::FromFloat(price).value_or(engine::Decimal());
    const engine::Decimal threshold =
        engine::Decimal::FromFloat(hideDecimalsInPriceIfAbove).value_or(engine::Decimal(1));
    return value < threshold ? value.Format("0.00") : value.Format("#,##0");
}

void ButtonLevelLoader::Awake() {
    // The flag lives longer than the tiles, so a newly made tile clears what an earlier launch
    // left set; otherwise OnClick would go on refusing taps.
    SetLevelIsLoading(false);
    if (!levelManager) levelManager = engine::FindObjectOfType<LevelManager>();
    if (!menuCarousel) menuCarousel = engine::FindObjectOfType<UICarousel>();
    // The lock's resting place, taken before any shake moves it; ShakeLock and Update measure from
    // it.
    if (lockRoot) lockOriginalRootPosition = Transform::Of(*lockRoot).localPosition();
    Answers("OnPress", &ButtonLevelLoader::OnPress);
    Answers("OnDrag", &ButtonLevelLoader::OnDrag);
    Answers("OnClick", &ButtonLevelLoader::OnClick);
    Answers("ShowTotalWinnings", &ButtonLevelLoader::ShowTotalWinnings);
    Answers("OnHighRollerChange", &ButtonLevelLoader::OnHighRollerChange);
    ObserveNotification(*this, notification::OnDataReady, &ButtonLevelLoader::OnDataReady);
    ObserveNotification(*this, HighRollerManager::kOnHighRollerChange,
                        &ButtonLevelLoader::OnHighRollerChange);
}

// In high-roller mode every machine is entered at the one high-roller price, so the tile shows
// that instead of its own.
void ButtonLevelLoader::WritePrice() {
    if (!priceLabel || !levelDef) return;
    priceLabel->SetText(HighRollerManager::isEnabled()
                            ? kHighRollerPriceText
                            : PriceText(levelDef->price, hideDecimalsInPriceIfAbove));
}

void ButtonLevelLoader::OnHighRollerChange() {
    WritePrice();
}

void ButtonLevelLoader::OnEnable() {
    // Brings the lock up to date each time the tile is switched on. It does nothing while the tile
    // has no definition, or when its machine is download-only; Start and RefreshFromDownload
    // handle those.
    Initialize();
}

void ButtonLevelLoader::Start() {
    // Covers a tile that was given its definition without a Setup call; one made by the carousel
    // builder is already initialized here.
    if (!initialized && levelDef) Setup(levelDef, machineLevelIndex);
    if (stayDarkUntilUnlockTweensPlay) SetLogoColor(lockedColor);
    if (levelDef && levelDef->downloadOnly) DownloadMachine();
    HandleLock();
}

void ButtonLevelLoader::Update() {
    // A magnitude of zero means no shake is running, so an idle tile costs one test per frame.
    if (shakeMagnitude_ <= 0 || !lockRoot) return;
    Transform& lock = Transform::Of(*lockRoot);
    if (engine::Time::time() >= shakeEnds_) {
        // The last step puts the lock back exactly, since the offsets themselves do not end at
        // zero.
        lock.SetLocalPosition(lockOriginalRootPosition);
        shakeMagnitude_ = 0;
        return;
    }
    ++shakeStep_;
    // Offsets are added to the resting place, not to the current one, so they do not add up and
    // the lock cannot drift away. Depth is left alone.
    lock.SetLocalPosition({lockOriginalRootPosition.x + shakeMagnitude_ * Jitter(shakeStep_, 0),
                           lockOriginalRootPosition.y + shakeMagnitude_ * Jitter(shakeStep_, 1),
                           lockOriginalRootPosition.z});
}

void ButtonLevelLoader::Setup(std::shared_ptr<LevelDefinition> definition, std::int32_t index) {
    if (!definition) return;
    levelDef = std::move(definition);
    machineLevelIndex = index;
    // A repeated call swaps the definition and index but leaves the widgets as they are.
    // RefreshFromDownload counts on this and updates the lock itself afterwards.
    if (initialized) return;
    initialized = true;
    const LevelDefinition& d = *levelDef;
    unlockLevel = d.unlockLevel;
    // The logo is held as a general widget; only a text label can take the machine's name, and any
    // other kind keeps its look.
    if (auto* logo = dynamic_cast<engine::ui::UILabel*>(levelTexture.Get())) {
        logo->SetText(Localization::Localize(d.levelName, d.levelName));
    }
    if (reelsBG) reelsBG->SetColor(d.reelsBG);
    if (machineScreenSprite) machineScreenSprite->SetSpriteName("machine_" + d.levelName);
    WritePrice();
    if (priceBG)
        priceBG->SetColor({d.background.r, d.background.g, d.background.b, priceBG->color().a});
    // Brighter than the machine's background; it shows only in the burst of a launch.
    if (highlightGlow) {
        highlightGlow->SetColor(
            {d.background.r * 1.25f, d.background.g * 1.25f, d.background.b * 1.25f, 0});
    }
    Show(jackPot, d.progressiveJackPot);
    for (const auto& border : tileBorder) {
        if (border) border->SetSpriteName(d.levelName + "_tile");
    }
    InitLock();
}

// Prepares the lock's parts and can be called repeatedly. It also switches the total winnings off,
// so callers run HandleLock after it, not before: HandleLock shows the winnings again on an open
// tile, and the reverse order would leave them hidden.
void ButtonLevelLoader::InitLock() {
    if (!lockRoot) {
        if (engine::GameObject* tag = gameObject().FindChild("LockTag")) lockRoot = tag;
    }
    if (unlockLevelLabel) unlockLevelLabel->SetText(std::to_string(unlockLevel));
    if (totalWinningsRoot) {
        HideTotalWinnings();
        // The fade alone would leave the object active, so it is switched off at once;
        // ShowTotalWinnings switches it on again.
        totalWinningsRoot->SetActive(false);
    }
}

void ButtonLevelLoader::Initialize() {
    if (levelDef && !levelDef->downloadOnly) {
        InitLock();
        HandleLock();
    }
}

bool ButtonLevelLoader::HasDownloaded() const {
    return levelDef && LoadRemoteAsset::AssetLoaded(levelDef->levelName);
}

// Two separate reasons make a machine "coming soon": the level manager does not count it as
// available, or it is download-only and its bundle has not been loaded. A tile without a
// definition is not coming soon.
bool ButtonLevelLoader::IsComingSoon() const {
    if (!levelDef) return false;
    return !LevelManager::isMachineAvailable(*levelDef) ||
           (levelDef->downloadOnly && !HasDownloaded());
}

void ButtonLevelLoader::SetLogoColor(const Color& color) {
    if (levelTexture) levelTexture->SetColor(color);
}

// Derives the whole locked or open look from the current player, definition and download state, so
// it can be called whenever one of them changes. It does nothing before Setup has run.
void ButtonLevelLoader::HandleLock() {
    if (!initialized || !levelDef) return;
    const LevelDefinition& d = *levelDef;
    DebugLog("HandleLock()", true);
    const Player* player = App::Player();
    // With no player record the level test fails, and only a purchase can open the machine.
    const bool enoughLevel =
        (player != nullptr && player->level >= d.unlockLevel) || d.IsUnlockedByPurchase();
    bool isLocked = !enoughLevel;
    if (IsComingSoon()) {
        DebugLog("Coming Soon...");
        // Overrides the level: a player at level 12 still finds a machine with unlock level 10
        // locked while its bundle is missing.
        isLocked = true;
        HideTotalWinnings();
        Show(lockRoot, true);
        Show(levelNeededRoot, false);
        Show(newRoot, false);
        Show(comingSoonRoot, true);
        for (const auto& widget : colorizeSpritesWhenUnavailable) {
            if (widget) widget->SetColor(unAvailableColor);
        }
        SetLogoColor(
            {unAvailableColor.r * 0.5f, unAvailableColor.g * 0.5f, unAvailableColor.b * 0.5f, 1});
        if (d.releaseDate.empty()) {
            Show(comingSoonDateRoot, false);
        } else if (comingSoonDateLabel) {
            // The date is shown only while the definition is not available yet. Once that has
            // passed and just the bundle is awaited, the date is hidden.
            const bool dated = !d.IsAvailableRightNow();
            if (dated) comingSoonDateLabel->SetText(d.releaseDateTime.Format("M/d/yyyy"));
            Show(comingSoonDateRoot, dated);
        }
    } else {
        DebugLog("Not Coming Soon");
        Show(comingSoonRoot, false);
        Show(levelNeededRoot, true);
        // Only machines with a timed release can carry the "new" mark.
        const bool isNew = d.isTimedRelease && LevelManager::isMachineNew(d);
        if (isNew) DebugLog("Machine is [ffff66]new![-]");
        Show(newRoot, isNew);
        SetLogoColor({1, 1, 1, 1});
    }
    if (!enoughLevel) DebugLog("hasEnoughLevel:  False");
    DebugLog(fmt::format("isLocked: {}", isLocked ? "True" : "False"));
    if (isLocked) {
        locked = true;
        // Also hides the total winnings, which a locked tile does not show.
        InitLock();
        Show(lockRoot, true);
        SetLogoColor(lockedColor);
        DarkenSprite(true);
        ShowWidget(levelTitle, false);
    } else {
        locked = false;
        Show(lockRoot, false);
        ShowTotalWinnings();
        DarkenSprite(false);
        ShowWidget(levelTitle, true);
    }
    // Comes after both branches so that it wins over the white logo of an open tile; the logo then
    // stays dark until Reveal clears the flag.
    if (stayDarkUntilUnlockTweensPlay) SetLogoColor(lockedColor);
    Show(jackPot, d.progressiveJackPot);
}

// Needs a definition, which Start checks before calling. A bundle already loaded refreshes the
// tile at once; otherwise it is requested, and the tile is refreshed later through the download
// listener set by BLLCreator.
void ButtonLevelLoader::DownloadMachine() {
    DebugLog("DownloadMachine()", true);
    if (HasDownloaded()) {
        RefreshFromDownload();
        return;
    }
    if (LoadRemoteAsset* downloader = LoadRemoteAsset::Instance()) {
        downloader->ExecuteRequest(levelDef->levelName, levelDef->bundleVersion);
    }
    // Until the bundle arrives this shows the tile as coming soon.
    HandleLock();
}

void ButtonLevelLoader::RefreshFromDownload() {
    if (!levelDef) return;
    DebugLog("RefreshFromDownload()", true);
    // Done before the lock is worked out, because HandleLock uses the release date and
    // availability.
    levelDef->SetupTimeDate();
    // The notification is put off by a second, and skipped for a tile that is not active.
    if (levelDef->mustSendNotification && IsActiveAndEnabled()) {
        Invoke("SendNotification", &ButtonLevelLoader::SendNotification, 1);
    }
    Setup(levelDef, machineLevelIndex);
    InitLock();
    HandleLock();
    if (!levelDef->releaseDate.empty()) DebugLog("releaseDate: " + levelDef->releaseDate, true);
}

void ButtonLevelLoader::SendNotification() {
    if (levelDef) levelDef->SendNotification();
}

// The lock is worked out again from the player record as it now stands, with InitLock first so
// that an open tile ends with its winnings shown.
void ButtonLevelLoader::OnDataReady() {
    InitLock();
    HandleLock();
}

void ButtonLevelLoader::OnPress(bool pressed) {
    // Only the press resets the sum; the release leaves it in place for OnClick to judge.
    if (pressed) draggedAmountSincePressed = {};
}

// Adds signed steps, so the sum is the net movement: 30 to the right and 30 back count as no drag.
void ButtonLevelLoader::OnDrag(engine::ui::Vec2 delta) {
    draggedAmountSincePressed.x += delta.x;
    draggedAmountSincePressed.y += delta.y;
}

void ButtonLevelLoader::ShakeLock() {
    if (!lockRoot) return;
    // A tap during a shake starts again from the resting place. Update does the moving until
    // shakeEnds_.
    Transform::Of(*lockRoot).SetLocalPosition(lockOriginalRootPosition);
    shakeMagnitude_ = LockShakeMagnitude(lockedTest);
    shakeEnds_ = engine::Time::time() + kShakeSeconds;
}

// The checks run from the general to the particular: player record, launch in progress, moving
// carousel, drag, high-roller transition, then the tile's own lock. A tap stopped by an earlier
// check does not shake the lock.
void ButtonLevelLoader::OnClick() {
    if (App::Player() == nullptr) {
        engine::log::Error("No player record: the machine cannot be entered");
        return;
    }
    if (levelIsLoading()) {
        engine::log::Error(fmt::format(
            "A level is already loading, yet another ButtonLevelLoader OnClick has happened (2nd "
            "one is + {} ( {})",
            gameObject().Name(), GetLevelName()));
        return;
    }
    if (menuCarousel && Spinning(*menuCarousel)) return;
    // Straight-line distance of the drag: a movement of (3, 4) counts as 5. A distance equal to
    // the limit still passes as a tap.
    if (std::hypot(draggedAmountSincePressed.x, draggedAmountSincePressed.y) >
        accidentalDragMagnitude) {
        return;
    }
    if (HighRollerManager::isTransitioning()) return;
    if (locked) {
        ShakeLock();
        // Credits can lift the level's lock only: a machine still to come stays locked.
        if (unlockLocationDialog && !IsComingSoon()) {
            unlockLocationDialog->Open(levelDef->levelName, unlockLevel);
        }
        if (levelManager && levelManager->lockedMessage) {
            const std::string text = Localization::Localize("locked_until_level_6", "");
            levelManager->lockedMessage->SetText(
                ReplaceAll(text, "{0}", std::to_string(unlockLevel)));
            levelManager->lockedMessage->gameObject().SetActive(true);
        }
        // Raised after the shake, so this tap used the old count and the next one uses the new, up
        // to the cap.
        if (lockedTest < kMostLockTaps) ++lockedTest;
        return;
    }
    for (auto* tile : engine::FindObjectsOfType<ButtonLevelLoader>(true)) {
        SetClickable(tile->gameObject(), false);
    }
    engine::audio::SoundManager::Instance().PlayCapped(levelSelectSound, kUiSoundGroup);
    Show(backEffect, true);
    // Set before LaunchLevel, which clears it when the level is refused; set afterwards, it would
    // undo that.
    SetLevelIsLoading(true);
    LaunchLevel();
}

// The common end of a tap and a tournament entry. If there is no manager or it refuses the level,
// nothing is animated and the loading flag is cleared.
void ButtonLevelLoader::LaunchLevel() {
    clicked = true;
    LevelManager* manager = levelManager ? levelManager.Get() : LevelManager::Instance();
    if (manager == nullptr || !manager->SetCurrentLevel(GetLevelName(), true)) {
        SetLevelIsLoading(false);
        return;
    }
    manager->StartTransitionToLevel();
    // The time until the scene loads, which also sets the length of the animations started below.
    const float t = manager->loadLevelDelay;
    if (pushOthersAwayOnClick) pushOthersAway();
    FlyLogo(t);
    if (highlightGlow) {
        engine::GameObject& glow = highlightGlow->gameObject();
        const auto scale = Transform::Of(glow).localScale();
        auto& grow =
            engine::ui::TweenScale::Begin(glow, t, {scale.x * 5.4f, scale.y * 5.4f, scale.z});
        grow.method = engine::ui::UITweener::Method::EaseOut;
        // Setup left the glow at alpha 0, so it is made fully visible here and then fades out
        // while it grows.
        highlightGlow->SetAlpha(1);
        auto& fade = engine::ui::TweenAlpha::Begin(glow, t, 0);
        fade.from = 1;
        fade.method = engine::ui::UITweener::Method::EaseOut;
    }
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification({}, notification::OnLevelLoadingSoon);
    }
}

// A copy of the logo flies from the tile to the target over the launch's delay, above
// everything, while the scene fades out.
void ButtonLevelLoader::FlyLogo(float seconds) {
    auto* logo = dynamic_cast<engine::ui::UILabel*>(levelTexture.Get());
    // A logo that is not a text label, or a missing panel or target, means no flight; the launch
    // goes on without it.
    if (logo == nullptr || !logoTransformPanel || !logoTransformTweenTo) return;
    engine::GameObject& source = logo->gameObject();
    engine::GameObject& copy = engine::GameObject::Create(source.Name() + "_flying");
    // The copy first takes the logo's parent, position and scale, so that the later move to the
    // panel, which keeps its place, starts exactly over the original.
    copy.SetParent(source.Parent());
    Transform& place = Transform::Of(copy);
    place.SetLocalPosition(Transform::Of(source).localPosition());
    place.SetLocalScale(Transform::Of(source).localScale());
    if (!place.SetParentKeepingPlace(logoTransformPanel.Get())) {
        engine::log::Error("tweeningLogo is null");
        engine::Destroy(copy);
        return;
    }
    auto& label = copy.AddComponent<engine::ui::UILabel>();
    label.SetText(logo->text());
    label.SetColor({1, 1, 1, 1});
    label.SetDepth(kFlyingLogoDepth);
    // The tween drives a local position, so the target's place is converted into the panel's
    // space. The copy keeps its own depth coordinate.
    const engine::ui::Vec3 to =
        Transform::Of(*logoTransformPanel)
            .InverseTransformPoint(Transform::PositionOf(*logoTransformTweenTo));
    auto& flight =
        engine::ui::TweenPosition::Begin(copy, seconds, {to.x, to.y, place.localPosition().z});
    flight.method = engine::ui::UITweener::Method::EaseInOut;
    if (hideOriginalLogoOnTransition) source.SetActive(false);
}

// Moves the other tiles straight away from this one to twice their distance, with near tiles
// starting first. With this tile at x 100, another at 300 and a launch delay of 2 seconds, the
// other goes to 500 after 0.2 seconds, flying for 1.7 and fading for 1.4.
void ButtonLevelLoader::pushOthersAway() {
    engine::ui::UIWidget* logo = levelTexture.Get();
    if (logo == nullptr) {
        engine::log::Error(
            "No levelTexture, No levelSprite found. Escaping. Clicked levelDef name: " +
            GetLevelName());
    } else {
        const auto scale = Transform::Of(logo->gameObject()).localScale();
        engine::ui::TweenScale::Begin(logo->gameObject(), kLaunchGrowSeconds,
                                      {scale.x * kLaunchGrowth, scale.y * kLaunchGrowth, scale.z});
    }
    SetClickable(gameObject(), false);
    LevelManager* manager = levelManager ? levelManager.Get() : LevelManager::Instance();
    const float t = manager != nullptr ? manager->loadLevelDelay : 0;
    const engine::ui::Vec3 here = Transform::Of(gameObject()).localPosition();
    for (ButtonLevelLoader* other : engine::FindObjectsOfType<ButtonLevelLoader>(true)) {
        // Inactive tiles are in the search too; this tile and any already clicked are left where
        // they are.
        if (other == this || other->clicked) continue;
        if (!other->levelTexture) {
            engine::log::Error(other->gameObject().Name() + " has no logo: it stays in place");
            continue;
        }
        engine::GameObject& object = other->gameObject();
        const engine::ui::Vec3 at = Transform::Of(object).localPosition();
        const engine::ui::Vec3 offset{at.x - here.x, at.y - here.y, at.z - here.z};
        const float delay = std::hypot(offset.x, offset.y, offset.z) * kPushDelayPerUnit;
        // The fade below is started on the logo's object, so the lock is simply switched off.
        Show(other->lockRoot, false);
        auto& flight = engine::ui::TweenPosition::Begin(
            object, t * kPushSeconds, {at.x + offset.x, at.y + offset.y, at.z + offset.z});
        flight.method = engine::ui::UITweener::Method::EaseOut;
        flight.delay = delay;
        auto& fade = engine::ui::TweenAlpha::Begin(other->levelTexture->gameObject(),
                                                   t * kPushFadeSeconds, 0);
        fade.delay = delay;
        SetClickable(object, false);
    }
}

// Inactive tiles are searched too. When the carousel holds a machine twice, the first tile found
// is returned.
ButtonLevelLoader* ButtonLevelLoader::GetTournamentSlot(const std::string& levelName) {
    for (ButtonLevelLoader* tile : engine::FindObjectsOfType<ButtonLevelLoader>(true)) {
        if (tile->GetLevelName() == levelName) return tile;
    }
    return nullptr;
}

// Enters a machine for a tournament without going through OnClick, so the tile's lock and the drag
// and carousel checks do not apply here.
void ButtonLevelLoader::LaunchTournamentSlot(const std::string& levelName,
                                             const engine::Decimal& price, bool /*isFree*/) {
    ButtonLevelLoader* tile = GetTournamentSlot(levelName);
    // Returns before any credits are taken, so a name without a tile costs the player nothing.
    if (tile == nullptr) return;
    if (PlayerScore* score = PlayerScore::Instance()) score->RemoveCredits(price);
    engine::JsonObject data;
    data.Set("Amount", price);
    // The event name carries the price without its fraction, the data the full amount: 2500.75
    // gives a name ending in "2500".
    TrackerManager::Instance().track(
        fmt::format("{} {}", Events::TOURNAMENT_SPEND, price.Truncate().ToString()),
        std::move(data));
    if (Player* player = App::Player()) {
        PlayerProperties& properties = player->Properties();
        properties.LifetimeTournaments(properties.LifetimeTournaments() + 1);
    }
    if (CameraManager* cameras = CameraManager::Instance()) {
        if (engine::GameObject* view = cameras->CurrentlyActiveGameObject()) {
            cameras->EnableCamerasExcept(cameras->currentActiveCamera, kCloseViewSeconds, *view);
        }
    }
    // Both marks are set before the launch. ButtonBackToMenu clears tournamentMode on the way back
    // but leaves wasPlayingTournamentMode as it is.
    BrevantoGame::tournamentMode = true;
    BrevantoGame::wasPlayingTournamentMode = true;
    tile->LaunchLevel();
}

void ButtonLevelLoader::UnlockNow(double delay) {
    // An inactive tile gets no animation: it is unlocked at once, without the wait.
    if (!gameObject().ActiveInHierarchy()) {
        DebugLog("UnlockNow skipped: the tile is not active");
        locked = false;
        Show(lockRoot, false);
        return;
    }
    StartCoroutine(Reveal(delay));
}

// Waits, plays the unlock tweens and then switches the tile to its open look. Until the wait is
// over the tile stays locked, so a tap still shakes the lock.
engine::Routine ButtonLevelLoader::Reveal(double delay) {
    co_await engine::WaitForSeconds{delay};
    for (const auto& tween : unlockTweens) {
        if (!tween) continue;
        tween->gameObject().SetActive(true);
        tween->PlayForward();
    }
    if (levelTexture && stayDarkUntilUnlockTweensPlay) {
        DebugLog("Undarkening");
        SetLogoColor({1, 1, 1, 1});
        // Cleared so that a later HandleLock does not darken the logo again.
        stayDarkUntilUnlockTweensPlay = false;
    }
    locked = false;
    Show(lockRoot, false);
    DarkenSprite(false);
    ShowWidget(levelTitle, true);
    ShowTotalWinnings();
}

void ButtonLevelLoader::UnlockNowWithoutAnim() {
    // Without this the next HandleLock would paint the logo in the locked colour although the tile
    // is open.
    stayDarkUntilUnlockTweensPlay = false;
    Show(unlockedEffect, true);
    locked = false;
    ShowTotalWinnings();
}

void ButtonLevelLoader::ResetRevealAnimation() {
    SetLogoColor(lockedColor);
}

void ButtonLevelLoader::ShowTotalWinnings() {
    if (!levelDef) {
        engine::log::Error(gameObject().Name() + " has a null levelDef");
        return;
    }
    if (!totalWinningsRoot) return;
    // InitLock may have switched the object off, so it is activated before the fade to full
    // visibility starts.
    totalWinningsRoot->SetActive(true);
    auto& fade = engine::ui::TweenAlpha::Begin(*totalWinningsRoot, 0.25f, 1);
    fade.delay = 0;
}

// Only fades the winnings out; the object itself stays active unless InitLock switches it off.
void ButtonLevelLoader::HideTotalWinnings() {
    if (!totalWinningsRoot) return;
    auto& fade = engine::ui::TweenAlpha::Begin(*totalWinningsRoot, 0.25f, 0);
    fade.delay = 0;
}

void ButtonLevelLoader::DarkenSprite(bool darken) {
    for (const auto& widget : darkenSpritesOnLock) {
        if (!widget) continue;
        // Only the colour is changed; each widget keeps its own transparency. Lifting the darkness
        // sets plain white, not an earlier tint.
        const float alpha = widget->color().a;
        const Color tint = darken ? unAvailableColor : Color{1, 1, 1, 1};
        widget->SetColor({tint.r, tint.g, tint.b, alpha});
    }
}

void ButtonLevelLoader::DebugLog(const std::string& message, bool bold) {
    // Emphasis is written as colour marks around the text. The oldest lines are dropped once there
    // are more than kDebugLines, so the log stays bounded.
    debugLog_.push_back(bold ? "[ffffff]" + message + "[-]" : message);
    while (debugLog_.size() > kDebugLines) debugLog_.pop_front();
}

std::string ButtonLevelLoader::GetDebugLog() const {
    std::string text;
    for (const std::string& line : debugLog_) text += line + "\n";
    return text;
}

void ButtonLevelLoader::AttachToButtonDebugger(DebugView debugger) {
    debugger_ = std::move(debugger);
    // The view gets the log as it stands now. The lines that HandleLock adds next are not pushed
    // to it here, but GetDebugLog returns them.
    if (debugger_) debugger_(GetDebugLog());
    HandleLock();
}

}  // namespace zentorra
