#include "managers/domain/documents/DocumentSynchronizationMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/synchronizeData.h"
#include "datamodel/vfsloginData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

bool DocumentSynchronizationMgrImpl::NeedsFileServerLogin(const synchronizeData &options) {
    return options.addMissingDocuments != 0 || options.updateLayout != 0 || options.updateFiles != 0;
}

int32_t DocumentSynchronizationMgrImpl::Synchronize(const ZTObjArr &documents, const ZTObjArr &variants,
                                                    const synchronizeData &options, const ZTObjArr &users,
                                                    const ZTObjArr &groups, const vfsloginData &login,
                                                    ZTObjArr &copied, ZTObjArr &updated) {
    return Run(documents, variants, options, users, groups, login, -1, copied, updated);
}

int32_t DocumentSynchronizationMgrImpl::SynchronizeAndPickup(const ZTObjArr &documents, const ZTObjArr &variants,
                                                             const synchronizeData &options, const ZTObjArr &users,
                                                             const ZTObjArr &groups, const vfsloginData &login,
                                                             int32_t pickupAll, ZTObjArr &copied, ZTObjArr &updated) {
    return Run(documents, variants, options, users, groups, login, pickupAll != 0 ? 1 : 0, copied, updated);
}

int32_t DocumentSynchronizationMgrImpl::Run(const ZTObjArr &documents, const ZTObjArr &variants,
                                            const synchronizeData &options, const ZTObjArr &users,
                                            const ZTObjArr &groups, const vfsloginData &login, int32_t pickup,
                                            ZTObjArr &copied, ZTObjArr &updated) {
    copied.Reset(0);
    updated.Reset(0);
    if (documents.GetCount() == 0 || variants.GetCount() == 0)
        return 0;
    const ZTString url = WebServiceMgr(Registry()).GetServiceURL(kSynchronizerService);
    if (url.IsEmpty())
        return VESKNGERR_WS_DOCSYNC_CONFIG;
    // The file-server password goes only where the service needs it, and only on a line that
    // may carry credentials.
    const bool withLogin = NeedsFileServerLogin(options);
    if (withLogin && !ZTSoapClient::MayCarryCredentials(url))
        return SoapErr::CONFIG;
    ZTWString user;
    DataBaseMgr(Registry()).GetUserName(user);

    ZTSoapClient client(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("DocSynchronizerService")), 1, 15);
    int32_t rc = client.AddString("attachmentId", ZTString(rowsetattachment::kAttachmentId));
    if (rc == 0 && pickup >= 0)
        rc = client.AddBool("pickupAllComponents", pickup);
    if (rc == 0)
        rc = client.AddString("userName", ZTWideToString(user, ZTCodePageMerged));

    ZTObjArr request;
    auto add = [&](const ZTObjArr &rows) {
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
            rc = request.Add(*rows.GetAt(i));
    };
    add(documents);
    add(variants);
    if (rc == 0)
        rc = request.Add(options);
    if (rc == 0 && withLogin)
        rc = request.Add(login);
    add(users);
    add(groups);

    VeskNGDataSet2Factory factory;
    rowsetattachment::AddDocumentRowClasses(factory);
    ZTDataSet2ArrStruct rows(&factory);
    ZTBinary bytes;
    if (rc == 0)
        rc = rows.list2.CopyFrom(request);
    if (rc == 0)
        rc = WriteObjectToBlob(rows, bytes);
    if (rc == 0) {
        client.SetAttachment(ZTString(rowsetattachment::kAttachmentContentId), bytes);
        // The answer's own text says nothing: the attachment is the answer.
        rc = client.Call(pickup >= 0 ? "synchronizeAndPickup" : "synchronize");
    }
    if (rc == 0) {
        rows.Clear();
        bytes = ZTBinary();
        ZTString name;
        client.GetAttachment(name, bytes);
        rc = ReadObjectFromBlob(bytes, rows);
    }
    if (rc == 0)
        rc = copied.CopyFrom(rows.list1);
    if (rc == 0)
        rc = updated.CopyFrom(rows.list2);
    if (rc) {
        copied.Reset(0);
        updated.Reset(0);
    }
    return rc;
}
