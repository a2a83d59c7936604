#pragma once
// The game lobby: a carousel of big picture items, each of which loads a scene and may launch
// a feature there (by the preference "GameMode" and the feature locker's pending launch), or,
// for a store item, opens the store; and the level bar with the player's level and progress.
//
// A picture's name encodes its item: the scene, "-", then part of a feature's name matched
// without regard to case ("BlackjackTable-tournaments"); a name holding "buy" is a store item.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"

namespace zentorra {

class UICarousel;

class LobbyItem : public engine::Behaviour {
public:
    static constexpr const char* kGameModeKey = "GameMode";

    // Stands for the picture: it holds the picture's name, which the player does not read.
    engine::Ref<engine::ui::UILabel> sprite;
    engine::Ref<engine::ui::UILabel> caption;
    engine::Ref<engine::GameObject> colliderObject;
    engine::Ref<engine::GameObject> playButtonUI;
    bool launchOption = false;
    std::string featureName;
    std::string sceneName;
    bool hasClicked = false;

    void SetSprite(const std::string& name);
    void SetCaption(const std::string& text);
    // Reads the picture's name into the scene, the feature and the store flag.
    void Parse();
    // The first feature of the locker's list whose name holds subName, ignoring case.
    static std::string FindFeature(const std::string& subName);

protected:
    void Start() override;

private:
    void OnButtonClick();
    void LaunchScene();
};

class LobbyCreator : public engine::Behaviour {
public:
    engine::Ref<UICarousel> carousel;
    // The item template's resource path.
    std::string itemTemplate;
    std::vector<std::string> include;
    // The text shown on the item of each picture of `include`, by position.
    std::vector<std::string> captions;
    bool doubleItems = false;

protected:
    void Start() override;
};

class LobbyExpUpdater : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> PlayerLevel;
    engine::Ref<engine::ui::UILabel> PlayerExperience;
    engine::Ref<engine::ui::UISlider> ExpBar;
    engine::Decimal displayExp;

    float ExperiencePercent() const;
    // The shown percentage: truncated to two decimals, at most 100.
    static std::string PercentText(double fraction);
    void Refresh();

protected:
    void Awake() override;
    void Start() override { Refresh(); }
};

}  // namespace zentorra
