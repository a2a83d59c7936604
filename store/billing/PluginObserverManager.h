#pragma once
// The health of the app's native plugins: each registers itself and answers whether it works.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zentorra {

class PluginObserver {
public:
    enum class ObserverType {
        Tracker = 0,
        AdNetwork = 1,
        TrackerAndAdNetwork = 2,
        PurchaseBridge = 3
    };
    virtual ~PluginObserver() = default;
    virtual ObserverType getType() const = 0;
    virtual std::string pluginName() const = 0;
    virtual std::string errorMessage() const = 0;
    virtual bool isWorking() const = 0;
    virtual bool isInitialized() const = 0;
};

class PluginObserverManager {
    using List = std::vector<PluginObserver*>;

public:
    // An observer's place in the registry, held by the observer: it takes the observer out when
    // it goes, and does nothing when the registry went first (the registry lives in the engine's
    // store, which may be torn down before or after the observer).
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        ~Registration();

    private:
        friend class PluginObserverManager;
        Registration(std::weak_ptr<List> list, PluginObserver* observer)
            : list_(std::move(list)), observer_(observer) {}
        void Release();

        std::weak_ptr<List> list_;
        PluginObserver* observer_ = nullptr;
    };

    // The running engine's registry.
    static PluginObserverManager& Instance();

    [[nodiscard]] Registration AddObserver(PluginObserver& observer);
    const std::vector<PluginObserver*>& Observers() const { return *observers_; }
    // Name to error message of every observer of that type (trackers and ad networks also
    // count the observers that are both).
    std::map<std::string, std::string> Status(PluginObserver::ObserverType type) const;

private:
    // Not owned: each observer's registration takes it out.
    std::shared_ptr<List> observers_ = std::make_shared<List>();
};

}  // namespace zentorra
