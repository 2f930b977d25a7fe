#include "modules/debug/ModDebug.h"

#include "app/contracts/IModDokuUI.h"
#include "app/core/MessageIds.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/UIDMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/aquData.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxWindowManager.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/debug/DebugBatchChooser.h"
#include "modules/debug/ModDebugReceivers.h"
#include "modules/debug/PalDebug.h"
#include "modules/settings/PalCentralConfig.h"
#include "services/vfs/VeskVfsHttpAccess.h"

#include <new>

namespace mod_debug {

int32_t Post(int32_t message) {
    return IxMsgUtils::PostMessage(message, 0, ZTWString());
}

void DeleteEntries(DocParamArr &entries) {
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        delete entries.At(i);
    entries.SetSize(0);
}

} // namespace mod_debug

using namespace mod_debug;

ModDebug::ModDebug() : ModVeskLayoutBase(kModuleId) {}

ModDebug::~ModDebug() {
    ClearQueue();
}

DataModelFactory *ModDebug::Factory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

void ModDebug::ClearQueue() {
    DeleteEntries(m_queue);
}

int32_t ModDebug::Init() {
    // Outside automation mode only; each manager owns its receiver once made.
    return CreateListedReceivers();
}

int32_t ModDebug::CreatePalettes() {
    IModuleApp *app = GetApp();
    ZTWConfig *ini = app ? app->GetUiConfig() : nullptr;
    m_active = 0;
    if (ini && ini->SetSectionA("PalDebug", 0) == 0) {
        int32_t active = 0;
        ZTDiscard(ini->GetBool("Active", active, 0), "a missing key reads as off");
        m_active = active != 0 ? 1 : 0;
    }
    return 0;
}

int32_t ModDebug::ReadConfiguration() {
    IModuleApp *app = GetApp();
    if (!app || app->GetAutomationMode() != 0 || !IsActive())
        return 0;
    if (PalDebug *palette = GetPalette()) {
        // Made at an earlier login: the line names this user.
        palette->UpdateStatusLine();
        palette->UpdateControls();
        return 0;
    }
    m_ownPalette.reset();
    m_palette = new (std::nothrow) PalDebug(*app, m_switches);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    if (!m_palette->GetImpl()) {
        m_ownPalette.reset(m_palette);
        return 0;
    }
    // As the start does for the palettes made with it: the controls first, then the host panel,
    // which binds them and reads the palette's settings. The host panels were made before this
    // palette existed, and the feature table filled before the login may not offer it yet: the
    // table is filled for this user first (windows that have a panel are left alone).
    m_palette->CreateControls();
    m_palette->InitControls();
    app->FillFeatureTable(app->GetPaletteSetConfig());
    return IxPalleteUtils::CreatePalettes(app->GetPaletteSetConfig());
}

void ModDebug::Logout() {
    if (PalDebug *palette = GetPalette(); palette && palette->GetImpl())
        palette->HidePanel();
}

PalDebug *ModDebug::GetPalette() const {
    if (!m_palette || m_ownPalette)
        return m_palette;
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

int32_t ModDebug::IsActive() const {
    return m_active && PalCentralConfig::MayEditCentralConfig(GetApp()) ? 1 : 0;
}

int32_t ModDebug::RunBatchDocuments() {
    ClearQueue();
    const DebugBatchChooser chooser = DebugBatchChooserSlot.Get();
    if (!chooser)
        return 0;
    DocParamArr entries;
    int32_t confirmed = 0;
    int32_t rc = chooser(GetApp(), entries, confirmed);
    if (rc == 0 && confirmed != 0)
        rc = ProcessEntries(entries);
    DeleteEntries(entries);
    return rc;
}

int32_t ModDebug::PrepareTranslationFile(const DocParam &entry) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return ZTErr::ALLOCERR;
    dvfData file;
    if (const int32_t rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(entry._nDvfKey), file, 0); rc != 0)
        return rc;
    DocumentFileMgr files(factory);
    ZTWPath path(ZTWPath::PLATFORM_PATH_TYPE);
    int32_t madeFromOther = 0;
    int32_t rc = files.Get(file.dvfkeyi, kFileKindTranslation, path, madeFromOther, file.dvfvnrs, 0, 0, 0, nullptr);
    if (rc == ZTErr::FILE_EXISTS || rc == 0)
        return 0;
    if (rc != VfsErr::FILE_NOT_FOUND)
        return rc;
    ZTWPath source(ZTWPath::PLATFORM_PATH_TYPE);
    rc = files.Get(file.dvfkeyi, kFileKindDocument, source, madeFromOther, file.dvfvnrs, 0, 0, 0, nullptr);
    if (rc == ZTErr::FILE_EXISTS)
        rc = 0;
    if (rc != 0)
        return rc;
    const ZTWPath target = files.GetPath(file.dvfkeyi, kFileKindTranslation, file.dvfvnrs, 0, 0);
    if ((rc = source.CopyFile(target, 1)) != 0)
        return rc;
    return files.Put(file.dvfkeyi, kFileKindTranslation, target, 0, 1, 0, 1, 0, 0);
}

