#pragma once
// Loads every template of a packed-resources folder as children of its object (the free-spin
// screen holds its windows this way). Templates join a folder through RegisterFolderTemplate,
// which keeps the order they were registered in.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Templates.h"

namespace zentorra {

// Registers the template at "<folder>/<name>" and lists it under its folder.
void RegisterFolderTemplate(std::string path, engine::TemplateFactory factory);
// The registered template paths of a folder, in registration order.
std::vector<std::string> TemplatesInFolder(std::string_view folder);

class PrefabsFromFolder : public engine::Behaviour {
public:
    bool loadAllOnAwake = true;
    std::string folder = "<None>";
    bool initalized = false;

    // Loads the folder, whatever loadAllOnAwake says (once).
    void Init();

protected:
    void Awake() override;

private:
    void LoadAll();
};

}  // namespace zentorra
