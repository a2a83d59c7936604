#pragma once
// The base of every saved layout: a screen element's values per orientation, applied at every
// enabling and on every "RaiseOnLayoutChanged". In a scene without a layout manager a saved
// layout removes itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Events.h"
#include "ui/layout/UISavedLayoutsManager.h"

namespace zentorra {

class UISavedLayout : public engine::Behaviour {
public:
    bool firstEnable = true;

    void HandleOnLayoutChanged() { OnLayoutChanged(); }
    virtual void OnLayoutChanged() { Reposition(UISavedLayoutsManager::currentLayoutType()); }
    virtual void Reposition(UISavedLayoutType /*layout*/) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    LayoutListener listener_;
};

// A saved layout with one record per orientation; `Apply` puts the chosen one on the element.
template <class Record>
class UISavedLayoutRecords : public UISavedLayout {
public:
    Record portraitLayout;
    Record landscapeLayout;
    Record currentLayout;

    void Reposition(UISavedLayoutType layout) final {
        currentLayout = layout == UISavedLayoutType::Portrait ? portraitLayout : landscapeLayout;
        Apply(currentLayout);
    }

    // Authoring: copies the element's present values into the record (one of the two layouts)
    // and clears the record's saveNow flag.
    void saveNow(Record& record) {
        Capture(record);
        record.saveNow = false;
    }

protected:
    virtual void Apply(const Record& record) = 0;
    // The element's present values, into the record's fields; the record's flags are kept.
    virtual void Capture(Record& record) = 0;
};

// Sets the process-wide layout type when it wakes (no event: the scene's saved layouts pick it
// up as they are enabled).
class UISavedLayoutsSetter : public engine::Behaviour {
public:
    UISavedLayoutType orientation = UISavedLayoutType::Landscape;

protected:
    void Awake() override;
};

}  // namespace zentorra
