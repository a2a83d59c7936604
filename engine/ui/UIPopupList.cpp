/*
 * Builds the drop-down list when it opens and destroys it when it closes, so list_ being set is
 * what "open" means. Clicks and selection changes arrive as the messages registered in Awake. Each
 * item's click listener calls SetSelection, which updates the label and tells the listeners, and
 * then Close. Items are read at opening: a later change to them shows the next time the list
 * opens.
 */
#include "engine/ui/UIPopupList.h"

#include <algorithm>

#include "engine/core/Lifetime.h"
#include "engine/service/Service.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/WidgetBounds.h"

namespace engine::ui {

namespace {

// The position is set after the parent, so it counts in the parent's local space. The child takes
// the parent's layer.
GameObject& MakeChild(GameObject& parent, std::string name, Vec3 position) {
    GameObject& child = GameObject::Create(std::move(name));
    child.SetLayer(parent.Layer());
    child.SetParent(&parent);
    Transform::Of(child).SetLocalPosition(position);
    return child;
}
}  // namespace

UIPopupList* UIPopupList::current() {
    return engine::CurrentScope<UIPopupList>::Get();
}

void UIPopupList::Awake() {
    Answers("OnClick", &UIPopupList::OnClick);
    Answers("OnSelect", &UIPopupList::OnSelect);
}

void UIPopupList::OnDisable() {
    // The list usually hangs beside the popup rather than below it, so disabling the popup would
    // not hide it.
    Close();
}

std::string UIPopupList::DisplayText(const std::string& item) const {
    if (!isLocalized) return item;
    // Without its own `localize` function, the popup uses the game's shared lookup.
    return localize ? localize(item) : UILocalize::Text(item, {});
}

void UIPopupList::SelectWithoutNotifying(const std::string& item) {
    if (item == selection_) return;
    selection_ = item;
    if (textLabel) {
        textLabel->SetText(DisplayText(selection_));
    } else {
        selection_.clear();
    }
}

std::string UIPopupList::GetItemsAsString() const {
    std::string text;
    for (const std::string& item : items) text += " " + item + ", ";
    return text;
}

void UIPopupList::SetLabelText(const std::string& text) {
    if (textLabel) textLabel->SetText(text);
}

int UIPopupList::GetSelectedIndex() const {
    // The first match counts: with two equal items, choosing the second still gives the first
    // one's index.
    const auto found = std::find(items.begin(), items.end(), selection_);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void UIPopupList::SetSelection(std::string selection) {
    // Choosing the selected item again tells nobody; the item's click listener still closes the
    // list.
    if (selection == selection_) return;
    selection_ = std::move(selection);
    if (textLabel) textLabel->SetText(DisplayText(selection_));
    // A listener may destroy this popup, so the reference is checked before any member is read
    // again.
    Ref<Behaviour> self(this);
    // Lasts to the end of the method, so current() also answers while eventReceiver handles its
    // message.
    const engine::CurrentScope<UIPopupList> scope(this);
    onSelectionChange(selection_);
    if (self && eventReceiver && !functionName.empty()) {
        eventReceiver->SendMessage(functionName, std::any(selection_),
                                   SendMessageOptions::DontRequireReceiver);
    }
}

void UIPopupList::OnClick() {
    if (!IsActiveAndEnabled()) return;
    if (isOpen()) {
        Close();
    } else {
        Open();
    }
}

void UIPopupList::OnSelect(bool selected) {
    if (selected || !isOpen()) return;
    // Pressing an item selects it: that is no reason to close before its click arrives.
    const GameObject* now = UIInput::selectedObject();
    if (now != nullptr && now->IsDescendantOf(*list_)) return;
    Close();
}

void UIPopupList::Open() {
    if (isOpen() || items.empty()) return;
    GameObject& owner = gameObject();
    // Under the popup's panel, not the popup itself: a widget's children scale with its size.
    UIPanel* ownPanel = UIPanel::Find(owner);
    GameObject* holder = ownPanel != nullptr ? &ownPanel->gameObject() : owner.Parent();
    if (holder == nullptr) holder = &owner;
    // The popup's bounds in the holder's space give the corner where the list starts and its least
    // width. A popup without bounds uses its own position, converted to that space, and a least
    // width of 0.
    const auto own = CalculateRelativeWidgetBounds(*holder, owner);
    const Vec2 corner =
        own ? Vec2{own->x, own->y} : Transform::LocalToWorldOf(*holder).Inverse().Apply([&owner] {
            const Vec3 at = Transform::PositionOf(owner);
            return Vec2{at.x, at.y};
        }());
    GameObject& list = MakeChild(*holder, "Drop-down List", {corner.x, corner.y, 0});
    auto& panel = list.AddComponent<UIPanel>();
    panel.SetDepth((ownPanel != nullptr ? ownPanel->depth() : 0) + 1);
    list_ = &list;

    // Rows go downwards from the top padding. With font size 20 and padding 4, three items sit at
    // -4, -24 and -44 and leave y at -64, which makes the background 68 high.
    float y = -padding.y;
    float width = own ? own->width : 0.0F;
    std::vector<UILabel*> labels;
    for (const std::string& item : items) {
        GameObject& entry = MakeChild(list, item, {padding.x, y, 0});
        auto& label = entry.AddComponent<UILabel>();
        label.SetPivot(Pivot::TopLeft);
        label.SetDimensions(fontSize, fontSize);
        label.SetText(DisplayText(item));
        label.SetColor(textColor);
        label.SetDepth(2);
        if (canGradient == E_Check::Yes) {
            label.SetBeGradient(E_Check::Yes);
            label.SetGradientDir(dir);
            label.SetColor01(textColor01);
        }
        AddWidgetCollider(entry);
        // The listener lives on the item and holds a checked reference to the popup and its own
        // copy of the text, so it depends neither on the popup still existing nor on `items`
        // staying unchanged.
        Ref<Behaviour> self(this);
        UIEventListener::Get(entry).onClick.Add([self, item](GameObject&) {
            if (auto* popup = dynamic_cast<UIPopupList*>(self.Get())) {
                popup->SetSelection(item);
                popup->Close();
            }
        });
        width = std::max(width, label.printedSize().x + padding.x * 2);
        y -= fontSize;
        labels.push_back(&label);
    }
    // Every item takes clicks across the whole width.
    for (UILabel* label : labels) {
        if (auto* collider = label->gameObject().GetComponent<BoxCollider>()) {
            const float scale = fontSize != 0 ? fontSize : 1;
            // Collider sizes are in the label's units, one font size each. For width 100, font
            // size 20 and padding 4 the size is 5 and the centre 2.3, so it covers -0.2 to 4.8:
            // from the list's left edge to its right edge, as the label starts 4 in.
            collider->SetSize({width / scale, 1, 0});
            collider->SetCenter({width / scale / 2 - padding.x / scale, -0.5F, 0});
        }
    }
    GameObject& background = MakeChild(list, "Background", {0, 0, 0});
    auto& sprite = background.AddComponent<UISprite>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName(backgroundSprite);
    sprite.SetType(UISprite::Type::Sliced);
    sprite.SetPivot(Pivot::TopLeft);
    sprite.SetColor(backgroundColor);
    sprite.SetDimensions(width, -y + padding.y);
    // Below the item labels, which have depth 2.
    sprite.SetDepth(1);
}

void UIPopupList::Close() {
    if (!list_) return;
    GameObject& list = *list_;
    // Cleared before the list is destroyed, so isOpen() is already false by then and a repeated
    // Close does nothing.
    list_.Reset();
    Destroy(list);
}

std::vector<UILabel*> UIPopupList::ItemLabels() const {
    std::vector<UILabel*> labels;
    if (!list_) return labels;
    for (GameObject* child : list_->Children()) {
        // The background is a child of the list too, but has no label and is skipped.
        if (auto* label = child->GetComponent<UILabel>()) labels.push_back(label);
    }
    return labels;
}

}  // namespace engine::ui
