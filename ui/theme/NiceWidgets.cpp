/*
 * Builds and dresses a widget from parts on child objects: a background sprite, an optional bevel
 * overlay, an optional label and a collider. Start takes the size from the background, runs
 * OnSizeChange to lay the parts out, makes the overlay if wanted, then applies the theme colours;
 * the button goes on to show or hide its label. The base class drives this order and the button,
 * trough and window override steps of it, so a change to the order reaches all three. Parts are
 * looked up when first needed and then remembered. Buttons and windows also fit their collider to
 * the size.
 */
#include "ui/theme/NiceWidgets.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "ui/theme/ApplyGameColorTheme.h"

namespace zentorra {

using engine::ui::Transform;
using engine::ui::UISprite;
using engine::ui::Vec3;

namespace {
// Added to the background's depth, so the overlay follows whatever depth the background has: 10 on
// a default button gives 12.
constexpr int kOverlayDepthSteps = 2;
// Total added to each dimension of the collider, so half of it, 2, falls on either side.
constexpr float kTouchMargin = 4;
constexpr float kTroughInset = 8;

// Adds the theme component on first use, so callers can set its fields without a null check.
// Changed fields are followed by ApplyColorTheme.
ApplyGameColorTheme& ThemeOf(engine::GameObject& object) {
    return object.GetOrAddComponent<ApplyGameColorTheme>();
}
}  // namespace

// A name that already has a template keeps it, so a second call changes nothing and a template
// registered earlier wins.
void RegisterNiceWidgetTemplates() {
    if (!engine::HasTemplate(NiceWidget::kBackgroundTemplate)) {
        engine::RegisterTemplate(NiceWidget::kBackgroundTemplate, [](engine::GameObject& root) {
            // No sprite name: a plain tile in the theme's colours until a screen names one.
            root.AddComponent<UISprite>().SetType(UISprite::Type::Sliced);
        });
    }
    if (!engine::HasTemplate(NiceWidget::kLabelTemplate)) {
        engine::RegisterTemplate(NiceWidget::kLabelTemplate, [](engine::GameObject& root) {
            Transform::Of(root).SetLocalScale({24, 24, 1});
            root.AddComponent<engine::ui::UILabel>();
        });
    }
}

// --- NiceWidget ---

engine::ui::BoxCollider* NiceWidget::Collider() {
    if (!collider_) collider_ = GetComponent<engine::ui::BoxCollider>();
    return collider_.Get();
}

// The background's scale wins over a size set beforehand: a button that has to make its default
// background ends up with size 180 by 80. OnSizeChange comes before the overlay check because the
// button's UpdateOverlay can change useBevelOverlay. If the overlay is wanted but can't be had,
// the method stops before colouring and before OnCreated, and initializedInEditor keeps its value.
// OnCreated is skipped when that flag is already set.
void NiceWidget::Start() {
    UISprite* bg = background();
    if (bg == nullptr) {
        engine::log::Error("Error, no background found, not supported (yet)");
    } else {
        const Vec3 scale = Transform::Of(bg->gameObject()).localScale();
        if (size.x != scale.x || size.y != scale.y) size = {scale.x, scale.y};
    }
    OnSizeChange();
    if (useBevelOverlay && Overlay() == nullptr) {
        engine::log::Error("Overlay error");
        return;
    }
    UpdateColorTheme();
    if (!initializedInEditor) OnCreated();
    initializedInEditor = true;
}

void NiceWidget::OnSizeChange() {
    UpdateBackgroundSize();
    UpdateOverlay();
}

// Works only on an overlay already remembered and never makes one. It can't go through Overlay(),
// which returns null when the flag is off, just when the overlay has to be hidden.
void NiceWidget::UpdateOverlay() {
    if (UISprite* overlay = ExistingOverlay()) overlay->gameObject().SetActive(useBevelOverlay);
}

// Reuses a child named "Overlay", adding a sprite if it has none, and makes the child only when it
// is absent. The background is needed first, since the atlas and depth are copied from it; later
// calls return the remembered sprite without copying them again.
UISprite* NiceWidget::Overlay() {
    if (!useBevelOverlay) return nullptr;
    if (overlay_) return overlay_.Get();
    UISprite* bg = background();
    if (bg == nullptr) {
        engine::log::Error("Error, no background");
        return nullptr;
    }
    engine::GameObject* object = gameObject().FindChild("Overlay");
    UISprite* sprite = object != nullptr ? object->GetComponent<UISprite>() : nullptr;
    if (sprite == nullptr) {
        if (object == nullptr) {
            object = &engine::GameObject::Create("Overlay");
            object->SetParent(&gameObject());
        }
        sprite = &object->AddComponent<UISprite>();
    }
    sprite->SetType(UISprite::Type::Sliced);
    // Only the border is drawn, so the background shows through the middle.
    sprite->SetFillCenter(false);
    sprite->SetAtlas(bg->atlas());
    sprite->SetDepth(bg->depth() + kOverlayDepthSteps);
    overlay_ = sprite;
    SetOverlayTheme(*sprite, GameColorThemeSettings::ButtonBevelOverlay);
    if (!overlay_) engine::log::Error("No sprite found or created, something went horribly wrong");
    return overlay_.Get();
}

// The stretch is set up once and ties the overlay to the background in both directions, which is
// why UpdateBackgroundSize doesn't resize the overlay itself. An overlayStretch assigned
// beforehand keeps its own settings.
void NiceWidget::SetOverlayTheme(UISprite& overlaySprite, GameColorThemeSettings themeSetting) {
    ApplyGameColorTheme& theme = ThemeOf(overlaySprite.gameObject());
    theme.setSprite = true;
    theme.applyColor = themeSetting;
    UISprite* bg = background();
    if (!overlayStretch && bg != nullptr) {
        overlayStretch = &overlaySprite.gameObject().GetOrAddComponent<engine::ui::UIStretch>();
        overlayStretch->container = &bg->gameObject();
        overlayStretch->style = engine::ui::UIStretch::Style::Both;
    }
    theme.ApplyColorTheme();
}

// Hiding looks the label up too, so one that was never remembered still goes away, but nothing is
// made and no colours are applied. Showing makes a label if none is found and then reapplies the
// theme, so that a new label gets its colour.
void NiceWidget::ToggleLabel(bool on) {
    if (!label) label = FindLabel();
    if (!on) {
        if (label) label->gameObject().SetActive(false);
        return;
    }
    if (label) {
        label->gameObject().SetActive(true);
    } else if (auto* made = InstantiateLabel("Button")) {
        // Only a newly made label is moved down by 2; doing this for a found one would shift it
        // further on each call.
        Transform& transform = Transform::Of(made->gameObject());
        Vec3 position = transform.localPosition();
        position.y -= 2;
        transform.SetLocalPosition(position);
    }
    UpdateColorTheme();
}

void NiceWidget::ApplyColorTheme(GameColorThemeSettings setting) {
    ApplyColorThemeBackground(setting);
    ApplyColorThemeLabel(setting);
}

void NiceWidget::ApplyColorThemeBackground(GameColorThemeSettings setting) {
    if (UISprite* bg = background()) {
        ApplyGameColorTheme& theme = ThemeOf(bg->gameObject());
        theme.applyColor = setting;
        theme.ApplyColorTheme();
    }
}

void NiceWidget::ApplyColorThemeLabel(GameColorThemeSettings setting) {
    if (!label) label = FindLabel();
    if (!label) return;
    ApplyGameColorTheme& theme = ThemeOf(label->gameObject());
    theme.applyColor = setting;
    theme.ApplyColorTheme();
}

// The colour is set last, after the theme component has been switched to None and applied, so that
// applying the theme can't overwrite it.
void NiceWidget::SetColor(const Color& color) {
    UISprite* bg = background();
    if (bg == nullptr) return;
    ApplyGameColorTheme& theme = ThemeOf(bg->gameObject());
    theme.applyColor = GameColorThemeSettings::None;
    theme.ApplyColorTheme();
    bg->SetColor(color);
}

// Centres the collider on the widget, where UpdateBackgroundSize puts the background, and keeps
// its depth values: a size of 500 by 400 gives a box of 504 by 404. Without a collider nothing
// happens.
void NiceWidget::UpdateCollider() {
    engine::ui::BoxCollider* collider = Collider();
    if (collider == nullptr) return;
    const Vec3 center = collider->center();
    const Vec3 box = collider->size();
    collider->SetCenter({0, 0, center.z});
    collider->SetSize({size.x + kTouchMargin, size.y + kTouchMargin, box.z});
}

// A sprite's local scale is its width and height here, so the size is written straight into it.
// The z values are kept, and the x and y position is reset to the widget's origin.
void NiceWidget::UpdateBackgroundSize() {
    UISprite* bg = background();
    if (bg == nullptr) return;
    Transform& transform = Transform::Of(bg->gameObject());
    const Vec3 position = transform.localPosition();
    const Vec3 scale = transform.localScale();
    transform.SetLocalPosition({0, 0, position.z});
    transform.SetLocalScale({size.x, size.y, scale.z});
}

// A child named "Label" is preferred; failing that, the first label found under the children is
// used, in child order. The widget's own object is not searched.
engine::ui::UILabel* NiceWidget::FindLabel() {
    if (engine::GameObject* child = gameObject().FindChild("Label")) {
        if (auto* found = child->GetComponent<engine::ui::UILabel>()) return found;
    }
    for (engine::GameObject* child : gameObject().Children()) {
        if (auto* found = child->GetComponentInChildren<engine::ui::UILabel>(true)) return found;
    }
    return nullptr;
}

// An existing label is returned as it is, with its text unchanged and without being stored in the
// label field. Only a new one gets the text, the name FindLabel looks for first, and a z position
// 10 lower.
engine::ui::UILabel* NiceWidget::InstantiateLabel(const std::string& labelText) {
    if (auto* found = FindLabel()) return found;
    engine::GameObject* copy = engine::Instantiate(kLabelTemplate, &gameObject());
    auto* made = copy != nullptr ? copy->GetComponent<engine::ui::UILabel>() : nullptr;
    if (made == nullptr) return nullptr;
    copy->SetName("Label");
    made->SetText(labelText);
    Transform& transform = Transform::Of(*copy);
    Vec3 position = transform.localPosition();
    position.z -= 10;
    transform.SetLocalPosition(position);
    label = made;
    return made;
}

UISprite* NiceWidget::MakeDefaultSprite(int defaultDepth, float scaleX, float scaleY) {
    engine::GameObject* copy = engine::Instantiate(kBackgroundTemplate, &gameObject());
    if (copy == nullptr) {
        engine::log::Error("Unable to make default sprite.");
        return nullptr;
    }
    // ChildBackground searches for this name, so a background made here is found again instead of
    // being made twice.
    copy->SetName("Background");
    Transform::Of(*copy).SetLocalScale({scaleX, scaleY, 1});
    UISprite* sprite = copy->GetComponent<UISprite>();
    if (sprite == nullptr) {
        engine::log::Error("Unable to make window background.");
        return nullptr;
    }
    sprite->SetDepth(defaultDepth);
    return sprite;
}

UISprite* NiceWidget::ChildBackground(int depth, float width, float height) {
    if (engine::GameObject* child = gameObject().FindChild("Background")) {
        if (auto* sprite = child->GetComponent<UISprite>()) return sprite;
    }
    return MakeDefaultSprite(depth, width, height);
}

// --- NiceButton ---

engine::ui::UIButton* NiceButton::Button() {
    if (!button_) button_ = GetComponent<engine::ui::UIButton>();
    return button_.Get();
}

// The button's tween target is the background when there is one; if that target has no sprite the
// result is null and no default is made. Otherwise a default sprite is made and becomes the tween
// target, so the button's colour changes act on it.
UISprite* NiceButton::background() {
    if (background_) return background_.Get();
    engine::ui::UIButton* button = Button();
    if (button != nullptr && button->tweenTarget) {
        background_ = button->tweenTarget->GetComponent<UISprite>();
        return background_.Get();
    }
    UISprite* made = MakeDefaultSprite(10, 180, 80);
    if (made == nullptr) return nullptr;
    if (button != nullptr) button->tweenTarget = &made->gameObject();
    background_ = made;
    return made;
}

void NiceButton::Start() {
    NiceWidget::Start();
    ToggleLabel(useLabel);
}

void NiceButton::OnSizeChange() {
    NiceWidget::OnSizeChange();
    UpdateCollider();
}

// The current theme decides on the bevel and overwrites the widget's own flag; that flag counts
// only when there is no current theme.
void NiceButton::UpdateOverlay() {
    if (const auto theme = GameColorTheme::currentGameColorTheme()) {
        useBevelOverlay = theme->useButtonBevelOverlay;
    }
    NiceWidget::UpdateOverlay();
}

GameColorThemeSettings NiceButton::StyleSetting(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Default:
            return GameColorThemeSettings::ButtonDefault;
        case ButtonStyle::Secondary:
            return GameColorThemeSettings::ButtonSecondary;
        case ButtonStyle::Important:
            return GameColorThemeSettings::ButtonImportant;
        case ButtonStyle::Subtle:
            return GameColorThemeSettings::Window;
        case ButtonStyle::None:
            break;
    }
    return GameColorThemeSettings::None;
}

