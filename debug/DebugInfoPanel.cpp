/*
 * Keeps a map from item name to label and fills it on demand: AddInfo clones the template for a
 * new name, and UpdateInfo rewrites the label or falls back to AddInfo. The static builders
 * collect values from the game, the device and the advert code and return finished text, so they
 * work without a panel. Start adds the rows in display order, then Update rewrites most of them
 * and lays the table out again. Derived panels replace Start and Update but share the map, the
 * template and the layout.
 */
#include "debug/DebugInfoPanel.h"

#include <fmt/format.h>

#include "ads/RemoveAds.h"
#include "app/App.h"
#include "app/player/AdsWrapper.h"
#include "app/player/Player.h"
#include "debug/MachineLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Templates.h"
#include "engine/decimal/Decimal.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/TextMetrics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Screen.h"
#include "lobby/LevelManager.h"
#include "platform/DeviceLocale.h"
#include "slots/screen/BrevantoConstants.h"
#include "slots/screen/BrevantoGame.h"
#include "ui/AbstractWindowsManager.h"
#include "ui/text/Localization.h"

namespace zentorra::debug {
namespace {

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// A value that can't be turned into a decimal shows as a plain "0", whatever the pattern.
std::string Fixed(double value, std::string_view pattern) {
    const auto decimal = engine::Decimal::FromDouble(value);
    return decimal ? decimal->Format(pattern) : std::string("0");
}

}  // namespace

std::string DebugInfoPanel::NamePrefix(const std::string& name) {
    return fmt::format("[44ffff]{} : [-]", name);
}

void DebugInfoPanel::AddInfo(const std::string& name, const std::string& text, bool showName) {
    // The check comes before any cloning, so a repeated name leaves neither a stray label nor a
    // changed text behind.
    if (infoLabels.contains(name)) {
        engine::log::Error(
            fmt::format("AddInfo() : info label {} already exists. Not adding twice.", name));
        return;
    }
    // Without a template nothing is added and the name stays unknown, which callers have to allow
    // for.
    if (!label) return;
    // The copy goes beside the template, under the same parent. Its number is the count of items
    // so far, padded to four digits so that "0002" also sorts before "0010" as text. Items leave
    // the map only all together, in Clear, so no number is used twice.
    engine::GameObject& copy =
        engine::Instantiate(label->gameObject(), label->gameObject().Parent());
    // The number first: a sorting table keeps the items in the order they were added.
    copy.SetName(fmt::format("{:04} {}", infoLabels.size(), name));
    // The template is normally hidden by HideTemplate, so the copy is switched on explicitly.
    copy.SetActive(true);
    auto* added = copy.GetComponent<engine::ui::UILabel>();
    added->SetText(showName ? NamePrefix(name) + text : text);
    added->MakePixelPerfect();
    infoLabels.emplace(name, added);
}

void DebugInfoPanel::UpdateInfo(const std::string& name, const std::string& text, bool showName) {
    auto found = infoLabels.find(name);
    if (found == infoLabels.end()) {
        // The name is shown in this first text, but the last line of the method sets the text
        // again with the caller's showName. A missing item updated with showName false therefore
        // ends up without its prefix in the same call.
        AddInfo(name, text, true);
        // Searched again because AddInfo returns without adding when there is no template.
        found = infoLabels.find(name);
        if (found == infoLabels.end()) return;
    }
    if (found->second) found->second->SetText(showName ? NamePrefix(name) + text : text);
}

std::string DebugInfoPanel::InfoText(std::string_view name) const {
    // The map's std::less<> comparator lets a string_view be looked up directly, without building
    // a std::string.
    const auto found = infoLabels.find(name);
    return found != infoLabels.end() && found->second ? found->second->text() : std::string();
}

void DebugInfoPanel::Clear() {
    for (auto& [name, item] : infoLabels) {
        if (!item) continue;
        // Off at once, gone at the end of the frame: nothing of the old set shows meanwhile.
        item->gameObject().SetActive(false);
        engine::Destroy(item->gameObject());
    }
    // With the map empty the same names can be added again, and numbering restarts at 0000.
    infoLabels.clear();
    Relayout();
}

void DebugInfoPanel::Relayout() {
    if (table) table->Reposition();
}

void DebugInfoPanel::HideTemplate() {
    if (label) label->gameObject().SetActive(false);
}

void DebugInfoPanel::DebugInfoPanelInitialRefresh() {
    UpdateInfo("Screen Size", ScreenInfo(), true);
    UpdateInfo("Time Since Start", TimeSinceStart(), false);
    AddInfo("Font Info", FontInfo(), true);
    UpdateInfo("Video Ad Info", VideoAdInfo(), false);
    UpdateInfo("Ads Info", AdInfo(), true);
}

// The order of these calls is the order of the rows, since each one takes the next number. One
// layout at the end serves them all.
void DebugInfoPanel::Start() {
    HideTemplate();
    AddInfo("Game Name", GameName(), false);
    AddInfo("Current Machine/Level", CurrentLevelInfo(), false);
    AddInfo("Screen Size", ScreenInfo(), true);
    AddInfo("Time Since Start", TimeSinceStart(), false);
    AddInfo("System Language Info", LanguageInfo(), true);
    AddInfo("Font Info", FontInfo(), true);
    AddInfo("Video Ad Info", VideoAdInfo(), false);
    AddInfo("Ads Info", AdInfo(), true);
    Relayout();
}

// Laid out after every refresh, because texts with several lines, such as the font list, can
// change height.
void DebugInfoPanel::Update() {
    RefreshBaseItems();
    Relayout();
}

// Leaves out "Game Name" and "Current Machine/Level", which keep the text Start gave them. The
// names must match those in Start exactly, or a second row would appear.
void DebugInfoPanel::RefreshBaseItems() {
    UpdateInfo("Screen Size", ScreenInfo(), true);
    UpdateInfo("Time Since Start", TimeSinceStart(), true);
    UpdateInfo("System Language Info", LanguageInfo(), true);
    UpdateInfo("Font Info", FontInfo(), true);
    UpdateInfo("Video Ad Info", VideoAdInfo(), false);
    UpdateInfo("Ads Info", AdInfo(), false);
}

std::string DebugInfoPanel::GameName() {
    return BrevantoConstants::NameOf(BrevantoConstants::getGame());
}

std::string DebugInfoPanel::CurrentLevelInfo() {
    // The scene is checked first, so the main menu is reported even if the level manager still has
    // a current level.
    if (BrevantoGame::currentScene() == BrevantoGame::GameScenes::mainMenu) return "(Main Menu)";
    const LevelDefinition* level = LevelManager::CurrentLevel();
    if (level == nullptr) return "(no machine)";
    return fmt::format(
        "\n[ff4499]{}[-]\n  [999999]price:[-] {}  [999999]hasPowerSpins:[-] {}  "
        "[999999]miniGame:[-] {}",
        level->levelName, Fixed(level->price, "0.00"), Bool(level->hasPowerSpins),
        MiniGameName(level->miniGame));
}

std::string DebugInfoPanel::ScreenInfo() {
    const int width = engine::ui::Screen::width();
    const int height = engine::ui::Screen::height();
    // The cast keeps the fraction: 1920 by 1080 gives 1.778, where integer division would give 1.
    // A height of 0 yields a ratio of 0 instead of a division by zero.
    const double ratio = height != 0 ? static_cast<double>(width) / height : 0;
    return fmt::format("{}x{} [999999]AR: {}[-]", width, height, Fixed(ratio, "n3"));
}

std::string DebugInfoPanel::TimeSinceStart() {
    return Fixed(engine::Time::time(), "n2");
}

std::string DebugInfoPanel::LanguageInfo() {
    const std::string culture = platform::DeviceLocale::CultureName();
    // The instance is asked for only while localisation is active; otherwise the last line of the
    // text stays empty.
    const Localization* localization =
        Localization::isActive() ? Localization::instance() : nullptr;
    // The stored language is read straight from the preferences and the last one from the running
    // localisation, so the two can differ. The parent culture is derived from the same culture
    // name that is printed before it.
    return fmt::format(
        "\nSystem language: {}\nCurrent culture: {} / {}\nUI culture: {}\nStored language: "
        "{}\nLocalization language: {}",
        platform::DeviceLocale::SystemLanguage(), culture,
        platform::DeviceLocale::ParentCultureOf(culture), platform::DeviceLocale::UICultureName(),
        engine::Prefs::Current().GetString(platform::DeviceLocale::kPreferenceKey),
        localization != nullptr ? localization->currentLanguage() : std::string());
}

std::string DebugInfoPanel::FontInfo() {
    const auto fonts = engine::render::TextMetrics::LoadedFonts();
    // The first line is the number of fonts, followed by one line for each. With no fonts the text
    // is just "0" and a line break.
    std::string text = fmt::format("{}\n", fonts.size());
    for (const auto& font : fonts) {
        // Dynamic is tested first, so a font that is both dynamic and a reference is marked only
        // as dynamic.
        if (font.dynamic) {
            text += fmt::format("[ffccdd]{}(dynamic)[-]\n", font.name);
        } else if (font.reference) {
            text += fmt::format("[bbbbcc]{}(ref)[-]\n", font.name);
        } else {
            text += font.name + "\n";
        }
    }
    return text;
}

std::string DebugInfoPanel::VideoAdInfo() {
    // In fmt only braces are special, so the percent signs print as they stand. The editor line is
    // fixed text, not a value that is looked up.
    return fmt::format(
        "[44ffff]%%%%%%% VIDEOS INFO %%%%%%%[-] \n AdsWrapper.videoRewardsAvailable(): {}\n "
        "Running in the editor: False\n ***** AdsWrapper.IsPurchaser(): {}\n",
        Bool(AdsWrapper::VideoRewardsAvailable()), Bool(AdsWrapper::IsPurchaser()));
}

std::string DebugInfoPanel::AdInfo() {
    const Player* player = App::Player();
    // Read once and printed in two places, so both lines agree within one text.
    const std::string initialised = Bool(AdsWrapper::Available());
    // The placeholders are filled by position, so a new line needs its argument at the same place
    // in the list. Captions and calls don't all share a name: the one for specificGameLogic()
    // shows CanShowAds(). Without a player the total purchase reads 0.
    return fmt::format(
        "[[44ffff]####### ADS INFO #######[-] \n AdsWrapper.initialized: {}\n "
        "AdsWrapper.gamesPlayed (no-win spins): {}\n AdsWrapper.gamesToShowInterstitials: {}\n"
        "$%$%$%$%$%$%$%$%$%$%$ AdsWrapper.InterstitialOOCEnabled(): {}\n "
        "AdsWrapper.InterstitialAdsEnabled(): {} ... \n ~~~~~ AdsWrapper.initialized: {}\n ~~~~~ "
        "AdsWrapper.IsPurchaser(): {}\n ~~~~~ NoAdsPurchaseManager.PurchasedRemoveAds: {}\n ~~~~~ "
        "AdsWrapper.specificGameLogic() [FEATURE LOCKER 'ADS']: {}\nApp.Player.TotalPurchase: "
        "{}\n",
        initialised, AdsWrapper::GamesPlayed(), AdsWrapper::GamesToShowInterstitials(),
        Bool(AdsWrapper::InterstitialOOCEnabled()), Bool(AdsWrapper::InterstitialAdsEnabled()),
        initialised, Bool(AdsWrapper::IsPurchaser()),
        Bool(RemoveAdsPurchasedHandler::PurchasedRemoveAds()), Bool(AdsWrapper::CanShowAds()),
        player != nullptr ? player->TotalPurchase() : 0);
}

std::string DebugInfoPanel::GetActiveWindows() {
    const AbstractWindowsManager* windows = AbstractWindowsManager::Instance();
    // Without a manager only the two zero counts are given, without the lines for the current
    // window and the queue. This asks AbstractWindowsManager, while DebugQueuedWindows asks
    // OtherWindowsManager.
    if (windows == nullptr) return "[999999]Active windows: [-]0\n[999999]Queued Windows: [-]0\n";
    return fmt::format(
        "[999999]Active windows: [-]{}\n[999999]Queued Windows: [-]{}\n[5555ff]{}[-]\n{}",
        windows->DebugGetActiveWindowsCount(), windows->DebugGetQueuedWindowsCount(),
        windows->DebugGetCurrentWindowName(), windows->DebugGetQueuedWindowsList());
}

}  // namespace zentorra::debug
