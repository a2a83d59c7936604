/*
 * Runs the shared start steps in order: language, data-ready notification, UI pool, window
 * connections, back key. The language comes first so that observers of OnDataReady can already
 * read texts in it.
 */
#include "appui/screens/ProductStart.h"

#include "app/App.h"
#include "app/D.h"
#include "app/core/NotificationCenter.h"
#include "appui/screens/AppWindows.h"
#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/ui/ObjectPool.h"
#include "ui/BackButtonController.h"
#include "ui/text/LanguageChoice.h"

namespace zentorra {

void RunProductStart(App& app) {
    if (auto* language = engine::FindObjectOfType<SetLanguageFromOS>()) {
        language->SetupLanguage();
    } else {
        engine::log::Info("Did not find i18n, not i18ing");
    }
    if (NotificationCenter* center = NotificationCenter::DefaultCenter()) {
        center->PostNotification(app.Self(), notification::OnDataReady);
    }
    app.uiPool = &engine::ObjectPool::DefaultUIPool();
    ConnectAppWindows();
    // Asking for the instance is the step itself; a null result is logged and the start goes on.
    if (BackButtonController::Instance() == nullptr) {
        D::LogClientError("Did not find or create the BackButtonController");
    }
}

}  // namespace zentorra
