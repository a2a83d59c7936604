#pragma once
// The secret gift paid at certain levels at the table: the window that shows it and pays it when
// it closes, the table's label of the next gift level, the teaser after the early level-ups and
// the information window. Every value comes from the economy when the component is shown.

#include <optional>
#include <string>

#include "app/core/MonoSingleton.h"
#include "engine/core/Behaviour.h"
#include "engine/decimal/Decimal.h"
#include "engine/ui/UILabel.h"

namespace zentorra {

class SecretGiftAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> giftLabel;
    std::string offset = "  ";

    // The amount this showing pays when it closes; none before it is shown or once paid.
    const std::optional<engine::Decimal>& armedAmount() const { return armed_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<engine::Decimal> armed_;
};

class SecretGiftIndicator : public MonoSingleton<SecretGiftIndicator> {
public:
    engine::Ref<engine::ui::UILabel> levelCounterLabel;

    void UpdateLevelCounter();
    void ToggleLevelLabel(bool shown);

protected:
    void OnEnable() override;
};

class SecretGiftTeaser : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> textLabel;
    engine::Ref<engine::ui::UILabel> lvlLabel;

    void OnFinished();

protected:
    void OnEnable() override;
};

class SecretGiftWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> levelCounterLabel;
    engine::Ref<engine::ui::UILabel> levelDetailsLabel;

protected:
    void OnEnable() override;
};

// Registers "SecretGiftAnimation", "SecretGiftTeaser" and "SecretGiftWindow".
void RegisterSecretGiftWindows();

}  // namespace zentorra
