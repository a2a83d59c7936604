#pragma once
// The blackjack product's application object: its component list and arguments, its start hook
// and its reaction to server replies.

#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "blackjack/BlackjackDataHandler.h"

namespace zentorra {

class BlackjackApp : public App {
public:
    enum class GameNames { Blackjack = 0 };

    static constexpr const char* NATIVE_CALLBACKS = "NativeCallbacks";

    GameNames game = GameNames::Blackjack;

    // "Blackjack" for the Blackjack game; nothing otherwise.
    std::optional<std::string> GameName() const;
    static bool appStarted();
    // The product's data handler; null before start-up has made it.
    static blackjack::BlackjackDataHandler* Data();

protected:
    std::vector<AppComponentFactory> GameComponents() const override;
    std::vector<std::string> GameComponentArguments() const override;
    storage::DataPaths DataPaths() const override;
    void startApp() override;
    void initCustomBackend() override;
    void OnServerUpdatedData() override;
};

}  // namespace zentorra
