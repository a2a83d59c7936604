/*
 * Carries a partner list from a scripted server reply through the installed-apps plugin to a
 * recorded answer, for the cross-promotion tests to build on. A test scripts the list with
 * AnswerPartners or AnswerPartnerCount, sets native->answer, then calls StartAndAnswer, which
 * sends the request and steps frames until PartnerAnswers has heard the notification. Both must be
 * scripted before that call, because the request goes out inside it. The same server also serves
 * the icons, so tests can count list requests and icon downloads in one place.
 */
#pragma once
// The app started against the loopback game server (also the content host, under "/cdn/"),
// with a registered player and nothing in flight, a scripted installed-apps plugin and the
// cross-promotion installed; the partner list not yet started.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/NotificationCenter.h"
#include "app/player/Player.h"
#include "app/server/JsonApiRequester.h"
#include "engine/net/Reachability.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "lobby/crosspromo/CrossPromotion.h"
#include "lobby/crosspromo/InstalledAppsPlugin.h"
#include "platform/InstalledApps.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"
#include "ui/Monolith.h"
#include "ui/MonolithTemplates.h"

namespace zentorra::testing {

// Hears "OnInstalledAppsResponded": whether each post carried a reply.
class PartnerAnswers : public engine::Behaviour {
public:
    void Awake() override {
        ObserveNotification(*this, plugins::InstalledAppsPlugin::ON_INSTALLEDAPPS_RESPONDED,
                            &PartnerAnswers::Heard);
    }
    // A post without data, or with an empty "response", is recorded as false instead of being
    // dropped, so a failed request also ends the wait in StartAndAnswer.
    void Heard(const Notification& notification) {
        const std::any* response =
            notification.data ? notification.data->Find("response") : nullptr;
        withReply.push_back(response != nullptr && response->has_value());
    }
    // One entry per post, in order of arrival. StartAndAnswer waits for this to be non-empty and
    // nothing here clears it, so a second call in the same test would not wait for a new answer.
    std::vector<bool> withReply;
};

// A partner entry of the server's list.
inline std::string PartnerJson(const std::string& name, const std::string& package,
                               const std::string& asset) {
    // The values are pasted in without escaping. A caller that wants a tab in a package passes the
    // two characters \t, which the JSON parser then turns into one.
    return "{\"name\":\"" + name + "\",\"package_name\":\"" + package + "\",\"asset\":\"" + asset +
           "\"}";
}

class CrossPromoFixture : public AppFixture {
protected:
    static constexpr const char* kRoute = "/api/network_games";

    CrossPromoFixture() {
        const std::string url = server.Url();
        // The address is captured by value because the scene registry keeps this lambda after the
        // constructor's local has gone.
        engine::SceneManager::RegisterScene("Lobby", [url] {
            auto& app = BuildScoredApp<App>();
            auto config = std::make_shared<ApplicationConfig>(ApplicationConfig::Load());
            config->ProductionServerURL = url;
            config->contentHostUrl = url + "/cdn/";
            app.appConfig = config;
            RegisterMonolithTemplates();
            Monolith::Instance();
        });
        engine::SceneManager::LoadScene("Lobby");
        // The player first exists with an unsynced id. Waiting for a real one means registration
        // has been answered before any test counts requests.
        testsupport::StepUntil(world, [&] {
            return App::Player() != nullptr && !Player::IsUnsyncedId(App::Player()->id);
        });
        Settle();
        auto scripted = std::make_unique<platform::DesktopInstalledApps>();
        // The pointer is taken before the move. It does not own the plugin and dangles once the
        // destructor installs the previous one.
        native = scripted.get();
        previous_ = platform::InstalledApps::Install(std::move(scripted));
        InstallCrossPromotion();
        // The listener is created before any test starts the partner list, so it cannot miss the
        // answer.
        answers = &engine::GameObject::Create("Answers").AddComponent<PartnerAnswers>();
    }
    ~CrossPromoFixture() override {
        // Transfers are drained while the server still runs: members are destroyed after this
        // body, so a pending download can still get its reply.
        testsupport::DrainTransfers(world);
        platform::InstalledApps::Install(std::move(previous_));
    }

    Player& player() { return *App::Player(); }

    void Settle() {
        // A requester that does not exist counts as idle, so the wait also ends when there is
        // none. The frames stepped after draining give finished transfers time to be handled.
        testsupport::StepUntil(
            world, [] { return App::ApiRequester() == nullptr || !App::ApiRequester()->Busy(); });
        testsupport::DrainTransfers(world);
        world.StepFrames(3);
    }
    // The partner list started and its request answered.
    void StartAndAnswer() {
        plugins::InstalledAppsPlugin::Init();
        testsupport::StepUntil(world, [this] { return !answers->withReply.empty(); });
        Settle();
    }
    // The content host answers every partner icon with a small picture of that colour.
    void ServeIcons(std::uint8_t red = 40, std::uint8_t green = 160, std::uint8_t blue = 220) {
        server.AnswerWith("GET", "/cdn/network_games/<id>",
                          [red, green, blue](const testsupport::RecordedRequest&) {
                              engine::Texture picture(16, 16);
                              auto pixels = picture.Pixels();
                              // Four bytes make one pixel, so i = 4 is the red of the second
                              // pixel. The fourth byte is set to 255, which keeps the picture
                              // opaque.
                              for (std::size_t i = 0; i < pixels.size(); i += 4) {
                                  pixels[i] = red;
                                  pixels[i + 1] = green;
                                  pixels[i + 2] = blue;
                                  pixels[i + 3] = 255;
                              }
                              const auto png = picture.EncodePng();
                              return testsupport::ServerReply::Bytes(
                                  std::string(png->begin(), png->end()), "image/png");
                          });
    }
    // A server list of `count` partners "com.partner.p<i>" named "Partner <i>", icons served.
    void AnswerPartnerCount(int count, const std::string& extra = {}) {
        std::string games;
        for (int i = 0; i < count; ++i) {
            if (i > 0) games += ",";
            games +=
                PartnerJson("Partner " + std::to_string(i), "com.partner.p" + std::to_string(i),
                            "p" + std::to_string(i) + ".png");
        }
        // `extra` lands between the array's closing bracket and the object's closing brace, so it
        // must be empty or start with a comma, as in ",\"network_promos\":[...]".
        AnswerPartners("{\"network_games\":[" + games + "]" + extra + "}");
        ServeIcons();
    }
    void AnswerPartners(const std::string& body) {
        server.Answer("GET", kRoute, testsupport::ServerReply::Json(body));
    }
    // The order is that of the plugin's list, which is also the order in which the characters of
    // native->answer are matched to packages.
    std::vector<std::string> Packages() const {
        std::vector<std::string> packages;
        for (const auto& app : plugins::InstalledAppsPlugin::PackagesToCheck()) {
            packages.push_back(app.packageName);
        }
        return packages;
    }
    std::vector<bool> Installed() const {
        std::vector<bool> flags;
        for (const auto& app : plugins::InstalledAppsPlugin::PackagesToCheck()) {
            flags.push_back(app.isInstalled);
        }
        return flags;
    }

    testsupport::TestGameServer server;
    engine::net::ScopedReachability reachable{true};
    platform::DesktopInstalledApps* native = nullptr;
    PartnerAnswers* answers = nullptr;

private:
    std::unique_ptr<platform::InstalledApps> previous_;
};

}  // namespace zentorra::testing