int32_t ModDebug::InsertJob(const DocParam &entry) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return ZTErr::ALLOCERR;
    DataBaseMgr database(factory);
    aquData row;
    row.aqujsekeyi = entry._nJseKey;
    row.aqujobs = entry._nJobType;
    if (const int32_t rc = database.GetServerDateTime(row.aqunxtd); rc != 0)
        return rc;
    row.aqulf1i = entry._nDvaKey;
    row.aqulf2i = entry._nKavKey;
    database.GetUserName(row.aqutf1c);
    row.aqupris = kDebugJobPriority;
    return ClientAquMgr(factory).Insert(row, nullptr);
}

int32_t ModDebug::ProcessEntries(DocParamArr &entries) {
    int32_t rc = 0;
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        DocParam *entry = entries.At(i);
        if (!entry)
            continue;
        if (entry->_nAction == kKindJob) {
            if (entry->_nJobType == kJobImportTranslation && (rc = PrepareTranslationFile(*entry)) != 0)
                break;
            // One job that the queue refuses does not keep the others out.
            if (const int32_t inserted = InsertJob(*entry); inserted != 0)
                IxErrorAlert(inserted);
            continue;
        }
        if ((rc = m_queue.Add(entry)) != 0)
            break;
        // The queue owns it now.
        ZTDiscard(entries.RemoveAt(i--), "the entry lives on in the queue");
    }
    if (m_queue.GetCount() == 0)
        return rc;
    const int32_t posted = Post(MessageIds::kDebugOpenNext);
    if (posted != 0)
        ClearQueue();
    return posted;
}

int32_t ModDebug::WaitWhileBusy(int32_t message, int32_t &waiting) {
    waiting = IxDocUtils::IsHostBusy() != 0 ? 1 : 0;
    return waiting ? Post(message) : 0;
}

int32_t ModDebug::OpenNextDocument() {
    int32_t waiting = 0;
    int32_t rc = WaitWhileBusy(MessageIds::kDebugOpenNext, waiting);
    if (!waiting && m_queue.GetCount() > 0) {
        ModDokuUIPtr documents;
        if (!documents) {
            rc = ZTErr::ALLOCERR;
        } else {
            DocParam &entry = *m_queue.At(0);
            entry._nSilentOpen = 1;
            entry._nLockVariant = 0;
            rc = documents->OpenDocument(entry);
        }
    }
    if (rc != 0)
        ClearQueue();
    return rc;
}

int32_t ModDebug::OnDocumentReported(int32_t id) {
    if (m_queue.GetCount() == 0)
        return 0;
    const int32_t rc =
        Post(id == MessageIds::kDbDocumentOpened ? MessageIds::kDebugUpdateFront : MessageIds::kDebugCloseFront);
    if (rc != 0)
        ClearQueue();
    return rc;
}

int32_t ModDebug::UpdateFrontDocument() {
    int32_t waiting = 0;
    int32_t rc = WaitWhileBusy(MessageIds::kDebugUpdateFront, waiting);
    IxUIDRef front;
    if (!waiting && IxDocUtils::GetFrontDocument(front) == 1) {
        UIDMessage message(MessageIds::kDocumentBeforeSave, front);
        if (IxMsgUtils::SendDataMessage(MessageIds::kDocumentBeforeSave, message, nullptr, ZTWString()) == 0)
            IxDocUtils::SetModified(front, 1);
        // A document the host cannot save goes straight on to its close.
        rc = IxDocUtils::CanSaveDocument(front) != 0 ? IxDocUtils::SaveDocument(front)
                                                     : Post(MessageIds::kDebugCloseFront);
    }
    if (rc != 0)
        ClearQueue();
    return rc;
}

int32_t ModDebug::CloseFrontDocument() {
    int32_t waiting = 0;
    int32_t rc = WaitWhileBusy(MessageIds::kDebugCloseFront, waiting);
    if (waiting) {
        // A failed re-post leaves the queue as it is.
        return rc;
    }
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front) == 1) {
        rc = IxDocUtils::ScheduleCommand(front);
        if (rc == 0 && m_queue.GetCount() > 0) {
            delete m_queue.At(0);
            ZTDiscard(m_queue.RemoveAt(0), "the entry was deleted above");
            if (m_queue.GetCount() > 0)
                rc = Post(MessageIds::kDebugOpenNext);
        }
    }
    if (rc != 0)
        ClearQueue();
    return rc;
}

ModVeskLayoutBase *MakeModDebug() {
    return new (std::nothrow) ModDebug;
}
