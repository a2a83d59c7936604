/*
 * Builds a mailto link and hands it to the platform's URL opener. Link gathers the support
 * address, the game name and the device and player facts, escapes the texts and joins them;
 * OpenEmail logs the result and opens it.
 */
#include "ads/EmailSupport.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "platform/UrlOpener.h"
#include "services/ContactsPlugin.h"
#include "services/DeviceIdPlugin.h"

namespace zentorra {
namespace {

// Three CRLF line ends, already percent-encoded, so they go into the link without passing through
// escape, which would encode the percent signs again.
constexpr const char* kLineBreaks = "%0D%0A%0D%0A%0D%0A";

}  // namespace

std::string EmailSupport::Link(std::string_view subjectDetail, std::string_view body) {
    const ApplicationConfig* config = App::Config();
    const Player* player = App::Player();
    const float spent = player != nullptr ? player->TotalPurchase() : 0.0f;
    // The amount spent picks the address, cut to a whole number: 4.99 is looked up as 4. Without a
    // player it is 0, and without a configuration or a result the address is empty.
    const std::string address =
        config != nullptr ? config->GetSupportEmail(static_cast<int>(spent)).value_or("") : "";
    const std::string appName = config != nullptr ? config->gameName : "";
    const auto escape = &ContactsPlugin::EscapeURL;
    const std::string info =
        escape(fmt::format("===DO NOT DELETE THIS INFORMATION===\nDevice ID: {}",
                           DeviceIdPlugin::GetDeviceId())) +
        escape(fmt::format(" Platform: {} Model: {}", DeviceProperties::OSVersion(),
                           DeviceProperties::DeviceModel())) +
        escape(fmt::format("\n Version:{}", DeviceIdPlugin::GetClientVersion())) +
        escape(fmt::format("\nSupport ID: {}", player != nullptr ? player->support : ""));
    return ContactsPlugin::BlanksAsPercent20(
        fmt::format("mailto:{}?subject={}&body={}{}{}{}", address,
                    escape(fmt::format("[{}] {}", appName, subjectDetail)), escape(body),
                    kLineBreaks, info, kLineBreaks));
}

void EmailSupport::OpenEmail(std::string_view subjectDetail, std::string_view body) {
    if (DeviceProperties::DeviceModel() == "Amazon Kindle Fire") return;
    const std::string link = Link(subjectDetail, body);
    engine::log::Info(fmt::format("emailURL: {}", link));
    platform::UrlOpener::Current().Open(link);
}

}  // namespace zentorra
