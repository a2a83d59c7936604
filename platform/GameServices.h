#pragma once
// The game-services SDK (achievements). The desktop stand-in records each unlock and each
// showing of the achievements screen.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void DisplayAchievements() = 0;

    static GameServices& Current();
    static std::unique_ptr<GameServices> Install(std::unique_ptr<GameServices> service);
};

class DesktopGameServices final : public GameServices {
public:
    void UnlockAchievement(const std::string& id) override { unlocked_.push_back(id); }
    void DisplayAchievements() override { ++displayed_; }
    const std::vector<std::string>& Unlocked() const { return unlocked_; }
    int Displayed() const { return displayed_; }

private:
    std::vector<std::string> unlocked_;
    int displayed_ = 0;
};

}  // namespace platform
