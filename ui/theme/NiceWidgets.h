#pragma once
// Ready-made buttons, troughs and windows that dress themselves in the product's colour theme: a
// background sized to the widget, an optional bevel overlay stretched over it, an optional label
// and a touch area. All colouring goes through ApplyGameColorTheme on those parts.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Geometry.h"
#include "ui/theme/GameColorTheme.h"

namespace engine::ui {
class BoxCollider;
class UIButton;
class UILabel;
class UISprite;
class UIStretch;
}  // namespace engine::ui

namespace zentorra {

// The templates the widgets copy their parts from.
void RegisterNiceWidgetTemplates();

class NiceWidget : public engine::Behaviour {
public:
    static constexpr const char* kBackgroundTemplate = "prefabs/DefaultBackgroundSprite";
    static constexpr const char* kLabelTemplate = "prefabs/DefaultLabel";

    engine::ui::Vec2 size{1, 1};
    bool useBevelOverlay = true;
    engine::Ref<engine::ui::UIStretch> overlayStretch;
    bool useLabel = false;
    engine::Ref<engine::ui::UILabel> label;
    bool initializedInEditor = false;

    virtual engine::ui::UISprite* background() { return nullptr; }
    virtual void OnCreated() {}
    virtual void OnSizeChange();
    virtual void UpdateOverlay();
    virtual void UpdateColorTheme() {}
    virtual void SetOverlayTheme(engine::ui::UISprite& overlaySprite,
                                 GameColorThemeSettings themeSetting);
    virtual void ToggleLabel(bool on);

    void ApplyColorTheme(GameColorThemeSettings setting);
    void ApplyColorThemeBackground(GameColorThemeSettings setting);
    void ApplyColorThemeLabel(GameColorThemeSettings setting);
    // The background leaves the theme and takes this colour.
    virtual void SetColor(const Color& color);
    void UpdateCollider();
    void UpdateBackgroundSize();
    engine::ui::UILabel* FindLabel();
    engine::ui::UILabel* InstantiateLabel(const std::string& labelText);
    engine::ui::UISprite* MakeDefaultSprite(int defaultDepth, float scaleX, float scaleY);
    // The bevel overlay, found or made; none while useBevelOverlay is off.
    engine::ui::UISprite* Overlay();
    engine::ui::BoxCollider* Collider();

protected:
    void Start() override;
    // The child "Background" with a sprite, else a new default one of that depth and size.
    engine::ui::UISprite* ChildBackground(int depth, float width, float height);
    engine::ui::UISprite* ExistingOverlay() const { return overlay_.Get(); }

private:
    engine::Ref<engine::ui::UISprite> overlay_;
    engine::Ref<engine::ui::BoxCollider> collider_;
};

class NiceButton : public NiceWidget {
public:
    enum class ButtonStyle : std::int32_t {
        None = 0,
        Default = 1,
        Secondary = 2,
        Important = 3,
        Subtle = 4
    };
    ButtonStyle buttonStyle = ButtonStyle::Default;

    engine::ui::UISprite* background() override;
    void OnSizeChange() override;
    void UpdateOverlay() override;
    void UpdateColorTheme() override;
    void SetColor(const Color& color) override;
    void SetColor(float multValue);
    static GameColorThemeSettings StyleSetting(ButtonStyle style);

protected:
    void Start() override;

private:
    engine::ui::UIButton* Button();
    engine::Ref<engine::ui::UISprite> background_;
    engine::Ref<engine::ui::UIButton> button_;
};

class NiceTrough : public NiceWidget {
public:
    engine::ui::UISprite* background() override;
    void UpdateOverlay() override;
    void UpdateColorTheme() override { ApplyColorTheme(GameColorThemeSettings::Trough); }
    void SetOverlayTheme(engine::ui::UISprite& overlaySprite,
                         GameColorThemeSettings themeSetting) override;

private:
    engine::Ref<engine::ui::UISprite> background_;
};

class NiceWindow : public NiceWidget {
public:
    engine::ui::UISprite* background() override;
    void OnCreated() override;
    void OnSizeChange() override;
    void UpdateOverlay() override;
    void UpdateColorTheme() override;

private:
    engine::Ref<engine::ui::UISprite> background_;
};

}  // namespace zentorra
