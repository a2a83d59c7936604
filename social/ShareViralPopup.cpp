/*
 * Requests one picture from the configured server and keeps it in engine-wide state. Init starts
 * the request, onImageLoaded stores the result, and imageSuccess and picture read it, so both
 * report nothing until a load has succeeded.
 */
#include "social/ShareViralPopup.h"

#include <fmt/format.h>

#include "app/App.h"
#include "app/config/ApplicationConfig.h"
#include "app/server/ImageRequest.h"
#include "app/server/JsonApiRequester.h"
#include "engine/loop/Engine.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"

namespace zentorra {
namespace {

struct ShareState {
    std::shared_ptr<const engine::Texture> picture;
    std::shared_ptr<net::ImageRequest> request;
};

ShareState& State() {
    return engine::EngineState<ShareState>();
}

void onImageLoaded(const std::string&, const std::optional<engine::Texture>& texture) {
    // A failed load leaves the stored picture as it was, null if none has arrived.
    if (texture) State().picture = std::make_shared<const engine::Texture>(*texture);
}

}  // namespace

// With ticks 42 the result ends in "?v=42".
std::string ShareViralPopup::PictureUrl(const std::string& serverUrl, std::int64_t ticks) {
    return fmt::format("{}?v={}", serverUrl, ticks);
}

void ShareViralPopup::Init() {
    const ApplicationConfig* config = App::Config();
    const net::JsonApiRequester* server = App::ApiRequester();
    // Offline without a configured server: there is nobody to ask.
    if (config == nullptr || server == nullptr || !server->HasServer()) return;
    const auto ticks = engine::Clock::Current().UtcNow().ToTimePoint().time_since_epoch().count();
    // The state holds the request; a second Init puts a new one in its place.
    State().request = net::ImageRequest::Create(PictureUrl(config->GetServerURL(), ticks),
                                                kPictureFile, &onImageLoaded, false, false, true);
}

bool ShareViralPopup::imageSuccess() {
    return State().picture != nullptr;
}
std::shared_ptr<const engine::Texture> ShareViralPopup::picture() {
    return State().picture;
}

}  // namespace zentorra