void NiceButton::UpdateColorTheme() {
    ApplyColorTheme(StyleSetting(buttonStyle));
}

// The style becomes None first, because a later UpdateColorTheme, for instance from ToggleLabel,
// would otherwise bring the old style's colour back. The button's own state colours are derived
// from the same colour, so they stay in step with the background.
void NiceButton::SetColor(const Color& color) {
    buttonStyle = ButtonStyle::None;
    if (engine::ui::UIButton* button = Button()) {
        button->SetDefaultColor(color);
        button->disabledColor = Scaled(color, 0.8F, 0.8F);
        button->hover = Scaled(color, 1.2F, 1.2F);
    }
    NiceWidget::SetColor(color);
}

// Starts from the colour the background has now, so repeated calls build on each other. It also
// takes the button out of its style, as the other overload does.
void NiceButton::SetColor(float multValue) {
    if (UISprite* bg = background()) SetColor(Scaled(bg->color(), multValue, 1));
}

// --- NiceTrough ---

UISprite* NiceTrough::background() {
    if (!background_) background_ = ChildBackground(5, 470, 220);
    return background_.Get();
}

// Dresses the overlay again on each pass, so it picks up the sprite name of a theme that has
// changed since.
void NiceTrough::UpdateOverlay() {
    if (UISprite* overlay = ExistingOverlay()) {
        SetOverlayTheme(*overlay, GameColorThemeSettings::None);
    }
    NiceWidget::UpdateOverlay();
}

