/*
 * Runs the login dialog: the popups are filled from the session and the settings module, OK logs
 * in with the typed values, and the dialog ends only if the chosen perspective is still assigned.
 * Each step makes a short-lived DataBaseMgr on the application's data model factory, through which
 * one step sees the login of another. A path that logs in without ending the dialog (a perspective
 * not accepted, a password change, the administrator check) calls Logout, so that the next attempt
 * starts from a prepared connection. m_user doubles as the sign that the controls were created;
 * the dialog's event methods return early when it is null.
 */
#include "app/ui/DlgLogin.h"

#include "app/contracts/ConfigData.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/core/ModVeskLayoutAppVersion.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgError.h"
#include "app/ui/DlgConfigService.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/DlgPassword.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTSystemDescription.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTWConfig.h"
#include "data/views/DlgLogin.h"
#include "datamodel/bnuData.h"
#include "datamodel/uicData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxPWEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientUicMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/ZTDatabaseConfigHelper.h"

#include <cstdio>
#include <exception>
#include <new>

namespace {

// Stands in for the entry with key 0, in the configuration list and in the perspective list alike,
// when the text resource gives nothing.
constexpr const char16_t *kDefaultConfiguration = u"<Default>";
constexpr int32_t kDefaultTextId = (6 << 16) | 1768;
constexpr int32_t kNoPerspectiveTextId = (6 << 16) | 1818;
constexpr const char16_t *kNoPerspective =
    u"You can't login because you have no assigned perspectives. Please contact your system administrator.";
constexpr int16_t kPerspectiveKind = 2001;
constexpr int32_t kRightsWords = 5;

// The administrator role grants every bit of the four rights masks.
int32_t HoldsEveryRight(const int32_t *user, const int32_t *, const int32_t *) {
    // The loop starts at 1, so word 0 takes no part. -1 has all 32 bits set: a single cleared bit
    // in one of the words 1 to 4, such as 0xFFFFFFFE, already answers 0.
    for (int32_t i = 1; i < kRightsWords; ++i)
        if (user[i] != -1)
            return 0;
    return 1;
}

} // namespace

// The application is held by reference and has to outlive the dialog.
DlgLogin::DlgLogin(VeskLayoutAppImpl &app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

// An empty text counts as missing, just like a failed lookup, so a caller with a non-empty
// fallback gets something to show.
ZTWString DlgLogin::TextOr(int32_t textId, const char16_t *fallback) {
    ZTWString text;
    if (m_app.GetText(textId, text) != 0 || text.IsEmpty())
        text = ZTWString(fallback);
    return text;
}

void DlgLogin::CreateControls() {
    // No exception leaves this method. m_user is assigned first and would still look valid if a
    // later control threw, so each handler sets it back to null; the other methods test it before
    // they touch a control.
    try {
        m_user = new IxEdit(this, view_dlg_login::kUserName, 0);
        m_password = new IxPWEdit(this, view_dlg_login::kPasswordEdit);
        m_configPopup = new IxPopup(this, view_dlg_login::kConfigurations);
        m_perspectivePopup = new IxPopup(this, view_dlg_login::kPerspectives);
        IxStaticText *labels[] = {
            new IxStaticText(this, view_dlg_login::kName, kNameLabelTextId),
            new IxStaticText(this, view_dlg_login::kPassword, kPasswordLabelTextId),
            new IxStaticText(this, view_dlg_login::kConfiguration, kConfigLabelTextId),
            new IxStaticText(this, view_dlg_login::kPerspectiveLabel, kPerspectiveLabelTextId),
            new IxStaticText(this, view_dlg_login::kVersion, kVersionLabelTextId),
        };
        for (IxStaticText *label : labels)
            label->SetStyle(kLabelStyle);
        if (AttachControls({
                new IxImageView(this, view_dlg_login::kLogo),
                labels[0],
                m_user,
                labels[1],
                m_password,
                labels[2],
                m_configPopup,
                labels[3],
                m_perspectivePopup,
                labels[4],
                new IxStaticText(this, view_dlg_login::kLabel, -1),
                new IxButton(this, GetOkButtonId(), IxMsg::OK),
                new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL),
                new IxButton(this, view_dlg_login::kPasswordButton, kPasswordButtonTextId),
                new IxButton(this, view_dlg_login::kSettingsButton, kSettingsButtonTextId),
                new IxButton(this, view_dlg_login::kEditConfigButton, IxMsg::DOTS),
            }) != 0)
            m_user = nullptr;
    } catch (const std::bad_alloc &) {
        m_user = nullptr;
        IxErrorAlert(ZTErr::ALLOCERR);
    } catch (const std::exception &e) {
        m_user = nullptr;
        std::fprintf(stderr, "DlgLogin::DlgOpen got exception:%s\n", e.what());
    } catch (...) {
        m_user = nullptr;
        std::fprintf(stderr, "DlgLogin::DlgOpen got unknown exception\n");
    }
}

