/*
 * Builds the widget trees of four progress windows in code and registers each builder under its
 * window class. A builder makes the root, adds the behaviour, then the frame with its text
 * binding, and last the labels, fields and buttons. Data moves through getters and setters bound
 * to the behaviour's public fields. Most action buttons raise a named event that the behaviour
 * listens for, so the names here must match those it registers in Awake.
 */
#include "appui/progress/ProgressWindowTemplates.h"

#include <string>

#include "appui/progress/ProgressWindows.h"
#include "appui/progress/WindowTextBinding.h"
#include "engine/core/Events.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButtonActivate.h"
#include "engine/ui/UIInputField.h"
#include "ui/ConnectionlessPopupManager.h"
#include "ui/WindowBuilder.h"

namespace zentorra {
namespace {

using engine::GameObject;
using engine::ui::Vec2;
using engine::ui::Vec3;

constexpr engine::ui::Color kFrameColour{0.16F, 0.18F, 0.28F, 1};
constexpr engine::ui::Color kTitleColour{1, 0.85F, 0.35F, 1};
constexpr engine::ui::Color kErrorColour{1, 0.35F, 0.3F, 1};
constexpr engine::ui::Color kFieldColour{0.92F, 0.93F, 0.96F, 1};
constexpr engine::ui::Color kFieldTextColour{0.1F, 0.1F, 0.1F, 1};
constexpr Vec2 kSendButtonSize{300, 90};
constexpr Vec2 kFieldSize{700, 80};
constexpr float kTextSize = 34;
constexpr float kErrorTextSize = 30;

// The frame and the title of a window, whose root and behaviour are made; returns the window's
// text binding, which comes after the behaviour so that it shows what the behaviour set up.
WindowTextBinding& BuildFrame(GameObject& root, Vec2 size, const std::string& title) {
    windows::AddSprite(root, "Frame", {}, size, kFrameColour);
    // The title sits 60 below the top edge and leaves 60 free on either side: a frame of 820 by
    // 520 puts it at y = 200 with a line width of 700.
    auto& titleLabel = windows::AddLabel(root, "Title", {0, size.y / 2 - 60, 0}, 48,
                                         static_cast<int>(size.x) - 120);
    titleLabel.SetColor(kTitleColour);
    titleLabel.SetText(title);
    return root.AddComponent<WindowTextBinding>();
}

// The click callback is empty because the UIButtonActivate component does the closing: it is aimed
// at the root with state false. The window is thus deactivated, not destroyed, by this button. In
// a frame of 820 by 520 the button's centre is at (360, 210), 50 in from the top right corner.
void AddCloseButton(GameObject& root, Vec2 frameSize) {
    auto& close = windows::AddButton(
        root, "CloseButton", {frameSize.x / 2 - 50, frameSize.y / 2 - 50, 0}, {70, 70}, "X", [] {});
    auto& closer = close.gameObject().AddComponent<engine::ui::UIButtonActivate>();
    closer.target = root;
    closer.state = false;
}

// A button that raises a named event, heard by the window's behaviour.
void AddSendButton(GameObject& root, Vec3 position, const std::string& caption,
                   const std::string& event) {
    // The event name is captured by value, since the caller's string is gone by the time of a
    // click. A click without a dispatcher does nothing.
    windows::AddButton(root, "SendButton", position, kSendButtonSize, caption, [event] {
        if (engine::EventDispatcher* events = engine::Events()) events->DispatchGlobal(event);
    });
}

// A tappable field whose label shows the typed text, or the caption while it is empty.
engine::ui::UIInputField& AddField(GameObject& root, std::string name, Vec3 position) {
    GameObject& holder = windows::AddChild(root, std::move(name), position);
    auto& face = windows::AddSprite(holder, "Background", {}, kFieldSize, kFieldColour, 1);
    // The collider and the input field go on the background sprite's own object, so the whole face
    // of the field takes the tap, not just the text.
    engine::ui::AddWidgetCollider(face.gameObject());
    auto& text =
        windows::AddLabel(holder, "Text", {}, kTextSize, static_cast<int>(kFieldSize.x) - 40, 2);
    text.SetColor(kFieldTextColour);
    auto& field = face.gameObject().AddComponent<engine::ui::UIInputField>();
    // Ties the field to the label it writes to; the label is a sibling of the background under the
    // same holder, not a child of the field's object.
    field.label = text;
    return field;
}

engine::ui::UILabel& AddErrorLine(GameObject& root, Vec3 position, int lineWidth) {
    auto& line = windows::AddLabel(root, "ErrorMessage", position, kErrorTextSize, lineWidth);
    line.SetColor(kErrorColour);
    // Starts hidden, so that no error shows before the behaviour sets errorShown.
    line.gameObject().SetActive(false);
    return line;
}

// The behaviour is added before BuildFrame because the frame brings the text binding, which has to
// come after it.
void BuildSaveProgress(GameObject& root) {
    constexpr Vec2 kSize{820, 520};
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<SaveProgressPopUp>();
    WindowTextBinding& binding = BuildFrame(root, kSize, "Save Progress");
    auto& codes = windows::AddLabel(root, "LinkCodeInfo", {0, 40, 0}, 38, 740);
    // The behaviour puts the support id and the link code on two lines of this one label, parted
    // by a line break.
    codes.SetMultiLine(true);
    // The getters outlive this function, so they hold a Ref and test it on each call instead of
    // keeping a plain reference to the window. When the test fails they give an empty text.
    const engine::Ref<SaveProgressPopUp> self(window);
    binding.BindLabel(codes, [self] { return self ? self->linkCodeInfoLabel : std::string(); });
    AddSendButton(root, {0, -170, 0}, "Send", "sendSaveProgressInfo");
    AddCloseButton(root, kSize);
}

void BuildRestoreProgress(GameObject& root) {
    constexpr Vec2 kSize{860, 640};
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<RestoreProgressPopUp>();
    WindowTextBinding& binding = BuildFrame(root, kSize, "Restore Progress");
    const engine::Ref<RestoreProgressPopUp> self(window);
    // Each field is bound with three functions: the caption shown while nothing is typed, the
    // current value, and the receiver of typed text. The value is read back from the behaviour, so
    // clearing supportId or linkCode there on reopening also empties what the field is given to
    // show.
    binding.BindField(
        AddField(root, "SupportIdInput", {0, 130, 0}),
        [self] { return self ? self->supportIdLabel : std::string(); },
        [self] { return self ? self->supportId : std::string(); },
        [self](const std::string& typed) {
            if (self) self->OnSupportIdInput(typed);
        });
    binding.BindField(
        AddField(root, "LinkCodeInput", {0, 10, 0}),
        [self] { return self ? self->linkCodeLabel : std::string(); },
        [self] { return self ? self->linkCode : std::string(); },
        [self](const std::string& typed) {
            if (self) self->OnLinkCodeInput(typed);
        });
    // The second getter decides whether the line shows. It tests self first, so a window that is
    // gone counts as having no error.
    binding.BindLabel(
        AddErrorLine(root, {0, -95, 0}, 760),
        [self] { return self ? self->errorMessage : std::string(); },
        [self] { return self && self->errorShown; });
    // RestoreProgressPopUp::Awake listens for exactly this name; changing one without the other
    // leaves the button without effect.
    AddSendButton(root, {0, -220, 0}, "Restore", "sendRestoreProgressInfo");
    AddCloseButton(root, kSize);
}

void BuildSuccessProgress(GameObject& root) {
    constexpr Vec2 kSize{760, 420};
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<SuccessProgressPopup>();
    // The returned binding is not needed, as the texts of this window are fixed once here.
    BuildFrame(root, kSize, "Progress Restored");
    windows::AddLabel(root, "Message", {0, 20, 0}, kTextSize, 680)
        .SetText("Your progress has been restored.");
    const engine::Ref<SuccessProgressPopup> self(window);
    // This button calls the behaviour directly instead of raising an event. The window is hidden
    // first, so that it is already out of the way when onClickOK asks the manager for the new
    // progress information.
    windows::AddButton(root, "OkButton", {0, -130, 0}, {240, 80}, "OK", [self] {
        if (!self) return;
        self->gameObject().SetActive(false);
        self->onClickOK();
    });
}

void BuildEmailCollection(GameObject& root) {
    constexpr Vec2 kSize{820, 520};
    windows::MakeWindowRoot(root);
    auto& window = root.AddComponent<EmailCollectionPopUp>();
    WindowTextBinding& binding = BuildFrame(root, kSize, "Your Email");
    const engine::Ref<EmailCollectionPopUp> self(window);
    binding.BindField(
        AddField(root, "EmailInput", {0, 60, 0}),
        [self] { return self ? self->emailInputLabel : std::string(); },
        [self] { return self ? self->userEmail : std::string(); },
        [self](const std::string& typed) {
            if (self) self->OnEmailLabelInput(typed);
        });
    binding.BindLabel(
        AddErrorLine(root, {0, -50, 0}, 740),
        [] { return std::string("Please enter a valid email address"); },
        [self] { return self && self->errorShown; });
    AddSendButton(root, {0, -170, 0}, "Submit", "OnClickUpdateMail");
    AddCloseButton(root, kSize);
}

}  // namespace

// Has to run before any of these windows is opened by class, since it is what links the class to
// its builder.
void RegisterProgressWindowTemplates() {
    RegisterWindowClass<SaveProgressPopUp>(BuildSaveProgress);
    RegisterWindowClass<RestoreProgressPopUp>(BuildRestoreProgress);
    RegisterWindowClass<SuccessProgressPopup>(BuildSuccessProgress);
    RegisterWindowClass<EmailCollectionPopUp>(BuildEmailCollection);
}

}  // namespace zentorra
