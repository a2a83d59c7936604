#pragma once
// The app components of the social features: the social network's bridge and the viral
// plugins, both set up on the main thread.

#include <functional>
#include <string>

#include "app/AppComponent.h"

namespace zentorra {

class FacebookComponent final : public AppComponent {
public:
    FacebookComponent(std::string gameName, std::string gameObjectName);
    bool RunInMainThread() const override { return true; }
    void initializeOnMainThread() override;
};

class ViralComponent final : public AppComponent {
public:
    ViralComponent(std::string gameName, std::string gameObjectName);
    bool RunInMainThread() const override { return true; }
    void initializeOnMainThread() override;

    // The installed-apps plugin's set-up, which the cross-promotion supplies.
    static void SetInstalledAppsInit(std::function<void()> init);
    bool ContactsPluginInitialized() const { return initializedContactsPlugin_; }
    bool InstalledAppsPluginInitialized() const { return initializedInstalledAppsPlugin_; }

private:
    bool initializedContactsPlugin_ = false;
    bool initializedInstalledAppsPlugin_ = false;
};

}  // namespace zentorra