// Also runs again after EditConfigService has fetched a new list, so it clears the old entries and
// brings popup and session back into step.
void DlgLogin::FillConfigurations() {
    DataBaseMgr session(m_app.GetDataModelFactory());
    LBArray2 names;
    session.GetConfigurationNames(names);
    m_configurations.Clear();
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        // The entry with key 0 is listed under the default text instead of its own name; the
        // listed text is what later goes to SelectConfiguration.
        const int32_t key = names.GetKeyAt(i);
        ZTDiscard(
            m_configurations.Add(key == 0 ? TextOr(kDefaultTextId, kDefaultConfiguration) : *names.GetTextAt(i), key),
            "a name that cannot be listed is not offered");
    }
    m_configPopup->SetItems(m_configurations, 0);
    ZTWString current;
    session.GetConfigurationName(current);
    // If the session's configuration is not in the list, the first entry is selected in the popup
    // and in the session, so that both name the same one. An empty list selects nothing.
    const int32_t found = m_configurations.FindText(current);
    if (found >= 0) {
        m_configPopup->SetSelectedIndex(found);
    } else if (m_configurations.GetCount() > 0) {
        m_configPopup->SetSelectedIndex(0);
        session.SelectConfiguration(*m_configurations.GetTextAt(0));
    }
}

void DlgLogin::FillPerspectives() {
    // The perspectives come with the settings module's list; without one the popup stays hidden.
    m_perspectives.Clear();
    ModConfigPtr configModule;
    const ConfigData *settings = configModule ? configModule->GetConfigData() : nullptr;
    int32_t selected = 0;
    if (settings) {
        // The sort works on the dialog's own list; the order in the settings is not touched.
        ZTDiscard(m_perspectives.CopyFrom(settings->PaletteSets), "a list that cannot be copied is asked for at OK");
        ZTDiscard(m_perspectives.SortByKey(1), "an unsorted list still offers every perspective");
        // Looked up after the sort, because the index must fit the sorted order. A key that is no
        // longer listed falls back to the first entry.
        selected = m_perspectives.FindKey(settings->PaletteSet);
        if (selected < 0)
            selected = 0;
    }
    m_perspectivePopup->SetItems(m_perspectives, m_perspectives.GetCount() > 0 ? selected : -1);
}

void DlgLogin::ShowPerspectives(int32_t show) {
    m_perspectivePopup->Show(show);
    if (IxControl *label = m_controls.FindControl(view_dlg_login::kPerspectiveLabel))
        label->Show(show);
}

