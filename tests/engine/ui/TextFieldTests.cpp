/*
 * Checks text entry and localised labels. Typed text goes to the field on the selected object,
 * which applies its character limit and shows the value, or its default text when empty, in its
 * label. A localising component writes looked-up text to its label, or to the field's default text
 * when the label belongs to a field. The fixture owns the table and the language, so tests can
 * change both along the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "UiTestSupport.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIInputField.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"

namespace {

using engine::GameObject;
using engine::ui::UIInput;
using engine::ui::UIInputField;
using engine::ui::UILabel;
using engine::ui::UILocalize;
using ui_testing::AddButtonSprite;
using ui_testing::Child;
using ui_testing::UiTest;

class TextFieldTest : public UiTest {
protected:
    UILabel& AddLabel(GameObject& parent, std::string text) {
        GameObject& object = Child(parent, "Label");
        auto& label = object.AddComponent<UILabel>();
        label.SetDimensions(20, 20);
        label.SetText(std::move(text));
        return label;
    }
    void UseTable(std::map<std::string, std::string> table) {
        texts = std::move(table);
        // The callbacks read the fixture's members when called, so later edits to the table or the
        // language count without setting the source again. A missing key is returned as it is,
        // which the component takes as no entry.
        UILocalize::SetSource({[this](const std::string& key) {
                                   const auto found = texts.find(key);
                                   return found != texts.end() ? found->second : key;
                               },
                               [this] { return language; },
                               {}});
    }
    std::map<std::string, std::string> texts;
    std::string language = "English";
};

TEST_F(TextFieldTest, TypedTextGoesToTheSelectedField) {
    auto& face = AddButtonSprite(rootObject, "Name", {}, {200, 40});
    auto& label = AddLabel(rootObject, "Your name");
    auto& field = face.gameObject().AddComponent<UIInputField>();
    field.label = &label;
    field.characterLimit = 4;
    std::vector<std::string> submitted;
    field.onSubmit.Add([&submitted](const std::string& text) { submitted.push_back(text); });
    // The field takes its default text from the label's text, and the test gives it a frame to do
    // so.
    world.StepFrames(1);
    EXPECT_EQ(field.defaultText(), "Your name");

    UIInput::TypeText("ignored");  // nothing is selected yet
    UIInput::Tap(Window(0, 0));
    // The limit counts characters, not bytes: "Zoë[" is four characters but five bytes in UTF-8.
    // The rest of the tag is cut off, and the lone bracket is shown as text.
    UIInput::TypeText("Zoë[ff0000]");
    EXPECT_EQ(field.value(), "Zoë[");  // four characters
    EXPECT_EQ(label.processedText(), "Zoë[");
    // Each backspace removes one whole character, first the bracket and then the two-byte ë, and
    // the line break submits what is left.
    UIInput::TypeText("\b\b\n");
    EXPECT_EQ(field.value(), "Zo");
    EXPECT_THAT(submitted, testing::ElementsAre("Zo"));
    field.SetValue("");
    EXPECT_EQ(label.text(), "Your name");
}

TEST_F(TextFieldTest, LocalizeSetsTextsWhenEnabledAndWhenTheLanguageChanges) {
    UseTable({{"Spin", "Spin"}, {"Play", "Play now"}});
    auto& label = AddLabel(rootObject, "old");
    auto& localize = label.gameObject().AddComponent<UILocalize>();
    // Setting the key after adding the component is early enough, as the text is looked up by the
    // first frame.
    localize.key = "Play";
    world.StepFrames(1);
    EXPECT_EQ(label.text(), "Play now");

    texts["Play"] = "Jetzt spielen";
    rootObject.BroadcastMessage("OnLocalize", engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(label.text(), "Play now");  // the same language: nothing to do
    language = "Deutsch";
    rootObject.BroadcastMessage("OnLocalize", engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(label.text(), "Jetzt spielen");

    localize.key = "Missing";
    localize.Localize();
    EXPECT_EQ(label.text(), "Jetzt spielen");  // no entry: unchanged
}

TEST_F(TextFieldTest, LocalizeOnAFieldsLabelSetsItsDefaultText) {
    UseTable({{"EnterName", "Enter your name"}});
    auto& face = AddButtonSprite(rootObject, "Name", {}, {200, 40});
    GameObject& caption = Child(face.gameObject(), "Caption");
    auto& label = caption.AddComponent<UILabel>();
    auto& field = face.gameObject().AddComponent<UIInputField>();
    field.label = &label;
    field.SetValue("Ann");
    // The caption is the field's label, so the translation must not overwrite the typed "Ann"; it
    // would show only once the value is empty.
    caption.AddComponent<UILocalize>().key = "EnterName";
    world.StepFrames(1);
    EXPECT_EQ(field.defaultText(), "Enter your name");
    EXPECT_EQ(label.text(), "Ann");
}

TEST_F(TextFieldTest, MaxFontSizeCapsThePrintedSize) {
    auto& label = AddLabel(rootObject, "Big");
    label.SetDimensions(40, 40);
    label.SetMaxFontSize(24);
    // Dimensions of 40 would print at 40 without the cap.
    EXPECT_FLOAT_EQ(label.printedFontSize(), 24);
}

}  // namespace
