#pragma once
// The windows of saving and restoring progress: the codes and the mail that carries them, the
// form that takes an earlier installation's codes, the success after a restore, and the e-mail
// form. Each is the behaviour on its window's root; a window closes by deactivating its object.
// Their labels are plain texts here, for the window templates to show.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace zentorra {

// The queue is up and the device has a network connection.
bool CanGoOnline();

class SaveProgressPopUp : public engine::Behaviour {
public:
    std::string linkCodeInfoLabel;

    // The two codes, each with its caption; with isNewInformation each line starts "new ".
    void updateProgressInformation(bool isNewInformation);
    // Opens the mail composer with the codes.
    void sendSaveProgressInfo();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

class RestoreProgressPopUp : public engine::Behaviour {
public:
    std::string supportId;
    std::string linkCode;
    std::string errorMessage;  // the error line's text
    bool errorShown = false;
    std::string supportIdLabel;
    std::string linkCodeLabel;

    void OnSupportIdInput(const std::string& input);
    void OnLinkCodeInput(const std::string& input);
    // Checks the typed codes and, when they have the right form, asks for the import and closes.
    void sendRecoverRequest();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowError(std::string text);
    bool blocking_ = false;
};

class SuccessProgressPopup : public engine::Behaviour {
public:
    void onClickOK();
};

class EmailCollectionPopUp : public engine::Behaviour {
public:
    std::string userEmail;
    bool errorShown = false;
    std::string emailInputLabel;

    void OnEmailLabelInput(const std::string& input);
    // Keeps a valid address in the player record, saves it and tells the server.
    void OnClickUpdateMail();
    // Letters in any case, digits and ! # $ % & ' * + / = ? ^ _ ` { | } ~ - in dot-joined runs,
    // "@", then dot-joined labels (at least two) that start and end with a letter or digit and
    // hold letters, digits and hyphens. One trailing line break is tolerated.
    static bool isValidEmail(std::string_view email);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace zentorra
