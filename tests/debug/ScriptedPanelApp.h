#pragma once
// The registered app with the scripted debug panel's templates: loads the panel and opens it.

#include <gtest/gtest.h>

#include "RegisteredApp.h"
#include "debug/scripted/ScriptedDebugPanel.h"
#include "debug/scripted/ScriptedDebugPanelContent.h"
#include "debug/scripted/ScriptedTemplates.h"

namespace zentorra::debug::test {

class ScriptedPanelApp : public RegisteredApp {
protected:
    ScriptedPanelApp() { RegisterScriptedTemplates(); }

    ScriptedDebugPanelInstantiator& Loader() {
        return world.Spawn<ScriptedDebugPanelInstantiator>("ScriptedDebugPanelLoader");
    }
    // A loaded panel, opened.
    ScriptedDebugPanelContent& Open() {
        Loader();
        world.StepFrames(1);
        ScriptedDebugPanelInstantiator::LoadInstantly();
        world.StepFrames(2);
        ScriptedDebugPanel* panel = ScriptedDebugPanel::Instance();
        EXPECT_NE(panel, nullptr);
        panel->CenterWindowPosition();
        return *panel->content;
    }
};

}  // namespace zentorra::debug::test
