#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/wobData.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/VeskNGErrors.h"

int32_t DocumentMgrImpl::GetDocumentEditor(const dvfKeyObj &file, ZTWString &editor, int32_t &found) {
    editor.Empty();
    found = 0;
    if (!FindDocument(file))
        return VESKNGERR_DOK_NOTFOUND;
    dokData row;
    int32_t rc = ClientDokMgr(Registry()).LoadByFile(file, row, 0);
    if (rc)
        return rc;
    ZTObjArr keys;
    if ((rc = GetLoadedDocumentsOfDocument(row.dokkeyi, keys)) != 0)
        return rc;
    ObjectMgr documents(Registry(), kDocumentStore);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *loaded = dynamic_cast<const Document *>(documents.Find(*keys.GetAt(i)));
        if (!loaded || !loaded->VariantMatchesTemplate())
            continue;
        // The database's holder, not the cached row: another user may have taken the file since.
        rc = ClientDvfMgr(Registry()).LockHolder(loaded->GetDvfKey(), editor);
        if (rc == 0)
            found = editor.IsEmpty() ? 0 : 1;
        return rc;
    }
    return 0;
}

int32_t DocumentMgrImpl::SetWorkflowStatus(const dvfKeyObj &file, int16_t status) {
    Document *document = FindDocument(file);
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    const dokKeyObj key = document->GetDokKey();
    WorkflowObjectMgr workflows(Registry());
    WorkflowObject *workflow = workflows.FindWorkflowObject(key.dokkeyi, key.dokkavkeyi, kDocumentObjectType);
    if (!workflow || workflow->GetStatus() == status)
        return 0;
    const int32_t rc = workflows.SetStatus(wobKeyObj(workflow->GetRow().wobkeyi), staKeyObj(status));
    if (rc == 0)
        workflow->SetStatus(status);
    return rc;
}

int32_t DocumentMgrImpl::HasWorkflowStatusChanged(const dvfKeyObj &file, int32_t &changed) {
    changed = 0;
    if (file.dvfkeyi == 0)
        return 0;
    Document *document = FindDocument(file);
    CatalogDocument *catalog = document ? document->GetCatalogDocument() : nullptr;
    if (!catalog)
        return VESKNGERR_DOK_NOTFOUND;
    const int16_t current = catalog->GetStatus();
    const int16_t remembered = catalog->GetLoadedStatus();
    dokData row;
    int32_t rc = ClientDokMgr(Registry()).LoadByKey(document->GetDokKey(), row, 1);
    if (rc)
        return rc;
    // The status as the database holds it now, not as this session cached it.
    wobData stored;
    rc = ClientWobMgr(Registry()).LoadByObject(row.dokkeyi, row.dokkavkeyi, kDocumentObjectType, stored);
    if (rc)
        return rc;
    if (stored.wobstakeys != current && stored.wobstakeys != remembered) {
        changed = 1;
        catalog->SetStatus(stored.wobstakeys);
    }
    return 0;
}
