#pragma once
// The partner apps the game promotes, which of them are installed, and opening one. The list
// comes from the game server once a run (GET "/api/network_games?platform=a"), is kept in the
// preferences for the next run (offline starts see the last list, a first run the built-in
// one) and each partner's icon is prefetched into the image cache. Every answer of the server,
// or its failure, is announced with "OnInstalledAppsResponded" ({"response": the reply, or
// none}). The state lives for the run.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/NotificationNames.h"
#include "engine/json/Json.h"

namespace zentorra::plugins {

class InstalledAppsPlugin {
public:
    // One partner app, copied by value.
    struct GameApp {
        std::string uniqueName;
        std::string packageName;
        std::string assetName;
        bool isInstalled = false;

        const std::string& GetGameName() const { return uniqueName; }
        const std::string& GetPackageName() const { return packageName; }
        const std::string& GetAssetName() const { return assetName; }
    };

    static constexpr NotificationName ON_INSTALLEDAPPS_RESPONDED{"OnInstalledAppsResponded"};
    static constexpr const char* SAVE_GAME_NETWORK_KEY = "InstallApp_SavedGameNetwork";
    static constexpr const char* kRequestPath = "/api/network_games?platform=a";
    // The image-cache name of a partner's icon is this followed by its asset name.
    static constexpr const char* kIconCachePrefix = "networkgameicon";
    // The built-in partner rows (a setting of the build).
    static constexpr const char* kBuiltInListResource = "game/Brevanto/PartnerApps_Brevanto";

    // Once a run: the saved or built-in list, the request (unless the list arrived already).
    static void Init();
    static bool initialized();
    static bool fetched();
    static bool fetchedAndFailed();

    // The partner list, in server order (runs Init when needed).
    static const std::vector<GameApp>& PackagesToCheck();
    // The promotions of the last answer that carried them; none before.
    static const std::optional<std::vector<engine::JsonObject>>& NetworkPromos();
    // The built-in package ids (only the Android list is used).
    static std::vector<std::string> defaultPackagesToUse();
    // The content host's base address followed by "network_games/".
    static std::string IMAGE_SERVER_URL();

    // Refreshes every partner's installed flag once the request has answered or failed.
    static void UpdateInstalledApps();
    // Asks the plugin about one package; false for an empty or malformed name (no call).
    static bool IsInstalled(std::string_view packageName);
    // Opens a package (or its store page) with a campaign tag; a malformed name is refused.
    static void OpenApp(std::string_view packageName, std::string_view referrer);

    // The request's completion (the reply when it was a JSON object).
    static void onNetworkResponse(const std::optional<engine::JsonObject>& reply);
};

}  // namespace zentorra::plugins