// A return of 0 alone does not mean success: accepted stays 0 when the user has to confirm another
// perspective, and the caller must test both. It needs a logged-in session, since the user name
// comes from there.
int32_t DlgLogin::TakePerspective(int32_t &accepted) {
    accepted = 0;
    DataBaseMgr session(m_app.GetDataModelFactory());
    ZTWString user;
    session.GetUserName(user);
    ZTObjArr rows;
    if (const int32_t rc =
            ClientUicMgr(m_app.GetDataModelFactory()).GetForUserAndType(bnuKeyObj(user), kPerspectiveKind, rows))
        return rc;
    if (rows.GetCount() == 0)
        return kNoPerspectives;
    // The choice in the popup, checked against what the server has assigned now.
    int32_t chosenKey = 0;
    ZTWString chosenName;
    const int32_t selected = m_perspectivePopup->GetSelectedIndex();
    // If no list was shown, nothing can match below, accepted stays 0 and the user is asked for a
    // second OK.
    const int32_t shown = m_perspectives.GetCount() > 0 && selected >= 0 && selected < m_perspectives.GetCount();
    if (shown) {
        chosenKey = m_perspectives.GetKeyAt(selected);
        chosenName = *m_perspectives.GetTextAt(selected);
    }
    LBArray2 assigned;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const uicData *>(rows.GetAt(i));
        if (!row)
            continue;
        // Key 0 gets the same replacement text as elsewhere in the dialog; otherwise its name
        // could not equal the one shown in the popup.
        const ZTWString name = row->uickeyi == 0 ? TextOr(kDefaultTextId, kDefaultConfiguration) : row->uicbezc;
        if (assigned.Add(name, row->uickeyi) != 0)
            return ZTErr::ALLOCERR;
        // Key and name must both match. If the popup shows key 7 as "Print" and the server now
        // calls key 7 "Web", the choice is not accepted and the new list is shown.
        if (shown && row->uickeyi == chosenKey && name == chosenName)
            accepted = 1;
    }
    // The server's list replaces the old one even when the choice was accepted, so the settings
    // below receive the current assignment.
    if (int32_t rc = m_perspectives.CopyFrom(assigned))
        return rc;
    if (!accepted) {
        // The user confirms the perspective with a second OK.
        ZTDiscard(m_perspectives.SortByText(1), "an unsorted list still offers every perspective");
        // Filled after the sort, so that the popup index and the index into m_perspectives mean
        // the same entry at the next OK. The first entry becomes the proposed choice.
        m_perspectivePopup->SetItems(m_perspectives, 0);
        ShowPerspectives(1);
        chosenKey = m_perspectives.GetCount() > 0 ? m_perspectives.GetKeyAt(0) : 0;
    }
    ModConfigPtr configModule;
    if (ConfigData *settings = configModule ? configModule->GetConfigData() : nullptr) {
        // This also runs for a choice not yet accepted: the proposed first entry is then saved as
        // the current one. Without the settings module nothing is saved and the result is still 0.
        settings->PaletteSet = chosenKey;
        if (int32_t rc = settings->PaletteSets.CopyFrom(m_perspectives))
            return rc;
        if (int32_t rc = configModule->SaveSettings(iniConfig, databaseConfig))
            return rc;
    }
    return 0;
}

void DlgLogin::InitControls() {
    if (!m_user)
        return;
    m_user->SetMaxLength(kMaxUserName);
    // The cast relies on CreateControls having made the control with this id as an IxImageView;
    // the same holds for the version text below. Change id and type together.
    if (auto *logo = static_cast<IxImageView *>(m_controls.FindControl(view_dlg_login::kLogo)))
        logo->SetImageId(kLogoPicture);
    FillConfigurations();
    FillPerspectives();
    if (auto *version = static_cast<IxStaticText *>(m_controls.FindControl(view_dlg_login::kLabel)))
        version->SetText(ZTWString(VeskLayoutAppImpl::kVersionText));
    // OnActivate moves the focus to the user name if that is still empty.
    m_password->SetFocus();
}

void DlgLogin::OnActivate() {
    if (!m_user)
        return;
    if (IxControl *dots = m_controls.FindControl(view_dlg_login::kEditConfigButton)) {
        dots->Show(editConfigAllowed ? 1 : 0);
        dots->Enable(editConfigAllowed ? 1 : 0);
        if (editConfigAllowed) {
            // The configuration popup gives up room for the "..." button: with a password edit 200
            // wide and a button 24 wide it becomes 200 - 24 - 10 = 166 wide. height only receives
            // the second value of GetSize and is not used.
            int32_t passwordWidth = 0, height = 0, dotsWidth = 0;
            m_password->GetSize(passwordWidth, height);
            dots->GetSize(dotsWidth, height);
            m_configPopup->SetSize(passwordWidth - dotsWidth - 10, 20);
        }
    }
    ShowPerspectives(m_perspectives.GetCount() > 0 ? 1 : 0);
    ZTWString user;
    m_user->GetText(user);
    if (user.IsEmpty())
        m_user->SetFocus();
}