// The setting passed in is ignored. The sprite name is written directly from the theme, so the
// theme component is told not to set a sprite and gets no colour setting.
void NiceTrough::SetOverlayTheme(UISprite& overlaySprite, GameColorThemeSettings /*setting*/) {
    if (const auto theme = GameColorTheme::currentGameColorTheme()) {
        overlaySprite.SetSpriteName(theme->troughSpriteName);
    }
    overlaySprite.SetFillCenter(false);
    ApplyGameColorTheme& apply = ThemeOf(overlaySprite.gameObject());
    apply.setSprite = false;
    apply.applyColor = GameColorThemeSettings::None;
    apply.ApplyColorTheme();
    UISprite* bg = background();
    if (!overlayStretch && bg != nullptr) {
        overlayStretch = &overlaySprite.gameObject().GetOrAddComponent<engine::ui::UIStretch>();
        overlayStretch->container = &bg->gameObject();
        overlayStretch->style = engine::ui::UIStretch::Style::Both;
        // Inset by 8 pixels on every side.
        overlayStretch->pixelOffset = {-2 * kTroughInset, -2 * kTroughInset};
        // Runs with the first stretch setup only. With the inset, a trough of 470 by 220 has an
        // overlay of 454 by 204.
        Transform::Of(overlaySprite.gameObject()).SetLocalPosition({0, 0.5F, 0});
    }
}

