#include "modules/documents/sync/WebServiceDocumentSynchronizer.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/synchronizeData.h"
#include "datamodel/vfsloginData.h"
#include "ix/utils/IxUIUtils.h"
#include "managers/domain/documents/DocumentSynchronizationMgrImpl.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DocumentSynchronizationMgr.h"
#include "modules/documents/sync/DocSynchStats.h"
#include "services/soap/ZTSoapClient.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/FileManagerParam.h"

#include <cctype>
#include <string>

namespace web_service_document_synchronizer {

// The address with its scheme in lower case, as the credentials test reads schemes.
std::string LowerScheme(std::string url) {
    const size_t end = url.find("://");
    for (size_t i = 0; end != std::string::npos && i < end; ++i)
        url[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    return url;
}

// The wait cursor for the service calls, hidden again on every way out.
class WaitCursor {
public:
    WaitCursor() { ZTDiscard(IxUIUtils::SetWaitCursor(1), "a cursor not shown changes nothing"); }
    ~WaitCursor() { Hide(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
    void Hide() {
        if (m_shown)
            ZTDiscard(IxUIUtils::SetWaitCursor(0), "a cursor not hidden changes nothing");
        m_shown = false;
    }

private:
    bool m_shown = true;
};

} // namespace web_service_document_synchronizer

using namespace web_service_document_synchronizer;

int32_t WebServiceDocumentSynchronizer::FillLogin(const FileManagerParam &files, vfsloginData &login) {
    const std::string host = files.hostUrl.GetText();
    const bool hasScheme = host.find("://") != std::string::npos;
    std::string url = hasScheme ? host : "http://" + host;
    login.vfsURL = ZTStringToWide(url.c_str(), ZTCodePageWestern);
    login.vfsUser = ZTStringToWide(files.userName, ZTCodePageWestern);
    login.vfsPassword = ZTWString();
    if (files.password.IsEmpty())
        return 0;
    // Over plain HTTP the password would travel readable.
    if (!ZTSoapClient::MayCarryCredentials(ZTString(LowerScheme(url).c_str()))) {
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(ZTString(("the file server " + url + " takes no password over plain http").c_str()),
                                 ZTErr::ZTSOAP_WEBSERVICE_CONFIG);
        return ZTErr::ZTSOAP_WEBSERVICE_CONFIG;
    }
    login.vfsPassword = ZTStringToWide(files.password, ZTCodePageWestern);
    return 0;
}

int32_t WebServiceDocumentSynchronizer::Synchronize(const ZTKeyArr &documents, int32_t project,
                                                    const ZTKeyArr &targets, int32_t source,
                                                    const synchronizeData &options, int32_t pickupAll,
                                                    const ZTObjArr &users, const ZTObjArr &groups) {
    if (documents.GetCount() == 0 || project == 0 || targets.GetCount() == 0 || source == 0)
        return 0;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    WaitCursor busy;
    ZTObjArr variants;
    for (int32_t i = 0; i < targets.GetCount(); ++i)
        if (const int32_t rc = variants.Add(kavKeyObj(targets.GetAt(i))))
            return rc;
    vfsloginData login;
    if (FileManager *files = m_application ? m_application->GetFileManager() : nullptr) {
        FileManagerParam param;
        files->GetParam(param);
        // The service gets the login only for the options that write files.
        if (const int32_t rc = FillLogin(param, login);
            rc != 0 && DocumentSynchronizationMgrImpl::NeedsFileServerLogin(options))
            return rc;
    }
    const bool pickup = CentralConfig(factory).IsCustomer(kBrastowEdition) && options.updateCoreText;
    DocumentSynchronizationMgr service(factory);
    ZTObjArr copied, updated;
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        ZTObjArr one;
        if (const int32_t rc = one.Add(dokKeyObj(documents.GetAt(i), source)))
            return rc;
        ZTObjArr copiedNow, updatedNow;
        const int32_t rc =
            pickup ? service.SynchronizeAndPickup(one, variants, options, users, groups, login, pickupAll, copiedNow,
                                                  updatedNow)
                   : service.Synchronize(one, variants, options, users, groups, login, copiedNow, updatedNow);
        if (rc)
            return rc;
        while (copiedNow.GetCount())
            if (const int32_t added = copied.AddOwned(copiedNow.Detach(0)))
                return added;
        while (updatedNow.GetCount())
            if (const int32_t added = updated.AddOwned(updatedNow.Detach(0)))
                return added;
    }
    busy.Hide();
    return ShowStatistics(copied, updated, options);
}

int32_t WebServiceDocumentSynchronizer::ShowStatistics(const ZTObjArr &copied, const ZTObjArr &updated,
                                                       const synchronizeData &options) {
    DocSynchStatsData counts;
    counts.Count(copied, updated, options);
    DlgDocSynchStats dialog;
    dialog.SetData(counts);
    return dialog.DoModal();
}