// OK needs a selected configuration, a user name and at least kMinPassword characters, so a
// two-character password keeps it disabled.
void DlgLogin::UpdateControls() {
    if (!m_user)
        return;
    ZTWString user, password;
    m_user->GetText(user);
    m_password->GetText(password);
    const int32_t selected = m_configPopup->GetSelectedIndex();
    const int32_t ready = selected >= 0 && selected < m_configurations.GetCount() && !user.IsEmpty() &&
                          password.GetLength() >= kMinPassword;
    EnableControl(GetOkButtonId(), ready);
    // The password button needs the same input because ChangePassword logs in first. The session
    // is asked only once that input is complete.
    EnableControl(view_dlg_login::kPasswordButton,
                  ready && DataBaseMgr(m_app.GetDataModelFactory()).CanChangePassword() ? 1 : 0);
}

int32_t DlgLogin::Login() {
    ZTWString user, password;
    m_user->GetText(user);
    m_password->GetText(password);
    DataBaseMgr session(m_app.GetDataModelFactory());
    // The central configuration is read anew for the user logging in.
    ClientCentralConfigMgr(m_app.GetDataModelFactory()).Clear();
    // The configuration must be selected before the login call, which works on the session's
    // selection. An index outside the list leaves the session's configuration as it is.
    const int32_t selected = m_configPopup->GetSelectedIndex();
    if (selected >= 0 && selected < m_configurations.GetCount())
        session.SelectConfiguration(*m_configurations.GetTextAt(selected));
    // Wide mode: a database without Unicode is refused after the connect.
    const int32_t rc = session.Login(user, password, 2, 0);
    // Written only after a success, since the lines take user and configuration from the session.
    if (rc == 0)
        WriteSupportLines();
    return rc;
}

int32_t DlgLogin::Logout() {
    DataBaseMgr session(m_app.GetDataModelFactory());
    const int32_t rc = session.Logout();
    // Cleared even if the logout failed, so that central configuration read for this user is not
    // kept for the next one. The failure is returned afterwards, and the connection is then not
    // prepared again.
    ClientCentralConfigMgr(m_app.GetDataModelFactory()).Clear();
    if (rc != 0)
        return rc;
    // The connection configuration is set again, as before the first login.
    return session.PrepareLogin(databaseConfig, iniConfig);
}

void DlgLogin::WriteSupportLines() {
    AppErrHand *log = m_app.GetErrorHandler();
    if (!log)
        return;
    DataBaseMgr session(m_app.GetDataModelFactory());
    ZTWString system, configuration, user, server;
    ZTDiscard(ZTGetSystemDescription(system), "the description always answers 0");
    // Both names come from the session, not from the controls, so the log shows what the login
    // really used.
    session.GetConfigurationName(configuration);
    session.GetUserName(user);
    // Without the version service the line stays empty.
    ZTDiscard(GetServerVersion(&m_app, server), "an unknown server version leaves the line empty");
    ZTWString lines[6];
    lines[0] = ZTWString(u"Machine/OS: ");
    lines[0].Append(system);
    lines[1] = ZTWString(u"Host application: InDesign ZI6");
    if (m_app.GetAutomationMode())
        lines[1].Append(u" Automat");
    lines[2].Format(u"    Database  : %ls", configuration.GetText());
    lines[3].Format(u"    User name : %ls", user.GetText());
    lines[4].Format(u"    Vesk Vers.: %ls", VeskLayoutAppImpl::kVersionText);
    lines[5].Format(u"    Webservice: %ls", server.GetText());
    for (const ZTWString &line : lines)
        ZTDiscard(log->WriteLog(line), "the log has no one to report to");
}

// Must be called between Login and Logout, because it asks for the rights of the session's user.
// Rights that cannot be loaded count as no administrator right.
int32_t DlgLogin::HasAdministratorRight() {
    DataBaseMgr session(m_app.GetDataModelFactory());
    ZTWString user;
    session.GetUserName(user);
    ClientRightsMgr rights(m_app.GetDataModelFactory());
    if (rights.LoadUserRights(bnuKeyObj(user)) != 0)
        return 0;
    // HoldsEveryRight looks at the user's words alone and ignores its other two arguments.
    return rights.CheckGlobalRight(HoldsEveryRight, nullptr) ? 1 : 0;
}

