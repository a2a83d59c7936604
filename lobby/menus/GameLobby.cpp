/*
 * Turns picture names into carousel items and taps into scene loads, and keeps the level bar
 * current. The creator writes each picture's name into a new item, and the item's Start parses
 * that name into the fields a tap later uses, so the name has to be in place by then. A tap either
 * opens the store or records the feature and loads the scene. The level bar works apart from this,
 * refreshing at start and on two notifications.
 */
#include "lobby/menus/GameLobby.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/App.h"
#include "app/core/NotificationCenter.h"
#include "app/core/NotificationNames.h"
#include "app/player/Economy.h"
#include "app/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIEventListener.h"
#include "progression/features/FeatureLocker.h"
#include "store/StoreController.h"
#include "ui/carousel/UICarousel.h"
#include "ui/carousel/UICarouselItems.h"

namespace zentorra {
namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, hence the unsigned char parameter for bytes
    // above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// --- LobbyItem ---

void LobbyItem::SetSprite(const std::string& name) {
    if (sprite) sprite->SetText(name);
}

void LobbyItem::SetCaption(const std::string& text) {
    if (caption) caption->SetText(text);
}

void LobbyItem::Start() {
    if (colliderObject) {
        // The handler belongs to the collider's object, which may be another than the item's, so
        // it holds a reference it can check instead of a bare this.
        const engine::Ref<LobbyItem> self(this);
        engine::ui::UIEventListener::Get(*colliderObject).onClick.Add([self](engine::GameObject&) {
            if (self) self->OnButtonClick();
        });
    }
    Parse();
}

void LobbyItem::Parse() {
    const std::string name = sprite ? sprite->text() : std::string();
    // "BlackjackTable-tournaments" splits at 14 into the scene "BlackjackTable" and the search
    // text "tournaments"; anything after a second dash is ignored. Without a dash, npos makes
    // substr take the whole name as the scene.
    const auto dash = name.find('-');
    sceneName = name.substr(0, dash);
    // Hiding the play button is what marks a store item: LaunchScene tests for it. The match on
    // "buy" is case-sensitive, unlike the feature search.
    if (name.find("buy") != std::string::npos && playButtonUI) playButtonUI->SetActive(false);
    // A feature set beforehand wins over the one in the name, and launchOption then stays as it
    // was set.
    if (!featureName.empty() && featureName != "NONE") return;
    if (dash == std::string::npos) return;
    const std::string rest = name.substr(dash + 1);
    featureName = FindFeature(rest.substr(0, rest.find('-')));
    if (!featureName.empty()) launchOption = true;
}

std::string LobbyItem::FindFeature(const std::string& subName) {
    const FeatureLocker* locker = FeatureLocker::Instance();
    // An empty search text would be found in every name and so pick the first feature, hence the
    // early return.
    if (locker == nullptr || subName.empty()) return {};
    const std::string wanted = Lower(subName);
    for (const auto& feature : locker->featureList) {
        if (Lower(feature.featureName).find(wanted) != std::string::npos)
            return feature.featureName;
    }
    return {};
}

void LobbyItem::OnButtonClick() {
    if (hasClicked) return;
    hasClicked = true;
    LaunchScene();
}

void LobbyItem::LaunchScene() {
    if (playButtonUI && !playButtonUI->ActiveSelf()) {
        if (StoreController* store = StoreController::GetInstance()) {
            store->View().OpenStore(Consumable::credits, "");
        }
        return;
    }
    engine::log::Info("[GameLobby] Attempting to load scene " + sceneName);
    // Checked before the feature is recorded, so a scene the build lacks leaves no pending launch
    // or changed preference behind.
    if (!engine::SceneManager::HasScene(sceneName)) {
        engine::log::Error("[GameLobby] The build has no scene " + sceneName + "; nothing loaded");
        return;
    }
    if (launchOption) {
        FeatureLocker::SetFeatureToLaunch(featureName);
        engine::Prefs::Current().SetString(kGameModeKey, featureName);
    }
    // Straight to the engine: the lobby's scene-switch wrapper is the slot product's.
    engine::SceneManager::LoadScene(sceneName);
}

// --- LobbyCreator ---

void LobbyCreator::Start() {
    const std::size_t n = include.size();
    if (n == 0) return;
    const std::size_t count = doubleItems ? 2 * n : n;
    // With doubleItems three pictures make six items, and i % n gives item 4 picture 1 again.
    // Captions may be fewer than pictures; the rest keep the template's text.
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* object = engine::Instantiate(itemTemplate, &gameObject());
        if (object == nullptr) return;
        for (auto* fade : object->GetComponents<UICarouselItemAlpha>()) fade->carousel = carousel;
        for (auto* drag : object->GetComponents<UICarouselDraggableItem>())
            drag->carousel = carousel;
        if (auto* item = object->GetComponent<LobbyItem>()) {
            item->SetSprite(include[i % n]);
            if (i % n < captions.size()) item->SetCaption(captions[i % n]);
        }
    }
    if (carousel && gameObject().ChildCount() > 0) carousel->Reposition();
}

// --- LobbyExpUpdater ---

void LobbyExpUpdater::Awake() {
    ObserveNotification(*this, notification::OnDataReady, &LobbyExpUpdater::Refresh);
    ObserveNotification(*this, notification::UpdatePlayerStats, &LobbyExpUpdater::Refresh);
}

float LobbyExpUpdater::ExperiencePercent() const {
    const std::int32_t needed = Economy::xpNeeded();
    // A level whose experience is not known shows no progress.
    if (needed <= 0) return 0;
    // Only the lower end is clamped: experience beyond the needed amount gives a share above 1.
    const double share = displayExp.ToDouble() / needed;
    return static_cast<float>(std::max(0.0, share));
}

std::string LobbyExpUpdater::PercentText(double fraction) {
    // Flooring keeps an unfinished level from reading as complete: 0.99999 becomes 9999 / 100,
    // "99.99%", where rounding would show 100.00%.
    const double percent = std::min(100.0, std::floor(fraction * 10000) / 100);
    return fmt::format("{:.2f}%", percent);
}

void LobbyExpUpdater::Refresh() {
    const Player* player = App::Player();
    if (player == nullptr) return;
    if (PlayerLevel) PlayerLevel->SetText(std::to_string(player->level));
    // Has to precede ExperiencePercent, which reads displayExp.
    displayExp = player->experience() - engine::Decimal::Parse("0.01").value_or(engine::Decimal());
    const float share = ExperiencePercent();
    // The percentage reads as the table's bar does, from the experience itself: the shown value
    // less 0.01 would read 49.99% where the table reads 50.00%.
    const std::int32_t needed = Economy::xpNeeded();
    const double earned = needed > 0 ? player->experience().ToDouble() / needed : 0;
    if (PlayerExperience) PlayerExperience->SetText(PercentText(std::max(earned, 0.0)));
    // The bar keeps a sliver of 0.01: at zero experience displayExp is -0.01, the share is clamped
    // to 0 and the bar is still set to 0.01.
    if (ExpBar) ExpBar->SetValue(std::max(share, 0.01f));
}

}  // namespace zentorra
