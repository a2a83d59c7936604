#pragma once
// The build's configuration assets: the application configuration with its per-platform product
// records, and the attribution event tokens. They are packed under data/config/ with placeholder
// values; a deployment supplies its real ids and keys in a file named by the environment
// variable BREVANTO_PRODUCT_CONFIG, so no key lives in the source tree. That file is one JSON
// object with the members "ApplicationConfig" and "AdjustConfig", each shaped like its packed
// asset; the members it gives replace the packed ones, the rest keep the packed values.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

namespace zentorra {

enum class TapButtonAlign { Left = 0, Right = 1 };

struct ProductConfig {
    std::string appName = "Slots Halcyra";
    std::string packageName = "Name of the Package";
    std::string gameCode;
    std::string freeOrHd = "free|hd";
    std::vector<std::string> icons;
    std::vector<std::string> splashScreens;
    std::vector<std::string> allowedOrientations = {"LANDSCAPE_RIGHT", "LANDSCAPE_LEFT"};
    std::string noAdsUpgrade = "Key of the no ads upgrade";
    // The app's public key at the platform store's billing service, handed to the billing
    // plugin as it stands.
    std::string googlePlayKey;
    std::string marketUrl = "Marke URL of this app";
    std::string applovinSdkKey = "Key for Applovin's SDK";
    std::string helpshiftApiKey = "Api Key for Helpshift";
    std::string helpshiftDomainName = "Domain Name for Helpshift";
    std::string helpshiftAppId = "Application Id for Helpshift";
    std::string supportEmail = "Support email for this version";
    std::string adjustAppToken = "Adjust.io Application Token";
    std::string bannerAdUnitId;
    std::string rewardedVideAdUnitId;
    std::string interstitialAdUnitId;
    std::string safeDKAppId;
    std::string safeDKAppKey;
    std::string adMobAppID;
};

struct AndroidConfig : ProductConfig {
    std::string tapForCreditsAmount = "1";
    std::string limitOfTapCreditsAmount = "500";
    TapButtonAlign tapButtonAlign = TapButtonAlign::Left;
    int tapPaddingSide = 20;
    int tapPaddingButton = 44;
    std::string loadingDialogTitle = "Title";
    std::string loadingDialogMessage = "Message";
    std::string loadingDialogCurrency = "Currency";
    std::string supportUrl;
    std::string supportText = "Support text stuff";
    std::string androidPlatform = "google|kindle";
    std::string leaderboardId;
    std::string fcmSenderId;
    std::string propertiesFile = "(PROG) Ant Properties File";
};

struct IosConfig : ProductConfig {
    std::string KEYCHAIN_ACCESS_GROUP;
};

class ApplicationConfig {
public:
    std::string gameName = "The game name";
    std::string gamePathName;
    std::string facebook_app_id = "000000000000000";
    std::string facebook_display_name = "The App Name in Facebook";
    std::string amplitudeApiKey = "Amplitude Api Key";
    std::string companyName = "Name of the Company (Zentorra Inc Typically)";
    std::string gmsAppId = "Google Game Services";
    std::string deeplinkScheme = "Package for Deeplinking";
    std::string vip_email = "VIP Support Email";
    std::string facebookRecommenderUrl = "Redirect Url for Recommend (facebook)";
    std::string recommenderUrl = "Redirect Url for Recommend";
    std::string smsViralText = "smsViralText";
    std::string twitterViralText = "twitterViralText";
    std::string emailSubjectViralText = "emailSubjectViralText";
    std::string emailBodyViralText = "emailBodyViralText";
    std::string facebook_permissions = "email,user_friends";
    std::string domainName;
    std::shared_ptr<AndroidConfig> Free_Android;
    std::shared_ptr<IosConfig> Free_Ios;
    std::string APPLOVIN_SDK_KEY = "SDK Key for AppLovin";
    std::string antProjectName = "(PROG) Ant Project Name";
    std::string gameObjectName = "(PROG) Game Obj Name";
    std::string StagingServerURL = "Staging Server URL";
    std::string ProductionServerURL = "Production Server URL";
    std::string ResourcesDataPath = "Resources Data path for this game";
    std::vector<std::string> EnabledScenes = {"override_me"};
    std::vector<std::string> ResourcesToDisable = {"override_me"};
    std::string CurrencyName = "gold";
    // Where the downloadable machines' bundles come from: an https (or http) address, or a
    // local folder (relative to the packed data); and the bundle files' extension.
    std::string contentHostUrl = "bundles/";
    std::string bundleFileExtension = ".zip";

    // The value of the Android record's field of that name as text ("applovinSdkKey" reads the
    // main configuration's key); nothing for a name no text or number field carries.
    std::optional<std::string> Key(std::string_view name) const;
    // The VIP address above 90 dollars spent, else the edition's support address.
    std::optional<std::string> GetSupportEmail(int amountPurchased) const;
    const std::string& GetServerURL() const { return ProductionServerURL; }
    const std::shared_ptr<AndroidConfig>& ChooseConfig() const { return Free_Android; }

    // Fills the fields from a JSON object; members that are missing keep their values, members of
    // the wrong form are skipped with a warning naming the field (never its value).
    void Read(const engine::Json& object);
    // The packed asset, then the product's own "config/<product>/ApplicationConfig" over it
    // (its name, its paths), then the deployment's file when BREVANTO_PRODUCT_CONFIG names one.
    static ApplicationConfig Load(std::string_view product = {});
};

struct AdjustProductConfig {
    std::string app_launched;
    std::string signup;
    std::string game_initiated;
    std::string purchase_intent;
    std::string level_up_2;
    std::string level_up_3;
    std::string level_up_5;
    std::string level_up_10;
    std::string buy_button;
    std::string level_up;
    std::string revenue;

    // (field name, token) in declaration order.
    std::vector<std::pair<std::string, std::string>> Tokens() const;
};

class AdjustConfig {
public:
    std::shared_ptr<AdjustProductConfig> Free_Android;
    std::shared_ptr<AdjustProductConfig> Free_Ios;
    std::shared_ptr<AdjustProductConfig> Free_Kindle;
    std::shared_ptr<AdjustProductConfig> Hd_Android;
    std::shared_ptr<AdjustProductConfig> Hd_Ios;
    std::shared_ptr<AdjustProductConfig> Hd_Kindle;
    std::shared_ptr<AdjustProductConfig> Free_Ipad;

    const std::shared_ptr<AdjustProductConfig>& ChooseConfig() const { return Free_Android; }

    void Read(const engine::Json& object);
    static AdjustConfig Load();
};

}  // namespace zentorra
