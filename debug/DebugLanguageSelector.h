#pragma once
// The debug language selector: a button per language the localisation holds, in its order, the
// current one marked. A press makes that language current and closes the selector.

#include <string>

#include "debug/DebugBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UIGrid.h"

namespace zentorra::debug {

class DebugLanguageSelector : public DebugBehaviour {
public:
    static constexpr const char* kCurrentMark = " *";

    // Lays the buttons out; they are made under its object.
    engine::Ref<engine::ui::UIGrid> grid;

    // Makes the buttons anew for the languages held now.
    void Rebuild();
    void Select(const std::string& language);

protected:
    void OnEnable() override;
};

}  // namespace zentorra::debug
