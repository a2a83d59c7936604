#include "store/screen/SecondaryPages.h"

#include "store/screen/ItemViews.h"
#include "store/screen/StoreTabs.h"

namespace zentorra {

// The tab's kind is known once the strip has set the contents up, after they woke.
void SecondaryPageBinding::Start() {
    started_ = true;
    ShowPageOfTab();
}

void SecondaryPageBinding::OnEnable() {
    if (started_) ShowPageOfTab();
}

void SecondaryPageBinding::ShowPageOfTab() {
    if (!contents) return;
    for (const auto& [kind, page] : pages) {
        if (!page) continue;
        const bool shown = kind == contents->TabType;
        page->gameObject().SetActive(shown);
        if (shown) page->PlayPresetEffect(ItemView::DEFAULT_PACKAGE);
    }
}

}  // namespace zentorra