// The user has to log in with the old password first; if that fails, the password dialog does not
// open.
void DlgLogin::ChangePassword() {
    int32_t rc = Login();
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    {
        // The inner block destroys the password dialog before the logout below.
        DlgPassword dialog(m_app);
        rc = dialog.DoModal();
    }
    // Logged out again: the user logs in with the new password by pressing OK.
    const int32_t out = Logout();
    // The logout runs whatever the dialog returned, and the first failure is the one reported: a
    // dialog error hides a logout error.
    if (rc == 0)
        rc = out;
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgLogin::EditConfiguration() {
    // OnActivate hides the button in this case; the test here keeps the rule even if the event
    // arrives some other way.
    if (!editConfigAllowed)
        return;
    // This login serves only to check the right of the typed user; it is ended again before the
    // editor opens.
    int32_t rc = Login();
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // Asked before the logout, while the user is still known to the session.
    const int32_t allowed = HasAdministratorRight();
    rc = Logout();
    // A failed logout is reported ahead of the missing permission; either one ends the method
    // before any configuration text is read.
    if (rc == 0 && !allowed)
        rc = VESKNGERR_NO_PERMISSION;
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    DataBaseMgr session(m_app.GetDataModelFactory());
    ZTWString name;
    session.GetConfigurationName(name);
    DlgEditMultyText editor;
    // Each step runs only if the one before gave 0, and rc keeps the first error. Cancel leaves rc
    // at 0, so nothing is stored and no alert appears.
    if ((rc = session.GetConfigurationText(name, editor.text)) == 0 && (rc = editor.DoModal()) == 0 &&
        editor.GetResult() == editor.GetOkButtonId())
        rc = session.SetConfigurationText(name, editor.text);
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgLogin::EditConfigService() {
    ModConfigPtr configModule;
    ConfigData *settings = configModule ? configModule->GetConfigData() : nullptr;
    if (!settings)
        return;
    DlgConfigService dialog;
    dialog.ServiceURL = ZTStringToWide(settings->ServiceURL, 0);
    dialog.CachePath = settings->CachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    // Kept to tell a changed path from an untouched one, which is then not written back.
    const ZTWString cacheBefore = dialog.CachePath;
    int32_t rc = dialog.DoModal();
    // Cancel ends here without a message and leaves the settings unchanged.
    if (rc != 0 || dialog.GetResult() != dialog.GetOkButtonId()) {
        if (rc != 0)
            IxErrorAlert(rc);
        return;
    }
    const ZTString address = ZTWideToString(dialog.ServiceURL, 0);
    // Only a changed address fetches the configurations; with the same address the method goes
    // straight on to the cache path.
    if (!(address == settings->ServiceURL)) {
        // Loaded into a local object first, so that a failed or empty download does not touch the
        // list in use. The object ends with this block, so databaseConfig must not point to it.
        ZTDatabaseConfig fetched(1);
        if ((rc = ZTDatabaseConfigHelper(address, 0).Load(fetched)) == 0 && fetched.GetSectionCount() == 0) {
            // A file without configurations would leave nothing to log in to: the list in use stays.
            if (SubErrHand *handler = SubErrHand::GetInstance())
                handler->SetErrorText(address, VESKNGERR_DB_CONFIG_NOT_FOUND);
            rc = VESKNGERR_DB_CONFIG_NOT_FOUND;
        }
        if (rc != 0) {
            IxErrorAlert(rc);
            return;
        }
        m_app.SetDatabaseConfig(fetched);
        // The connection keeps the configuration it is given: the application's own copy.
        databaseConfig = m_app.GetDatabaseConfig();
        if ((rc = DataBaseMgr(m_app.GetDataModelFactory()).PrepareLogin(databaseConfig, iniConfig)) != 0) {
            IxErrorAlert(rc);
            return;
        }
        FillConfigurations();
        // FillConfigurations selects in the session only when it falls back to the first entry;
        // this also passes on an entry it found by name.
        const int32_t selected = m_configPopup->GetSelectedIndex();
        if (selected >= 0 && selected < m_configurations.GetCount())
            DataBaseMgr(m_app.GetDataModelFactory()).SelectConfiguration(*m_configurations.GetTextAt(selected));
        // Stored last, after download and connection setup have succeeded. After a failure the old
        // address stays, so entering the new one again starts another fetch.
        settings->ServiceURL = address;
    }
    if (!(dialog.CachePath == cacheBefore))
        ZTDiscard(settings->CachePath.SetPath(dialog.CachePath, ZTWPath::PLATFORM_PATH_TYPE),
                  "the dialog let only an existing path through");
}

void DlgLogin::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_user)
        return;
    if (widgetId == view_dlg_login::kConfigurations) {
        // The choice goes to the session at once, because EditConfiguration and the password
        // button's state ask the session, not the popup. The index is checked since the list may
        // be empty.
        const int32_t selected = m_configPopup->GetSelectedIndex();
        if (selected >= 0 && selected < m_configurations.GetCount())
            DataBaseMgr(m_app.GetDataModelFactory()).SelectConfiguration(*m_configurations.GetTextAt(selected));
    } else if (widgetId == view_dlg_login::kPasswordButton) {
        ChangePassword();
    } else if (widgetId == view_dlg_login::kEditConfigButton) {
        EditConfiguration();
    } else if (widgetId == view_dlg_login::kSettingsButton) {
        EditConfigService();
    }
}