// --- NiceWindow ---

UISprite* NiceWindow::background() {
    if (!background_) background_ = ChildBackground(3, 500, 400);
    return background_.Get();
}

// Start calls this after the first OnSizeChange; the z of 2 lasts because UpdateCollider keeps the
// centre's z while it resets x and y.
void NiceWindow::OnCreated() {
    engine::ui::BoxCollider* collider = Collider();
    if (collider == nullptr) return;
    const Vec3 center = collider->center();
    collider->SetCenter({center.x, center.y, 2});
}

void NiceWindow::OnSizeChange() {
    NiceWidget::OnSizeChange();
    UpdateCollider();
}

void NiceWindow::UpdateOverlay() {
    if (UISprite* overlay = ExistingOverlay()) {
        NiceWidget::SetOverlayTheme(*overlay, GameColorThemeSettings::WindowBevelOverlay);
    }
    NiceWidget::UpdateOverlay();
}

// Sets the theme component directly, as ApplyColorThemeBackground takes a single setting and the
// window needs two, for the top and bottom of its gradient.
void NiceWindow::UpdateColorTheme() {
    if (UISprite* bg = background()) {
        ApplyGameColorTheme& theme = ThemeOf(bg->gameObject());
        theme.applyColor = GameColorThemeSettings::WindowGradientTop;
        theme.gradientColor = GameColorThemeSettings::WindowGradientBottom;
        theme.ApplyColorTheme();
    }
    ApplyColorThemeLabel(GameColorThemeSettings::Window);
}

}  // namespace zentorra
