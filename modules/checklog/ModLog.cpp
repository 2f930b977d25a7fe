/*
 * Creates the check log palette, hands it out to the receiver and keeps its user name in step with
 * login and logout. CreatePalettes fills m_palette at most once, and the methods that fill or
 * reload the palette reach it through GetPalette. When that yields null they do nothing and report
 * no error, so automation mode needs no special case in them.
 */
#include "modules/checklog/ModLog.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/window/IxWindowManager.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/checklog/CmdSelectLogInDoc.h"
#include "modules/checklog/ModLogMsgEventReceiver.h"
#include "modules/checklog/PalLogList.h"

#include <new>

ModLog::ModLog() : ModVeskLayoutBase(kModuleId) {}

// Defaulted here because the unique_ptr needs the complete PalLogList to delete it, and the header
// only declares that class.
ModLog::~ModLog() = default;

int32_t ModLog::Init() {
    return CreateListedReceivers();
}

int32_t ModLog::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalLogList(*app);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // A palette without a host implementation belongs to the module. For a hosted one m_ownPalette
    // stays empty, so the module does not delete it.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    return 0;
}

int32_t ModLog::ReadConfiguration() {
    PalLogList *palette = GetPalette();
    DataModelFactory *factory = GetFactory();
    if (!palette || !factory)
        return 0;
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    palette->SetUserName(user);
    palette->UpdateControls();
    return 0;
}

int32_t ModLog::SelectLogEntry(const IxUIDRef &document, const LongKeyObj &entry) {
    auto *command = new (std::nothrow) CmdSelectLogInDoc(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetEntryKey(entry);
    return IxCmdUtils::ProcessCommand(document, command, 1);
}

void ModLog::ReloadPalette() {
    if (PalLogList *palette = GetPalette())
        palette->Reload(1);
}

void ModLog::Logout() {
    if (PalLogList *palette = GetPalette()) {
        palette->SetUserName(ZTWString());
        palette->UpdateControls();
    }
}

PalLogList *ModLog::GetPalette() const {
    // An owned palette lives as long as the module. A hosted one can go away while m_palette keeps
    // its old value, so the window list is asked first.
    if (!m_palette || m_ownPalette)
        return m_palette;
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

DataModelFactory *ModLog::GetFactory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

ModVeskLayoutBase *MakeModLog() {
    return new (std::nothrow) ModLog();
}