// The base class's OnOk comes last; every earlier return leaves the dialog open for another try.
void DlgLogin::OnOk() {
    if (!m_user)
        return;
    if (const int32_t rc = Login()) {
        IxErrorAlert(rc);
        return;
    }
    int32_t accepted = 0;
    const int32_t rc = TakePerspective(accepted);
    // Having no perspective is shown as information with its own text, because kNoPerspectives is
    // an answer of TakePerspective and not an error code for IxErrorAlert.
    if (rc == kNoPerspectives)
        ZTDiscard(IxModalAlert(TextOr(kNoPerspectiveTextId, kNoPerspective), IxAlertOk, 3, IxAlertOk),
                  "the information has only OK");
    else if (rc != 0)
        IxErrorAlert(rc);
    // The login has succeeded but the dialog goes on, so the session is closed again; the next OK
    // logs in anew. A logout error is shown in addition to an earlier message.
    if (rc != 0 || !accepted) {
        if (const int32_t out = Logout())
            IxErrorAlert(out);
        return;
    }
    IxDialog::OnOk();
}

void DlgLogin::LoadSettings(ZTWConfig &config) {
    if (!m_user)
        return;
    ZTWString remembered;
    ZTDiscard(config.GetString("Username", remembered, u""), "no remembered name leaves the edit empty");
    // A preset name wins over the remembered one. The password starts empty, as SaveSettings
    // stores the name alone.
    m_user->SetText(presetUserName.IsEmpty() ? remembered : presetUserName);
    m_password->SetText(ZTWString());
}

void DlgLogin::SaveSettings(ZTWConfig &config) {
    if (!m_user)
        return;
    ZTWString user;
    m_user->GetText(user);
    ZTDiscard(config.SetString(ZTWString(u"Username"), user), "a name that cannot be kept is typed again");
}

// The caller's values are set before DoModal because the controls and their handlers read them
// during the run. The answer is 1 only if the run gave no error and ended with a nonzero OK id;
// cancel and failure both give 0.
int32_t ShowLoginDialog(VeskLayoutAppImpl &app, ConfigW *ini, ZTDatabaseConfig *config, int32_t debugOption) {
    DlgLogin dialog(app);
    dialog.iniConfig = ini;
    dialog.databaseConfig = config;
    dialog.editConfigAllowed = debugOption ? 1 : 0;
    return dialog.DoModal() == 0 && dialog.GetResult() == dialog.GetOkButtonId() && dialog.GetResult() != 0 ? 1 : 0;
}

ModVeskLayoutAppUIDialogs CommonUiDialogs() {
    // The braces set every entry to zero first, so an entry not filled below stays null.
    ModVeskLayoutAppUIDialogs dialogs{};
    dialogs.showLogin = &ShowLoginDialog;
    dialogs.errorAlert = &DlgErrorShowAlert;
    return dialogs;
}
