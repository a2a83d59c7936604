#pragma once
// The app with its player record on a registered device: what every debug tool's test runs on.

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "app/player/Player.h"
#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "support/DeviceListFixture.h"

namespace zentorra::debug::test {

class RegisteredApp : public zentorra::testing::AppFixture {
protected:
    RegisteredApp() {
        engine::log::SetEcho(false);
        ::testing::PackDeviceList(resources.Path(), R"({"deviceIds": [{"id": "abc123"}]})");
        app = &zentorra::testing::BuildScoredApp();
        world.StepFrames(1);
    }
    ~RegisteredApp() override {
        engine::Resources::SetRoot({});
        engine::log::SetEcho(true);
    }

    Player& player() { return *App::Player(); }

    engine::test::TempDir resources;
    App* app = nullptr;
};

}  // namespace zentorra::debug::test
