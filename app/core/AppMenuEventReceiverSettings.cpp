// The settings items of the application menu: the settings dialog and what follows its OK.
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/AppMenuEventReceiver.h"
#include "app/core/DocumentSettingsSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/core/SaveVariantAsSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/uicData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"

constinit ZTHookSlot<DocumentSettingsAction> DocumentSettingsActionSlot("DocumentSettingsActionSlot");
constinit ZTHookSlot<SaveVariantAsAction> SaveVariantAsActionSlot("SaveVariantAsActionSlot");

int32_t AppMenuEventReceiver::RunConfiguration(const IxUIDRef *) {
    OnConfiguration();
    return 0;
}

int32_t AppMenuEventReceiver::RunPerspectives(const IxUIDRef *) {
    OnPerspectives();
    return 0;
}

int32_t AppMenuEventReceiver::RunDocumentSettings(const IxUIDRef *front) {
    return m_app && DocumentSettingsActionSlot.Get() && front ? DocumentSettingsActionSlot.Get()(*m_app, *front) : 0;
}

int32_t AppMenuEventReceiver::RunSaveVariant(const IxUIDRef *front) {
    return m_app && SaveVariantAsActionSlot.Get() && front ? SaveVariantAsActionSlot.Get()(*m_app, *front) : 0;
}

void AppMenuEventReceiver::OnConfiguration() {
    auto *app = dynamic_cast<VeskLayoutAppImpl *>(m_app);
    ModConfigPtr config;
    const ModVeskLayoutAppUIDialogs &dialogs = ModVeskLayoutAppUIDialogsSlot.Get();
    if (!app || !config || !dialogs.showSettings)
        return;
    ConfigData *settings = config->LoadSettings(app->GetConfig(), app->GetDatabaseConfig());
    if (!settings || !dialogs.showSettings(*app, settings, 0))
        return;
    // Settings that could not be stored are not put in force either.
    if (const int32_t rc = config->SaveSettings(app->GetConfig(), app->GetDatabaseConfig())) {
        IxErrorAlert(rc);
        return;
    }
    if (const int32_t rc = IxMsgUtils::SendMessage(MessageIds::kSettingsChanged, nullptr, ZTWString()))
        IxErrorAlert(rc);
    if (ModContextPtr context; context) {
        LanguageContext language;
        context->GetLanguage(language);
        language.m_contentLanguage.lankeyi = settings->FieldLanguage;
        language.m_languageCode = settings->LanguageCode;
        context->SetLanguage(language);
        if (const int32_t rc = context->SetPaletteSet(uicKeyObj(settings->PaletteSet), 1))
            IxErrorAlert(rc);
    }
    IxDocUtils::RefreshDocument(IxUIDRef());
}

void AppMenuEventReceiver::OnPerspectives() {
    auto *app = dynamic_cast<VeskLayoutAppImpl *>(m_app);
    ModConfigPtr config;
    const ModVeskLayoutAppUIDialogs &dialogs = ModVeskLayoutAppUIDialogsSlot.Get();
    if (!app || !config || !dialogs.showPaletteSets)
        return;
    const ConfigData *settings = config->LoadSettings(app->GetConfig(), app->GetDatabaseConfig());
    if (!settings)
        return;
    // Every change of the dialog is stored at once; only a failed run is left to show.
    if (const int32_t rc = dialogs.showPaletteSets(*app, uicKeyObj(settings->PaletteSet)))
        IxErrorAlert(rc);
}
