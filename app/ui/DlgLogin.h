// The interactive login: the user chooses a database configuration, types name and password and
// presses OK; the dialog logs in to the database itself, writes the support lines to the log and
// takes the perspective over, asking a second OK when the assigned ones changed.
// "Password..." changes the password; "Settings..." sets the configuration service and the cache
// folder; "..." edits the chosen configuration's settings, for an administrator only and never
// showing a stored password.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DlgLogin.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxButton;
class IxEdit;
class IxImageView;
class IxPWEdit;
class IxPopup;
class IxStaticText;
class VeskLayoutAppImpl;
class ConfigW;
class ZTConfig;
class ZTWConfig;
class ZTDatabaseConfig;
struct ModVeskLayoutAppUIDialogs;

class DlgLogin : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgLogin;
    static constexpr int32_t kResourceId = view_dlg_login::kView;
    static constexpr int32_t kTitleTextId = (104 << 16) | 1;
    static constexpr int32_t kPasswordButtonTextId = (104 << 16) | 3;
    static constexpr int32_t kVersionLabelTextId = (104 << 16) | 6;
    static constexpr int32_t kNameLabelTextId = (104 << 16) | 7;
    static constexpr int32_t kPasswordLabelTextId = (104 << 16) | 8;
    static constexpr int32_t kConfigLabelTextId = (104 << 16) | 9;
    static constexpr int32_t kPerspectiveLabelTextId = (104 << 16) | 10;
    static constexpr int32_t kSettingsButtonTextId = (104 << 16) | 11;
    static constexpr int32_t kLogoPicture = 29991;
    static constexpr int32_t kMaxUserName = 20;
    static constexpr int32_t kMinPassword = 3;
    // The labels stand in the dialog's label style.
    static constexpr int32_t kLabelStyle = 1;

    explicit DlgLogin(VeskLayoutAppImpl &app);

    // Set by the caller before the run.
    ZTConfig *iniConfig = nullptr;
    ZTDatabaseConfig *databaseConfig = nullptr;
    // The caller allows editing the configuration (the debug palette is open); the dialog still
    // asks for the administrator right.
    int32_t editConfigAllowed = 0;
    // Replaces the remembered user name when not empty.
    ZTWString presetUserName;

    // Logs in with the typed name and password in the chosen configuration (wide mode); the
    // support lines follow a success.
    [[nodiscard]] int32_t Login();
    // Back to the configured, not logged-in connection.
    [[nodiscard]] int32_t Logout();
    void WriteSupportLines();

    void CreateControls() override;
    void InitControls() override;
    void OnActivate() override;
    void UpdateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgLogin"); }

    // TakePerspective's answer when the user has no perspective assigned.
    static constexpr int32_t kNoPerspectives = 1;

private:
    void FillConfigurations();
    // The settings module's perspectives by key, its current one selected.
    void FillPerspectives();
    void ShowPerspectives(int32_t show);
    // After the login: the user's perspectives from the server replace the list; accepted when
    // the chosen one is still assigned under its name, else the list is shown to choose again.
    // The choice and the list go to the settings, saved to the INI.
    [[nodiscard]] int32_t TakePerspective(int32_t &accepted);
    ZTWString TextOr(int32_t textId, const char16_t *fallback);
    void ChangePassword();
    // Mended: the raw configuration text goes only to an administrator, with its password keys
    // masked by the session manager, which keeps the stored passwords when the mask comes back.
    void EditConfiguration();
    [[nodiscard]] int32_t HasAdministratorRight();
    // "Settings...": the configuration service's address and the cache folder of the settings;
    // a new address fetches the database configurations from there.
    void EditConfigService();

    VeskLayoutAppImpl &m_app;
    LBArray2 m_configurations;
    LBArray2 m_perspectives;
    IxEdit *m_user = nullptr;
    IxPWEdit *m_password = nullptr;
    IxPopup *m_configPopup = nullptr;
    IxPopup *m_perspectivePopup = nullptr;
};

// The login dialog as the application's user-interface module runs it: 1 when it ended with OK.
[[nodiscard]] int32_t ShowLoginDialog(VeskLayoutAppImpl &app, ConfigW *ini, ZTDatabaseConfig *config,
                                      int32_t debugOption);
// The dialogs of the application's user-interface module that this library makes.
ModVeskLayoutAppUIDialogs CommonUiDialogs();
